/*
 * Gives local time as zoneless text, and seconds that changes to the system time leave alone.
 */
#include "wall_clock.h"

#include <chrono>
#include <ctime>

namespace form {

std::string WallClock::localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

double WallClock::seconds() {
    // The epoch is unspecified, so only differences between readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace form
