/*
 * Computes where a message box goes, in whole pixels. placeProblemBox measures the controls in the
 * form's pixels, has the caller's onScreen turn them into screen pixels, and picks one of two
 * strategies by arrangement. Both first try the rooms beside the controls through firstHolding and
 * differ in what follows when none holds the box: placeBox covers a control, while
 * placeBoxInFreeRoom tries a free area too and then cuts the box down. No state is kept between
 * calls.
 */
#include "placement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace form {

bool Rect::intersects(const Rect& other) const {
    // Strict comparisons: right and bottom lie one past the last pixel, so rectangles that merely
    // touch do not intersect.
    return left < other.right() && other.left < right() && top < other.bottom() &&
           other.top < bottom();
}

bool Rect::contains(const Rect& other) const {
    return left <= other.left && other.right() <= right() && top <= other.top &&
           other.bottom() <= bottom();
}

Rect controlsArea(const FormDescription& form, const Arrangement& arrangement) {
    int left = 0, top = 0, right = 0, bottom = 0;
    // Until the first control is seen the bounds mean nothing; without this flag the area would
    // stretch to the form's origin.
    bool any = false;
    for (const ControlDescription& row : form.controls) {
        if (row.container != form.name)
            continue;
        const int count = row.members.empty() ? 1 : int(row.members.size());
        for (int i = 0; i < count; ++i) {
            const Geometry at = geometry(row, row.members.empty() ? -1 : i, arrangement);
            const int x = pixels(at.left), y = pixels(at.top);
            const int r = x + pixels(at.width), b = y + pixels(at.height);
            left = any ? std::min(left, x) : x;
            top = any ? std::min(top, y) : y;
            right = any ? std::max(right, r) : r;
            bottom = any ? std::max(bottom, b) : b;
            any = true;
        }
    }
    return {left, top, right - left, bottom - top};
}

Rect placeInForm(const FormDescription& form, std::string_view control,
                 const Arrangement& arrangement, int index) {
    const ControlDescription* row = find(form, control);
    if (!row)
        return {};
    // An array asked for without an index gives its first member, as -1 is raised to 0; a single
    // control ignores the index.
    const Geometry at = geometry(*row, row->members.empty() ? -1 : std::max(index, 0), arrangement);
    Rect place{pixels(at.left), pixels(at.top), pixels(at.width), pixels(at.height)};
    // Climbs outwards, adding each container's offset, until find knows no control by the
    // container's name.
    for (const ControlDescription* container = find(form, row->container); container;
         container = find(form, container->container)) {
        const Geometry outer = geometry(*container, -1, arrangement);
        place.left += pixels(outer.left);
        place.top += pixels(outer.top);
    }
    return place;
}

namespace {

// The rooms beside the controls: to their right, then below them.
std::array<Rect, 2> roomsBeside(const Rect& screen, const Rect& controls) {
    const int screenRight = screen.right() - BoxGap, screenBottom = screen.bottom() - BoxGap;
    // On a screen 800 wide with controls ending at 700, the right room starts at 708 and is 84
    // wide; with controls ending at 790 its width is -6, which callers must take as no room.
    const int rightOf = controls.right() + BoxGap, below = controls.bottom() + BoxGap;
    const int top = std::max(controls.top, screen.top + BoxGap);
    const int left = std::max(controls.left, screen.left + BoxGap);
    return {Rect{rightOf, top, screenRight - rightOf, screenBottom - top},
            Rect{left, below, screenRight - left, screenBottom - below}};
}

// The box in the first room that holds it whole, if any.
std::optional<Rect> firstHolding(std::span<const Rect> rooms, const BoxSize& box) {
    // A box can be no narrower than its longest word.
    const int wanted = std::max(box.width, box.minimumWidth);
    for (const Rect& room : rooms) {
        const int width = std::min(wanted, room.width);
        if (width < box.minimumWidth)
            continue;
        // Measured only after the narrowing, since the height depends on the width: a box wanting
        // 300 in a room 200 wide is measured at 200.
        const int height = box.heightAt(width);
        if (height <= room.height)
            return Rect{room.left, room.top, width, height};
    }
    return std::nullopt;
}

} // namespace

Rect placeBox(const Rect& screen, const Rect& controls, const Rect& coverable, const BoxSize& box) {
    if (const std::optional<Rect> place = firstHolding(roomsBeside(screen, controls), box))
        return *place;
    const int wanted = std::max(box.width, box.minimumWidth);
    const int width = std::max(box.minimumWidth, std::min(wanted, coverable.width));
    const int height = box.heightAt(width);
    // The screen's left and top are applied last, so a box larger than the screen keeps its
    // top-left corner visible. On a screen from 0 to 800, a box 300 wide over a control at 600
    // moves to 500.
    return {std::max(screen.left, std::min(coverable.left, screen.right() - width)),
            std::max(screen.top, std::min(coverable.top, screen.bottom() - height)), width, height};
}

Rect placeBoxInFreeRoom(const Rect& screen, const Rect& controls, const Rect& free,
                        const BoxSize& box) {
    const auto [right, below] = roomsBeside(screen, controls);
    // The part of the free part on the screen.
    const int left = std::max(free.left, screen.left), top = std::max(free.top, screen.top);
    const Rect shown{left, top, std::min(free.right(), screen.right()) - left,
                     std::min(free.bottom(), screen.bottom()) - top};
    const Rect rooms[] = {right, below, shown};
    if (const std::optional<Rect> place = firstHolding(rooms, box))
        return *place;
    // Sides can be negative, and two negative ones would multiply to a positive area.
    const auto area = [](const Rect& room) {
        return room.width <= 0 || room.height <= 0 ? 0 : room.width * room.height;
    };
    // Of equal areas the earliest wins, so right comes before below.
    const Rect largest =
        *std::max_element(std::begin(rooms), std::end(rooms),
                          [&area](const Rect& a, const Rect& b) { return area(a) < area(b); });
    if (area(largest) == 0)
        return placeBox(screen, controls, free, box);
    // Unlike firstHolding, this lets the width drop under minimumWidth, because here the box must
    // stay inside the room.
    const int width = std::min(std::max(box.width, box.minimumWidth), largest.width);
    return {largest.left, largest.top, width, std::min(box.heightAt(width), largest.height)};
}

Rect placeProblemBox(const FormDescription& form, const Arrangement& arrangement,
                     const Rect& screen, const std::function<Rect(const Rect&)>& onScreen,
                     const std::function<Rect()>& freeRoom, const BoxSize& box) {
    const Rect controls = onScreen(controlsArea(form, arrangement));
    // Compares addresses, not contents, so a copy of Own would take the other branch.
    if (&arrangement == &Own)
        return placeBox(screen, controls, onScreen(placeInForm(form, form.coverable)), box);
    return placeBoxInFreeRoom(screen, controls, freeRoom(), box);
}

} // namespace form
