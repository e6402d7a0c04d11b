// The game's window: the controls built from the layout, the rules, and their bindings.
#pragma once

#include "bindings.h"
#include "layout.h"

namespace window {

struct GameWindow {
    // The question pictures come from the folder icons in the given folder.
    explicit GameWindow(game::RandomSource& random, QString folder = platform::AppPath())
        : form(Layout, std::move(folder)), rules(form, random) {
        bind(form, rules);
    }

    platform::Form form;
    game::Form1 rules;
};

} // namespace window
