/*
 * Builds CSS font shorthands: the public functions hand css() their quoted families, and it adds
 * weight, size and a generic fallback.
 */
#include "fonts.h"

namespace web {

namespace {

std::string css(const form::Font& font, int pixels, const std::string& families) {
    return std::string(font.weight >= 700 ? "bold " : "") + std::to_string(pixels) + "px " +
           families + (font.charset == 222 ? ", sans-serif" : ", serif");
}

} // namespace

std::string cssFont(const form::Font& font, int pixels) {
    return css(font, pixels, "\"" + std::string(font.face) + "\"");
}

std::string cssThaiFont(const form::Font& font, int pixels) {
    if (font.charset != 222)
        return {};
    // Families are tried in order, so a glyph the first face lacks comes from the second.
    return css(font, pixels,
               "\"" + std::string(font.face) + " Thai\", \"" + std::string(font.face) + "\"");
}

} // namespace web
