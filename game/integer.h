// The game's numbers: 16-bit signed, never wrapping, written as plain decimal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

using Integer = std::int16_t;

// Adds delta to value only when the sum stays in the 16-bit range; otherwise value keeps its
// old value. Returns whether the sum was stored.
bool add(Integer& value, int delta);

// Plain decimal, "-" before a negative, no padding: "7", "-1", "10".
std::string decimal(Integer value);

// A decimal numeral read as a number; text that holds none reads as 0.
Integer readInteger(std::string_view text);
double readDouble(std::string_view text);

// A draw r (0 <= r < 1) scaled to a range: floor(r * count + offset), formed in double.
Integer scaled(float r, int count, int offset);

} // namespace game
