/*
 * Paints the strip from back to front: wash, string, flags, then decorations, each covering what
 * came before. Coordinates stay in the 443x59 space and the painter's scale enlarges them, so line
 * widths grow with the picture. Colours and places follow from the loop index alone, which makes
 * repeated calls draw the same strip.
 */
#include "banner.h"

#include "drawing.h"

#include <QLinearGradient>

#include <array>
#include <cstddef>

namespace pictures {

QImage drawBanner(int scale) {
    QImage image = canvas(QSize(443, 59) * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QLinearGradient wash(0, 0, 443, 0);
    const std::array<QColor, 6> washColours{QColor(255, 175, 205), QColor(255, 215, 150),
                                            QColor(255, 245, 160), QColor(175, 240, 190),
                                            QColor(165, 215, 255), QColor(215, 185, 255)};
    // The cast keeps the division from being an integer one: six colours land at 0, 0.2, 0.4 and
    // so on up to 1.
    for (std::size_t i = 0; i < washColours.size(); ++i)
        wash.setColorAt(qreal(i) / (washColours.size() - 1), washColours[i]);
    p.fillRect(QRect(0, 0, 443, 59), wash);

    const std::array<QColor, 6> bright{QColor(235, 30, 40),  QColor(255, 140, 0),
                                       QColor(255, 210, 0),  QColor(40, 180, 70),
                                       QColor(30, 120, 230), QColor(150, 60, 200)};
    stroke(p, Outline, 1);
    QPainterPath string(QPointF(0, 3));
    // The last span starts at 440 and runs past the right edge, where the image clips it. A
    // control point at 9 makes each span sag to 6.
    for (int x = 0; x < 443; x += 40)
        string.quadTo(x + 20, 9, x + 40, 3);
    p.drawPath(string);
    // The flags hang a quarter and three quarters of the way between pins, where the string
    // has sagged to the same height.
    const qreal flagTop = 5.25;
    for (int i = 0; i * 20 + 10 < 443; ++i) {
        const qreal x = i * 20 + 10;
        ink(p, bright[i % bright.size()]);
        p.drawPolygon(QPolygonF{{x - 6, flagTop}, {x + 6, flagTop}, {x, flagTop + 11}});
    }

    // One decoration every 37 pixels, cycling through balloon, star and dot.
    for (int i = 0; i < 12; ++i) {
        // Steps of 5 through six colours visit them all before repeating: 2, 1, 0, 5, 4, 3.
        const QColor colour = bright[(i * 5 + 2) % bright.size()];
        const qreal x = 18 + i * 37.0;
        const qreal y = i % 2 ? 36 : 32;
        switch (i % 3) {
        case 0:
            balloonShape(p, QRectF(x - 8, y - 11, 16, 19), colour);
            break;
        case 1:
            ink(p, colour);
            p.drawPolygon(starShape(QPointF(x, y + 2), 12, 5));
            break;
        default:
            ink(p, colour);
            p.drawEllipse(QPointF(x, y + 2), 7, 7);
            gleam(p, QRectF(x - 4, y - 3, 3, 3));
            break;
        }
    }
    // The painter must let go of the image before its pixels are read.
    p.end();
    return straight(image);
}

} // namespace pictures
