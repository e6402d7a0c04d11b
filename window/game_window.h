// The game's window: the controls built from the layout, the rules, and their bindings.
#pragma once

#include "bindings.h"
#include "layout.h"

namespace window {

struct GameWindow {
    explicit GameWindow(game::RandomSource& random) : rules(form, random) { bind(form, rules); }

    platform::Form form{Layout};
    game::Form1 rules;
};

} // namespace window
