// The events a mouse button raises on the control it went down on, in the forms runtime's
// order, the same for every runtime: a click raises MouseDown, MouseUp, Click; a double click
// MouseDown, MouseUp, Click, DblClick, MouseUp, its second press raising DblClick alone.
#pragma once

#include "bindings.h"

#include <array>
#include <vector>

namespace form {

enum class Button { Left, Right, Middle };

// One control's mouse events. Any button raises MouseDown and MouseUp; Click and DblClick
// belong to the left button, so the second press of another button's double click is a press
// like any other.
class MouseEvents {
public:
    // A press of the button; second when the toolkit reports it as the second press of a
    // double click (a third quick press is a first press again).
    std::vector<Event> press(Button button, bool second);
    // The release of the button, inside the control or not: a click is a left press and
    // release inside the control, and the release of a double click's second press raises
    // MouseUp alone.
    std::vector<Event> release(Button button, bool inside);

private:
    // For each button, whether its press under way raised DblClick.
    std::array<bool, 3> doubled_{};
};

} // namespace form
