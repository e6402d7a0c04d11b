/*
 * Reads the zoom asked for, finds how far the form's controls reach, and turns both into the
 * factor to draw at.
 */
#include "zoom.h"

#include <algorithm>

namespace window {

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
            // "1.25" gives 1, then adds 2 × 0.1 and 5 × 0.01.
            if (point)
                factor += (c - '0') * (unit /= 10);
            else
                factor = factor * 10 + (c - '0');
        } else {
            return {};
        }
    }
    // Refuses an empty text and a lone point, which have no digits.
    if (!digits || factor < SmallestZoom || factor > LargestZoom)
        return {};
    return Zoom{.factor = factor};
}

Size extent(const FormDescription& form) {
    Size reach;
    for (const ControlDescription& control : form.controls) {
        // Controls inside another container are skipped.
        if (control.container != form.name)
            continue;
        auto widen = [&](int left, int top) {
            reach.width = std::max(reach.width, left + control.width);
            reach.height = std::max(reach.height, top + control.height);
        };
        // An array's members have their own positions but share its size.
        if (control.members.empty())
            widen(control.left, control.top);
        for (const Member& member : control.members)
            widen(member.left, member.top);
    }
    return reach;
}

double zoomFactor(Size extent, Size available, Zoom zoom) {
    // The tighter side decides: 400 × 300 in 800 × 450 gives 1.5, so a requested 2 becomes 1.5 and
    // 1 stays 1.
    const double fits =
        std::min(double(available.width) / extent.width, double(available.height) / extent.height);
    return zoom.fit ? fits : std::min(zoom.factor, fits);
}

} // namespace window
