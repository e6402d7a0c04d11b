// An image: its picture at the picture's own size, never scaled, plus its border.
#pragma once

#include "pictures.h"

#include "form/description/description.h"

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
    // Draws the picture `scale` times its own size.
    void setScale(double scale);
    double scale() const { return scale_; }

private:
    void show();
    void fit();

    emscripten::val element_;
    emscripten::val picture_;
    Picture shown_;
    bool sharp_ = false;
    double scale_ = 1;
    int border_;
};

} // namespace web
