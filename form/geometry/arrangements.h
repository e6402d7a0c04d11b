// The game's window laid out for a finger and for small screens, where the form's own
// arrangement would give a finger less: every control a finger uses is at least 54 pixels
// square, which stays 44 or more on the smallest screens they are drawn for (320 x 568
// upright, 568 x 320 sideways); each is stretched to fill the screen it is drawn on, and
// "Exit" stands at least 24 pixels from every control a child reaches for.
#pragma once

#include "arrangement.h"

namespace form {

// For a screen taller than wide: a phone held upright.
extern const Arrangement Upright;
// For a screen wider than tall: a phone held sideways, a small window.
extern const Arrangement Sideways;

// The arrangement the window is drawn in on a screen, of the form's own and these two, the
// latter kept clear of the screen's `safe` insets.
Arranged arrangeForScreen(const FormDescription& form, Size available, Zoom zoom, Pointer pointer,
                          Insets safe = {});

} // namespace form
