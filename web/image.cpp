/*
 * Keeps an img element inside the element it is given, and sizes both from the picture shown and
 * the scale. A new picture sets the source and then the size; sharpness touches only the source
 * and scale only the size, so either may be set before the first picture and takes effect with it.
 */
#include "image.h"

#include "dom.h"

using emscripten::val;

namespace web {

Image::Image(const form::ControlDescription& description, val element)
    : element_(std::move(element)), picture_(createElement(element_, "img", "picture")),
      border_(description.border == form::Border::None ? 0 : 1) {
    element_.set("className", std::string("image"));
    picture_.set("draggable", false);
    picture_.set("alt", std::string());
    if (border_)
        setStyle(element_, "border", "1px solid rgb(0, 0, 0)");
}

void Image::setPicture(const Picture& picture) {
    shown_ = picture;
    show();
    fit();
}

void Image::setScale(double scale) {
    scale_ = scale;
    if (shown_.width)
        fit();
}

void Image::fit() {
    const int width = form::rounded(shown_.width * scale_);
    const int height = form::rounded(shown_.height * scale_);
    setStyle(picture_, "width", px(width));
    setStyle(picture_, "height", px(height));
    // The border is added unscaled on both sides: a picture 100 wide at scale 1.5 is drawn 150
    // wide, and a border of 1 makes the element's width 152.
    setStyle(element_, "width", px(width + 2 * border_));
    setStyle(element_, "height", px(height + 2 * border_));
}

void Image::setSharp(bool sharp) {
    sharp_ = sharp;
    if (!shown_.url.empty())
        show();
}

void Image::show() {
    picture_.set("src", sharp_ && !shown_.sharpUrl.empty() ? shown_.sharpUrl : shown_.url);
}

} // namespace web
