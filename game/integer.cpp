#include "integer.h"

#include "nearest_double.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace game {

bool add(Integer& value, int delta) {
    const int sum = value + delta;
    if (sum < std::numeric_limits<Integer>::min() || sum > std::numeric_limits<Integer>::max())
        return false;
    value = static_cast<Integer>(sum);
    return true;
}

std::string decimal(Integer value) {
    return std::to_string(value);
}

Integer readInteger(std::string_view text) {
    Integer number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

namespace {

bool digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Read as a stream reads it in the classic locale, whatever the user's: the numeral from the
// text's start (spaces skipped, a sign, digits with at most one point, and after a digit an
// exponent with its own sign), 0 where it is not one number, the largest double where it is
// too large.
double readDouble(std::string_view text) {
    // A whole number, as the game's captions hold, is the same read as an integer.
    long long whole = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (error == std::errc() && end == text.data() + text.size() && text.size() <= 15)
        return static_cast<double>(whole);
    std::size_t at = std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size());
    const auto take = [&](auto accepts) {
        const bool taken = at < text.size() && accepts(text[at]);
        at += taken;
        return taken;
    };
    const auto sign = [](char c) { return c == '+' || c == '-'; };
    const bool negative = at < text.size() && text[at] == '-';
    take(sign);
    std::string digits;
    long long exponent = 0;
    bool point = false;
    for (;;) {
        if (take(digit)) {
            digits += text[at - 1];
            exponent -= point;
        } else if (!point && take([](char c) { return c == '.'; })) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty())
        return 0;
    if (take([](char c) { return c == 'e' || c == 'E'; })) {
        // The stream takes the exponent's letter and sign even with no digit after them, and
        // then reads nothing.
        const bool lower = at < text.size() && text[at] == '-';
        take(sign);
        if (at == text.size() || !digit(text[at]))
            return 0;
        long long written = 0;
        while (take(digit))
            written = std::min(written * 10 + (text[at - 1] - '0'), 1'000'000'000'000LL);
        exponent += lower ? -written : written;
    }
    const double number = nearestDouble(digits, exponent);
    if (std::isinf(number))
        return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    return negative ? -number : number;
}

Integer scaled(float r, int count, int offset) {
    return static_cast<Integer>(std::floor(static_cast<double>(r) * count + offset));
}

} // namespace game
