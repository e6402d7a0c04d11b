// The double nearest a decimal number, found with whole numbers alone.
#pragma once

#include <string_view>

namespace game {

// The double nearest digits x 10^exponent (digits: decimal digits alone), halfway rounded to
// the even one, as a correctly rounding C library reads it; infinity past the largest double.
double nearestDouble(std::string_view digits, long long exponent);

} // namespace game
