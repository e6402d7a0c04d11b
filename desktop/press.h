// A press of a control as a keyboard or a screen reader makes it: the mouse's own events, so
// that the same handlers run in the same order as for a click, or for a tile as for a drag
// onto the answer box.
#pragma once

#include "form/description.h"

class QWidget;

namespace desktop {

class Form;

// Presses a pressable control that is shown and enabled, and releases over the control its
// description names, or over itself; any other control is left alone.
void press(const Form& form, QWidget* control);

} // namespace desktop
