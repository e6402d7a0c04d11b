#include "integer.h"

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

template <typename Number> static Number read(std::string_view text) {
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

Integer readInteger(std::string_view text) {
    return read<Integer>(text);
}

double readDouble(std::string_view text) {
    return read<double>(text);
}

Integer scaled(float r, int count, int offset) {
    return static_cast<Integer>(std::floor(static_cast<double>(r) * count + offset));
}

} // namespace game
