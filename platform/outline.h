// The outline of a rectangle as a one-pixel pen strokes it. Unscaled, it is drawn as four
// filled edges, the same pixels at a fraction of a stroke's cost; scaled, an edge can fall
// between device pixels, where only the stroke itself gives the stroke's pixels.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace platform {

inline void drawOutline(QPainter& painter, const QRect& outline, const QColor& colour) {
    if (painter.deviceTransform().isScaling()) {
        painter.setPen(colour);
        painter.drawRect(outline);
        return;
    }
    const int left = outline.left(), top = outline.top();
    const int right = left + outline.width(), bottom = top + outline.height();
    painter.fillRect(left, top, right - left + 1, 1, colour);
    painter.fillRect(left, bottom, right - left + 1, 1, colour);
    painter.fillRect(left, top + 1, 1, bottom - top - 1, colour);
    painter.fillRect(right, top + 1, 1, bottom - top - 1, colour);
}

} // namespace platform
