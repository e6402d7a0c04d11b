// The stored description of the game's window.
#pragma once

#include "description.h"

namespace form {

extern const FormDescription Layout;

} // namespace form
