// The game on a runtime, wired the same way on every runtime: the rules drive the controls
// through the numbers' digits and the driver, which does the drags and hands the rest to the
// runtime; the driver raises the controls' events to the bindings; the rules tell the cues.
#pragma once

#include "form/description/bindings.h"
#include "form/description/description.h"
#include "form/description/digits.h"
#include "form/driver/cues.h"
#include "form/driver/driver.h"
#include "form/driver/numbers.h"
#include "form/port.h"

#include "game/form1.h"
#include "game/random_source.h"

#include <utility>

namespace form {

struct Game {
    Game(Runtime& runtime, const FormDescription& description, Digits digits,
         game::RandomSource& random, DoubleClick rule = {})
        : driver(description, runtime, rule), numbers(driver, description, digits),
          rules(numbers, random) {
        rules.listen(&cues);
        driver.onEvent(
            [this](game::ControlRef control, Event event) { run(rules, control, event); });
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Driver driver;
    NumberDisplay numbers;
    // Silent until playOn gives it a sound sink.
    Cues cues;
    game::Form1 rules;
};

// A runtime's form and the game on it, the form made first: a base is built before the bases
// after it, so the game's driver gets a form that is already there.
template <class Form> struct FormFirst {
    template <class... Arguments>
    explicit FormFirst(Arguments&&... arguments) : form(std::forward<Arguments>(arguments)...) {}
    Form form;
};

template <class Form> struct Played : FormFirst<Form>, Game {
    // The form is made from the description and the rest of the arguments, then driven.
    template <class... FormArguments>
    Played(const FormDescription& description, Digits digits, game::RandomSource& random,
           DoubleClick rule, FormArguments&&... arguments)
        : FormFirst<Form>(description, std::forward<FormArguments>(arguments)...),
          Game(this->form, description, digits, random, rule) {
        this->form.driveWith(driver);
    }
};

} // namespace form
