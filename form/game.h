// The game on a runtime, wired the same way on every runtime: the rules drive the controls
// through the numbers' digits and the driver, which does the drags and hands the rest to the
// runtime; the driver raises the controls' events to the bindings; the rules tell the cues.
#pragma once

#include "form/description/bindings.h"
#include "form/description/description.h"
#include "form/description/digits.h"
#include "form/driver/cues.h"
#include "form/driver/driver.h"
#include "form/port.h"

#include "game/form1.h"
#include "game/random_source.h"

namespace form {

struct Game {
    Game(Runtime& runtime, const FormDescription& description, Digits digits,
         game::RandomSource& random, DoubleClick rule = {})
        : driver(description, runtime, rule), numbers(driver, description, digits),
          rules(numbers, random) {
        rules.listen(&cues);
        driver.onEvent(
            [this](game::ControlRef control, Event event) { raise(rules, control, event); });
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Driver driver;
    NumberDisplay numbers;
    // Silent until playOn gives it a sound sink.
    Cues cues;
    game::Form1 rules;
};

} // namespace form
