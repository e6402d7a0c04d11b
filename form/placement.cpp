#include "placement.h"

#include <algorithm>

namespace form {

bool Rect::intersects(const Rect& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() &&
           other.top < bottom();
}

bool Rect::contains(const Rect& other) const {
    return left <= other.left && other.right() <= right() && top <= other.top &&
           other.bottom() <= bottom();
}

namespace {

const ControlDescription* find(const FormDescription& form, std::string_view name) {
    const auto found =
        std::find_if(form.controls.begin(), form.controls.end(),
                     [name](const ControlDescription& row) { return row.name == name; });
    return found == form.controls.end() ? nullptr : &*found;
}

} // namespace

Rect controlsArea(const FormDescription& form) {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const ControlDescription& row : form.controls) {
        if (row.container != form.name)
            continue;
        const int count = row.members.empty() ? 1 : int(row.members.size());
        for (int i = 0; i < count; ++i) {
            const int x = pixels(row.members.empty() ? row.left : row.members[i].left);
            const int y = pixels(row.members.empty() ? row.top : row.members[i].top);
            const int r = x + pixels(row.width), b = y + pixels(row.height);
            left = any ? std::min(left, x) : x;
            top = any ? std::min(top, y) : y;
            right = any ? std::max(right, r) : r;
            bottom = any ? std::max(bottom, b) : b;
            any = true;
        }
    }
    return {left, top, right - left, bottom - top};
}

Rect placeInForm(const FormDescription& form, std::string_view control) {
    const ControlDescription* row = find(form, control);
    if (!row)
        return {};
    Rect place{pixels(row->left), pixels(row->top), pixels(row->width), pixels(row->height)};
    for (const ControlDescription* container = find(form, row->container); container;
         container = find(form, container->container)) {
        place.left += pixels(container->left);
        place.top += pixels(container->top);
    }
    return place;
}

Rect placeBox(const Rect& screen, const Rect& controls, const Rect& coverable, const BoxSize& box) {
    const int screenRight = screen.right() - BoxGap, screenBottom = screen.bottom() - BoxGap;
    const int rightOf = controls.right() + BoxGap, below = controls.bottom() + BoxGap;
    const int top = std::max(controls.top, screen.top + BoxGap);
    const int left = std::max(controls.left, screen.left + BoxGap);
    const Rect rooms[] = {
        {rightOf, top, screenRight - rightOf, screenBottom - top},
        {left, below, screenRight - left, screenBottom - below},
    };
    // A box can be no narrower than its longest word.
    const int wanted = std::max(box.width, box.minimumWidth);
    for (const Rect& room : rooms) {
        const int width = std::min(wanted, room.width);
        if (width < box.minimumWidth)
            continue;
        const int height = box.heightAt(width);
        if (height <= room.height)
            return {room.left, room.top, width, height};
    }
    const int width = std::max(box.minimumWidth, std::min(wanted, coverable.width));
    const int height = box.heightAt(width);
    return {std::max(screen.left, std::min(coverable.left, screen.right() - width)),
            std::max(screen.top, std::min(coverable.top, screen.bottom() - height)), width, height};
}

} // namespace form
