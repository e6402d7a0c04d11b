// A number keeps to one line in its box: where it would be wider than the box's inside, its
// font is drawn smaller, just enough that it fits. The score's box holds "-32768" only so.
#pragma once

#include <functional>
#include <string_view>

namespace form {

// Whether the control shows a number kept whole on one line: the counter LB1, the score LB3
// and the answer box LB4. Every other caption splits into lines at its font's size.
constexpr bool keepsNumberWhole(std::string_view name) {
    return name == "LB1" || name == "LB3" || name == "LB4";
}

// The size, in pixels, a number is drawn at in a box `width` pixels wide inside, given the
// width of its ink at any size (as TextMeasure::width measures it): its font's own `pixels`
// where it fits at that size, else the largest smaller size at which it fits, 1 at the least.
// A line drawn smaller is centred on where the line at the font's own size would be, so that
// the number stays where the box draws its numbers.
int fittedPixels(int pixels, double width, const std::function<double(int pixels)>& inkWidth);

} // namespace form
