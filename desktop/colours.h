// Colour values as a window description stores them.
#pragma once

#include <QColor>

#include <cstdint>

namespace desktop {

// &H00BBGGRR& is a fixed colour, red in the low byte; &H800000nn& is system colour nn.
QColor colour(std::uint32_t value);

} // namespace desktop
