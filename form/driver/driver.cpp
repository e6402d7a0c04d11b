#include "driver.h"

#include "form/description/access.h"
#include "speech.h"

#include <algorithm>
#include <utility>

namespace form {

Driver::Driver(const FormDescription& description, Runtime& runtime, DoubleClick rule)
    : Forwarded(runtime), description_(description), runtime_(runtime), keyboard_(description),
      doubleClicks_(rule) {}

void Driver::load() {
    raise({description_.name}, Event::Load);
}

const Driver::Press* Driver::holder() const {
    const auto found = std::find_if(presses_.begin(), presses_.end(),
                                    [](const auto& press) { return press.second.control; });
    return found == presses_.end() ? nullptr : &found->second;
}

// A press goes to the control under the pointer when it is shown and enabled, and not a
// frame; any other press is on the window's background, and its events go nowhere. Only one
// pointer at a time presses a control: another pointer's press on one is ignored.
void Driver::press(int pointer, Button button, Point at, double milliseconds,
                   std::optional<game::ControlRef> on, Device device) {
    if (ended_)
        return;
    // A button the pointer holds already goes down again: its release never came.
    if (presses_.count(pointer) && presses_.at(pointer).held[std::size_t(button)])
        cancel(pointer);
    if (const auto found = presses_.find(pointer); found != presses_.end()) {
        // Another button of the pointer pressing goes where its first went.
        Press& press = found->second;
        press.held[std::size_t(button)] = true;
        if (press.control)
            deliver(*press.control,
                    mouse_.press(button,
                                 doubleClicks_.second(*press.control, button, milliseconds, at)));
        return;
    }
    const ControlDescription* row = on ? find(description_, on->name) : nullptr;
    if (!row || row->kind == Kind::Frame || !runtime_.available(*on)) {
        presses_[pointer] = Press{std::nullopt, at, device, {}};
        presses_[pointer].held[std::size_t(button)] = true;
        doubleClicks_.forget();
        return;
    }
    if (holder())
        return;
    pressControl(pointer, *on, button, at, device,
                 doubleClicks_.second(*on, button, milliseconds, at));
}

void Driver::pressControl(int pointer, game::ControlRef control, Button button, Point at,
                          Device device, bool second) {
    Press& press = presses_[pointer] = Press{control, at, device, {}};
    press.held[std::size_t(button)] = true;
    deliver(control, mouse_.press(button, second));
}

void Driver::move(int pointer, Point at) {
    if (const auto found = presses_.find(pointer);
        found != presses_.end() && found->second.control && dragged_)
        runtime_.follow(at);
}

// A release of a button the pointer does not hold, as a toolkit may report one, still goes
// where the press went.
void Driver::release(int pointer, Button button, Point at, std::optional<game::ControlRef> over) {
    if (const auto found = presses_.find(pointer); found != presses_.end())
        letGo(pointer, button, {over, at, found->second.device});
}

void Driver::releaseAll(int pointer, Point at, std::optional<game::ControlRef> over) {
    for (const Button button : {Button::Left, Button::Right, Button::Middle})
        if (presses_.count(pointer) && presses_.at(pointer).held[std::size_t(button)])
            letGo(pointer, button, {over, at, presses_.at(pointer).device});
}

// A cancelled press comes up outside every control.
void Driver::cancel(int pointer) {
    for (const Button button : {Button::Left, Button::Right, Button::Middle})
        if (presses_.count(pointer) && presses_.at(pointer).held[std::size_t(button)])
            letGo(pointer, button, {});
}

void Driver::cancelAll() {
    while (!presses_.empty())
        cancel(presses_.begin()->first);
}

void Driver::forgetAll() {
    presses_.clear();
    if (std::exchange(dragged_, std::nullopt))
        runtime_.putDown();
}

// The press is over before the handlers of its last release run. Whatever they did, the
// carried copy goes with the press.
void Driver::letGo(int pointer, Button button, Release release) {
    Press& press = presses_.at(pointer);
    press.held[std::size_t(button)] = false;
    const std::optional<game::ControlRef> control = press.control;
    const bool last = std::none_of(press.held.begin(), press.held.end(), std::identity());
    if (last)
        presses_.erase(pointer);
    if (!control)
        return;
    const bool inside = release.over == control;
    released_ = std::move(release);
    deliver(*control, mouse_.release(button, inside));
    released_.reset();
    if (last && dragged_) {
        dragged_.reset();
        runtime_.putDown();
    }
}

// A control gets mouse events only while it is shown and enabled: the rest of a press whose
// control an event hid or disabled goes nowhere. The drop is an event of its own: it runs once
// the handlers of the release have returned, and before any later input, which could
// otherwise press another tile first or drop twice.
void Driver::deliver(game::ControlRef control, const std::vector<Event>& events) {
    for (const Event event : events) {
        if (!runtime_.available(control))
            return;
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

bool Driver::key(Key key, Modifiers modifiers) {
    if (ended_ || !Keyboard::ours(modifiers))
        return false;
    if (!holder())
        take(keyboard_.key(key, modifiers, runtime_.focused(), runtime_));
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
    if (ended_ || holder() || !row || !pressable(access(row->name).role) ||
        !runtime_.available(control))
        return;
    doubleClicks_.forget();
    const Point centre = runtime_.box(control).centre();
    pressControl(KeyPointer, control, Button::Left, centre, Device::Mouse, false);
    const std::string_view over = access(row->name).releaseOver;
    letGo(KeyPointer, Button::Left,
          {over.empty() ? control : game::ControlRef{over}, centre, Device::Mouse});
}

// A press of another button on the tile being carried carries it on from where it is.
void Driver::beginDrag(game::ControlRef control) {
    if (dragged_ != control)
        runtime_.carry(control, holder() ? holder()->at : runtime_.box(control).centre());
    dragged_ = control;
}

// The drop goes to the control under the pointer where the button came up; a press let go
// outside every control drops nowhere.
void Driver::endDrag(game::ControlRef control) {
    if (dragged_ != control)
        return;
    dragged_.reset();
    runtime_.putDown();
    if (!released_)
        return;
    drop_ = released_->over;
    const game::ControlRef target{access(control.name).releaseOver};
    // Only from the background: a release inside another control is a drop on that control.
    if (released_->device != Device::Mouse && !released_->over && !target.name.empty() &&
        runtime_.box(target).distance(released_->at) <= FingerReach)
        drop_ = target;
}

// No further event runs.
void Driver::endProgram() {
    ended_ = true;
    presses_.clear();
    runtime_.endProgram();
}

} // namespace form
