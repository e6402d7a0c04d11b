/*
 * Gathers a question's start and taps, then writes them as one row when it is answered.
 */
#include "record.h"

#include <cmath>

namespace game {
namespace {

// Tenths of a second in plain decimal with a point, whatever the locale: "12.3".
std::string tenths(double seconds) {
    // Rounded before the split, so the carry reaches the seconds: 9.96 gives 100, then "10.0".
    const long long whole = std::llround(std::max(seconds, 0.0) * 10);
    return std::to_string(whole / 10) + "." + std::to_string(whole % 10);
}

} // namespace

void Record::asked(Integer shown) {
    ++question_;
    started_ = clock_.localTime();
    // Taken from the steady count, so a changed time of day cannot distort the duration.
    startedAt_ = clock_.seconds();
    count_ = shown;
    tapped_ = 0;
}

void Record::counted() {
    ++tapped_;
}

void Record::answered(const Verdict& verdict) {
    write_(std::to_string(question_) + "," + started_ + "," + decimal(count_) + "," +
           std::to_string(tapped_) + "," + decimal(verdict.answer) + "," +
           (verdict.right ? "1" : "0") + "," + tenths(clock_.seconds() - startedAt_) + "," +
           decimal(verdict.score) + "\n");
}

} // namespace game
