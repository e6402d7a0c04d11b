#include "mouse.h"

namespace platform {

namespace {

window::Button button(const QMouseEvent& event) {
    switch (event.button()) {
    case Qt::LeftButton:
        return window::Button::Left;
    case Qt::RightButton:
        return window::Button::Right;
    default:
        return window::Button::Middle;
    }
}

} // namespace

std::vector<window::Event> Mouse::press(const QMouseEvent& event, bool second) {
    return events_.press(button(event), second);
}

std::vector<window::Event> Mouse::release(const QMouseEvent& event, const QRect& control) {
    return events_.release(button(event), control.contains(event.position().toPoint()));
}

} // namespace platform
