#include "arrangement.h"

#include "form/description/bindings.h"
#include "placement.h"

#include <algorithm>

namespace form {

namespace {

// A place stretched by `fill`: its edges move with the stretch, so that controls that meet
// still meet; a picture keeps its shape, drawn larger only as far as both ways grow. Only the
// controls on the form itself move in from its corner.
Geometry stretched(Geometry at, const ControlDescription& row, const Fill& fill) {
    const bool onForm = row.container == ControlDescription{}.container;
    const auto edge = [](int twips, double by, int moved) { return rounded(twips * by) + moved; };
    const int left = edge(at.left, fill.x, onForm ? fill.left : 0);
    const int top = edge(at.top, fill.y, onForm ? fill.top : 0);
    const int right = edge(at.left + at.width, fill.x, onForm ? fill.left : 0);
    const int bottom = edge(at.top + at.height, fill.y, onForm ? fill.top : 0);
    if (row.kind != Kind::Image)
        return {left, top, right - left, bottom - top, at.font, at.pictureScale, at.digitsFont};
    const double both = std::min(fill.x, fill.y);
    const int width = rounded(at.width * both), height = rounded(at.height * both);
    return {left + (right - left - width) / 2,
            top + (bottom - top - height) / 2,
            width,
            height,
            at.font,
            at.pictureScale * both,
            at.digitsFont};
}

} // namespace

Geometry geometry(const ControlDescription& row, int index, const Arrangement& arrangement) {
    const auto found =
        std::find_if(arrangement.places.begin(), arrangement.places.end(),
                     [&row](const ControlPlace& place) { return place.name == row.name; });
    if (found == arrangement.places.end()) {
        const Member at = index < 0 ? Member{row.left, row.top} : row.members[index];
        return {at.left, at.top, row.width, row.height, row.font, 1, row.digitsFont};
    }
    const Member at = index < 0 ? Member{found->left, found->top} : found->members[index];
    // The arrangement's size is the size of both fonts.
    Font font = row.font, digitsFont = row.digitsFont;
    if (found->points)
        font.points = digitsFont.points = found->points;
    return stretched(
        {at.left, at.top, found->width, found->height, font, found->pictureScale, digitsFont}, row,
        arrangement.fill);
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

Arranged fill(const FormDescription& form, const Arrangement& arrangement, Size available,
              Insets safe) {
    const Rect board = controlsArea(form, arrangement);
    const int left = std::max(FillMargin, safe.left), top = std::max(FillMargin, safe.top);
    const double width = available.width - left - std::max(FillMargin, safe.right);
    const double height = available.height - top - std::max(FillMargin, safe.bottom);
    const double factor = std::min(width / board.width, height / board.height);
    Arranged filled{arrangement, factor};
    Fill& by = filled.arrangement.fill;
    by.x = std::min(LargestStretch, width / (factor * board.width));
    by.y = std::min(LargestStretch, height / (factor * board.height));
    by.left = rounded(left * 15 / factor - board.left * 15 * by.x);
    by.top = rounded(top * 15 / factor - board.top * 15 * by.y);
    return filled;
}

Arranged arrange(const FormDescription& form, Size available, Zoom zoom, Pointer pointer,
                 std::initializer_list<const Arrangement*> others, Insets safe) {
    const Rect controls = controlsArea(form, Own);
    // An asked factor holds where the room is the window's stored client area wide at it:
    // restored to its stored size, the window cuts off the right-most column of the controls,
    // as it does at factor 1. Made smaller, and for fit, the factor shows every control.
    const Size extent{controls.right(), controls.bottom()};
    const Size stored{std::min(extent.width, pixels(form.clientWidth)), extent.height};
    const bool holds = !zoom.fit && zoomFactor(stored, available, zoom) == zoom.factor;
    const Arranged own{Own, holds ? zoom.factor : zoomFactor(extent, available, zoom)};
    if (!zoom.fit || (pointer == Pointer::Mouse && own.factor >= SmallestMouseFactor))
        return own;
    const auto target = [&form](const Arranged& arranged) {
        return smallestTarget(form, arranged.arrangement) * arranged.factor;
    };
    Arranged best = own;
    for (const Arrangement* other : others)
        if (const Arranged candidate = fill(form, *other, available, safe);
            target(candidate) > target(best))
            best = candidate;
    return best;
}

} // namespace form
