// The game's window: the form built from the layout on Qt Widgets, and the game on it.
#pragma once

#include "form.h"
#include "pointer.h"

#include "form/description/layout.h"
#include "form/game.h"

namespace desktop {

struct GameWindow : form::Played<Form> {
    // The question pictures come from the folder icons in the given folder; the numbers are
    // shown in the given digits. The window is silent until cues.playOn gives it a sound sink.
    explicit GameWindow(game::RandomSource& random, QString folder = AppPath(),
                        form::Zoom zoom = {}, form::Digits digits = form::Digits::Arabic)
        : Played(form::layout(digits), digits, random, platformDoubleClick(), std::move(folder),
                 zoom) {}
};

} // namespace desktop
