/*
 * Reseeds the generator in place, so with a fixed seed every call restarts the same sequence of
 * draws.
 */
#include "clock_random.h"

#include <chrono>

namespace form {

void ClockRandom::randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(fixedSeed_.value_or(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())));
}

} // namespace form
