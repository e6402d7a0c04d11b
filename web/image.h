// An image: its picture at the picture's own size, never scaled, plus its border.
#pragma once

#include "pictures.h"

#include "form/description.h"

#include <emscripten/val.h>

namespace web {

class Image {
public:
    Image(const form::ControlDescription& description, emscripten::val element);

    // Replaces the picture; the image takes its size, its top-left corner staying put.
    void setPicture(const Picture& picture);
    // Shows the largest image of the picture's file, for a picture drawn larger than its
    // own size; or the picture itself.
    void setSharp(bool sharp);

private:
    void show();

    emscripten::val element_;
    emscripten::val picture_;
    Picture shown_;
    bool sharp_ = false;
    int border_;
};

} // namespace web
