// What the keyboard and a screen reader need to know of the board as it is now, asked of the
// runtime that shows it.
#pragma once

#include "game/controls.h"

#include <string>

namespace form {

class Board {
public:
    virtual ~Board() = default;
    virtual bool shown(game::ControlRef control) const = 0;
    virtual bool enabled(game::ControlRef control) const = 0;
    // A label's caption as it is now.
    virtual std::string text(game::ControlRef control) const = 0;

    // Whether the control gets input: shown and enabled.
    bool available(game::ControlRef control) const { return shown(control) && enabled(control); }
};

} // namespace form
