// Where the copy of a carried tile stands: the pointer keeps holding the tile where it pressed
// it, and at the same place in proportion once the tile is laid out at another size.
#pragma once

#include "point.h"

namespace form {

class Grab {
public:
    Grab() = default;
    // The tile's box and the point it was pressed at, in the same coordinates.
    Grab(Box tile, Point pressedAt) : offset_{tile.left - pressedAt.x, tile.top - pressedAt.y} {}

    // The copy's top left corner with the pointer at `pointer`.
    Point copyAt(Point pointer) const { return {pointer.x + offset_.x, pointer.y + offset_.y}; }
    // The tile went from one size to another (width and height, neither empty).
    void rescale(Point before, Point after) {
        offset_ = {offset_.x * after.x / before.x, offset_.y * after.y / before.y};
    }

private:
    Point offset_; // from the pointer to the copy's top left corner
};

} // namespace form
