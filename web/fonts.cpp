#include "fonts.h"

namespace web {

namespace {

std::string css(const form::Font& font, const std::string& families) {
    return std::string(font.weight >= 700 ? "bold " : "") +
           std::to_string(form::fontPixels(font.points)) + "px " + families +
           (font.charset == 222 ? ", sans-serif" : ", serif");
}

} // namespace

std::string cssFont(const form::Font& font) {
    return css(font, "\"" + std::string(font.face) + "\"");
}

std::string cssThaiFont(const form::Font& font) {
    if (font.charset != 222)
        return {};
    return css(font, "\"" + std::string(font.face) + " Thai\", \"" + std::string(font.face) + "\"");
}

} // namespace web
