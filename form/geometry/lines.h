// How a label's caption splits into lines: the same for every runtime, given what the runtime
// knows about text in the label's font.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace form {

// A text's ink drawn from the origin on the baseline, in pixels: where it begins and how wide
// it is, and where it begins and ends down from the baseline (negative above it).
struct Ink {
    double left = 0;
    double width = 0;
    double top = 0;
    double bottom = 0;
};

// What a runtime knows about text in a label's font.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The UTF-8 text's ink: a label at least its width wide holds the ink when it centres the
    // ink, whatever the text's side bearings; 0 wide for a text without ink.
    virtual Ink ink(std::string_view text) const = 0;
    double width(std::string_view text) const { return ink(text).width; }
    // How far a line's baseline lies below the line's top.
    virtual double ascent() const = 0;
    // The font's size, in pixels.
    virtual int pixels() const = 0;
    // Byte offsets inside a run without spaces where a line may break between words (the
    // toolkit's line breaker: Thai words are found by it), ascending, excluding 0 and the end.
    virtual std::vector<std::size_t> wordBreaks(std::string_view run) const = 0;
    // Byte offsets between grapheme clusters, likewise.
    virtual std::vector<std::size_t> clusterBreaks(std::string_view run) const = 0;
};

// The caption's lines: greedy at spaces; a space-free run still wider than the label breaks at
// word boundaries, and only where no word boundary fits, between grapheme clusters (a single
// cluster wider than the label stands alone on its line). A line that breaks at a space ends
// with that space, so the lines joined give back the caption; a space has no ink, so it does
// not change the line's width. An empty caption is one empty line.
std::vector<std::string> splitLines(std::string_view caption, double width,
                                    const TextMeasure& measure);

// A line of a caption and where it is drawn from, in its label's text area, and how far down
// the area it reaches: its line's height, or its ink where that reaches beyond (a Thai tone
// mark above, a vowel below).
struct PlacedLine {
    std::string text;
    double left = 0;
    double top = 0;
    double reachTop = 0;
    double reachBottom = 0;
};

// The caption's lines in a text area `width` wide and `height` high: each line's ink centred
// across, so that a line that fits keeps its ink inside whatever its side bearings; one line
// every `lineHeight` from the top, where a number drawn smaller than the label's own font,
// whose lines are `ownLineHeight` high, has its ink centred in the area's height. In a label
// that holds two lines or more of its own font, the lines are split to fit the area less an
// inner margin on each side, an eighth of the font's size rounded up, so that no line split
// to fit brings its ink to the label's edge; a label of one line (a button, a tile, a number's
// box) gives its caption the whole width.
std::vector<PlacedLine> placeLines(std::string_view caption, double width, double height,
                                   const TextMeasure& measure, double lineHeight,
                                   double ownLineHeight);

} // namespace form
