// What the keys do, the same in every runtime: Tab and Shift+Tab step through the controls
// that take the focus in the layout's order (an array's members in reading order), the arrow
// keys step within an array, and Enter or Space presses the control with the focus. Shift
// changes only Tab's direction; with Ctrl, Alt or Meta a key is not the game's. Hidden and
// disabled controls never take the focus.
#pragma once

#include "form/description/description.h"

#include "game/controls.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace form {

// The ring that shows which control has the focus, inside the control's edges and over its
// border: a black line and a white one within it, widths in pixels at zoom 1, so that it
// shows on the light controls and on the dark ones alike.
inline constexpr int FocusRingWidth = 3;
inline constexpr std::uint32_t FocusRingColour = 0x00000000;
inline constexpr int FocusRingInnerWidth = 2;
inline constexpr std::uint32_t FocusRingInnerColour = 0x00FFFFFF;

enum class Key { Tab, Left, Right, Up, Down, Enter, Space };

// The modifiers held with a key.
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
};

struct KeyAction {
    enum class Kind { None, Focus, Press };
    Kind kind = Kind::None;
    game::ControlRef control = {};
};

class Keyboard {
public:
    explicit Keyboard(const FormDescription& form);

    // Whether a key held with these modifiers is the game's at all.
    static bool ours(Modifiers modifiers) {
        return !modifiers.control && !modifiers.alt && !modifiers.meta;
    }
    // What the key does with the focus on `focused`, or on no control.
    KeyAction key(Key key, Modifiers modifiers, std::optional<game::ControlRef> focused,
                  const game::Controls& board) const;
    // Where the focus goes when the control that had it can no longer take it: to the first
    // control that can, as after Start the first picture, after an answer Start again.
    std::optional<game::ControlRef> refocus(const game::Controls& board) const;
    // The controls that take the focus, in Tab's order.
    const std::vector<game::ControlRef>& order() const { return order_; }

private:
    struct Stop {
        game::ControlRef control;
        Member place;
    };

    std::optional<game::ControlRef> step(std::optional<game::ControlRef> focused, int direction,
                                         const game::Controls& board) const;
    std::optional<game::ControlRef> arrow(game::ControlRef focused, Key key,
                                          const game::Controls& board) const;
    const Stop* find(game::ControlRef control) const;

    std::vector<Stop> stops_;
    std::vector<game::ControlRef> order_;
};

} // namespace form
