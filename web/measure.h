// What the browser knows about text in a label's font: the measure captions are split into
// lines by. The canvas measures with the same faces the page draws with.
#pragma once

#include "window/lines.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

namespace web {

// A text's ink drawn from the origin on the baseline, rounded out to whole pixels.
struct Ink {
    int left = 0;
    int width = 0;
};

class BrowserMeasure : public window::TextMeasure {
public:
    // font is a CSS font, as fonts.h writes it.
    explicit BrowserMeasure(const std::string& font);

    // The spaces at the text's end have no ink.
    Ink ink(std::string_view text) const;

    double width(std::string_view text) const override { return ink(text).width; }
    // Thai words are found by the browser's word segmenter (Intl.Segmenter).
    std::vector<std::size_t> wordBreaks(std::string_view run) const override;
    std::vector<std::size_t> clusterBreaks(std::string_view run) const override;

    // The height of one line.
    int lineHeight() const { return lineHeight_; }

private:
    std::vector<std::size_t> breaks(std::string_view run, const char* granularity) const;

    emscripten::val context_;
    int lineHeight_ = 0;
};

} // namespace web
