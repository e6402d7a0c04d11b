// The clock of the session's record: the computer's local time and its steady clock.
#pragma once

#include "game/record.h"

namespace form {

class WallClock final : public game::Clock {
public:
    std::string localTime() override;
    double seconds() override;
};

} // namespace form
