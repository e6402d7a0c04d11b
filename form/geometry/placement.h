// Where a box of the program's own (a message to the adult) goes on the screen: beside the
// form's controls, covering none of them, or at worst over the one control the form or its
// arrangement lets it cover; always whole, drawn smaller where that lets it fit. Every place
// and size here is in pixels.
#pragma once

#include "arrangement.h"
#include "form/description/description.h"

#include "game/controls.h"

#include <functional>
#include <string_view>
#include <vector>

namespace form {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; } // one past the last column
    int bottom() const { return top + height; }
    bool intersects(const Rect& other) const;
    bool contains(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// The rectangle that holds every control the form contains directly, in the form's pixels.
Rect controlsArea(const FormDescription& form, const Arrangement& arrangement = Own);
// A control's rectangle in the form's pixels, the places of its containers added; member
// `index` of an array.
Rect placeInForm(const FormDescription& form, std::string_view control,
                 const Arrangement& arrangement = Own, int index = -1);

// A box's outer size, its frame included, its text drawn `scale` times its own size (1, or
// smaller where no room holds it): the width it would take, the narrowest it can be (its
// longest word) and the height it takes at a given width.
struct BoxSize {
    int width = 0;
    std::function<int(double scale)> minimumWidth;
    std::function<int(int width, double scale)> heightAt;
};

// A box's outer rectangle, and the scale its text is drawn at there.
struct BoxPlace {
    Rect rect;
    double scale = 1;
    bool operator==(const BoxPlace&) const = default;
};

// A stretch down the screen, from its first row to one past its last.
struct Span {
    int top = 0;
    int bottom = 0;
};

// A label's text as a runtime draws it, on the screen: the label's inside, beyond which it
// shows nothing, and how far down each of its lines reaches (PlacedLine), top to bottom.
struct DrawnText {
    Rect inside;
    std::vector<Span> lines;
};

// The gap kept between the box, the controls and the screen's edges.
inline constexpr int BoxGap = 8;

// The box's outer rectangle, given the screen's free area, the form's controls and the
// control it may cover, all on the screen: the first room that holds it, to the right of the
// controls and then below them, the box narrowed to the room if need be, its text at its own
// size; else inside the coverable control, its text drawn smaller if need be, down to a size
// still easy to read; else over that control from its top-left corner, its text at its own
// size, moved in to stay on the screen.
BoxPlace placeBox(const Rect& screen, const Rect& controls, const Rect& coverable,
                  const BoxSize& box);

// The same for an arrangement made for a small screen, where a box may cover no control but
// the panel showing `text`, and its text is always whole: the first room that holds the box,
// to the right of the controls, below them or in the panel's inside below the text, its text
// drawn a little smaller if need be; else over the panel (`panel`, widened over the screen
// beside it where no control lies) from its bottom, its text drawn smaller if need be, down to
// a size still easy to read. Lying over the panel's text, the box covers each line it reaches
// whole, across the panel's inside and up to the line's top, so that no part of a line shows
// beside it or above it. Else it goes from the panel's top-left corner, across the panel's
// inside, its text at the smallest size, at the height the box needs, moved in to stay on the
// screen.
BoxPlace placeBoxInFreeRoom(const Rect& screen, const Rect& controls, const DrawnText& text,
                            const Rect& panel, const BoxSize& box);

// Where the problem box goes for a form drawn on the screen, as a runtime draws it: onScreen
// maps a rectangle in the form's pixels to the screen's, and freeText gives the text of the
// arrangement's free part as drawn on the screen. In the form's own arrangement the box may
// cover the coverable control; in the others the free part, and the screen beside it as far
// as no other control lies there.
BoxPlace placeProblemBox(const FormDescription& form, const Arrangement& arrangement,
                         const Rect& screen, const std::function<Rect(const Rect&)>& onScreen,
                         const std::function<DrawnText()>& freeText, const BoxSize& box);

// Whether a new caption of the control moves the problem box, while it is shown: in an
// arrangement for a small screen the box may lie in the empty part of the free part, which a
// longer message then takes.
inline bool makesWay(const Arrangement& arrangement, game::ControlRef captioned) {
    return captioned.name == arrangement.freePart;
}

} // namespace form
