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

Label::Label(const form::ControlDescription& description, val element)
    : element_(std::move(element)), measure_(description.font),
      areaWidth_(form::pixels(description.width) - 2 * borderWidth(description.border)) {
    element_.set("className", std::string("label"));
    if (!description.transparent)
        setStyle(element_, "background", cssColour(description.background));
    setStyle(element_, "color", cssColour(description.foreground));
    setStyle(element_, "font", cssFont(description.font));
    thaiFont_ = cssThaiFont(description.font);
    setStyle(element_, "lineHeight", px(measure_.lineHeight()));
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

// Each line's ink is centred, so that a line that fits keeps its ink inside the label whatever
// its side bearings.
void Label::setCaption(std::string_view caption) {
    caption_ = caption;
    element_.set("textContent", std::string());
    int top = 0;
    for (const std::string& text : form::splitLines(caption_, areaWidth_, measure_)) {
        val line = createElement(element_, "div", "line");
        const Ink ink = measure_.ink(text);
        setStyle(line, "left", px((areaWidth_ - ink.width) / 2 - ink.left));
        setStyle(line, "top", px(top));
        for (const Run& run : measure_.runs(text)) {
            val piece = createElement(line, "span", run.thai ? "thai" : "");
            piece.set("textContent", run.text);
            if (run.thai)
                setStyle(piece, "font", thaiFont_);
        }
        top += measure_.lineHeight();
    }
}

void Label::measureAhead(std::string_view caption) const {
    for (const std::string& text : form::splitLines(caption, areaWidth_, measure_))
        measure_.ink(text);
}

void Label::setEnabled(bool enabled) {
    element_["classList"].call<void>("toggle", std::string("disabled"), !enabled);
}

} // namespace web
