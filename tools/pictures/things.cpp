// The question pictures of toys and things around the house.

#include "question_pictures.h"

#include <array>
#include <cstddef>

namespace pictures {

void ball(QPainter& p) {
    const QRectF body(3, 3, 26, 26);
    const std::array<QColor, 6> stripes{QColor(235, 30, 40), Qt::white,
                                        QColor(255, 210, 0), QColor(30, 120, 230),
                                        QColor(40, 180, 70), Qt::white};
    for (int i = 0; i < 6; ++i) {
        ink(p, stripes[i]);
        // drawPie counts in sixteenths of a degree, counterclockwise from three o'clock. The first
        // stripe starts at 90 * 16 = 1440, the top, and spans 960, which is 60 degrees, so six
        // fill the circle.
        p.drawPie(body, (90 + i * 60) * 16, 60 * 16);
    }
    // The white cap hides the point where the six tips meet.
    ink(p, Qt::white);
    p.drawEllipse(QPointF(16, 16), 3, 3);
}

void balloon(QPainter& p) {
    balloonShape(p, QRectF(7, 2, 18, 21), QColor(235, 25, 50));
}

void car(QPainter& p) {
    ink(p, QColor(30, 110, 230));
    // The cabin's base and the body's top share y = 14. The windows come after both and leave a
    // pillar between x = 15.5 and 17.5.
    p.drawPolygon(QPolygonF{{8, 14}, {11, 7}, {21, 7}, {25, 14}});
    p.drawRoundedRect(QRectF(2, 14, 28, 9), 3, 3);
    ink(p, QColor(190, 235, 255));
    p.drawPolygon(QPolygonF{{10, 14}, {12, 9}, {15.5, 9}, {15.5, 14}});
    p.drawPolygon(QPolygonF{{17.5, 14}, {17.5, 9}, {20, 9}, {23, 14}});
    // The wheels go on last, over the body's lower edge at y = 23. Each pass sets both inks again
    // because the hub's would otherwise colour the next tyre.
    for (qreal x : {9.0, 23.0}) {
        ink(p, QColor(40, 40, 40));
        p.drawEllipse(QPointF(x, 24), 4, 4);
        ink(p, QColor(200, 200, 200));
        p.drawEllipse(QPointF(x, 24), 1.5, 1.5);
    }
}

void boat(QPainter& p) {
    // The mast is drawn first and ends at the hull's top edge, where the hull is painted over it.
    // The sails keep 1.5 away from its line at x = 16.
    stroke(p, QColor(110, 60, 20), 2);
    p.drawLine(QPointF(16, 3), QPointF(16, 21));
    ink(p, QColor(235, 30, 40));
    p.drawPolygon(QPolygonF{{16, 2}, {22, 4}, {16, 6}});
    ink(p, Qt::white);
    p.drawPolygon(QPolygonF{{17.5, 7}, {28, 19}, {17.5, 19}});
    p.drawPolygon(QPolygonF{{14.5, 9}, {14.5, 19}, {6, 19}});
    ink(p, QColor(175, 95, 35));
    p.drawPolygon(QPolygonF{{2, 21}, {30, 21}, {25, 28}, {7, 28}});
}

void house(QPainter& p) {
    // Painted from back to front: the chimney reaches down to y = 12, below the roof's slope
    // there, so the roof drawn later hides its foot. The roof also covers the top of the wall.
    ink(p, QColor(140, 80, 30));
    p.drawRect(QRectF(21, 5, 4, 7));
    ink(p, QColor(255, 215, 90));
    p.drawRect(QRectF(6, 15, 20, 15));
    ink(p, QColor(220, 45, 35));
    p.drawPolygon(QPolygonF{{2, 16}, {16, 3}, {30, 16}});
    ink(p, QColor(150, 85, 35));
    p.drawRect(QRectF(9, 20, 6, 10));
    ink(p, QColor(150, 215, 255));
    p.drawRect(QRectF(18, 19, 5, 5));
}

void umbrella(QPainter& p) {
    stroke(p, QColor(70, 45, 35), 2);
    // The handle starts at y = 16, inside the canopy, which is painted over that end.
    QPainterPath handle(QPointF(16, 16));
    handle.lineTo(16, 27);
    handle.quadTo(16, 30, 13, 30);
    handle.quadTo(10, 30, 10, 27);
    p.drawPath(handle);
    // Ribs run from the tip to the scalloped rim; each panel between two ribs has its colour.
    const std::array<qreal, 5> rim{2, 9, 16, 23, 30};
    const std::array<QColor, 4> panels{QColor(235, 30, 40), QColor(255, 210, 0),
                                       QColor(40, 180, 70), QColor(30, 120, 230)};
    const QPointF tip(16, 3);
    // The control point of a rib, near the height of the tip and 95% of the way out: x = 2 gives
    // (2.7, 4). The rib thus leaves the tip almost sideways and then drops to the rim.
    auto rib = [&](qreal x) { return QPointF(16 + (x - 16) * 0.95, 4); };
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Goes down one rib, along the rim and back up the next. The first panel runs from (2, 17)
        // to (9, 17), its edge pulled up by a control point at y = 13.5. Neighbours use the same
        // control point for their common rib, so no gap opens between them.
        QPainterPath panel(tip);
        panel.quadTo(rib(rim[i]), QPointF(rim[i], 17));
        panel.quadTo((rim[i] + rim[i + 1]) / 2, 13.5, rim[i + 1], 17);
        panel.quadTo(rib(rim[i + 1]), tip);
        ink(p, panels[i]);
        p.drawPath(panel);
    }
}

void kite(QPainter& p) {
    stroke(p, Outline, 1);
    QPainterPath tail(QPointF(16, 23));
    tail.cubicTo(12, 27, 22, 27, 21, 31);
    p.drawPath(tail);
    ink(p, QColor(235, 30, 40));
    // The corners are listed crosswise, so the outline crosses itself at the middle and makes two
    // triangles, the loops of a bow.
    for (QPointF bow : {QPointF(15.5, 26), QPointF(20.5, 29)})
        p.drawPolygon(QPolygonF{bow + QPointF(-3, -2), bow + QPointF(3, 2), bow + QPointF(3, -2),
                                bow + QPointF(-3, 2)});
    const std::array<QPointF, 4> corners{QPointF(16, 1), QPointF(28, 11), QPointF(16, 23),
                                         QPointF(4, 11)};
    const std::array<QColor, 4> panes{QColor(235, 30, 40), QColor(255, 210, 0),
                                      QColor(30, 120, 230), QColor(40, 180, 70)};
    // The point where the four panes meet, level with the side corners; it is 10 below the top and
    // 12 above the bottom, which makes the lower panes longer.
    const QPointF middle(16, 11);
    for (std::size_t i = 0; i < panes.size(); ++i) {
        ink(p, panes[i]);
        // The remainder closes the ring: the last pane joins corner 3 to corner 0.
        p.drawPolygon(QPolygonF{middle, corners[i], corners[(i + 1) % corners.size()]});
    }
}

void bell(QPainter& p) {
    stroke(p, Outline, 1.5);
    p.drawEllipse(QPointF(16, 3.5), 2, 2);
    ink(p, QColor(170, 100, 20));
    // The clapper spans y = 24 to 30 and is drawn before the body, whose lower edge at 25 hides
    // its top.
    p.drawEllipse(QPointF(16, 27), 3, 3);
    QPainterPath body(QPointF(16, 5));
    // The two sides mirror each other about x = 16, so a change to one curve needs the same change
    // in the other.
    body.cubicTo(8, 5, 9, 13, 7, 20);
    body.lineTo(3, 25);
    body.lineTo(29, 25);
    body.lineTo(25, 20);
    body.cubicTo(23, 13, 24, 5, 16, 5);
    ink(p, QColor(250, 190, 20));
    p.drawPath(body);
    gleam(p, QRectF(10, 9, 3, 9));
}

} // namespace pictures
