// The same form laid out for another shape of screen. An arrangement gives only what differs
// from the form's own rows: where each control goes, how large it is, where the members of an
// array go, and where needed its font's size and how large its picture is drawn. Names,
// captions, colours, events and rules are the form's own, read by the same builder.
#pragma once

#include "description.h"
#include "zoom.h"

#include <span>
#include <string_view>

namespace form {

// What an arrangement changes for one control, in twips; a control it does not name keeps its
// row's place, size and font.
struct ControlPlace {
    std::string_view name;
    int left = 0;
    int top = 0;
    int width = 0; // of each member, for an array
    int height = 0;
    int points = 0;                       // the font's size; 0 keeps the row's
    double pictureScale = 1;              // an image's picture drawn this many times its own size
    std::span<const Member> members = {}; // member i at members[i]; the captions stay the row's
};

struct Arrangement {
    std::string_view name;
    std::span<const ControlPlace> places = {};
    // Where a box of the program's own may lie when no room beside the controls holds it: for
    // the form's own arrangement, over the form's coverable control; for the others, cut down
    // to the largest free room, or over the empty part of this control.
    std::string_view freePart = {};
};

// The form's own rows, unchanged.
inline constexpr Arrangement Own{.name = "own"};

// Where a control, or member `index` of an array (-1 for a single control), goes in an
// arrangement: in its container, in twips, with its font and its picture's scale.
struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Font font;
    double pictureScale = 1;
};
Geometry geometry(const ControlDescription& row, int index, const Arrangement& arrangement);

// An arrangement and the factor it is drawn at.
struct Arranged {
    const Arrangement* arrangement = &Own;
    double factor = 1;
};

// The arrangement for a screen of `available` pixels, and its factor. Asked for the largest
// that fits, the form's own arrangement is drawn at that factor where it is 1 or more; where
// it would be drawn smaller, one made for the screen's shape (upright or sideways), at the
// largest factor at which it fits. A fixed factor keeps the form's own arrangement.
Arranged arrange(const FormDescription& form, Size available, Zoom zoom, const Arrangement& upright,
                 const Arrangement& sideways);

} // namespace form
