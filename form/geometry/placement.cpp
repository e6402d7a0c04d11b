#include "placement.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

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

struct Placed {
    std::string_view name;
    Rect rect;
};

// Every control, or member of an array, the form contains directly, and its rectangle.
std::vector<Placed> formsControls(const FormDescription& form, const Arrangement& arrangement) {
    std::vector<Placed> controls;
    for (const ControlDescription& row : form.controls) {
        if (row.container != form.name)
            continue;
        const int count = row.members.empty() ? 1 : int(row.members.size());
        for (int i = 0; i < count; ++i) {
            const Geometry at = geometry(row, row.members.empty() ? -1 : i, arrangement);
            const int x = pixels(at.left), y = pixels(at.top);
            controls.push_back({row.name, {x, y, pixels(at.width), pixels(at.height)}});
        }
    }
    return controls;
}

} // namespace

Rect controlsArea(const FormDescription& form, const Arrangement& arrangement) {
    const std::vector<Placed> controls = formsControls(form, arrangement);
    if (controls.empty())
        return {};
    const Rect& first = controls[0].rect;
    int left = first.left, top = first.top, right = first.right(), bottom = first.bottom();
    for (const Placed& control : controls) {
        left = std::min(left, control.rect.left);
        top = std::min(top, control.rect.top);
        right = std::max(right, control.rect.right());
        bottom = std::max(bottom, control.rect.bottom());
    }
    return {left, top, right - left, bottom - top};
}

Rect placeInForm(const FormDescription& form, std::string_view control,
                 const Arrangement& arrangement, int index) {
    const ControlDescription* row = find(form, control);
    if (!row)
        return {};
    const Geometry at = geometry(*row, row->members.empty() ? -1 : std::max(index, 0), arrangement);
    Rect place{pixels(at.left), pixels(at.top), pixels(at.width), pixels(at.height)};
    for (const ControlDescription* container = find(form, row->container); container;
         container = find(form, container->container)) {
        const Geometry outer = geometry(*container, -1, arrangement);
        place.left += pixels(outer.left);
        place.top += pixels(outer.top);
    }
    return place;
}

namespace {

// The scales a box's text is drawn at, largest first: below the last it is no longer easy to
// read. In a room of its own the box is drawn no smaller than the third: smaller still, it is
// better read over the message.
constexpr double TextScales[] = {1, 0.9, 0.8, 0.7, 0.6};
constexpr std::span<const double> ScalesBeside = std::span(TextScales).first(3);

// The rooms beside the controls: to their right, then below them.
std::array<Rect, 2> roomsBeside(const Rect& screen, const Rect& controls) {
    const int screenRight = screen.right() - BoxGap, screenBottom = screen.bottom() - BoxGap;
    const int rightOf = controls.right() + BoxGap, below = controls.bottom() + BoxGap;
    const int top = std::max(controls.top, screen.top + BoxGap);
    const int left = std::max(controls.left, screen.left + BoxGap);
    return {Rect{rightOf, top, screenRight - rightOf, screenBottom - top},
            Rect{left, below, screenRight - left, screenBottom - below}};
}

// The part of a rectangle on the screen.
Rect onTheScreen(const Rect& area, const Rect& screen) {
    const int left = std::max(area.left, screen.left), top = std::max(area.top, screen.top);
    return {left, top, std::min(area.right(), screen.right()) - left,
            std::min(area.bottom(), screen.bottom()) - top};
}

// The width the box takes in a room as wide as `room`, its text at a scale; the box can be no
// narrower than its longest word.
int widthIn(int room, const BoxSize& box, double scale) {
    const int narrowest = box.minimumWidth(scale);
    return std::max(narrowest, std::min(std::max(box.width, narrowest), room));
}

// The box, its text at a scale, in the first room that holds it whole, if any.
std::optional<Rect> firstHolding(std::span<const Rect> rooms, const BoxSize& box, double scale) {
    for (const Rect& room : rooms) {
        const int width = widthIn(room.width, box, scale);
        if (width > room.width)
            continue;
        const int height = box.heightAt(width, scale);
        if (height <= room.height)
            return Rect{room.left, room.top, width, height};
    }
    return std::nullopt;
}

// The whole box from a control's top-left corner, its text at a scale, as wide as the control
// if it can be and at least `across` wide, moved in to stay on the screen.
Rect overCorner(const Rect& screen, const Rect& control, const BoxSize& box, double scale,
                int across = 0) {
    const int width = std::max(widthIn(control.width, box, scale), std::min(across, screen.width));
    const int height = box.heightAt(width, scale);
    return {std::max(screen.left, std::min(control.left, screen.right() - width)),
            std::max(screen.top, std::min(control.top, screen.bottom() - height)), width, height};
}

// The panel widened over the screen to either side, as far as no other control lies beside
// it, the gap kept.
Rect widenedPanel(const FormDescription& form, const Arrangement& arrangement, const Rect& screen,
                  const std::function<Rect(const Rect&)>& onScreen) {
    const Rect panel = onScreen(placeInForm(form, arrangement.freePart, arrangement));
    int left = screen.left + BoxGap, right = screen.right() - BoxGap;
    for (const auto& [name, inForm] : formsControls(form, arrangement)) {
        const Rect control = onScreen(inForm);
        if (name == arrangement.freePart || control.bottom() <= panel.top ||
            panel.bottom() <= control.top)
            continue;
        if (control.left < panel.left)
            left = std::max(left, std::min(control.right() + BoxGap, panel.left));
        if (control.right() > panel.right())
            right = std::min(right, std::max(control.left - BoxGap, panel.right()));
    }
    left = std::min(left, panel.left);
    return {left, panel.top, std::max(right, panel.right()) - left, panel.height};
}

// Where a line of a label's text shows: as far as it reaches, inside the label.
Span shown(const Span& line, const Rect& inside) {
    return {std::max(line.top, inside.top), std::min(line.bottom, inside.bottom())};
}

// The label's inside below its text.
Rect belowText(const DrawnText& text) {
    int top = text.inside.top;
    for (const Span& line : text.lines)
        top = std::max(top, shown(line, text.inside).bottom);
    return {text.inside.left, top, text.inside.width, text.inside.bottom() - top};
}

// The box moved up, and made as much taller, until its top cuts no line of the text: a line
// whose ink reaches into the one above takes that one with it.
Rect clearOfLines(Rect place, const DrawnText& text) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const Span& line : text.lines) {
            const Span at = shown(line, text.inside);
            if (at.top < place.top && place.top < at.bottom) {
                place.height += place.top - at.top;
                place.top = at.top;
                moved = true;
            }
        }
    }
    return place;
}

// The box from the bottom of the room over the panel, its text at a scale, across the whole
// inside of the panel's text and covering each line it reaches whole, if it fits.
std::optional<Rect> overText(const Rect& over, const DrawnText& text, const BoxSize& box,
                             double scale) {
    const int width =
        std::max(widthIn(over.width, box, scale), std::min(text.inside.width, over.width));
    const int height = box.heightAt(width, scale);
    if (width > over.width || height > over.height)
        return std::nullopt;
    const int left = std::max(over.left, std::min(text.inside.left, over.right() - width));
    return clearOfLines({left, over.bottom() - height, width, height}, text);
}

} // namespace

BoxPlace placeBox(const Rect& screen, const Rect& controls, const Rect& coverable,
                  const BoxSize& box) {
    if (const std::optional<Rect> place = firstHolding(roomsBeside(screen, controls), box, 1))
        return {*place};
    const Rect inside[] = {onTheScreen(coverable, screen)};
    for (const double scale : TextScales) {
        if (const std::optional<Rect> place = firstHolding(inside, box, scale))
            return {*place, scale};
    }
    return {overCorner(screen, coverable, box, 1)};
}

BoxPlace placeBoxInFreeRoom(const Rect& screen, const Rect& controls, const DrawnText& text,
                            const Rect& panel, const BoxSize& box) {
    const auto [right, below] = roomsBeside(screen, controls);
    const Rect rooms[] = {right, below, onTheScreen(belowText(text), screen)};
    for (const double scale : ScalesBeside) {
        if (const std::optional<Rect> place = firstHolding(rooms, box, scale))
            return {*place, scale};
    }
    // From the panel's bottom, the box leaves the message's first lines in sight, as far as
    // the lines it covers whole let it.
    const Rect over = onTheScreen(panel, screen);
    for (const double scale : TextScales) {
        if (const std::optional<Rect> place = overText(over, text, box, scale))
            return {*place, scale};
    }
    const double smallest = TextScales[std::size(TextScales) - 1];
    return {overCorner(screen, panel, box, smallest, text.inside.right() - panel.left), smallest};
}

BoxPlace placeProblemBox(const FormDescription& form, const Arrangement& arrangement,
                         const Rect& screen, const std::function<Rect(const Rect&)>& onScreen,
                         const std::function<DrawnText()>& freeText, const BoxSize& box) {
    const Rect controls = onScreen(controlsArea(form, arrangement));
    if (arrangement == Own)
        return placeBox(screen, controls, onScreen(placeInForm(form, form.coverable)), box);
    return placeBoxInFreeRoom(screen, controls, freeText(),
                              widenedPanel(form, arrangement, screen, onScreen), box);
}

} // namespace form
