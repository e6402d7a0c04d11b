// What screen readers and the keyboard find on the page: each control's role, name and state
// as ARIA (form/driver/speech.h gives them), told again only where it changed; the ring of the
// control with the focus; and the page's keys as the driver's.
#pragma once

#include "form/description/description.h"
#include "form/driver/keyboard.h"

#include "game/controls.h"

#include <emscripten/val.h>

#include <optional>
#include <string>

namespace web {

// The ARIA attributes of the control's role, set once when it is built.
void setRole(const emscripten::val& element, const form::ControlDescription& row);
// The ring of the control with the focus, as the desktop draws it: inside its edges, the
// inner line under the control's text and picture.
void addFocusRing();

// What a screen reader was last told of one control: its name, its pressed state and whether
// it is disabled.
class Spoken {
public:
    // Tells what changed of the control as the board shows it now.
    void tell(const emscripten::val& element, const form::ControlDescription& row,
              game::ControlRef control, const game::Controls& board);

private:
    std::string name_;
    std::string pressed_;
    bool disabled_ = false;
};

// The game's key a keydown event is, whatever its modifiers; none for any other key.
std::optional<form::Key> keyOf(const emscripten::val& event);
form::Modifiers modifiersOf(const emscripten::val& event);

} // namespace web
