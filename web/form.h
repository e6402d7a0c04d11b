// The forms runtime over the page's DOM: a window built from its stored description, the
// control operations on it, pointer input and the manual drag.
//
// Supported: everything the desktop runtime gives the game, with mouse, pen and touch as one
// path (Pointer Events), a copy of a dragged tile that follows the pointer, and the form laid
// out afresh in another arrangement when the page's size changes, a press or a drag going on.
// Different from the desktop: the page is the maximized window; the question pictures are fetched
// once, when the page loads (a handler cannot wait for the network); the problem box is a box of
// the page, placed in the part of it in view; a double click is two presses within 500 ms and 4
// pixels, the classic desktop's defaults; ending the program leaves the page without the form, with
// a link to play again, where the browser does not let a page close its window.
// Screen readers find each control with the role, name and state form/speech.h gives it (as
// ARIA), and the keyboard plays as form/keyboard.h has it, each press through the events a
// click or a drag onto the answer box raises.
#pragma once

#include "image.h"
#include "label.h"

#include "form/arrangement.h"
#include "form/bindings.h"
#include "form/board.h"
#include "form/description.h"
#include "form/keyboard.h"
#include "form/mouse.h"
#include "game/controls.h"

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace web {

class Form : public game::Controls, public form::Board {
public:
    // Builds the form into the page's body, laid out in the arrangement it is first drawn in:
    // each caption is measured once, in the font it is shown in.
    Form(const form::FormDescription& description, const form::Arrangement& arrangement);

    // Every event of every control goes to the handler, which decides what runs.
    using Handler = std::function<void(game::ControlRef, form::Event)>;
    void onEvent(Handler handler) { handler_ = std::move(handler); }

    // Raises Load, then shows the form.
    void start();
    // Lays the controls out in the arrangement and draws the form at its factor, covering
    // the page. A press or a drag in progress goes on; the problem box moves with the controls.
    void fit(form::Arranged arranged);
    // A pointer event of the page, on the form.
    void pointerEvent(const emscripten::val& event);
    // A key pressed on the page; false when the key is not the game's, for the page to take.
    bool keyEvent(const emscripten::val& event);
    // A screen reader's press of the control the event targets, as Enter on it.
    void pressEvent(const emscripten::val& event);

    bool shown(game::ControlRef control) const override;
    bool enabled(game::ControlRef control) const override;
    std::string text(game::ControlRef control) const override;
    // Measures one more text that a handler may show in a label, ahead of that handler,
    // while the page is idle; false once all are measured.
    bool measureAhead();

    void setCaption(game::ControlRef control, std::string_view text) override;
    std::string caption(game::ControlRef control) const override;
    void setVisible(game::ControlRef control, bool visible) override;
    void setEnabled(game::ControlRef control, bool enabled) override;
    bool setPicture(game::ControlRef image, std::string_view path) override;
    void beginDrag(game::ControlRef control) override;
    void endDrag(game::ControlRef control) override;
    void endProgram() override;

private:
    struct Control {
        game::ControlRef ref;
        const form::ControlDescription* row;
        form::Kind kind;
        emscripten::val element;
        emscripten::val style = emscripten::val::null(); // the element's, kept for handlers
        std::unique_ptr<Label> label;
        std::unique_ptr<Image> image;
        bool visible = true;
        bool enabled = true;
        bool thai = false; // its font has Thai letters
        form::MouseEvents mouse;
        // What a screen reader was last told of it.
        std::string spokenName;
        std::string pressed;
        bool spokenDisabled = false;
    };
    struct Point {
        double x = 0;
        double y = 0;
    };

    void build(const form::ControlDescription& description, int index,
               const emscripten::val& container);
    void raise(game::ControlRef control, form::Event event);
    Control& control(game::ControlRef control);
    const Control& control(game::ControlRef control) const;
    // The control an element of the page belongs to; null for none.
    Control* controlOf(emscripten::val element);
    void press(Control& control, const emscripten::val& event);
    // The release over a control, or over none (null); nothing for a cancelled press.
    void release(std::optional<Control*> over);
    bool secondPress(const Control& control, form::Button button, double time, Point at);
    void raise(Control& control, const std::vector<form::Event>& events);
    void deliverDrop();
    // Tells screen readers what changed of every control since they were last told.
    void describe();
    void describe(Control& control);
    Control* focused();
    void focus(Control& control);
    void take(form::KeyAction action);
    void pressAsTheMouseDoes(Control& control);
    void reportProblem(const std::string& problem);
    void placeProblem();
    void placeControls();
    void placeControl(Control& control, const form::Geometry& at);
    void listAhead();
    void followPointer();
    // The control the browser finds on top at a point of the page; null for none.
    Control* controlAt(Point at);

    const form::FormDescription& description_;
    form::Keyboard keyboard_;
    std::string title_;
    emscripten::val root_;
    const form::Arrangement* arrangement_;
    double scale_ = 1; // CSS pixels of the page per pixel of the form
    Handler handler_;
    std::map<std::string, Control> controls_; // by element id: "LB4", "LB(3)"
    bool ended_ = false;

    // The control the pointer went down on, until it comes up.
    Control* pressed_ = nullptr;
    int pointerId_ = 0;
    form::Button button_ = form::Button::Left;
    // The last press, which the next may make a double click.
    struct LastPress {
        const Control* control = nullptr;
        form::Button button = form::Button::Left;
        double time = 0;
        Point at;
        bool second = false;
    };
    LastPress lastPress_;
    Point pressPoint_;
    Point pointerAt_;                 // where the pointer pressing was last seen
    bool captured_ = false;           // whether the control pressed holds the pointer
    Control* releasedOver_ = nullptr; // none when the press was cancelled
    // The tile being dragged and the copy of it that follows the pointer.
    Control* dragged_ = nullptr;
    emscripten::val copy_ = emscripten::val::null();
    Point grabOffset_; // in the form's pixels
    // The control under the pointer where it last moved in the drag, found before the copy
    // moved, while the page was laid out: a release where it last moved needs no layout.
    struct Under {
        Point at;
        Control* control = nullptr;
    };
    std::optional<Under> under_;
    Control* dropTarget_ = nullptr;
    Control* focusable_ = nullptr; // the one control that may take the focus now
    // The texts to measure ahead, each in a label, and how many of them are measured.
    std::vector<std::pair<const Label*, std::string>> ahead_;
    std::size_t measuredAhead_ = 0;
    emscripten::val problem_ = emscripten::val::null();
    emscripten::val problemText_ = emscripten::val::null();
};

} // namespace web
