// The game's window: the controls built from the layout, the rules, and their bindings.
#pragma once

#include "form.h"

#include "form/bindings.h"
#include "form/cues.h"
#include "form/digits.h"
#include "form/layout.h"

namespace desktop {

struct GameWindow {
    // The question pictures come from the folder icons in the given folder; the numbers are
    // shown in the given digits. The window is silent until cues.playOn gives it a sound sink.
    explicit GameWindow(game::RandomSource& random, QString folder = AppPath(),
                        form::Zoom zoom = {}, form::Digits digits = form::Digits::Arabic)
        : form(form::layout(digits), std::move(folder), zoom),
          numbers(form, form::layout(digits), digits), cues(numbers), rules(cues, random) {
        form.onEvent([this](game::ControlRef control, form::Event event) {
            form::raise(rules, control, event);
        });
    }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    Form form;
    form::NumberDisplay numbers;
    form::Cues cues;
    game::Form1 rules;
};

} // namespace desktop
