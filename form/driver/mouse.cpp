/*
 * Pairs presses into double clicks, then turns each press and release into the events to raise,
 * remembering between the two whether DblClick was raised.
 */
#include "mouse.h"

#include <cmath>

namespace form {

bool DoubleClicks::second(game::ControlRef control, Button button, double milliseconds, Point at) {
    // The limits are inclusive. Quick presses at 0, 300 and 600 ms give first, second, first,
    // because a second press cannot begin another pair.
    const bool second = last_ && !last_->second && last_->control == control &&
                        last_->button == button &&
                        milliseconds - last_->milliseconds <= rule_.milliseconds &&
                        std::abs(at.x - last_->at.x) <= rule_.distance &&
                        std::abs(at.y - last_->at.y) <= rule_.distance;
    last_ = Press{control, button, milliseconds, at, second};
    return second;
}

std::vector<Event> MouseEvents::press(Button button, bool second) {
    const bool doubled = second && button == Button::Left;
    // Written at each press, so a release that never came leaves nothing behind.
    doubled_[std::size_t(button)] = doubled;
    if (doubled)
        return {Event::MouseDown, Event::DblClick};
    return {Event::MouseDown};
}

std::vector<Event> MouseEvents::release(Button button, bool inside) {
    const bool doubled = doubled_[std::size_t(button)];
    doubled_[std::size_t(button)] = false;
    if (button == Button::Left && inside && !doubled)
        return {Event::MouseUp, Event::Click};
    return {Event::MouseUp};
}

} // namespace form
