// A control's mouse events in the forms runtime's order (form/mouse.h), from Qt's: Qt
// reports the second press of a double click as a double-click event in place of a press.
#pragma once

#include "form/mouse.h"

#include <QMouseEvent>

namespace desktop {

class Mouse {
public:
    // For mousePressEvent, second false, and mouseDoubleClickEvent, second true.
    std::vector<form::Event> press(const QMouseEvent& event, bool second);
    // The release, inside or outside the control's rectangle.
    std::vector<form::Event> release(const QMouseEvent& event, const QRect& control);

private:
    form::MouseEvents events_;
};

} // namespace desktop
