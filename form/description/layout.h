// The stored description of the game's window.
#pragma once

#include "description.h"
#include "digits.h"

namespace form {

extern const FormDescription Layout;

// The description to build the window from for numbers shown in the given digits. Thai digits
// are wider than Arabic ones: the controls that show a number draw them in a Thai face, at a
// size at which "๑๐" fits a tile; a caption without Thai digits, as the "?" placeholder, keeps
// the control's own font.
const FormDescription& layout(Digits digits);

} // namespace form
