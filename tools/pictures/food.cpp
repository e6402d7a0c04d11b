// The question pictures of things to eat and drink.

#include "question_pictures.h"

namespace pictures {

// The four body curves start and end at the dip (16, 9), so the outline meets itself without
// closeSubpath. The body is painted after the stem and overlaps its foot, and the leaf goes on top
// of both.
void apple(QPainter& p) {
    stroke(p, QColor(110, 60, 20), 2);
    p.drawLine(QPointF(16, 9), QPointF(17, 3));
    QPainterPath body(QPointF(16, 9));
    body.cubicTo(22, 5, 30, 9, 29, 18);
    body.cubicTo(28, 26, 22, 31, 16, 29);
    body.cubicTo(10, 31, 4, 26, 3, 18);
    body.cubicTo(2, 9, 10, 5, 16, 9);
    ink(p, QColor(230, 30, 35));
    p.drawPath(body);
    QPainterPath leaf(QPointF(17, 6));
    leaf.quadTo(21, 0, 27, 3);
    leaf.quadTo(23, 8, 17, 6);
    ink(p, QColor(60, 190, 50));
    p.drawPath(leaf);
    gleam(p, QRectF(7, 12, 4, 7));
}

void banana(QPainter& p) {
    QPainterPath body(QPointF(4, 5));
    body.cubicTo(2, 24, 17, 32, 30, 21);
    body.cubicTo(28, 17, 25, 17, 23, 18);
    body.cubicTo(14, 20, 10, 14, 10, 4);
    // Draws the straight edge from (10, 4) back to (4, 5). The fill would close by itself, but the
    // outline would have a gap there.
    body.closeSubpath();
    ink(p, QColor(255, 220, 30));
    p.drawPath(body);
    stroke(p, QColor(110, 70, 20), 3);
    // A point drawn with a round pen 3 wide becomes a dot of that width, which makes the dark tips
    // at both ends.
    p.drawPoint(QPointF(7, 4));
    p.drawPoint(QPointF(28, 21));
}

// Both stems and the leaf meet at (19, 4). The fruits come last so that they cover the lower ends
// of the stems.
void cherries(QPainter& p) {
    stroke(p, QColor(40, 130, 30), 2);
    QPainterPath stems(QPointF(10, 21));
    stems.quadTo(12, 10, 19, 4);
    stems.moveTo(22, 22);
    stems.quadTo(21, 12, 19, 4);
    p.drawPath(stems);
    QPainterPath leaf(QPointF(19, 4));
    leaf.quadTo(25, 0, 29, 5);
    leaf.quadTo(24, 8, 19, 4);
    ink(p, QColor(60, 190, 50));
    p.drawPath(leaf);
    for (QPointF centre : {QPointF(9.5, 23.5), QPointF(22.5, 24.5)}) {
        // Set again for each cherry, because gleam leaves no pen and a translucent white brush
        // behind.
        ink(p, QColor(205, 0, 45));
        p.drawEllipse(centre, 6, 6);
        gleam(p, QRectF(centre.x() - 4, centre.y() - 4, 3, 3));
    }
}

void strawberry(QPainter& p) {
    QPainterPath body(QPointF(16, 30));
    body.cubicTo(7, 25, 2, 15, 5, 10);
    body.cubicTo(9, 6, 23, 6, 27, 10);
    body.cubicTo(30, 15, 25, 25, 16, 30);
    ink(p, QColor(240, 40, 55));
    p.drawPath(body);
    // The seeds are only about 2 units across, so the 1.5 wide outline would swamp them. ink has
    // to bring the pen back for the leafy crown, which is drawn over the top of the body.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 235, 90));
    for (QPointF seed : {QPointF(10, 13), QPointF(16, 12), QPointF(22, 13), QPointF(13, 18),
                         QPointF(19, 18), QPointF(16, 24), QPointF(9, 18), QPointF(23, 18)})
        p.drawEllipse(seed, 1, 1.3);
    ink(p, QColor(50, 170, 50));
    p.drawPolygon(QPolygonF{{7, 8},
                            {12, 7},
                            {13, 3},
                            {16, 6},
                            {19, 3},
                            {20, 7},
                            {25, 8},
                            {20, 11},
                            {16, 10},
                            {12, 11}});
}

void orange(QPainter& p) {
    ink(p, QColor(255, 145, 0));
    p.drawEllipse(QPointF(16, 18), 12.5, 12);
    // The leaf is rooted at the top of the fruit: centre 18 less radius 12 gives y = 6.
    QPainterPath leaf(QPointF(16, 6));
    leaf.quadTo(20, 1, 26, 3);
    leaf.quadTo(22, 8, 16, 6);
    ink(p, QColor(60, 170, 50));
    p.drawPath(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 100, 0));
    for (QPointF dimple : {QPointF(20, 22), QPointF(23, 17), QPointF(17, 25), QPointF(12, 22)})
        p.drawEllipse(dimple, 0.8, 0.8);
    gleam(p, QRectF(8, 11, 5, 6));
}

void grapes(QPainter& p) {
    stroke(p, QColor(110, 60, 20), 2);
    p.drawLine(QPointF(16, 8), QPointF(17, 2));
    QPainterPath leaf(QPointF(17, 4));
    leaf.quadTo(23, 0, 28, 4);
    leaf.quadTo(22, 8, 17, 4);
    ink(p, QColor(60, 180, 50));
    p.drawPath(leaf);
    // Rows of three, two and one, 7 apart, each shifted by half the spacing of 8. With a radius of
    // 4.5 neighbours overlap by about 1, and later grapes cover the edges of earlier ones.
    for (QPointF grape : {QPointF(8, 11), QPointF(16, 11), QPointF(24, 11), QPointF(12, 18),
                          QPointF(20, 18), QPointF(16, 25)}) {
        ink(p, QColor(140, 50, 190));
        p.drawEllipse(grape, 4.5, 4.5);
        gleam(p, QRectF(grape.x() - 2.5, grape.y() - 2.5, 2, 2));
    }
}

void carrot(QPainter& p) {
    ink(p, QColor(60, 180, 50));
    for (const QPolygonF& top :
         {QPolygonF{{14, 10}, {8, 2}, {16, 8}}, QPolygonF{{14, 10}, {16, 1}, {18, 10}},
          QPolygonF{{16, 8}, {24, 2}, {18, 10}}})
        p.drawPolygon(top);
    // The top edge arches up to y = 8.5 in the middle, so the body, drawn after the leaves, hides
    // their corners at y = 10. The short curve through (16, 31) blunts the tip.
    QPainterPath body(QPointF(8, 11));
    body.quadTo(16, 6, 24, 11);
    body.lineTo(17, 30);
    body.quadTo(16, 31, 15, 30);
    body.closeSubpath();
    ink(p, QColor(255, 130, 20));
    p.drawPath(body);
    stroke(p, QColor(200, 80, 0), 1.2);
    for (QLineF ridge : {QLineF(11, 15, 15, 15), QLineF(17, 19, 21, 19), QLineF(13, 23, 16, 23)})
        p.drawLine(ridge);
}

void cup(QPainter& p) {
    const QColor china(245, 90, 45);
    ink(p, china);
    // The handle is a full disc in the cup's colour; the body, drawn next, reaches x = 23 and
    // hides its left part.
    p.drawEllipse(QRectF(19, 12, 11, 11));
    p.drawRoundedRect(QRectF(4, 7, 19, 22), 4, 4);
    ink(p, QColor(120, 70, 40));
    p.drawEllipse(QRectF(6, 7, 15, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The band runs from x = 5 to 22, one unit inside the body's sides at 4 and 23, which keeps
    // the dark outline visible.
    p.drawRect(QRectF(5, 17, 17, 3));
}

// The stalk starts at y = 14, but the cap is painted over it down to y = 18, so no gap shows
// between them. closeSubpath gives the cap its flat, outlined underside.
void mushroom(QPainter& p) {
    ink(p, QColor(250, 235, 200));
    p.drawRoundedRect(QRectF(11, 14, 10, 16), 3, 3);
    QPainterPath cap(QPointF(2, 18));
    cap.cubicTo(1, 3, 31, 3, 30, 18);
    cap.closeSubpath();
    ink(p, QColor(230, 35, 35));
    p.drawPath(cap);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (QPointF spot : {QPointF(9, 12), QPointF(16, 8), QPointF(23, 12), QPointF(16, 15)})
        p.drawEllipse(spot, 2.3, 2);
}

void iceCream(QPainter& p) {
    ink(p, QColor(225, 165, 80));
    p.drawPolygon(QPolygonF{{8, 16}, {24, 16}, {16, 31}});
    stroke(p, QColor(170, 110, 40), 1);
    for (QLineF waffle : {QLineF(11, 17, 18, 27), QLineF(16, 17, 20, 23), QLineF(21, 17, 14, 27),
                          QLineF(16, 17, 12, 23)})
        p.drawLine(waffle);
    QPainterPath scoop(QPointF(7, 17));
    scoop.cubicTo(4, 3, 28, 3, 25, 17);
    // These three curves form the wavy lower edge: control points at y = 15 pull it up between the
    // ends, leaving drips at (19, 18) and (12, 18). It stays below y = 16, so the scoop hides the
    // cone's top edge.
    scoop.quadTo(22, 15, 19, 18);
    scoop.quadTo(16, 15, 12, 18);
    scoop.quadTo(10, 15, 7, 17);
    ink(p, QColor(255, 140, 190));
    p.drawPath(scoop);
    ink(p, QColor(220, 0, 40));
    // The scoop peaks at y = 6.5 and this cherry reaches down to 7.5, so it sits slightly sunk
    // into it.
    p.drawEllipse(QPointF(16, 4.5), 3, 3);
}

} // namespace pictures
