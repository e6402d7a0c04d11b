/*
 * Translates Qt's mouse events for form::MouseEvents, which gets the button and whether a release
 * fell within the control, and returns the form events.
 */
#include "mouse.h"

namespace desktop {

namespace {

form::Button button(const QMouseEvent& event) {
    switch (event.button()) {
    case Qt::LeftButton:
        return form::Button::Left;
    case Qt::RightButton:
        return form::Button::Right;
    default:
        // Any button but left and right counts as the middle one.
        return form::Button::Middle;
    }
}

} // namespace

std::vector<form::Event> Mouse::press(const QMouseEvent& event, bool second) {
    return events_.press(button(event), second);
}

std::vector<form::Event> Mouse::release(const QMouseEvent& event, const QRect& control) {
    return events_.release(button(event), control.contains(event.position().toPoint()));
}

} // namespace desktop
