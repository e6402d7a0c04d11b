/*
 * Turns a stored colour value into a QColor by way of form::rgb.
 */
#include "colours.h"

#include "form/description/colours.h"

namespace desktop {

QColor colour(std::uint32_t value) {
    const form::Rgb rgb = form::rgb(value);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace desktop
