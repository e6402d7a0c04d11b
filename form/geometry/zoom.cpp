#include "zoom.h"

#include <algorithm>

namespace form {

std::optional<Zoom> parseZoom(std::string_view text) {
    if (text == "fit")
        return Zoom{.fit = true};
    // Digits with at most one point, read by hand: the locale never turns the point into a comma.
    double factor = 0, unit = 1;
    bool point = false, digits = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point)
                factor += (c - '0') * (unit /= 10);
            else
                factor = factor * 10 + (c - '0');
        } else {
            return {};
        }
    }
    if (!digits || factor < SmallestZoom || factor > LargestZoom)
        return {};
    return Zoom{.factor = factor};
}

double zoomFactor(Size extent, Size available, Zoom zoom) {
    const double fits =
        std::min(double(available.width) / extent.width, double(available.height) / extent.height);
    return zoom.fit ? fits : std::min(zoom.factor, fits);
}

} // namespace form
