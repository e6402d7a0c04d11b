// The forms runtime over the page's DOM: a window built from its stored description, the
// control operations on it, its hit test and focus, and the form fitted to the page. Input
// goes to the driver (pointer.h, access.h), which raises the controls' events.
//
// Supported: everything the desktop runtime gives the game, with mouse, pen and touch as one
// path (Pointer Events), a copy of a dragged tile that follows the pointer, and the form laid
// out afresh in another arrangement when the page's size changes, a press or a drag going on.
// Different from the desktop: the page is the maximized window, and a page hidden is one
// minimized; the question pictures are fetched once, when the page loads (a handler cannot
// wait for the network); the problem box is a box of the page, placed in the part of it in
// view (problem_box.h); the double click is the driver's own rule, the classic desktop's;
// ending the program leaves the page without the form, with a button to play again, where the
// browser does not let a page close its window.
// Screen readers find each control with the role, name and state form/driver/speech.h gives it (as
// ARIA), and the keyboard plays as form/driver/keyboard.h has it.
#pragma once

#include "access.h"
#include "image.h"
#include "label.h"
#include "panel.h"
#include "pointer.h"
#include "problem_box.h"

#include "form/description/description.h"
#include "form/driver/driver.h"
#include "form/geometry/arrangement.h"
#include "form/port.h"

#include <emscripten/val.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

class Form : public form::Runtime {
public:
    // Builds the form into the page's body, laid out in the arrangement it is first drawn in:
    // each caption is measured once, in the font it is shown in.
    Form(const form::FormDescription& description, const form::Arrangement& arrangement);

    // The driver the page's input goes to, from now on.
    void driveWith(form::Driver& driver) { driver_ = &driver; }
    // What opens the adult's panel hears the page's input before the driver, from now on.
    void openPanelWith(PanelOpening* opening) { opening_ = opening; }

    // Raises Load, then shows the form.
    void start();
    // Lays the controls out in the arrangement and draws the form at its factor, covering
    // the page. A press or a drag in progress goes on; the problem box moves with the controls.
    void fit(form::Arranged arranged);
    // A pointer event of the page.
    void pointerEvent(const emscripten::val& event);
    // A key pressed on the page; false when the key is not the game's, for the page to take.
    bool keyEvent(const emscripten::val& event);
    // A screen reader's press of the control the event targets, as Enter on it.
    void pressEvent(const emscripten::val& event);
    // The page was hidden: no release will come while it is.
    void hidden();
    // Measures one more text that a handler may show in a label, ahead of that handler,
    // while the page is idle; false once all are measured.
    bool measureAhead();

    void setCaption(game::ControlRef control, std::string_view text) override;
    std::string caption(game::ControlRef control) const override;
    void setVisible(game::ControlRef control, bool visible) override;
    bool visible(game::ControlRef control) const override;
    void setEnabled(game::ControlRef control, bool enabled) override;
    bool enabled(game::ControlRef control) const override;
    bool setPicture(game::ControlRef image, std::string_view path) override;
    void endProgram() override;
    // Points are in the page's viewport, in CSS pixels.
    form::Box box(game::ControlRef control) const override;
    void carry(game::ControlRef tile, form::Point pressedAt) override;
    void follow(form::Point pointer) override;
    void putDown() override;
    std::optional<game::ControlRef> focused() const override;
    void focus(game::ControlRef control) override;
    void handled() override;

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
        Spoken spoken;
    };

    void build(const form::ControlDescription& description, int index,
               const emscripten::val& container);
    Control& control(game::ControlRef control);
    const Control& control(game::ControlRef control) const;
    // The control an element of the page belongs to; null for none.
    Control* controlOf(emscripten::val element) const;
    // The control the browser finds on top at a point of the page; null for none.
    Control* hitTest(form::Point at) const;
    // Tells screen readers what changed of every control since they were last told.
    void describe();
    void reportProblem(const std::string& problem);
    // The form's own pictures that could not be shown, set where they have come since.
    void showFormPictures(bool report);
    void placeProblem();
    void placeControls();
    void placeControl(Control& control, const form::Geometry& at);
    void listAhead();

    const form::FormDescription& description_;
    std::string title_;
    emscripten::val root_;
    form::Arrangement arrangement_;
    double scale_ = 1; // CSS pixels of the page per pixel of the form
    form::Driver* driver_ = nullptr;
    PanelOpening* opening_ = nullptr;
    std::map<std::string, Control> controls_; // by element id: "LB4", "LB(3)"

    CarriedTile carried_;
    // The control under the pointer where it last moved in the drag, found before the copy
    // moved, while the page was laid out: a release where it last moved needs no layout. Gone
    // once the form is laid out afresh.
    struct Under {
        form::Point at;
        Control* control = nullptr;
    };
    std::optional<Under> under_;
    Control* focusable_ = nullptr; // the one control that may take the focus now
    // The texts to measure ahead, each in a label, and how many of them are measured.
    std::vector<std::pair<const Label*, std::string>> ahead_;
    std::size_t measuredAhead_ = 0;
    ProblemBox problem_;
    // The form's own pictures not shown yet (the banner, where the pack failed), by control.
    std::vector<std::pair<game::ControlRef, std::string_view>> unshownPictures_;
};

} // namespace web
