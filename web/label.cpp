#include "label.h"

#include "dom.h"
#include "fonts.h"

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

Label::Label(const form::ControlDescription& description, val element, int width,
             const form::Font& font)
    : element_(std::move(element)), classList_(element_["classList"]), measure_(font),
      border_(borderWidth(description.border)), areaWidth_(width - 2 * border_) {
    element_.set("className", std::string("label"));
    if (!description.transparent)
        setStyle(element_, "background", cssColour(description.background));
    setStyle(element_, "color", cssColour(description.foreground));
    setFont(font);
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
    lines_ = lines.count;
    element_.call<void>("replaceChildren", lines.element);
}

// Each line's ink is centred, so that a line that fits keeps its ink inside the label whatever
// its side bearings. The lines are made in one piece of markup: a handler's cost is in its
// calls to the page.
Label::Lines Label::linesOf(std::string_view caption) const {
    std::string html;
    int top = 0, count = 0;
    for (const std::string& text : form::splitLines(caption, areaWidth_, measure_)) {
        ++count;
        const Ink ink = measure_.ink(text);
        html += "<div class=\"line\" style=\"left: " + px((areaWidth_ - ink.width) / 2 - ink.left) +
                "; top: " + px(top) + ";\">";
        for (const Run& run : measure_.runs(text)) {
            // The font shorthand sets the line's height too: at 0, a run of Thai script sits
            // on the baseline the label's own face gives the line, as on the desktop, and the
            // Thai face's taller ascent does not push the line, and its ink, down.
            html += run.thai
                        ? "<span class=\"thai\" style='font: " + thaiFont_ + "; line-height: 0'>"
                        : std::string("<span class=\"\">");
            appendEscaped(html, run.text);
            html += "</span>";
        }
        html += "</div>";
        top += measure_.lineHeight();
    }
    val element = document().call<val>("createElement", std::string("div"));
    element.set("innerHTML", html);
    return {element, count};
}

void Label::measureAhead(std::string_view caption) const {
    if (!ahead_.contains(std::string(caption)))
        ahead_.emplace(std::string(caption), linesOf(caption));
}

void Label::setFont(const form::Font& font) {
    measure_ = BrowserMeasure(font);
    ahead_.clear();
    setStyle(element_, "font", cssFont(font));
    thaiFont_ = cssThaiFont(font);
    setStyle(element_, "lineHeight", px(measure_.lineHeight()));
}

void Label::relayout(int width, const form::Font& font) {
    areaWidth_ = width - 2 * border_;
    setFont(font);
    setCaption(std::string(caption_));
}

void Label::setEnabled(bool enabled) {
    classList_.call<void>("toggle", std::string("disabled"), !enabled);
}

} // namespace web
