// Where the rules take their draws from.
#pragma once

namespace game {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Reseeds the generator from the clock.
    virtual void randomize() = 0;
    // The next draw r, 0 <= r < 1.
    virtual float rnd() = 0;
};

} // namespace game
