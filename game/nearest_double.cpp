#include "nearest_double.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// The C library's reading works in long double, which a program for the browser carries as
// some 15 KB of 128-bit arithmetic; whole numbers of any size need a few loops.

namespace game {

namespace {

// A whole number of any size: its 32-bit digits, lowest first, none of them zero at the top.
using Whole = std::vector<std::uint32_t>;

void multiplyAdd(Whole& number, std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& digit : number) {
        carry += std::uint64_t{digit} * factor;
        digit = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0)
        number.push_back(static_cast<std::uint32_t>(carry));
}

int bits(const Whole& number) {
    return number.empty()
               ? 0
               : 32 * static_cast<int>(number.size() - 1) + std::bit_width(number.back());
}

// number x 2^by
Whole shifted(const Whole& number, int by) {
    Whole out(by / 32, 0);
    std::uint64_t carry = 0;
    for (const std::uint32_t digit : number) {
        const std::uint64_t wide = std::uint64_t{digit} << by % 32 | carry;
        out.push_back(static_cast<std::uint32_t>(wide));
        carry = wide >> 32;
    }
    if (carry != 0)
        out.push_back(static_cast<std::uint32_t>(carry));
    return out;
}

bool less(const Whole& a, const Whole& b) {
    if (a.size() != b.size())
        return a.size() < b.size();
    return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

// a - b, where b <= a
void subtract(Whole& a, const Whole& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::int64_t difference = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
        borrow = difference < 0;
        a[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

} // namespace

double nearestDouble(std::string_view digits, long long exponent) {
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty())
        return 0;
    // A number halfway between two doubles has at most 767 significant digits, so a digit
    // past 800 only tells whether the number lies above the digits kept.
    constexpr std::size_t kept = 800;
    bool above = false;
    if (digits.size() > kept) {
        above = digits.find_first_not_of('0', kept) != std::string_view::npos;
        exponent += static_cast<long long>(digits.size() - kept);
        digits = digits.substr(0, kept);
    }
    // 10^(magnitude - 1) <= the number < 10^magnitude
    const long long magnitude = static_cast<long long>(digits.size()) + exponent;
    if (magnitude > 310)
        return std::numeric_limits<double>::infinity();
    if (magnitude < -324)
        return 0;
    Whole number, scale{1};
    for (const char digit : digits)
        multiplyAdd(number, 10, static_cast<std::uint32_t>(digit - '0'));
    for (; exponent > 0; --exponent)
        multiplyAdd(number, 10, 0);
    for (; exponent < 0; ++exponent)
        multiplyAdd(scale, 10, 0);
    // The number x 2^shift / scale, between 2^54 and 2^56, and whether anything was left.
    const int shift = 55 - (bits(number) - bits(scale));
    if (shift > 0)
        number = shifted(number, shift);
    else
        scale = shifted(scale, -shift);
    std::uint64_t quotient = 0;
    for (int bit = 56; bit >= 0; --bit) {
        const Whole part = shifted(scale, bit);
        if (!less(number, part)) {
            subtract(number, part);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    above = above || !number.empty();
    // 2^top <= the number < 2^(top + 1); below 2^-1022 a double keeps fewer bits.
    const int length = std::bit_width(quotient);
    const int top = length - 1 - shift;
    const int precision = std::min(53, top + 1075);
    if (precision < 0)
        return 0;
    const int dropped = length - precision;
    std::uint64_t nearest = quotient >> dropped;
    const std::uint64_t rest = quotient & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    if (rest > half || (rest == half && (above || (nearest & 1) != 0)))
        ++nearest;
    return std::ldexp(static_cast<double>(nearest), dropped - shift);
}

} // namespace game
