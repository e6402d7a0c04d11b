// A control's mouse events in the forms runtime's order (window/mouse.h), from Qt's: Qt
// reports the second press of a double click as a double-click event in place of a press.
#pragma once

#include "window/mouse.h"

#include <QMouseEvent>

namespace platform {

class Mouse {
public:
    explicit Mouse(const QObject* control) : control_(control) {}

    // For mousePressEvent, second false, and mouseDoubleClickEvent, second true.
    std::vector<window::Event> press(const QMouseEvent& event, bool second);
    std::vector<window::Event> release(const QMouseEvent& event, const QRect& control);

private:
    const QObject* control_;
    window::MouseEvents events_;
    // Qt's double click is two quick presses anywhere in the window; the runtime's is two on
    // one control.
    static inline const QObject* lastPressed_ = nullptr;
};

} // namespace platform
