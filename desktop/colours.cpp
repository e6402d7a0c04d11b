#include "colours.h"

#include "form/colours.h"

namespace platform {

QColor colour(std::uint32_t value) {
    const window::Rgb rgb = window::rgb(value);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace platform
