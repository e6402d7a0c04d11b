// What screen readers and the keyboard find on the page: each control's role, name and state
// as ARIA (Form::describe), the one control that holds the focus, and the page's keys as the
// driver's.
#pragma once

#include "form/driver/keyboard.h"

#include <emscripten/val.h>

#include <optional>

namespace web {

// The game's key a keydown event is, whatever its modifiers; none for any other key.
std::optional<form::Key> keyOf(const emscripten::val& event);
form::Modifiers modifiersOf(const emscripten::val& event);

} // namespace web
