// The event driver both runtimes share: from raw input to the events of the controls, in the
// forms runtime's order. It decides the double click, the drag of a tile and where it drops,
// what a key and its modifiers do, and where the focus goes after a handler. The rules drive
// the board through it: it does the drags itself and passes the rest to the runtime.
//
// A press lasts from a pointer's first button down to its last button up; every button of
// it goes where the first went, to the control under the pointer or to the window's
// background. One pointer at a time presses a control, and no key acts meanwhile. A tile's
// DragDrop comes after the handlers of its MouseUp, on the control under the pointer as the
// window is laid out then; a finger's or a pen's let go over no control, up to FingerReach off
// the answer box, on it.
#pragma once

#include "form/description/bindings.h"
#include "form/description/description.h"
#include "form/port.h"
#include "forwarded.h"
#include "keyboard.h"
#include "mouse.h"

#include "game/controls.h"

#include <array>
#include <functional>
#include <map>
#include <optional>

namespace form {

// How far off the answer box a finger or a pen may let go of a tile: it hides the tile and
// the box's edge. In the runtime's pixels, a CSS pixel's size.
inline constexpr double FingerReach = 20;

class Driver final : public Forwarded<game::Board, Runtime> {
public:
    Driver(const FormDescription& description, Runtime& runtime, DoubleClick rule = {});

    // Every event of every control goes to the handler, which decides what runs.
    using Handler = std::function<void(game::ControlRef, Event)>;
    void onEvent(Handler handler) { handler_ = std::move(handler); }

    void load();
    // A button goes down at a point, at a time in milliseconds, or comes up; over the control
    // the runtime finds under the pointer, or none.
    void press(int pointer, Button button, Point at, double milliseconds,
               std::optional<game::ControlRef> on, Device device = Device::Mouse);
    void move(int pointer, Point at);
    void release(int pointer, Button button, Point at, std::optional<game::ControlRef> over);
    // Every button the pointer holds comes up, for a toolkit that tells of the pointer's last
    // release alone.
    void releaseAll(int pointer, Point at, std::optional<game::ControlRef> over);
    // Every button the pointer holds is let go outside every control.
    void cancel(int pointer);
    void cancelAll();
    // Every press ends without an event, the carried copy put down: the window is closing.
    void forgetAll();
    // What the key does with its modifiers; false when it is not the game's, for the runtime
    // to take.
    bool key(Key key, Modifiers modifiers = {});
    // A left press at the control's centre released over the control its description names,
    // or over itself: the events a click, or a drag onto the answer box, raises.
    void pressAsTheMouseDoes(game::ControlRef control);
    // Whether a pointer presses a control.
    bool pressing() const { return holder() != nullptr; }

    void beginDrag(game::ControlRef control) override;
    void endDrag(game::ControlRef control) override;
    void endProgram() override;

private:
    struct Press {
        std::optional<game::ControlRef> control; // none on the window's background
        Point at;
        Device device;
        std::array<bool, 3> held;
    };
    // Where the button being let go came up, for the drag it ends.
    struct Release {
        std::optional<game::ControlRef> over;
        Point at;
        Device device;
    };
    static constexpr int KeyPointer = -1;

    const Press* holder() const;
    void pressControl(int pointer, game::ControlRef control, Button button, Point at, Device device,
                      bool second);
    void letGo(int pointer, Button button, Release release);
    void deliver(game::ControlRef control, const std::vector<Event>& events);
    void raise(game::ControlRef control, Event event);
    void take(KeyAction action);

    const FormDescription& description_;
    Runtime& runtime_; // the same as the controls passed on to, with the rest of its duties
    Keyboard keyboard_;
    Handler handler_;
    DoubleClicks doubleClicks_;
    MouseEvents mouse_;
    std::map<int, Press> presses_; // by pointer
    std::optional<game::ControlRef> dragged_;
    std::optional<Release> released_;
    // The drop to deliver.
    std::optional<game::ControlRef> drop_;
    bool ended_ = false;
};

} // namespace form
