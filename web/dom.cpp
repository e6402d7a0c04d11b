/*
 * Wraps the DOM calls and CSS text formatting that the page's controls share. Elements are made
 * and appended in one step, and place writes its rectangle as inline pixel styles, which move only
 * an element that CSS positions.
 */
#include "dom.h"

#include "form/description/colours.h"

#include <cmath>

using emscripten::val;

namespace web {

val document() {
    return val::global("document");
}

val createElement(const val& parent, const char* tag, const char* className) {
    val element = document().call<val>("createElement", std::string(tag));
    element.set("className", std::string(className));
    parent.call<void>("appendChild", element);
    return element;
}

void setStyle(const val& element, const char* property, const std::string& value) {
    element["style"].set(property, value);
}

std::string px(int pixels) {
    return std::to_string(pixels) + "px";
}

std::string cssNumber(double value) {
    // Rounding to whole millionths first lets a carry reach the integer part: 1.9999996 gives
    // 2.000000. The fraction is padded back to six digits, so 0.05 gives 0.050000, and a negative
    // value that rounds to zero loses its sign.
    const long long millionths = std::llround(std::abs(value) * 1e6);
    const std::string fraction = std::to_string(millionths % 1000000);
    return (value < 0 && millionths ? "-" : "") + std::to_string(millionths / 1000000) + "." +
           std::string(6 - fraction.size(), '0') + fraction;
}

void place(const val& element, int left, int top, int width, int height) {
    setStyle(element, "left", px(left));
    setStyle(element, "top", px(top));
    setStyle(element, "width", px(width));
    setStyle(element, "height", px(height));
}

std::string cssColour(std::uint32_t value) {
    const form::Rgb rgb = form::rgb(value);
    return "rgb(" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " +
           std::to_string(rgb.blue) + ")";
}

} // namespace web
