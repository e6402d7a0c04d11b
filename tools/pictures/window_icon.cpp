/*
 * Paints two small drawings in layers, from the back forwards, so each shape must come after the
 * ones it covers. Both set their colours through fill(), which leaves the painter's pen and brush
 * changed for the caller.
 */
#include "window_icon.h"

#include <QColor>

#include <array>
#include <cstddef>

namespace pictures {

namespace {

void fill(QPainter& p, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
}

} // namespace

void abacus(QPainter& p) {
    fill(p, Qt::black);
    p.drawRoundedRect(QRectF(0, 0, 32, 32), 4, 4);
    fill(p, QColor(128, 0, 0));
    p.drawRect(QRectF(2, 2, 28, 28));
    fill(p, Qt::white);
    p.drawRect(QRectF(6, 6, 20, 20));
    const std::array<QColor, 3> beads{QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};
    for (std::size_t row = 0; row < beads.size(); ++row) {
        // Rows start at 6, 12 and 18, so the last beads end at 24, inside the white field's edge
        // at 26.
        const qreal top = 6 + row * 6;
        fill(p, Qt::black);
        p.drawRect(QRectF(6, top + 2, 20, 2));
        fill(p, beads[row]);
        for (std::size_t bead = 0; bead <= row; ++bead)
            p.drawEllipse(QRectF(6 + bead * 6, top, 4, 6));
    }
}

void greyTile(QPainter& p) {
    fill(p, QColor(192, 192, 192));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
    fill(p, QColor(128, 128, 128));
    // The corner dots are painted twice, which does not show because the colour is opaque.
    for (int along = 6; along <= 24; along += 6)
        for (int side : {6, 24})
            for (QPointF dot : {QPointF(along, side), QPointF(side, along)})
                p.drawRect(QRectF(dot, QSizeF(2, 2)));
}

} // namespace pictures
