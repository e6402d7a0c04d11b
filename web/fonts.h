// Fonts as a window description names them, as CSS fonts.
#pragma once

#include "window/description.h"

#include <string>

namespace web {

// The face is asked for by name; the page serves the faces the desktop's font configuration
// stands in for the named ones, under those names.
std::string cssFont(const window::Font& font);

} // namespace web
