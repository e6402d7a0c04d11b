// The event driver both runtimes share: from raw input to the events of the controls, in the
// forms runtime's order. It decides the double click, the drag of a tile and where it drops,
// what the keys do, and where the focus goes after a handler; it stands between the rules
// and the runtime as the controls the rules drive, doing the drags itself.
//
// One press at a time: from the first button down to the last button up, every press and
// release of that pointer goes to the control it went down on; another pointer is ignored
// meanwhile, and so is every key. The press ends however the pointer lets go: a release
// anywhere, a cancel, the window hidden. A tile's DragDrop comes after the handlers of its
// MouseUp, on the control under the pointer where it came up, as the window is laid out then.
#pragma once

#include "bindings.h"
#include "description.h"
#include "keyboard.h"
#include "mouse.h"
#include "port.h"

#include "game/controls.h"

#include <array>
#include <functional>
#include <optional>

namespace form {

class Driver final : public game::Controls {
public:
    Driver(const FormDescription& description, Runtime& runtime, DoubleClick rule = {});

    // Every event of every control goes to the handler, which decides what runs.
    using Handler = std::function<void(game::ControlRef, Event)>;
    void onEvent(Handler handler) { handler_ = std::move(handler); }

    void load();
    // A button goes down at a point, over a control or none (null), at a time in milliseconds.
    void press(int pointer, Button button, Point at, double milliseconds,
               std::optional<game::ControlRef> on);
    void move(int pointer, Point at);
    void release(int pointer, Button button, Point at);
    // Every button the pointer holds is let go outside every control.
    void cancel(int pointer);
    void cancelAll();
    // What the key does; false when the key is not the game's, for the runtime to take.
    bool key(Key key);
    // A left press at the control's centre released over the control its description names,
    // or over itself: the events a click, or a drag onto the answer box, raises.
    void pressAsTheMouseDoes(game::ControlRef control);
    bool pressing() const { return press_.has_value(); }
    bool ended() const { return ended_; }
    const Keyboard& keyboard() const { return keyboard_; }

    void setCaption(game::ControlRef control, std::string_view text) override;
    std::string caption(game::ControlRef control) const override;
    void setVisible(game::ControlRef control, bool visible) override;
    void setEnabled(game::ControlRef control, bool enabled) override;
    bool setPicture(game::ControlRef image, std::string_view path) override;
    void beginDrag(game::ControlRef control) override;
    void endDrag(game::ControlRef control) override;
    void endProgram() override;

private:
    struct Press {
        int pointer;
        game::ControlRef control;
        Point at;
        std::array<bool, 3> held{};
    };
    static constexpr int KeyPointer = -1;

    void begin(int pointer, game::ControlRef control, Button button, Point at, bool second);
    void letGo(Button button, std::optional<game::ControlRef> over);
    void raise(game::ControlRef control, const std::vector<Event>& events);
    void raise(game::ControlRef control, Event event);
    void take(KeyAction action);

    const FormDescription& description_;
    Runtime& runtime_;
    Keyboard keyboard_;
    Handler handler_;
    DoubleClicks doubleClicks_;
    MouseEvents mouse_;
    std::optional<Press> press_;
    std::optional<game::ControlRef> dragged_;
    // Where the button being let go came up, for the drag it ends; then the drop to deliver.
    std::optional<game::ControlRef> releasedOver_;
    std::optional<game::ControlRef> drop_;
    bool ended_ = false;
};

} // namespace form
