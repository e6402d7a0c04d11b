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

// A transparent canvas in Qt's own premultiplied format, which QPainter draws on without
// converting. A straight (ARGB32) canvas is made straight again after every stroke, and Qt 6.4
// does that on SSE4.1 processors with an approximate reciprocal whose last bits differ from one
// processor to another: a colour that falls on a half came out one lower on some machines.
QImage canvas(QSize size);
// The canvas's colours with straight alpha, for the writers, each rounded to the nearest.
QImage straight(const QImage& canvas);

// Draws a drawing at `size` pixels square, on a transparent background; straight alpha.
QImage render(Drawing draw, int size, bool antialiased);

} // namespace pictures
