/*
 * Picks the arrangement a form is drawn in and finds each control's place in it. arrange tries the
 * form's own rows first and turns to a shaped arrangement only when a fitted zoom would draw them
 * below 1. geometry then reads a place from the arrangement, or from the row where the control is
 * not named.
 */
#include "arrangement.h"

#include "placement.h"

#include <algorithm>

namespace form {

Geometry geometry(const ControlDescription& row, int index, const Arrangement& arrangement) {
    const auto found =
        std::find_if(arrangement.places.begin(), arrangement.places.end(),
                     [&row](const ControlPlace& place) { return place.name == row.name; });
    if (found == arrangement.places.end()) {
        const Member at = index < 0 ? Member{row.left, row.top} : row.members[index];
        return {at.left, at.top, row.width, row.height, row.font};
    }
    // The span checks no bounds, so a place given to an array has to list a member for each index
    // asked for.
    const Member at = index < 0 ? Member{found->left, found->top} : found->members[index];
    Font font = row.font;
    if (found->points)
        font.points = found->points;
    return {at.left, at.top, found->width, found->height, font, found->pictureScale};
}

Arranged arrange(const FormDescription& form, Size available, Zoom zoom, const Arrangement& upright,
                 const Arrangement& sideways) {
    const auto factorFor = [&](const Arrangement& arrangement, Zoom asked) {
        const Rect controls = controlsArea(form, arrangement);
        return zoomFactor({controls.right(), controls.bottom()}, available, asked);
    };
    const double own = factorFor(Own, zoom);
    if (!zoom.fit || own >= 1)
        return {&Own, own};
    // A square screen counts as sideways. The result points at the caller's arrangement, which has
    // to outlive it.
    const Arrangement& shaped = available.height > available.width ? upright : sideways;
    return {&shaped, factorFor(shaped, zoom)};
}

} // namespace form
