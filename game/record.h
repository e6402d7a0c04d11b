// The session's record for the adult: every answered question as one CSV row, as the rules
// tell of it, for a spreadsheet.
#pragma once

#include "listener.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

// The time of day and a steady count of seconds, apart so that a test can give its own.
class Clock {
public:
    virtual ~Clock() = default;
    // Local time, ISO 8601 to the second: "2025-03-07T09:41:05".
    virtual std::string localTime() = 0;
    // Seconds from any fixed moment; never goes back.
    virtual double seconds() = 0;
};

class Record final : public Listener {
public:
    // The first line of a record, before its rows.
    static constexpr std::string_view Header =
        "question,started,count,tapped,answer,right,seconds,score";

    // Each row is given to write, as a whole line ending with "\n", when its answer is judged.
    Record(Clock& clock, std::function<void(const std::string& row)> write)
        : clock_(clock), write_(std::move(write)) {}

    void asked(Integer count) override;
    void counted() override;
    void answered(const Verdict& verdict) override;

private:
    Clock& clock_;
    std::function<void(const std::string&)> write_;
    int question_ = 0;
    std::string started_;
    double startedAt_ = 0;
    Integer count_ = 0;
    int tapped_ = 0;
};

} // namespace game
