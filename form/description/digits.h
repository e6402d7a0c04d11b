// The digits the numbers of the board are shown in. Thai kindergartens teach the Thai
// numerals beside the Arabic ones; the rules write and read Arabic digits alone, and the
// board may show them as Thai digits on the way to the widgets.
#pragma once

#include "description.h"

#include <optional>
#include <string>
#include <string_view>

namespace form {

enum class Digits { Arabic, Thai };

// Whether the control (an array by its name) shows a number: the counter LB1, the score LB3
// and the tiles LB.
constexpr bool showsNumber(std::string_view name) {
    return name == "LB1" || name == "LB3" || name == "LB";
}

// "arabic" or "thai"; nothing for any other text.
std::optional<Digits> parseDigits(std::string_view text);

// The text with its digits 0 to 9 written in the given digits; everything else as it was.
std::string inDigits(std::string_view text, Digits digits);
// The text with its Thai digits written as 0 to 9; everything else as it was.
std::string inArabicDigits(std::string_view text);

// The font the caption is drawn in: `digits` where it names a face and the caption holds a
// Thai digit, else `own`.
const Font& shownFont(const Font& own, const Font& digits, std::string_view caption);

} // namespace form
