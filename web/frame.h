// A frame: a container drawn as an etched rectangle filled with its own background.
#pragma once

#include "form/description/description.h"

#include <emscripten/val.h>

namespace web {

// Builds the frame's element in the container; the frame's controls go into it.
emscripten::val buildFrame(const form::ControlDescription& description,
                           const emscripten::val& container);
// Draws the frame's etched rectangle for the frame's size in pixels.
void sizeFrame(const emscripten::val& frame, int width, int height);

} // namespace web
