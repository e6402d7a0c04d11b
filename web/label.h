// A label: its caption centred left to right, laid out from the top edge down, wrapped
// between words and cut off at its edges; it never changes its size to fit. Each line is an
// element of its own, placed by us: the browser neither wraps nor moves the text. A label that
// keeps its number whole draws it in a smaller font where it needs to (form/geometry/number_fit.h).
#pragma once

#include "text_measure.h"

#include "form/description/description.h"

#include <emscripten/val.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

class Label {
public:
    // In the width and the fonts its arrangement gives it: its own, and the one a caption in
    // Thai digits is drawn in (form::shownFont).
    Label(const form::ControlDescription& description, emscripten::val element, int width,
          int height, const form::Font& font, const form::Font& digitsFont);

    void setCaption(std::string_view caption);
    // Takes the size and the fonts an arrangement gives the label; the caption is split again.
    void relayout(int width, int height, const form::Font& font, const form::Font& digitsFont);
    // How far down from the top of the label's inside each of the caption's lines reaches
    // (form::PlacedLine): from its first row to one past its last.
    const std::vector<std::pair<double, double>>& reaches() const { return reaches_; }
    // The width of the label's border.
    int border() const { return border_; }
    // Lays out a caption the label may be given later, so that giving it costs no measuring
    // and no markup to read.
    void measureAhead(std::string_view caption) const;
    const std::string& caption() const { return caption_; }
    // Disabled, the text is drawn embossed, as on the classic desktop.
    void setEnabled(bool enabled);

private:
    // A caption's lines as the page's elements: one element holding a div for each line.
    struct Lines {
        emscripten::val element;
        std::vector<std::pair<double, double>> reaches;
    };
    Lines linesOf(std::string_view caption) const;
    // For a number that does not fit at the size of the font `measure` measures (the label's
    // own or its digits'), the measure at the size it fits.
    std::optional<BrowserMeasure> smallerFor(std::string_view caption,
                                             const BrowserMeasure& measure) const;
    // Whether the caption is drawn in the font for Thai digits (form::shownFont).
    bool inDigitsFont(std::string_view caption) const;
    void showOwnFont(bool digits);
    void setFont(const form::Font& font, const form::Font& digitsFont);

    emscripten::val element_;
    emscripten::val classList_; // kept: a handler toggles it on many labels at once
    bool keepsNumberWhole_;
    form::Font font_;
    BrowserMeasure measure_;
    form::Font digitsFont_;
    BrowserMeasure digitsMeasure_;
    bool inDigits_ = false; // the element carries the font for Thai digits
    int border_;
    int areaWidth_; // the width inside the border
    int areaHeight_;
    std::vector<std::pair<double, double>> reaches_;
    std::string caption_;
    // The captions laid out ahead, for the font and the width they were laid out in.
    mutable std::map<std::string, Lines> ahead_;
};

} // namespace web
