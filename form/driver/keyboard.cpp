/*
 * Turns a key into a move of the focus or a press, and leaves carrying it out to the caller. The
 * constructor flattens the description into one list of stops in Tab order, and moves are worked
 * out as positions in that list. The focus is passed in with each call and availability is asked
 * of the board each time, so the list stays good while controls are hidden or disabled.
 */
#include "keyboard.h"

#include "form/description/access.h"
#include "form/description/reading_order.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace form {

Keyboard::Keyboard(const FormDescription& form) {
    std::vector<const ControlDescription*> rows;
    for (const ControlDescription& row : form.controls)
        if (access(row.name).tabIndex > 0)
            rows.push_back(&row);
    // Rows with the same tabIndex go by address, which for rows stored side by side is the
    // description's order.
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return std::pair(access(a->name).tabIndex, a) < std::pair(access(b->name).tabIndex, b);
    });
    for (const ControlDescription* row : rows) {
        if (row->members.empty())
            stops_.push_back({{row->name}, {row->left, row->top}});
        for (int i : readingOrder(*row))
            stops_.push_back({{row->name, i}, row->members[i]});
    }
    for (const Stop& stop : stops_)
        order_.push_back(stop.control);
}

const Keyboard::Stop* Keyboard::find(game::ControlRef control) const {
    const auto found = std::find_if(stops_.begin(), stops_.end(),
                                    [control](const Stop& s) { return s.control == control; });
    return found == stops_.end() ? nullptr : &*found;
}

// Round the order from the control after (or before) the focused one; with no focus, from the
// first (or the last).
std::optional<game::ControlRef> Keyboard::step(std::optional<game::ControlRef> focused,
                                               int direction, const game::Controls& board) const {
    const int count = int(stops_.size());
    const Stop* from = focused ? find(*focused) : nullptr;
    // With no focus the start is one step short of the wanted end: count - 1 going forward, so
    // that n = 1 gives stop 0, and 0 going back, which gives the last stop.
    const int start = from ? int(from - stops_.data()) : (direction > 0 ? count - 1 : 0);
    // The last try, n == count, is the starting stop itself. With no stops the loop does not run,
    // so there is no division by zero.
    for (int n = 1; n <= count; ++n) {
        // The remainder keeps its sign: one back from stop 0 of 5 is -1 % 5 = -1, and adding 5
        // gives 4.
        const Stop& stop = stops_[((start + direction * n) % count + count) % count];
        if (board.available(stop.control))
            return stop.control;
    }
    return std::nullopt;
}

// Left and Right take the member before or after in reading order; Up and Down the nearest
// member of the nearest row above or below. None at the array's ends.
std::optional<game::ControlRef> Keyboard::arrow(game::ControlRef focused, Key key,
                                                const game::Controls& board) const {
    const Stop* from = find(focused);
    if (!from || focused.index < 0)
        return std::nullopt;
    const bool horizontal = key == Key::Left || key == Key::Right;
    const int direction = key == Key::Right || key == Key::Down ? 1 : -1;
    const Stop* best = nullptr;
    const auto distance = [from](const Stop& s) {
        return std::pair(std::abs(s.place.top - from->place.top),
                         std::abs(s.place.left - from->place.left));
    };
    for (const Stop& stop : stops_) {
        if (stop.control.name != focused.name || !board.available(stop.control))
            continue;
        const int offset = int(&stop - from);
        const int rows = stop.place.top - from->place.top;
        const bool ahead = horizontal ? offset * direction > 0 : rows * direction > 0;
        // Up and Down compare height first, then sideways distance: from top 100, left 50, Down
        // prefers top 200, left 60 to top 200, left 0 or top 300, left 50. A tie keeps the earlier
        // stop.
        const bool nearer = !best || (horizontal ? std::abs(offset) < std::abs(int(best - from))
                                                 : distance(stop) < distance(*best));
        if (ahead && nearer)
            best = &stop;
    }
    return best ? std::optional(best->control) : std::nullopt;
}

KeyAction Keyboard::key(Key key, Modifiers modifiers, std::optional<game::ControlRef> focused,
                        const game::Controls& board) const {
    const auto focus = [](std::optional<game::ControlRef> to) {
        return to ? KeyAction{KeyAction::Kind::Focus, *to} : KeyAction{};
    };
    // Tab does without this: step() counts from the focused stop even when it has just been hidden
    // or disabled.
    const bool onAControl = focused && find(*focused) && board.available(*focused);
    switch (key) {
    case Key::Tab:
        return focus(step(focused, modifiers.shift ? -1 : 1, board));
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
        return onAControl ? focus(arrow(*focused, key, board)) : KeyAction{};
    case Key::Enter:
    case Key::Space:
        return onAControl ? KeyAction{KeyAction::Kind::Press, *focused} : KeyAction{};
    }
    return {};
}

std::optional<game::ControlRef> Keyboard::refocus(const game::Controls& board) const {
    return step(std::nullopt, 1, board);
}

} // namespace form
