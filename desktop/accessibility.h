// Screen readers and switch access (AT-SPI on Linux) see each control of a form with the role,
// name, value, state and press action that form/speech.h gives it, the controls in the order
// a reader reads them.
#pragma once

#include "game/controls.h"

class QWidget;

namespace desktop {

class Form;

// Installs the accessible interfaces of the forms' controls; once is enough, more is harmless.
void installAccessibility();

// Tells screen readers what a change of the control's caption, or of whether it is shown,
// changed of what they read: its own name or value, the names of its array's other members,
// the pressed state of a toggle that follows it.
void captionChanged(const Form& form, QWidget* control);
void shownChanged(const Form& form, game::ControlRef control);

} // namespace desktop
