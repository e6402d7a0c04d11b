/*
 * Turns a button's presses and releases into events, press leaving release a flag per button.
 */
#include "mouse.h"

namespace form {

std::vector<Event> MouseEvents::press(Button button, bool second) {
    const bool doubled = second && button == Button::Left;
    // Written at every press, so a stale mark cannot swallow a later Click.
    doubled_[std::size_t(button)] = doubled;
    return {doubled ? Event::DblClick : Event::MouseDown};
}

std::vector<Event> MouseEvents::release(Button button, bool inside) {
    const bool doubled = doubled_[std::size_t(button)];
    doubled_[std::size_t(button)] = false;
    if (button == Button::Left && inside && !doubled)
        return {Event::MouseUp, Event::Click};
    return {Event::MouseUp};
}

} // namespace form
