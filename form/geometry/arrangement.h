// The same form laid out for another shape of screen. An arrangement gives only what differs
// from the form's own rows: where each control goes, how large it is, where the members of an
// array go, and where needed its font's size and how large its picture is drawn. Names,
// captions, colours, events and rules are the form's own, read by the same builder.
#pragma once

#include "form/description/description.h"
#include "zoom.h"

#include <initializer_list>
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

// An arrangement stretched to fill a screen: every place and size grows `x` times across and
// `y` times down, a picture keeping its shape in the middle of its grown box; the board then
// moves `left` and `top` twips in from the form's corner.
struct Fill {
    double x = 1;
    double y = 1;
    int left = 0;
    int top = 0;
    bool operator==(const Fill&) const = default;
};

struct Arrangement {
    std::string_view name;
    std::span<const ControlPlace> places = {};
    // Where a box of the program's own may lie when no room beside the controls holds it: for
    // the form's own arrangement, over the form's coverable control; for the others, below
    // this control's text, or over this control, its text drawn smaller where need be.
    std::string_view freePart = {};
    Fill fill = {};
    // The same places, stretched the same way.
    bool operator==(const Arrangement& other) const {
        return name == other.name && fill == other.fill;
    }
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
    Font digitsFont; // for a caption in Thai digits, where the row gives one
};
Geometry geometry(const ControlDescription& row, int index, const Arrangement& arrangement);

// An arrangement and the factor it is drawn at.
struct Arranged {
    Arrangement arrangement = Own;
    double factor = 1;
};

// What of a screen's edges a board should keep clear of, in pixels: a phone's rounded corners,
// notch and home bar, as the browser tells them.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The least room, in pixels on the screen, between a stretched board and the screen's edge or
// an inset; and how far an arrangement is stretched at most each way.
inline constexpr int FillMargin = 10;
inline constexpr double LargestStretch = 2;

// `arrangement` at the largest factor at which it fits `available` less the margins, stretched
// to fill the rest of the screen's width or height, as far as LargestStretch.
Arranged fill(const FormDescription& form, const Arrangement& arrangement, Size available,
              Insets safe = {});

// What the window is used with: a mouse (a touchpad, a pen on a desk), or a finger.
enum class Pointer { Mouse, Finger };

// With a mouse, the form's own arrangement is kept while it is drawn at least this large.
inline constexpr double SmallestMouseFactor = 0.75;

// The shortest side, in pixels at factor 1, of the controls a finger uses in an arrangement.
int smallestTarget(const FormDescription& form, const Arrangement& arrangement);

// The arrangement for a screen of `available` pixels, and its factor. A fixed factor keeps the
// form's own arrangement; it holds in a room the window's stored client area wide at it. Asked for the largest that fits: with a mouse, the form's own
// wherever it is drawn at SmallestMouseFactor or more; otherwise, of the form's own drawn at
// the largest factor at which it fits and `others` filled to the screen, the one whose
// smallest finger target is largest on that screen (the first of equals).
Arranged arrange(const FormDescription& form, Size available, Zoom zoom, Pointer pointer,
                 std::initializer_list<const Arrangement*> others, Insets safe = {});

} // namespace form
