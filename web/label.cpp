#include "label.h"

#include "dom.h"

#include "form/description/digits.h"
#include "form/geometry/number_fit.h"

using emscripten::val;

namespace web {

namespace {

int borderWidth(form::Border border) {
    switch (border) {
    case form::Border::None:
        return 0;
    case form::Border::Flat:
        return 1;
    case form::Border::Sunken:
        return 2;
    }
    return 0;
}

} // namespace

Label::Label(const form::ControlDescription& description, val element, int width, int height,
             const form::Font& font, const form::Font& digitsFont)
    : element_(std::move(element)), classList_(element_["classList"]),
      keepsNumberWhole_(form::keepsNumberWhole(description.name)), font_(font), measure_(font),
      digitsFont_(digitsFont), digitsMeasure_(digitsFont.face.empty() ? font : digitsFont),
      border_(borderWidth(description.border)), areaWidth_(width - 2 * border_),
      areaHeight_(height - 2 * border_) {
    element_.set("className", std::string("label"));
    if (!description.transparent)
        setStyle(element_, "background", cssColour(description.background));
    setStyle(element_, "color", cssColour(description.foreground));
    setFont(font, digitsFont);
    switch (description.border) {
    case form::Border::None:
        break;
    case form::Border::Flat:
        setStyle(element_, "border", "1px solid rgb(0, 0, 0)");
        break;
    case form::Border::Sunken:
        // Shadow above and to the left, light below and to the right, in the desktop's
        // palette.
        setStyle(element_, "borderStyle", "solid");
        setStyle(element_, "borderWidth", "2px");
        setStyle(element_, "borderColor",
                 "rgb(159, 159, 159) rgb(255, 255, 255) rgb(255, 255, 255) rgb(159, 159, 159)");
        break;
    }
}

namespace {

// The text as HTML, its markup characters escaped.
void appendEscaped(std::string& html, std::string_view text) {
    for (const char c : text)
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        default:
            html += c;
        }
}

} // namespace

void Label::setCaption(std::string_view caption) {
    caption_ = caption;
    const auto ahead = ahead_.find(caption_);
    const Lines lines = ahead != ahead_.end() ? ahead->second : linesOf(caption_);
    reaches_ = lines.reaches;
    showOwnFont(inDigitsFont(caption_));
    element_.call<void>("replaceChildren", lines.element);
}

bool Label::inDigitsFont(std::string_view caption) const {
    return &form::shownFont(font_, digitsFont_, caption) == &digitsFont_;
}

// The label's element carries the font its caption asks for, which its lines are drawn in.
void Label::showOwnFont(bool digits) {
    if (digits == inDigits_)
        return;
    inDigits_ = digits;
    const BrowserMeasure& own = digits ? digitsMeasure_ : measure_;
    setStyle(element_, "font", own.font());
    setStyle(element_, "lineHeight", px(own.lineHeight()));
}

// Each line's ink is centred, so that a line that fits keeps its ink inside the label whatever
// its side bearings. A number drawn smaller is centred on the line the label's font would
// draw, its lines in a font of their own. The lines are made in one piece of markup: a
// handler's cost is in its calls to the page.
Label::Lines Label::linesOf(std::string_view caption) const {
    const BrowserMeasure& own = inDigitsFont(caption) ? digitsMeasure_ : measure_;
    const std::optional<BrowserMeasure> smaller = smallerFor(caption, own);
    const BrowserMeasure& measure = smaller ? *smaller : own;
    const std::string font =
        smaller ? "font: " + measure.font() + "; line-height: " + px(measure.lineHeight()) + "; "
                : std::string();
    std::string html;
    std::vector<std::pair<double, double>> reaches;
    for (const form::PlacedLine& line : form::placeLines(caption, areaWidth_, areaHeight_, measure,
                                                         measure.lineHeight(), own.lineHeight())) {
        reaches.emplace_back(line.reachTop, line.reachBottom);
        html += "<div class=\"line\" style='" + font + "left: " + px(int(line.left)) +
                "; top: " + px(int(line.top)) + ";'>";
        for (const Run& run : measure.runs(line.text)) {
            // The font shorthand sets the line's height too: at 0, a run of Thai script sits
            // on the baseline the label's own face gives the line, as on the desktop, and the
            // Thai face's taller ascent does not push the line, and its ink, down.
            html += run.thai ? "<span class=\"thai\" style='font: " + measure.thaiFont() +
                                   "; line-height: 0'>"
                             : std::string("<span class=\"\">");
            appendEscaped(html, run.text);
            html += "</span>";
        }
        html += "</div>";
    }
    val element = document().call<val>("createElement", std::string("div"));
    element.set("innerHTML", html);
    return {element, std::move(reaches)};
}

// Each size tried is measured in a measure of its own, kept no longer than the caption's
// lines take to make: a number is shown at one size, and the score takes many numbers.
std::optional<BrowserMeasure> Label::smallerFor(std::string_view caption,
                                                const BrowserMeasure& measure) const {
    if (!keepsNumberWhole_)
        return {};
    const form::Font& font = &measure == &digitsMeasure_ ? digitsFont_ : font_;
    const int own = form::fontPixels(font.points);
    const int pixels = form::fittedPixels(own, areaWidth_, [&](int size) {
        return size == own ? measure.width(caption) : BrowserMeasure(font, size).width(caption);
    });
    if (pixels == own)
        return {};
    return BrowserMeasure(font, pixels);
}

void Label::measureAhead(std::string_view caption) const {
    if (!ahead_.contains(std::string(caption)))
        ahead_.emplace(std::string(caption), linesOf(caption));
}

void Label::setFont(const form::Font& font, const form::Font& digitsFont) {
    font_ = font;
    measure_ = BrowserMeasure(font);
    digitsFont_ = digitsFont;
    digitsMeasure_ = BrowserMeasure(digitsFont.face.empty() ? font : digitsFont);
    ahead_.clear();
    inDigits_ = true;
    showOwnFont(false);
}

void Label::relayout(int width, int height, const form::Font& font, const form::Font& digitsFont) {
    areaWidth_ = width - 2 * border_;
    areaHeight_ = height - 2 * border_;
    setFont(font, digitsFont);
    setCaption(std::string(caption_));
}

void Label::setEnabled(bool enabled) {
    classList_.call<void>("toggle", std::string("disabled"), !enabled);
}

} // namespace web
