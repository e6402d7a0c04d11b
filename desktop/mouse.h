// A control's mouse events in the forms runtime's order (form/mouse.h), from Qt's: Qt
// reports the second press of a double click as a double-click event in place of a press.
#pragma once

#include "form/mouse.h"

#include <QMouseEvent>

namespace platform {

class Mouse {
public:
    // For mousePressEvent, second false, and mouseDoubleClickEvent, second true.
    std::vector<window::Event> press(const QMouseEvent& event, bool second);
    // The release, inside or outside the control's rectangle.
    std::vector<window::Event> release(const QMouseEvent& event, const QRect& control);

private:
    window::MouseEvents events_;
};

} // namespace platform
