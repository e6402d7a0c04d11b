// The stored description of the game's window.
#pragma once

#include "platform/description.h"

namespace window {

extern const platform::FormDescription Layout;

} // namespace window
