/*
 * Supplies the pens, shapes and image handling that drawings are built from. Pictures are painted
 * on a transparent premultiplied canvas and turned into straight alpha at the end. The painter
 * helpers leave their pen and brush set, so a caller chooses ink or stroke again before its next
 * shape, above all after a gleam, which removes the outline.
 */
#include "drawing.h"

#include <QPen>

#include <cmath>
#include <numbers>

namespace pictures {

void ink(QPainter& p, const QColor& fill) {
    p.setPen(QPen(Outline, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

// Clearing the brush matters for open paths, which would otherwise be filled with the last ink.
void stroke(QPainter& p, const QColor& colour, qreal width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

void gleam(QPainter& p, const QRectF& where) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(where);
}

QPainterPath circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Ten points 36 degrees apart, starting straight up because y grows downwards; even ones lie on
// the outer radius, odd ones on the inner.
QPolygonF starShape(QPointF centre, qreal outer, qreal inner) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const qreal radius = i % 2 ? inner : outer;
        star << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    return star;
}

// The string and knot go first so that the body covers their upper ends. The string reaches 8
// units below the body.
void balloonShape(QPainter& p, const QRectF& body, const QColor& colour) {
    const QPointF knot(body.center().x(), body.bottom());
    QPainterPath string(knot);
    string.cubicTo(knot + QPointF(-3, 3), knot + QPointF(3, 5), knot + QPointF(0, 8));
    stroke(p, Outline, 1);
    p.drawPath(string);
    ink(p, colour);
    p.drawPolygon(QPolygonF{knot + QPointF(-2, 2), knot + QPointF(2, 2), knot + QPointF(0, -1)});
    p.drawEllipse(body);
    gleam(p, QRectF(body.left() + body.width() * 0.2, body.top() + body.height() * 0.15,
                    body.width() * 0.2, body.height() * 0.3));
}

QImage canvas(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

// Integer arithmetic of our own: Qt's conversion is the approximate one the canvas avoids.
QImage straight(const QImage& canvas) {
    QImage image(canvas.size(), QImage::Format_ARGB32);
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            // Adding half of alpha rounds to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 =
            // 128.
            const auto unmultiplied = [&](int value) { return (value * 255 + alpha / 2) / alpha; };
            // Testing alpha first avoids a division by zero on clear pixels.
            out[x] = alpha == 0 ? 0
                                : qRgba(unmultiplied(qRed(in[x])), unmultiplied(qGreen(in[x])),
                                        unmultiplied(qBlue(in[x])), alpha);
        }
    }
    return image;
}

// Drawings use a 32x32 space whatever the size asked: 48 pixels scale by 1.5.
QImage render(Drawing draw, int size, bool antialiased) {
    QImage image = canvas(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, antialiased);
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    p.end();
    return straight(image);
}

} // namespace pictures
