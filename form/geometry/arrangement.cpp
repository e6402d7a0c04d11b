#include "arrangement.h"

#include "form/description/bindings.h"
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
    const Member at = index < 0 ? Member{found->left, found->top} : found->members[index];
    Font font = row.font;
    if (found->points)
        font.points = found->points;
    return {at.left, at.top, found->width, found->height, font, found->pictureScale};
}

int smallestTarget(const FormDescription& form, const Arrangement& arrangement) {
    int smallest = 0;
    for (const ControlDescription& row : form.controls) {
        if (!takesPointer(row.name))
            continue;
        // The members of an array may each have their own size in an arrangement.
        for (int i = row.members.empty() ? -1 : 0; i < int(row.members.size()); ++i) {
            const Geometry at = geometry(row, i, arrangement);
            const int side = pixels(std::min(at.width, at.height));
            smallest = smallest ? std::min(smallest, side) : side;
        }
    }
    return smallest;
}

Arranged arrange(const FormDescription& form, Size available, Zoom zoom, Pointer pointer,
                 std::initializer_list<const Arrangement*> others) {
    const auto factorFor = [&](const Arrangement& arrangement) {
        const Rect controls = controlsArea(form, arrangement);
        return zoomFactor({controls.right(), controls.bottom()}, available, zoom);
    };
    const Arranged own{&Own, factorFor(Own)};
    if (!zoom.fit || (pointer == Pointer::Mouse && own.factor >= SmallestMouseFactor))
        return own;
    const auto target = [&form](const Arranged& arranged) {
        return smallestTarget(form, *arranged.arrangement) * arranged.factor;
    };
    Arranged best = own;
    for (const Arrangement* other : others)
        if (const Arranged candidate{other, factorFor(*other)}; target(candidate) > target(best))
            best = candidate;
    return best;
}

} // namespace form
