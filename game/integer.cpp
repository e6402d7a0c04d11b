#include "integer.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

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

// Read in the classic locale, whatever the user's: every C++ library the game is built with
// has this, and not all have a floating-point from_chars. One stream serves every reading: a
// locale is costly to make, and a handler reads a number at every answer.
double readDouble(std::string_view text) {
    // A whole number, as the game's captions hold, is the same read as an integer.
    long long whole = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (error == std::errc() && end == text.data() + text.size() && text.size() <= 15)
        return static_cast<double>(whole);
    static std::istringstream in = [] {
        std::istringstream stream;
        stream.imbue(std::locale::classic());
        return stream;
    }();
    in.clear();
    in.str(std::string(text));
    double number = 0;
    in >> number;
    return number;
}

Integer scaled(float r, int count, int offset) {
    return static_cast<Integer>(std::floor(static_cast<double>(r) * count + offset));
}

} // namespace game
