// Where a box of the program's own (a message to the adult) goes on the screen: beside the
// form's controls, covering none of them, or at worst over the one control the form lets it
// cover. Every place and size here is in pixels.
#pragma once

#include "arrangement.h"
#include "description.h"

#include <functional>
#include <string_view>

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

// A box's outer size, its frame included: the width it would take, the narrowest it can be
// and the height it takes at a given width.
struct BoxSize {
    int width = 0;
    int minimumWidth = 0;
    std::function<int(int width)> heightAt;
};

// The gap kept between the box, the controls and the screen's edges.
inline constexpr int BoxGap = 8;

// The box's outer rectangle, given the screen's free area, the form's controls and the
// control it may cover, all on the screen: the first room that holds it, to the right of the
// controls and then below them, the box narrowed to the room if need be; else over the
// coverable control from its top-left corner, moved in to stay on the screen.
Rect placeBox(const Rect& screen, const Rect& controls, const Rect& coverable, const BoxSize& box);

// The same for an arrangement made for a small screen, where a box may cover no control: the
// first room that holds it, to the right of the controls, below them or in the free part (a
// control's empty part); else the largest of them, the box cut down to it; with none of them
// left, over the free part as placeBox has it.
Rect placeBoxInFreeRoom(const Rect& screen, const Rect& controls, const Rect& free,
                        const BoxSize& box);

// Where the problem box goes for a form drawn on the screen, as a runtime draws it: onScreen
// maps a rectangle in the form's pixels to the screen's, and freeRoom gives the room below
// the text of the arrangement's free part, on the screen. In the form's own arrangement the
// box may cover the coverable control; in the others none, at worst lying over that room.
Rect placeProblemBox(const FormDescription& form, const Arrangement& arrangement,
                     const Rect& screen, const std::function<Rect(const Rect&)>& onScreen,
                     const std::function<Rect()>& freeRoom, const BoxSize& box);

} // namespace form
