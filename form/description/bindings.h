// Which operation of the rules each event of the window runs: these eight, and no others.
#pragma once

#include "game/form1.h"

#include <string_view>

namespace form {

enum class Event { Load, Click, DblClick, MouseDown, MouseUp, DragDrop };

// Runs the operation bound to the event of the control, told its index for an array member;
// an event that is not bound does nothing.
void run(game::Form1& rules, game::ControlRef control, Event event);

// Whether a press, a click or a drop on the control runs an operation: a control a finger uses.
bool takesPointer(std::string_view control);

} // namespace form
