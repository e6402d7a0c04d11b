// The events a mouse button raises on the control it went down on, the same for every runtime:
// a click raises MouseDown, MouseUp, Click; a double click MouseDown, MouseUp, Click,
// MouseDown, DblClick, MouseUp. Every press raises MouseDown, so that a tile pressed again at
// once is dragged as at its first press; Click comes once, so that a double click on Start, a
// picture or the toggle acts once.
#pragma once

#include "form/description/bindings.h"
#include "form/geometry/point.h"

#include <array>
#include <optional>
#include <vector>

namespace form {

enum class Button { Left, Right, Middle };
// What presses: a finger and a pen cover what they press, and may drop a little off it.
enum class Device { Mouse, Touch, Pen };

// How close two presses must come to make a double click: by default the classic desktop's;
// a runtime whose platform has a setting of its own takes that.
struct DoubleClick {
    double milliseconds = 500;
    double distance = 4; // pixels, in either direction
};

// Which press is the second of a double click: a press of the same button on the same control
// as the press before, within the rule's time and distance. A third quick press is a first
// press again.
class DoubleClicks {
public:
    explicit DoubleClicks(DoubleClick rule = {}) : rule_(rule) {}

    bool second(game::ControlRef control, Button button, double milliseconds, Point at);
    // The next press is a first press, whenever it comes: a press made by a key or a screen
    // reader stands between two clicks.
    void forget() { last_.reset(); }

private:
    struct Press {
        game::ControlRef control;
        Button button;
        double milliseconds;
        Point at;
        bool second;
    };
    DoubleClick rule_;
    std::optional<Press> last_;
};

// One pressed control's mouse events. Any button raises MouseDown and MouseUp; Click and
// DblClick belong to the left button.
class MouseEvents {
public:
    // A press of the button; second when it is a double click's second press.
    std::vector<Event> press(Button button, bool second);
    // The release of the button, inside the control or not: a click is a left press and
    // release inside the control, and the release of a double click's second press raises
    // MouseUp alone.
    std::vector<Event> release(Button button, bool inside);

private:
    // For each button, whether its press under way raised DblClick.
    std::array<bool, 3> doubled_{};
};

} // namespace form
