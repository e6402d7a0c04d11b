// How wide a text is in a font, and where it may break, as the browser shapes it: the canvas
// measures with the same faces the page draws with.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

namespace web {

class BrowserMeasure {
public:
    // font is a CSS font, as fonts.h writes it.
    explicit BrowserMeasure(std::string font);

    // The advance of the text, in CSS pixels.
    double width(std::string_view text) const;
    // Where the text may break between words, and between grapheme clusters: byte offsets
    // into the UTF-8 text, the end included, the start not.
    std::vector<std::size_t> wordBreaks(std::string_view text) const;
    std::vector<std::size_t> clusterBreaks(std::string_view text) const;
    // The height of one line and the distance from its top to the baseline.
    int lineHeight() const { return ascent_ + descent_; }
    int ascent() const { return ascent_; }

private:
    std::vector<std::size_t> breaks(std::string_view text, const char* granularity) const;

    std::string font_;
    emscripten::val context_;
    int ascent_ = 0;
    int descent_ = 0;
};

} // namespace web
