#include "number_fit.h"

#include <algorithm>

namespace form {

// Ink grows about in proportion to the size, not exactly (hinting, rounding to whole pixels):
// the proportional size is a first guess, and a few steps from it find the largest that fits.
int fittedPixels(int pixels, double width, const std::function<double(int pixels)>& inkWidth) {
    const double own = inkWidth(pixels);
    if (own <= width || pixels <= 1)
        return pixels;
    int size = int(std::clamp(pixels * width / own, 1.0, pixels - 1.0));
    while (size > 1 && inkWidth(size) > width)
        --size;
    while (size + 1 < pixels && inkWidth(size + 1) <= width)
        ++size;
    return size;
}

} // namespace form
