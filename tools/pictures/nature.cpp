// The question pictures of the sky, plants and animals.

#include "question_pictures.h"

#include <cmath>
#include <numbers>

namespace pictures {

void star(QPainter& p) {
    ink(p, QColor(255, 210, 0));
    p.drawPolygon(starShape(QPointF(16, 17), 15, 6.5));
}

// The outline runs from the bottom point up the left side to the notch at (16, 9) and back down
// the right. The right half mirrors the left about x = 16, so a control point at x = 5 has its
// partner at 27; move both together.
void heart(QPainter& p) {
    QPainterPath body(QPointF(16, 29));
    body.cubicTo(5, 21, 1, 14, 4, 8);
    body.cubicTo(7, 2, 14, 3, 16, 9);
    body.cubicTo(18, 3, 25, 2, 28, 8);
    body.cubicTo(31, 14, 27, 21, 16, 29);
    ink(p, QColor(245, 50, 120));
    p.drawPath(body);
    gleam(p, QRectF(7, 8, 4, 4));
}

void sun(QPainter& p) {
    ink(p, QColor(255, 140, 0));
    for (int i = 0; i < 8; ++i) {
        // Eight rays stand 45 degrees apart. For i = 2 the direction is (0, 1), which is down as y
        // grows downwards: the base runs from (13, 26) to (19, 26) and the tip is at (16, 31.5).
        const qreal angle = i * std::numbers::pi / 4;
        const QPointF along(std::cos(angle), std::sin(angle));
        // The direction turned by a quarter, which gives each ray's base its width.
        const QPointF across(-along.y(), along.x());
        const QPointF centre(16, 16);
        p.drawPolygon(QPolygonF{centre + along * 10 + across * 3, centre + along * 15.5,
                                centre + along * 10 - across * 3});
    }
    ink(p, QColor(255, 220, 0));
    p.drawEllipse(QPointF(16, 16), 9.5, 9.5);
}

// The circle cut away lies up and to the right. It reaches about 19.6 from the moon's centre, past
// the radius of 13.5, so it opens the edge and leaves a crescent instead of a hole.
void moon(QPainter& p) {
    ink(p, QColor(255, 235, 100));
    p.drawPath(circle(QPointF(15, 16), 13.5).subtracted(circle(QPointF(22, 11), 11)));
}

// Uniting the shapes before drawing gives one outline without lines inside. The circles end above
// y = 27, so the rounded rectangle alone forms the flat base.
void cloud(QPainter& p) {
    QPainterPath body;
    body.addRoundedRect(QRectF(3, 17, 26, 10), 5, 5);
    ink(p, Qt::white);
    p.drawPath(body.united(circle(QPointF(10, 18), 6))
                   .united(circle(QPointF(17.5, 13), 8))
                   .united(circle(QPointF(24, 18), 5.5)));
}

// Painted from back to front: the stem starts at y = 16, where the two lower petals later cover
// its top.
void flower(QPainter& p) {
    stroke(p, QColor(40, 140, 40), 2.5);
    p.drawLine(QPointF(16, 16), QPointF(16, 31));
    QPainterPath leaf(QPointF(16, 27));
    leaf.quadTo(19, 20, 26, 21);
    leaf.quadTo(23, 27, 16, 27);
    ink(p, QColor(60, 190, 50));
    p.drawPath(leaf);
    const QPointF centre(16, 12);
    for (int i = 0; i < 5; ++i) {
        // Starts at -90 degrees so that the first petal points straight up, centred at (16, 5.5);
        // the others follow 72 degrees apart.
        const qreal angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        ink(p, QColor(255, 100, 170));
        p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * 6.5, 5, 5);
    }
    // Drawn last, since the petals stop 1.5 short of the centre and would leave a gap there.
    ink(p, QColor(255, 215, 0));
    p.drawEllipse(centre, 4, 4);
}

// The trunk comes first so that the crown, which reaches down to y = 24, hides its top at 19.
void tree(QPainter& p) {
    ink(p, QColor(140, 80, 30));
    p.drawRect(QRectF(13, 19, 6, 11));
    ink(p, QColor(40, 170, 60));
    p.drawPath(circle(QPointF(16, 10), 8.5)
                   .united(circle(QPointF(9, 16), 6.5))
                   .united(circle(QPointF(23, 16), 6.5))
                   .united(circle(QPointF(16, 18), 6)));
}

void leaf(QPainter& p) {
    QPainterPath blade(QPointF(4, 28));
    blade.cubicTo(3, 13, 13, 3, 29, 3);
    blade.cubicTo(29, 18, 20, 28, 4, 28);
    ink(p, QColor(130, 205, 40));
    p.drawPath(blade);
    stroke(p, QColor(60, 130, 20), 1.2);
    // The midrib follows x + y = 32 and stops short of the tip at (29, 3). The veins start on it
    // in pairs, at (10, 22) and (16, 16), one going up and one going right.
    p.drawLine(QPointF(4, 28), QPointF(24, 8));
    for (QLineF vein : {QLineF(10, 22, 10, 15), QLineF(10, 22, 17, 22), QLineF(16, 16, 16, 9),
                        QLineF(16, 16, 23, 16)})
        p.drawLine(vein);
}

// The tail and fin come before the body, whose ellipse then covers their inner ends.
void fish(QPainter& p) {
    ink(p, QColor(0, 185, 165));
    p.drawPolygon(QPolygonF{{20, 16}, {30, 8}, {28, 16}, {30, 24}});
    p.drawPolygon(QPolygonF{{10, 9}, {15, 4}, {18, 10}});
    p.drawEllipse(QRectF(2, 8, 21, 16));
    stroke(p, Outline, 1.2);
    QPainterPath gill(QPointF(12, 10));
    gill.quadTo(15, 16, 12, 22);
    p.drawPath(gill);
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(7.5, 14), 3, 3);
    // Without a pen the pupil keeps its radius of 1.5. It sits half a unit left of the eye's
    // centre, so the fish looks the way it swims.
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    p.drawEllipse(QPointF(7, 14), 1.5, 1.5);
}

void catFace(QPainter& p) {
    const QColor fur(250, 160, 50);
    // The ears go under the head, which hides their lower edges. The face is symmetric about x =
    // 16: the left ear's corner at x = 4 answers the right one's at 28.
    for (const QPolygonF& ear :
         {QPolygonF{{4, 15}, {5, 2}, {15, 8}}, QPolygonF{{17, 8}, {27, 2}, {28, 15}}}) {
        ink(p, fur);
        p.drawPolygon(ear);
    }
    ink(p, fur);
    p.drawEllipse(QPointF(16, 18), 12.5, 11);
    // The inner ears and the eyes are plain fills, painted after the head so that it does not
    // cover them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 150, 170));
    p.drawPolygon(QPolygonF{{7, 9}, {7.5, 5}, {11, 7.5}});
    p.drawPolygon(QPolygonF{{21, 7.5}, {24.5, 5}, {25, 9}});
    p.setBrush(Outline);
    p.drawEllipse(QPointF(11, 16), 2, 2.6);
    p.drawEllipse(QPointF(21, 16), 2, 2.6);
    ink(p, QColor(255, 120, 150));
    p.drawPolygon(QPolygonF{{14.5, 20}, {17.5, 20}, {16, 22}});
    stroke(p, Outline, 1);
    // Both halves of the mouth meet at (16, 22), the lowest point of the nose, and share a control
    // point below it that makes them sag.
    QPainterPath mouth(QPointF(13, 24));
    mouth.quadTo(16, 26, 16, 22);
    mouth.quadTo(16, 26, 19, 24);
    p.drawPath(mouth);
    for (QLineF whisker : {QLineF(1, 19, 9, 20), QLineF(1, 23, 9, 22), QLineF(23, 20, 31, 19),
                           QLineF(23, 22, 31, 23)})
        p.drawLine(whisker);
}

void duck(QPainter& p) {
    const QColor feathers(255, 220, 0);
    ink(p, feathers);
    QPainterPath body(QPointF(3, 14));
    body.quadTo(8, 17, 14, 17);
    body.lineTo(24, 17);
    body.cubicTo(30, 18, 28, 29, 18, 29);
    body.lineTo(11, 29);
    body.cubicTo(4, 29, 2, 22, 3, 14);
    p.drawPath(body);
    // The beak is drawn before the head, which reaches x = 26.5 and so covers the beak's base at
    // 24.
    ink(p, QColor(255, 130, 0));
    p.drawPolygon(QPolygonF{{24, 9}, {31, 11}, {24, 13.5}});
    ink(p, feathers);
    p.drawEllipse(QPointF(20, 10), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    p.drawEllipse(QPointF(21.5, 8.5), 1.3, 1.3);
    stroke(p, QColor(210, 150, 0), 1.5);
    QPainterPath wing(QPointF(9, 21));
    wing.quadTo(15, 27, 21, 21);
    p.drawPath(wing);
}

void butterfly(QPainter& p) {
    const QColor wings(235, 60, 190);
    // The side's sign mirrors the wings about x = 16: an offset of 7.5 puts the upper ones at 8.5
    // and 23.5. The ink is set anew on each pass because the spots change it.
    for (int side : {-1, 1}) {
        ink(p, wings);
        p.drawEllipse(QPointF(16 + side * 7.5, 10), 7, 7.5);
        p.drawEllipse(QPointF(16 + side * 6, 22), 5.5, 6);
        ink(p, QColor(255, 220, 0));
        p.drawEllipse(QPointF(16 + side * 8.5, 10), 2.5, 2.5);
        p.drawEllipse(QPointF(16 + side * 6.5, 22.5), 1.8, 1.8);
    }
    // The body comes after both pairs of wings to cover the seam between them.
    ink(p, QColor(70, 45, 35));
    p.drawEllipse(QRectF(14, 6, 4, 22));
    stroke(p, Outline, 1.2);
    QPainterPath antennae(QPointF(15, 7));
    antennae.quadTo(13, 3, 10, 2);
    // moveTo starts a second curve, so one path holds both antennae with no line joining them.
    antennae.moveTo(17, 7);
    antennae.quadTo(19, 3, 22, 2);
    p.drawPath(antennae);
}

} // namespace pictures
