// The game's window laid out for small screens, where its own arrangement would be drawn
// smaller than its own size: every control a finger uses is at least 50 pixels square, which
// stays 44 or more on the smallest screens they are drawn for (320 x 568 upright, 568 x 320
// sideways).
#pragma once

#include "arrangement.h"

namespace form {

// For a screen taller than wide: a phone held upright.
extern const Arrangement Upright;
// For a screen wider than tall: a phone held sideways, a small window.
extern const Arrangement Sideways;

} // namespace form
