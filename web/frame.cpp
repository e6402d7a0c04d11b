#include "frame.h"

#include "dom.h"

using emscripten::val;

namespace web {

// Etched as on the classic desktop: a grey rectangle, and a white one offset by a pixel below
// and to the right of it; the grey one is drawn last.
val buildFrame(const form::ControlDescription& description, const val& container) {
    val frame = createElement(container, "div", "frame");
    setStyle(frame, "background", cssColour(description.background));
    const int width = form::pixels(description.width), height = form::pixels(description.height);
    struct Line {
        int offset;
        const char* colour;
    };
    for (const Line line : {Line{1, "rgb(255, 255, 255)"}, Line{0, "rgb(128, 128, 128)"}}) {
        val rectangle = createElement(frame, "div", "decoration");
        place(rectangle, line.offset, line.offset, width - 1, height - 1);
        setStyle(rectangle, "border", std::string("1px solid ") + line.colour);
    }
    return frame;
}

} // namespace web
