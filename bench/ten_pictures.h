// The board both question benchmarks play: every draw just below 1, so that each question
// shows ten copies of picture 30 (the most a question shows) and the messages are the last of
// their lists.
#pragma once

#include "form/driver/clock_random.h"
#include "game/controls.h"
#include "game/random_source.h"

#include <QWidget>

#include <functional>

namespace bench {

// Reseeding is the game's own, from the clock, so that a timed start pays for it as in play.
class TenPictures : public game::RandomSource {
public:
    void randomize() override { clock.randomize(); }
    float rnd() override { return 0.999f; }

private:
    form::ClockRandom clock;
};

// How many of the picture row's ten controls are shown, on either window.
inline int shownPictures(const std::function<QWidget*(game::ControlRef)>& control) {
    int shown = 0;
    for (int i = 0; i <= 9; ++i)
        shown += control(game::Im1(i))->isVisible();
    return shown;
}

} // namespace bench
