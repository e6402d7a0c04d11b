// The stored description of the game's window.
#pragma once

#include "description.h"

namespace window {

extern const FormDescription Layout;

} // namespace window
