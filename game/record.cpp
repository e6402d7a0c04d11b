#include "record.h"

#include <cmath>

namespace game {
namespace {

// Tenths of a second in plain decimal with a point, whatever the locale: "12.3".
std::string tenths(double seconds) {
    const long long whole = std::llround(std::max(seconds, 0.0) * 10);
    return std::to_string(whole / 10) + "." + std::to_string(whole % 10);
}

} // namespace

void Record::asked(Integer shown) {
    ++question;
    started = clock.localTime();
    startedAt = clock.seconds();
    count = shown;
    tapped = 0;
}

void Record::counted() {
    ++tapped;
}

void Record::answered(const Verdict& verdict) {
    write(std::to_string(question) + "," + started + "," + decimal(count) + "," +
          std::to_string(tapped) + "," + decimal(verdict.answer) + "," +
          (verdict.right ? "1" : "0") + "," + tenths(clock.seconds() - startedAt) + "," +
          decimal(verdict.score) + "\n");
}

} // namespace game
