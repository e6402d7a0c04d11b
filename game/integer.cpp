#include "integer.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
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

// The numeral a stream of the classic locale takes from the text's start: spaces skipped, a
// sign, digits with at most one point, and after a digit an exponent with its own sign.
std::string numeral(std::string_view text) {
    std::size_t at = std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size());
    std::string taken;
    const auto take = [&](auto accepts) {
        if (at == text.size() || !accepts(text[at]))
            return false;
        taken += text[at++];
        return true;
    };
    const auto sign = [](char c) { return c == '+' || c == '-'; };
    take(sign);
    bool mantissa = false, point = false;
    for (;;) {
        if (take(digit))
            mantissa = true;
        else if (!point && take([](char c) { return c == '.'; }))
            point = true;
        else
            break;
    }
    if (mantissa && take([](char c) { return c == 'e' || c == 'E'; })) {
        take(sign);
        while (take(digit)) {
        }
    }
    return taken;
}

} // namespace

// Read as a stream reads it in the classic locale, whatever the user's: 0 where the numeral
// is not one number, the largest double where it is too large. The C library converts it,
// given the point of the locale it reads in; a stream would bring a C++ locale, which a
// program for the browser carries whole.
double readDouble(std::string_view text) {
    // A whole number, as the game's captions hold, is the same read as an integer.
    long long whole = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (error == std::errc() && end == text.data() + text.size() && text.size() <= 15)
        return static_cast<double>(whole);
    std::string read = numeral(text);
    if (const std::size_t point = read.find('.'); point != std::string::npos)
        read.replace(point, 1, std::localeconv()->decimal_point);
    char* rest = nullptr;
    const double number = std::strtod(read.c_str(), &rest);
    if (read.empty() || *rest != '\0')
        return 0;
    if (std::isinf(number))
        return std::copysign(std::numeric_limits<double>::max(), number);
    return number;
}

Integer scaled(float r, int count, int offset) {
    return static_cast<Integer>(std::floor(static_cast<double>(r) * count + offset));
}

} // namespace game
