/*
 * Measures how far a point lies outside a box.
 */
#include "point.h"

#include <algorithm>
#include <cmath>

namespace form {

double Box::distance(Point at) const {
    // With left 10 and right 20, x 7 gives 3 and x 15 gives 0.
    const double across = std::max({left - at.x, 0.0, at.x - right});
    const double down = std::max({top - at.y, 0.0, at.y - bottom});
    return std::hypot(across, down);
}

} // namespace form
