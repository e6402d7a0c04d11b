// How large the window's form is drawn: one factor for every place, size, border, font and
// picture, chosen from what the command line asks for and the room the screen gives.
#pragma once

#include <optional>
#include <string_view>

namespace form {

struct Size {
    int width = 0;
    int height = 0;
};

// What is asked for: a fixed factor, or the largest that fits.
struct Zoom {
    bool fit = false;
    double factor = 1;
};

// The fixed factors that can be asked for.
constexpr double SmallestZoom = 0.5;
constexpr double LargestZoom = 4;

// "fit", or a decimal factor from SmallestZoom to LargestZoom; nothing for any other text.
std::optional<Zoom> parseZoom(std::string_view text);

// The factor for a form that reaches `extent` pixels at factor 1, shown in `available` pixels:
// the largest that fits for fit, otherwise the asked factor, made smaller where the form would
// not fit. The extent is not empty.
double zoomFactor(Size extent, Size available, Zoom zoom);

} // namespace form
