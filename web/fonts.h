// Fonts as a window description names them, as CSS fonts.
#pragma once

#include "form/description/description.h"

#include <string>

namespace web {

// The face is asked for by name; the page serves the faces the desktop's font configuration
// stands in for the named ones, under those names. At `pixels` CSS pixels: a number kept
// whole may be drawn smaller than its font.
std::string cssFont(const form::Font& font, int pixels);

// The desktop draws a run of Thai script (its spaces, digits and dots included) in the Thai
// face its font configuration finds, and any other run in the face itself: for a font of the
// Thai character set, the CSS font of its Thai runs, served as the face's name and " Thai";
// empty for any other font.
std::string cssThaiFont(const form::Font& font, int pixels);

} // namespace web
