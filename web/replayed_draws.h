// The game's draws on the page, which a Start that waits for its picture takes again. The page
// shows the waiting board while the question pictures still arrive; a Start whose picture is not
// in yet goes back to waiting within its handler, and is pressed again once the picture is in:
// with the same draws, it draws the same question.
#pragma once

#include "game/random_source.h"

#include <vector>

namespace web {

class ReplayedDraws final : public game::RandomSource {
public:
    explicit ReplayedDraws(game::RandomSource& source) : source_(source) {}

    void randomize() override { source_.randomize(); }
    float rnd() override {
        float draw = 0;
        if (again_.empty()) {
            draw = source_.rnd();
        } else {
            draw = again_.front();
            again_.erase(again_.begin());
        }
        taken_.push_back(draw);
        return draw;
    }

    // Before each event the page hands the program.
    void mark() { taken_.clear(); }
    // The draws taken since the mark are given again, before any new one.
    void replay() {
        again_.insert(again_.begin(), taken_.begin(), taken_.end());
        taken_.clear();
    }

private:
    game::RandomSource& source_;
    std::vector<float> taken_;
    std::vector<float> again_; // a question's two draws at most
};

} // namespace web
