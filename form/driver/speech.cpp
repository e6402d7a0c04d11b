/*
 * Works out what a screen reader is told from the control's description row, its access entry and
 * the board as it stands. Nothing is stored here, so the texts have to be asked for again when the
 * board changes.
 */
#include "speech.h"

namespace form {

std::string pictureName(int place, int count) {
    return "รูปที่ " + std::to_string(place) + " จาก " + std::to_string(count);
}

std::string spokenName(const ControlDescription& row, game::ControlRef control,
                       const game::Controls& board) {
    if (row.kind == Kind::Image && control.index >= 0) {
        int place = 0, count = 0;
        for (int i = 0; i < int(row.members.size()); ++i) {
            if (!board.visible({row.name, i}))
                continue;
            ++count;
            // Stops growing at the control itself: with members 0 and 2 of 7 hidden, index 3 is
            // place 2 of 5.
            if (i <= control.index)
                place = count;
        }
        // A hidden picture is not read out; it is named for its place in the row.
        return board.visible(control) ? pictureName(place, count)
                                      : pictureName(control.index + 1, int(row.members.size()));
    }
    if (const std::string_view name = access(row.name).spokenName; !name.empty())
        return std::string(name);
    // Other kinds without a spoken name get an empty one, not their caption.
    return row.kind == Kind::Label ? board.caption(control) : std::string();
}

std::string spokenValue(const ControlDescription& row, game::ControlRef control,
                        const game::Controls& board) {
    return access(row.name).role == Role::Value ? board.caption(control) : std::string();
}

std::optional<bool> pressed(const ControlDescription& row, const game::Controls& board) {
    const Access& additions = access(row.name);
    if (additions.role != Role::Toggle)
        return std::nullopt;
    // The toggle has no state of its own: it is pressed while the control named in its access
    // entry is visible.
    return board.visible({additions.pressedWhileShown});
}

bool pressable(Role role) {
    return role == Role::Button || role == Role::Toggle;
}

} // namespace form
