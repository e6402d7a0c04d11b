#include "driver.h"

#include "access.h"
#include "speech.h"

#include <algorithm>
#include <utility>

namespace form {

Driver::Driver(const FormDescription& description, Runtime& runtime, DoubleClick rule)
    : description_(description), runtime_(runtime), keyboard_(description),
      doubleClicks_(rule) {}

void Driver::load() {
    raise({description_.name}, Event::Load);
}

// Only shown, enabled controls get mouse events; a frame is the window's background.
void Driver::press(int pointer, Button button, Point at, double milliseconds,
                   std::optional<game::ControlRef> on) {
    if (ended_)
        return;
    if (press_) {
        // Another button of the pointer pressing goes to the control it holds.
        if (press_->pointer != pointer || press_->held[std::size_t(button)])
            return;
        press_->held[std::size_t(button)] = true;
        raise(press_->control,
              mouse_.press(button, doubleClicks_.second(press_->control, button, milliseconds, at)));
        return;
    }
    const ControlDescription* row = on ? find(description_, on->name) : nullptr;
    if (!row || row->kind == Kind::Frame || !runtime_.available(*on))
        return;
    begin(pointer, *on, button, at, doubleClicks_.second(*on, button, milliseconds, at));
}

void Driver::begin(int pointer, game::ControlRef control, Button button, Point at, bool second) {
    press_ = Press{pointer, control, at};
    press_->held[std::size_t(button)] = true;
    raise(control, mouse_.press(button, second));
}

void Driver::move(int pointer, Point at) {
    if (press_ && press_->pointer == pointer && dragged_)
        runtime_.follow(at);
}

void Driver::release(int pointer, Button button, Point at) {
    if (!press_ || press_->pointer != pointer || !press_->held[std::size_t(button)])
        return;
    letGo(button, runtime_.controlAt(at));
}

void Driver::cancel(int pointer) {
    for (const Button button : {Button::Left, Button::Right, Button::Middle})
        if (press_ && press_->pointer == pointer && press_->held[std::size_t(button)])
            letGo(button, std::nullopt);
}

void Driver::cancelAll() {
    if (press_)
        cancel(press_->pointer);
}

// The press is over before the handlers of its last release run. Whatever they did, the
// carried copy goes with the press.
void Driver::letGo(Button button, std::optional<game::ControlRef> over) {
    press_->held[std::size_t(button)] = false;
    const game::ControlRef control = press_->control;
    const bool last = std::none_of(press_->held.begin(), press_->held.end(), std::identity());
    if (last)
        press_.reset();
    releasedOver_ = over;
    raise(control, mouse_.release(button, over == control));
    releasedOver_.reset();
    if (last && dragged_) {
        dragged_.reset();
        runtime_.putDown();
    }
}

// The drop is an event of its own: it runs once the handlers of the release have returned,
// and before any later input, which could otherwise press another tile first or drop twice.
void Driver::raise(game::ControlRef control, const std::vector<Event>& events) {
    for (const Event event : events) {
        raise(control, event);
        if (event == Event::MouseUp)
            if (const std::optional<game::ControlRef> target = std::exchange(drop_, std::nullopt))
                raise(*target, Event::DragDrop);
    }
}

// A control that had the focus and can no longer take it, as Start once pressed or a tile
// once the question is answered, hands it to the first control that can.
void Driver::raise(game::ControlRef control, Event event) {
    if (!handler_ || ended_)
        return;
    const std::optional<game::ControlRef> before = runtime_.focused();
    handler_(control, event);
    if (ended_)
        return;
    runtime_.handled();
    if (before && !runtime_.available(*before))
        if (const std::optional<game::ControlRef> next = keyboard_.refocus(runtime_))
            runtime_.focus(*next);
}

bool Driver::key(Key key) {
    if (ended_)
        return false;
    if (!press_)
        take(keyboard_.key(key, runtime_.focused(), runtime_));
    return true;
}

void Driver::take(KeyAction action) {
    switch (action.kind) {
    case KeyAction::Kind::None:
        break;
    case KeyAction::Kind::Focus:
        runtime_.focus(action.control);
        break;
    case KeyAction::Kind::Press:
        pressAsTheMouseDoes(action.control);
        break;
    }
}

void Driver::pressAsTheMouseDoes(game::ControlRef control) {
    const ControlDescription* row = find(description_, control.name);
    if (ended_ || press_ || !row || !pressable(access(row->name).role) ||
        !runtime_.available(control))
        return;
    doubleClicks_.forget();
    begin(KeyPointer, control, Button::Left, runtime_.centre(control), false);
    const std::string_view over = access(row->name).releaseOver;
    letGo(Button::Left, over.empty() ? control : game::ControlRef{over});
}

void Driver::setCaption(game::ControlRef control, std::string_view text) {
    runtime_.setCaption(control, text);
}

std::string Driver::caption(game::ControlRef control) const {
    return runtime_.caption(control);
}

void Driver::setVisible(game::ControlRef control, bool visible) {
    runtime_.setVisible(control, visible);
}

void Driver::setEnabled(game::ControlRef control, bool enabled) {
    runtime_.setEnabled(control, enabled);
}

bool Driver::setPicture(game::ControlRef image, std::string_view path) {
    return runtime_.setPicture(image, path);
}

// A press of another button on the tile being carried carries it on from where it is.
void Driver::beginDrag(game::ControlRef control) {
    if (dragged_ != control)
        runtime_.carry(control, press_ ? press_->at : runtime_.centre(control));
    dragged_ = control;
}

// The drop goes to the control under the pointer where the button came up; a press let go
// outside every control drops nowhere.
void Driver::endDrag(game::ControlRef control) {
    if (dragged_ != control)
        return;
    dragged_.reset();
    runtime_.putDown();
    drop_ = releasedOver_;
}

// No further event runs.
void Driver::endProgram() {
    ended_ = true;
    press_.reset();
    runtime_.endProgram();
}

} // namespace form
