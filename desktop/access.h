// What screen readers, switch access (AT-SPI on Linux) and the keyboard find on the desktop:
// each control of a form with the role, name, value, state and press action that
// form/driver/speech.h gives it, the controls in the order a reader reads them; and Qt's keys as
// the driver's.
#pragma once

#include "form/driver/keyboard.h"
#include "game/controls.h"

#include <optional>

class QKeyEvent;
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

// The game's key a key press is, whatever its modifiers; none for any other key.
std::optional<form::Key> keyOf(const QKeyEvent& event);
form::Modifiers modifiersOf(const QKeyEvent& event);

} // namespace desktop
