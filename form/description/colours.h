// Colour values as a window description stores them, resolved to red, green and blue.
#pragma once

#include <cstdint>

namespace form {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// &H00BBGGRR& is a fixed colour, red in the low byte; &H800000nn& is system colour nn, as the
// standard Windows colour scheme sets it. A system colour the window does not use is black.
Rgb rgb(std::uint32_t value);

} // namespace form
