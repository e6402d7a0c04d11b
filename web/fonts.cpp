#include "fonts.h"

namespace web {

std::string cssFont(const window::Font& font) {
    const char* fallback = font.charset == 222 ? "sans-serif" : "serif";
    return std::string(font.weight >= 700 ? "bold " : "") +
           std::to_string(window::fontPixels(font.points)) + "px \"" + std::string(font.face) +
           "\", " + fallback;
}

} // namespace web
