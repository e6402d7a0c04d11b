#include "colours.h"

#include <map>

namespace platform {

// The system colours the window uses, as the standard Windows colour scheme sets them.
static const std::map<std::uint32_t, QColor> SystemColours = {
    {1, QColor(0, 128, 128)},   // desktop background
    {2, QColor(0, 0, 128)},     // active title bar
    {5, QColor(255, 255, 255)}, // window background
    {6, QColor(0, 0, 0)},       // window frame
    {7, QColor(0, 0, 0)},       // menu text
};

QColor colour(std::uint32_t value) {
    if (value & 0x80000000u)
        return SystemColours.at(value & 0xFFu);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace platform
