#include "colours.h"

namespace form {

namespace {

struct SystemColour {
    std::uint32_t number;
    Rgb rgb;
};

// The system colours the window uses, as the standard Windows colour scheme sets them.
constexpr SystemColour SystemColours[] = {
    {1, {0, 128, 128}},   // desktop background
    {2, {0, 0, 128}},     // active title bar
    {5, {255, 255, 255}}, // window background
    {6, {0, 0, 0}},       // window frame
    {7, {0, 0, 0}},       // menu text
};

} // namespace

Rgb rgb(std::uint32_t value) {
    if (!(value & 0x80000000u))
        return {int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)};
    for (const SystemColour& system : SystemColours)
        if (system.number == (value & 0xFFu))
            return system.rgb;
    return {};
}

} // namespace form
