// The few DOM calls every control makes.
#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <string>

namespace web {

// The page's document.
emscripten::val document();
// A new element of the page, with a class, appended to the parent.
emscripten::val createElement(const emscripten::val& parent, const char* tag,
                              const char* className);
// Sets an inline style property.
void setStyle(const emscripten::val& element, const char* property, const std::string& value);
// Places an element at a rectangle in CSS pixels, relative to its container's inside.
void place(const emscripten::val& element, int left, int top, int width, int height);
std::string px(int pixels);
// A number for CSS, to six decimals as std::to_string writes it, without its printf: the
// program would carry the C library's printf and its long double arithmetic for these alone.
std::string cssNumber(double value);
// A colour value of a window description as a CSS colour.
std::string cssColour(std::uint32_t value);

} // namespace web
