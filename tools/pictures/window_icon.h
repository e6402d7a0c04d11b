// The drawings stored in 16 colours: the window icon and the placeholder of the picture row.
// They are drawn without outlines or antialiasing, on even coordinates, so that both sizes
// come out as clean VGA colours with no blended edges to round off.
#pragma once

#include <QPainter>

namespace pictures {

// An abacus with one, two and three beads pushed to the left.
void abacus(QPainter& p);
// A plain grey tile with a dotted rim, standing in for a picture.
void greyTile(QPainter& p);

} // namespace pictures
