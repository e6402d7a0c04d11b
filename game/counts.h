// How many pictures a question may show: a range the adult may narrow for a younger child.
#pragma once

#include "integer.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The counts a question draws from, least to most; the default is the whole game, 2 to 10.
struct Counts {
    Integer least = 2;
    Integer most = 10;
    bool operator==(const Counts&) const = default;
};

// The counts a question can show at all.
inline constexpr Counts AllCounts{};

// "A-B" with 2 <= A <= B <= 10 in plain decimal; nothing for any other text.
std::optional<Counts> parseCounts(std::string_view text);

// The counts written as parseCounts reads them: "2-5".
std::string countsText(Counts counts);

} // namespace game
