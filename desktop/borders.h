// The borders the controls draw, as wide as the zoom makes them.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace desktop {

// A border `width` pixels wide just inside the rectangle.
void drawBorder(QPainter& painter, const QRect& rect, int width, const QColor& colour);
// The ring of the control with the keyboard's focus, over its border.
void drawFocusRing(QPainter& painter, const QRect& rect, double zoom);

} // namespace desktop
