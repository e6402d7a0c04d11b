// What the browser knows about text in a label's font: the measure captions are split into
// lines by. The canvas measures with the same faces the page draws with.
#pragma once

#include "form/description/description.h"
#include "form/geometry/lines.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// A piece of a text drawn in one font: in the Thai font, or in the label's own.
struct Run {
    std::string text;
    bool thai = false;
};

class BrowserMeasure : public form::TextMeasure {
public:
    explicit BrowserMeasure(const form::Font& font);
    // The font at `pixels` CSS pixels.
    BrowserMeasure(const form::Font& font, int pixels);

    // The text in runs of one font each: a character of no script of its own (a space, a
    // digit, a dot) goes with the one before it, or at the start with the one after it.
    std::vector<Run> runs(std::string_view text) const;
    // Rounded out to whole pixels; the spaces at the text's end have no ink. Each text is
    // measured once: a caption is measured as it is split, and again as its lines are placed.
    form::Ink ink(std::string_view text) const override;
    // Thai words are found by the browser's word segmenter (Intl.Segmenter).
    std::vector<std::size_t> wordBreaks(std::string_view run) const override;
    std::vector<std::size_t> clusterBreaks(std::string_view run) const override;

    // The height of one line.
    int lineHeight() const { return lineHeight_; }
    double ascent() const override { return ascent_; }
    int pixels() const override { return pixels_; }
    // The CSS font measured in, and that of its Thai runs (empty for a Western font).
    const std::string& font() const { return font_; }
    const std::string& thaiFont() const { return thaiFont_; }

private:
    form::Ink measured(std::string_view text) const;

    std::string font_;
    std::string thaiFont_;
    mutable std::map<std::string, form::Ink> inks_;
    int lineHeight_ = 0;
    int ascent_ = 0;
    int pixels_ = 0;
};

} // namespace web
