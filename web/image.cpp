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
    setStyle(picture_, "width", px(picture.width));
    setStyle(picture_, "height", px(picture.height));
    setStyle(element_, "width", px(picture.width + 2 * border_));
    setStyle(element_, "height", px(picture.height + 2 * border_));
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
