// The pen and shapes every drawing shares, and the canvas they are drawn on. Each picture is
// drawn on a 32x32 canvas and gets the same dark outline, so that it stands out on the light
// lavender frame it is shown on.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace pictures {

// Draws on a 32x32 canvas.
using Drawing = void (*)(QPainter&);

inline const QColor Outline(30, 20, 45);

// Fills with `fill` inside the common outline.
void ink(QPainter& p, const QColor& fill);
// Draws lines only, round-ended.
void stroke(QPainter& p, const QColor& colour, qreal width);
// A soft white gleam, which makes round things read as round.
void gleam(QPainter& p, const QRectF& where);

QPainterPath circle(QPointF centre, qreal radius);
QPolygonF starShape(QPointF centre, qreal outer, qreal inner);
// A balloon with its knot and string, shared by the question picture and the banner.
void balloonShape(QPainter& p, const QRectF& body, const QColor& colour);

// Draws a drawing at `size` pixels square, on a transparent background.
QImage render(Drawing draw, int size, bool antialiased);

} // namespace pictures
