// Places and rectangles in a runtime's own coordinates: pixels of the screen, or CSS pixels of
// the page.
#pragma once

namespace form {

// A place in the runtime's own coordinates, pixels of the screen or of the page.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// A control's rectangle in the same coordinates.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // How far a point is from the rectangle: 0 inside it.
    double distance(Point at) const;
};

} // namespace form
