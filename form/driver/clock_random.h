// The draws of the game: a generator seeded from the clock.
#pragma once

#include "game/random_source.h"

#include <cstdint>
#include <optional>
#include <random>

namespace form {

// 24 random bits as a float in [0, 1): never 1, which rounding a wider value could give.
constexpr float unitInterval(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

class ClockRandom : public game::RandomSource {
public:
    // With a fixed seed, every randomize() takes it in place of the clock, so that a test can
    // replay a run.
    explicit ClockRandom(std::optional<std::uint32_t> fixedSeed = {}) : fixedSeed_(fixedSeed) {}

    void randomize() override;
    float rnd() override { return unitInterval(static_cast<std::uint32_t>(engine_())); }

private:
    std::optional<std::uint32_t> fixedSeed_;
    std::mt19937 engine_;
};

} // namespace form
