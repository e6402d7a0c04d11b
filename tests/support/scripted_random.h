// A random source that plays back a script of draws.
#pragma once

#include "game/random_source.h"

#include <deque>

class ScriptedRandom : public game::RandomSource {
public:
    void randomize() override { ++seeds; }
    // Plays the script; an exhausted script fails the test.
    float rnd() override;

    std::deque<float> draws;
    int seeds = 0;
};

// A draw that makes a question show this many pictures (2 to 10).
constexpr float drawForPictures(int pictures) {
    return (pictures - 1.5f) / 9;
}
// A draw that picks this picture file (1 to 30).
constexpr float drawForIcon(int number) {
    return (number - 0.5f) / 30;
}
