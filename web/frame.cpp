#include "frame.h"

#include "dom.h"

using emscripten::val;

namespace web {

// Etched as on the classic desktop: a grey rectangle, and a white one offset by a pixel below
// and to the right of it; the grey one is drawn last.
val buildFrame(const form::ControlDescription& description, const val& container) {
    val frame = createElement(container, "div", "frame");
    setStyle(frame, "background", cssColour(description.background));
    for (const char* colour : {"rgb(255, 255, 255)", "rgb(128, 128, 128)"}) {
        val rectangle = createElement(frame, "div", "decoration");
        rectangle.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
        setStyle(rectangle, "border", std::string("1px solid ") + colour);
    }
    sizeFrame(frame, form::pixels(description.width), form::pixels(description.height));
    return frame;
}

// The white rectangle first, one pixel below and right of the grey.
void sizeFrame(const val& frame, int width, int height) {
    const val lines = frame.call<val>("querySelectorAll", std::string(":scope > .decoration"));
    for (int i = 0; i < lines["length"].as<int>(); ++i) {
        const int offset = i == 0 ? 1 : 0;
        place(lines[i], offset, offset, width - 1, height - 1);
    }
}

} // namespace web
