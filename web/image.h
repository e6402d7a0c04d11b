// An image: its picture at the picture's own size, never scaled, plus its border.
#pragma once

#include "pictures.h"

#include "window/description.h"

#include <emscripten/val.h>

namespace web {

class Image {
public:
    Image(const window::ControlDescription& description, emscripten::val element);

    // Replaces the picture; the image takes its size, its top-left corner staying put.
    void setPicture(const Picture& picture);

private:
    emscripten::val element_;
    emscripten::val picture_;
    int border_;
};

} // namespace web
