// Draws the game's pictures and writes them in the formats the game stores:
//   icons/1.ico .. icons/30.ico  question pictures: 32x32, 64x64 and 128x128 images with alpha,
//                                the 32x32 one first
//   assets/window.ico            window icon, 32x32 and 16x16 in 16 colours
//   assets/placeholder.ico       placeholder of the picture row, same format
//   assets/placeholder@2x.png    the placeholder at 64x64, for screens of 2 device pixels a pixel
//   assets/mypabu-16.png .. -256.png the window icon for the desktop's icon theme, six sizes
//   assets/banner.gif            decorative title strip
//   assets/banner@2x.png         the title strip at twice its size
// Everything is drawn from code (no fonts), so every run writes the same bytes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Drawing. Every picture is drawn on a 32x32 canvas and gets the same dark outline, so that it
// stands out on the light lavender frame it is shown on.

const QColor Outline(30, 20, 45);

// Sets the outline and fill that the next shapes are drawn with. Both stay on the painter until
// changed, so a picture calls this again after stroke() or gleam(). The pen width is in canvas
// units and grows with the scale render() sets: 1.5 is 6 pixels wide at 128 x 128.
void ink(QPainter& p, const QColor& fill) {
    p.setPen(QPen(Outline, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

// For open lines. The brush has to be cleared, since drawPath() would otherwise fill the area
// between an open curve and the line joining its ends.
void stroke(QPainter& p, const QColor& colour, qreal width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// A soft white gleam, which makes round things read as round.
void gleam(QPainter& p, const QRectF& where) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(where);
}

// Gives the disc as a path rather than drawing it, so that pictures can join or subtract discs
// before the outline is drawn.
QPainterPath circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Ten corners, 36 degrees apart, take the outer and the inner radius in turn. The first angle is
// -90 degrees, which points up because y grows downwards: for centre (16, 17), outer 15 and inner
// 6.5 the first corner is (16, 2) and the second about (19.8, 11.7).
QPolygonF starShape(QPointF centre, qreal outer, qreal inner) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const qreal radius = i % 2 ? inner : outer;
        star << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    return star;
}

// Draws from back to front: string, knot, body, gleam. The string hangs from the bottom middle of
// the given body and ends 8 units below it, so the caller leaves that much room; the knot's tip
// reaches 1 unit up, where the body covers it. The gleam's place and size are fractions of the
// body's, so it fits the banner's balloons as well.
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
    body.closeSubpath();
    ink(p, QColor(255, 220, 30));
    p.drawPath(body);
    stroke(p, QColor(110, 70, 20), 3);
    p.drawPoint(QPointF(7, 4));
    p.drawPoint(QPointF(28, 21));
}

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
    // Drawn after the stems, so that the fruit covers their lower ends. ink() belongs in the loop
    // because gleam() takes the pen away.
    for (QPointF centre : {QPointF(9.5, 23.5), QPointF(22.5, 24.5)}) {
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
    // Centres in a row are 8 apart and a grape is 9 wide without its outline, so a later grape
    // overlaps the one before it; the order of the list decides which lies on top.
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

void star(QPainter& p) {
    ink(p, QColor(255, 210, 0));
    // The centre lies one unit below the middle of the canvas because the star reaches its full 15
    // up but only about 12.1 down, so it spans from 2 to about 29.1.
    p.drawPolygon(starShape(QPointF(16, 17), 15, 6.5));
}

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
        const qreal angle = i * std::numbers::pi / 4;
        const QPointF along(std::cos(angle), std::sin(angle));
        const QPointF across(-along.y(), along.x());
        const QPointF centre(16, 16);
        // Each ray is a triangle with its base 10 units from the centre, 3 to either side, and its
        // tip at 15.5. For i = 0 that is (26, 19), (31.5, 16), (26, 13). The disc drawn afterwards
        // reaches 10.25 with its outline and so joins on to the bases.
        p.drawPolygon(QPolygonF{centre + along * 10 + across * 3, centre + along * 15.5,
                                centre + along * 10 - across * 3});
    }
    ink(p, QColor(255, 220, 0));
    p.drawEllipse(QPointF(16, 16), 9.5, 9.5);
}

void moon(QPainter& p) {
    ink(p, QColor(255, 235, 100));
    // Subtracting before drawing puts the outline along the inner curve as well and leaves the
    // rest of the canvas transparent, which a second disc painted over the first would not.
    p.drawPath(circle(QPointF(15, 16), 13.5).subtracted(circle(QPointF(22, 11), 11)));
}

void cloud(QPainter& p) {
    QPainterPath body;
    body.addRoundedRect(QRectF(3, 17, 26, 10), 5, 5);
    // The four shapes are united first, so that the outline runs round the whole cloud and not
    // through its middle where they overlap.
    ink(p, Qt::white);
    p.drawPath(body.united(circle(QPointF(10, 18), 6))
                   .united(circle(QPointF(17.5, 13), 8))
                   .united(circle(QPointF(24, 18), 5.5)));
}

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
        const qreal angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        ink(p, QColor(255, 100, 170));
        p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * 6.5, 5, 5);
    }
    ink(p, QColor(255, 215, 0));
    p.drawEllipse(centre, 4, 4);
}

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
    p.drawLine(QPointF(4, 28), QPointF(24, 8));
    // The veins fork at (10, 22) and (16, 16), which lie on the midrib because x + y is 32 all
    // along it; from each fork one runs straight up and one straight right.
    for (QLineF vein : {QLineF(10, 22, 10, 15), QLineF(10, 22, 17, 22), QLineF(16, 16, 16, 9),
                        QLineF(16, 16, 23, 16)})
        p.drawLine(vein);
}

void ball(QPainter& p) {
    const QRectF body(3, 3, 26, 26);
    const std::array<QColor, 6> stripes{QColor(235, 30, 40), Qt::white,
                                        QColor(255, 210, 0), QColor(30, 120, 230),
                                        QColor(40, 180, 70), Qt::white};
    for (int i = 0; i < 6; ++i) {
        ink(p, stripes[i]);
        // drawPie() counts in sixteenths of a degree, anticlockwise from three o'clock. The first
        // slice starts at 90 degrees, the top; the second starts at 150 x 16 = 2400 and spans 960.
        // Six slices of 60 degrees close the circle.
        p.drawPie(body, (90 + i * 60) * 16, 60 * 16);
    }
    ink(p, Qt::white);
    p.drawEllipse(QPointF(16, 16), 3, 3);
}

void balloon(QPainter& p) {
    balloonShape(p, QRectF(7, 2, 18, 21), QColor(235, 25, 50));
}

void car(QPainter& p) {
    ink(p, QColor(30, 110, 230));
    p.drawPolygon(QPolygonF{{8, 14}, {11, 7}, {21, 7}, {25, 14}});
    p.drawRoundedRect(QRectF(2, 14, 28, 9), 3, 3);
    ink(p, QColor(190, 235, 255));
    p.drawPolygon(QPolygonF{{10, 14}, {12, 9}, {15.5, 9}, {15.5, 14}});
    p.drawPolygon(QPolygonF{{17.5, 14}, {17.5, 9}, {20, 9}, {23, 14}});
    for (qreal x : {9.0, 23.0}) {
        ink(p, QColor(40, 40, 40));
        p.drawEllipse(QPointF(x, 24), 4, 4);
        ink(p, QColor(200, 200, 200));
        p.drawEllipse(QPointF(x, 24), 1.5, 1.5);
    }
}

void boat(QPainter& p) {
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
    // The chimney goes behind the roof: its foot at y 12 is hidden, as the roof's slope passes x
    // 21 at about y 7.6 and x 25 at about 11.4.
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
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    p.drawEllipse(QPointF(7, 14), 1.5, 1.5);
}

void catFace(QPainter& p) {
    const QColor fur(250, 160, 50);
    for (const QPolygonF& ear :
         {QPolygonF{{4, 15}, {5, 2}, {15, 8}}, QPolygonF{{17, 8}, {27, 2}, {28, 15}}}) {
        ink(p, fur);
        p.drawPolygon(ear);
    }
    ink(p, fur);
    p.drawEllipse(QPointF(16, 18), 12.5, 11);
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
    // Both halves come from the same numbers with the sign turned: the upper wings are centred at
    // 16 - 7.5 = 8.5 and 16 + 7.5 = 23.5. The body drawn afterwards hides their inner edges.
    for (int side : {-1, 1}) {
        ink(p, wings);
        p.drawEllipse(QPointF(16 + side * 7.5, 10), 7, 7.5);
        p.drawEllipse(QPointF(16 + side * 6, 22), 5.5, 6);
        ink(p, QColor(255, 220, 0));
        p.drawEllipse(QPointF(16 + side * 8.5, 10), 2.5, 2.5);
        p.drawEllipse(QPointF(16 + side * 6.5, 22.5), 1.8, 1.8);
    }
    ink(p, QColor(70, 45, 35));
    p.drawEllipse(QRectF(14, 6, 4, 22));
    stroke(p, Outline, 1.2);
    QPainterPath antennae(QPointF(15, 7));
    antennae.quadTo(13, 3, 10, 2);
    antennae.moveTo(17, 7);
    antennae.quadTo(19, 3, 22, 2);
    p.drawPath(antennae);
}

void umbrella(QPainter& p) {
    stroke(p, QColor(70, 45, 35), 2);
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
    // Control point of a rib's curve: 95 per cent of the way out to the rim point and near the
    // top, at y 4. For x = 2 it is (2.7, 4). Neighbouring panels use the same point for the rib
    // they share, so no gap opens between them.
    auto rib = [&](qreal x) { return QPointF(16 + (x - 16) * 0.95, 4); };
    for (std::size_t i = 0; i < panels.size(); ++i) {
        QPainterPath panel(tip);
        panel.quadTo(rib(rim[i]), QPointF(rim[i], 17));
        panel.quadTo((rim[i] + rim[i + 1]) / 2, 13.5, rim[i + 1], 17);
        panel.quadTo(rib(rim[i + 1]), tip);
        ink(p, panels[i]);
        p.drawPath(panel);
    }
}

void cup(QPainter& p) {
    const QColor china(245, 90, 45);
    ink(p, china);
    p.drawEllipse(QRectF(19, 12, 11, 11));
    p.drawRoundedRect(QRectF(4, 7, 19, 22), 4, 4);
    ink(p, QColor(120, 70, 40));
    p.drawEllipse(QRectF(6, 7, 15, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 17, 17, 3));
}

void kite(QPainter& p) {
    stroke(p, Outline, 1);
    QPainterPath tail(QPointF(16, 23));
    tail.cubicTo(12, 27, 22, 27, 21, 31);
    p.drawPath(tail);
    ink(p, QColor(235, 30, 40));
    // The corners are listed crosswise, so that the outline crosses itself at the middle and the
    // polygon is a bow of two triangles.
    for (QPointF bow : {QPointF(15.5, 26), QPointF(20.5, 29)})
        p.drawPolygon(QPolygonF{bow + QPointF(-3, -2), bow + QPointF(3, 2), bow + QPointF(3, -2),
                                bow + QPointF(-3, 2)});
    const std::array<QPointF, 4> corners{QPointF(16, 1), QPointF(28, 11), QPointF(16, 23),
                                         QPointF(4, 11)};
    const std::array<QColor, 4> panes{QColor(235, 30, 40), QColor(255, 210, 0),
                                      QColor(30, 120, 230), QColor(40, 180, 70)};
    const QPointF middle(16, 11);
    for (std::size_t i = 0; i < panes.size(); ++i) {
        ink(p, panes[i]);
        // The remainder takes the last pane from (4, 11) back to the first corner at (16, 1). The
        // four panes meet at (16, 11), level with the side corners rather than halfway down.
        p.drawPolygon(QPolygonF{middle, corners[i], corners[(i + 1) % corners.size()]});
    }
}

void bell(QPainter& p) {
    stroke(p, Outline, 1.5);
    p.drawEllipse(QPointF(16, 3.5), 2, 2);
    ink(p, QColor(170, 100, 20));
    p.drawEllipse(QPointF(16, 27), 3, 3);
    QPainterPath body(QPointF(16, 5));
    body.cubicTo(8, 5, 9, 13, 7, 20);
    body.lineTo(3, 25);
    body.lineTo(29, 25);
    body.lineTo(25, 20);
    body.cubicTo(23, 13, 24, 5, 16, 5);
    ink(p, QColor(250, 190, 20));
    p.drawPath(body);
    gleam(p, QRectF(10, 9, 3, 9));
}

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
    scoop.quadTo(22, 15, 19, 18);
    scoop.quadTo(16, 15, 12, 18);
    scoop.quadTo(10, 15, 7, 17);
    ink(p, QColor(255, 140, 190));
    p.drawPath(scoop);
    ink(p, QColor(220, 0, 40));
    p.drawEllipse(QPointF(16, 4.5), 3, 3);
}

// A drawing function for the 32 x 32 canvas with a name. For the numbered question pictures the
// name is merely printed; for the two 16-colour icons main() makes the file name from it.
struct Picture {
    const char* name;
    void (*draw)(QPainter&);
};

// The question pictures, in the order of their file numbers.
constexpr Picture Pictures[] = {
    {"apple", apple},       {"banana", banana},
    {"cherries", cherries}, {"strawberry", strawberry},
    {"orange", orange},     {"grapes", grapes},
    {"carrot", carrot},     {"star", star},
    {"heart", heart},       {"sun", sun},
    {"moon", moon},         {"cloud", cloud},
    {"flower", flower},     {"tree", tree},
    {"leaf", leaf},         {"ball", ball},
    {"balloon", balloon},   {"car", car},
    {"boat", boat},         {"house", house},
    {"fish", fish},         {"cat face", catFace},
    {"duck", duck},         {"butterfly", butterfly},
    {"umbrella", umbrella}, {"cup", cup},
    {"kite", kite},         {"bell", bell},
    {"mushroom", mushroom}, {"ice cream", iceCream},
};
static_assert(std::size(Pictures) == 30, "the game asks for icons/1.ico to icons/30.ico");

// The 16-colour icons are drawn without outlines or antialiasing, on even coordinates, so that
// both sizes come out as clean VGA colours with no blended edges to round off.

void fill(QPainter& p, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
}

// The window icon: an abacus with one, two and three beads pushed to the left.
void abacus(QPainter& p) {
    fill(p, Qt::black);
    p.drawRoundedRect(QRectF(0, 0, 32, 32), 4, 4);
    fill(p, QColor(128, 0, 0));
    p.drawRect(QRectF(2, 2, 28, 28));
    fill(p, Qt::white);
    p.drawRect(QRectF(6, 6, 20, 20));
    const std::array<QColor, 3> beads{QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};
    for (std::size_t row = 0; row < beads.size(); ++row) {
        // The tops are 6, 12 and 18, with the rod on the middle third of a bead's height. The
        // inner loop runs up to and including row, which gives the first row one bead and the last
        // three, at x 6, 12 and 18.
        const qreal top = 6 + row * 6;
        fill(p, Qt::black);
        p.drawRect(QRectF(6, top + 2, 20, 2));
        fill(p, beads[row]);
        for (std::size_t bead = 0; bead <= row; ++bead)
            p.drawEllipse(QRectF(6 + bead * 6, top, 4, 6));
    }
}

// The placeholder: a plain grey tile with a dotted rim, standing in for a picture.
void greyTile(QPainter& p) {
    fill(p, QColor(192, 192, 192));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
    fill(p, QColor(128, 128, 128));
    for (int along = 6; along <= 24; along += 6)
        for (int side : {6, 24})
            for (QPointF dot : {QPointF(along, side), QPointF(side, along)})
                p.drawRect(QRectF(dot, QSizeF(2, 2)));
}

// Draws a picture, made for a 32x32 canvas, at `size` pixels square.
QImage render(void (*draw)(QPainter&), int size, bool antialiased) {
    // The format keeps alpha for the transparent surroundings. A new QImage holds undefined
    // pixels, so it has to be filled before drawing.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, antialiased);
    // The drawing functions keep to 32 units whatever the size: at 48 one unit is 1.5 pixels, at
    // 128 it is 4.
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return image;
}

// The title strip: a rainbow wash under a string of bunting, with balloons, stars and dots;
// drawn for 443x59, at `scale` times that size.
QImage drawBanner(int scale) {
    QImage image(443 * scale, 59 * scale, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QLinearGradient wash(0, 0, 443, 0);
    const std::array<QColor, 6> washColours{QColor(255, 175, 205), QColor(255, 215, 150),
                                            QColor(255, 245, 160), QColor(175, 240, 190),
                                            QColor(165, 215, 255), QColor(215, 185, 255)};
    for (std::size_t i = 0; i < washColours.size(); ++i)
        wash.setColorAt(qreal(i) / (washColours.size() - 1), washColours[i]);
    p.fillRect(QRect(0, 0, 443, 59), wash);

    const std::array<QColor, 6> bright{QColor(235, 30, 40),  QColor(255, 140, 0),
                                       QColor(255, 210, 0),  QColor(40, 180, 70),
                                       QColor(30, 120, 230), QColor(150, 60, 200)};
    stroke(p, Outline, 1);
    QPainterPath string(QPointF(0, 3));
    // One sag from pin to pin every 40 units; the last one begins at 440 and runs off the right
    // edge.
    for (int x = 0; x < 443; x += 40)
        string.quadTo(x + 20, 9, x + 40, 3);
    p.drawPath(string);
    // The flags hang a quarter and three quarters of the way between pins, where the string
    // has sagged to the same height.
    const qreal flagTop = 5.25;
    // A quarter of the way along, the curve lies at 0.5625 x 3 + 0.375 x 9 + 0.0625 x 3 = 5.25,
    // and at three quarters the same by symmetry. With pins every 40 units those places are x 10,
    // 30, 50 and on to 430.
    for (int i = 0; i * 20 + 10 < 443; ++i) {
        const qreal x = i * 20 + 10;
        ink(p, bright[i % bright.size()]);
        p.drawPolygon(QPolygonF{{x - 6, flagTop}, {x + 6, flagTop}, {x, flagTop + 11}});
    }

    // One decoration every 37 pixels, cycling through balloon, star and dot.
    for (int i = 0; i < 12; ++i) {
        // Steps of 5 through six colours give 2, 1, 0, 5, 4, 3 and then repeat, so neighbours
        // never share a colour.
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
    return image;
}

// ---------------------------------------------------------------------------------------------
// Colour reduction.

int channel(QRgb colour, int which) {
    return (colour >> (16 - 8 * which)) & 0xff;
}

// Squared distance in RGB, without alpha and without the root, as the results are merely compared.
// The largest, 3 x 255 x 255 = 195075, fits an int.
int distance(QRgb a, QRgb b) {
    int sum = 0;
    for (int c = 0; c < 3; ++c)
        sum += (channel(a, c) - channel(b, c)) * (channel(a, c) - channel(b, c));
    return sum;
}

// Returns the place in the palette, not the colour. Of equally near entries the first wins, so the
// result is the same on every run. The palette must have at least one entry, or the index returned
// names nothing.
int nearest(std::span<const QRgb> palette, QRgb colour) {
    const auto closest = std::min_element(palette.begin(), palette.end(), [&](QRgb a, QRgb b) {
        return distance(a, colour) < distance(b, colour);
    });
    return static_cast<int>(closest - palette.begin());
}

// The classic 16 VGA colours, the palette of the 4-bit icons.
constexpr std::array<QRgb, 16> Vga{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

// Median cut: splits a colour box at its median along its widest channel until there are `count`
// boxes; each box's mean colour is one palette entry. The box split next is the one whose spread
// times its pixel count is largest, so the wide wash gets fine steps and thin edges few colours.
std::vector<QRgb> medianCut(std::vector<QRgb> pixels, std::size_t count) {
    struct Spread {
        int range;
        int channel;
    };
    // Finds a box's widest channel. The starting range of -1 loses even to a first channel with
    // range 0, and on a tie the earlier channel stays. The box must not be empty, since the
    // results of minmax_element are dereferenced.
    auto spread = [](std::span<const QRgb> box) {
        Spread widest{-1, 0};
        for (int c = 0; c < 3; ++c) {
            const auto [low, high] =
                std::minmax_element(box.begin(), box.end(),
                                    [c](QRgb a, QRgb b) { return channel(a, c) < channel(b, c); });
            widest = std::max(widest, Spread{channel(*high, c) - channel(*low, c), c},
                              [](Spread a, Spread b) { return a.range < b.range; });
        }
        return widest;
    };
    // The boxes are spans over the function's own copy of the pixels. They divide it without gaps
    // or overlap, and sorting one box moves pixels within that box alone, so the caller's vector
    // and the other boxes are untouched.
    std::vector<std::span<QRgb>> boxes{pixels};
    while (boxes.size() < count) {
        const auto box = std::max_element(boxes.begin(), boxes.end(), [&](auto a, auto b) {
            return spread(a).range * a.size() < spread(b).range * b.size();
        });
        const Spread widest = spread(*box);
        // This box had the largest product of range and size, so a zero here means that no box has
        // two colours left to part. The palette then has fewer than count entries, which
        // bannerFile() evens out.
        if (widest.range == 0)
            break;
        const int c = widest.channel;
        // Sorting on the whole colour too keeps the split the same on every run.
        std::sort(box->begin(), box->end(), [c](QRgb a, QRgb b) {
            return std::pair(channel(a, c), a) < std::pair(channel(b, c), b);
        });
        // Cut where the channel changes, next to the median, so both halves keep their colours.
        const int median = channel((*box)[box->size() / 2], c);
        // Channel values 1, 1, 5, 5, 5 have the median 5 and are cut into 1, 1 and 5, 5, 5. With
        // 1, 1, 1, 5 the median is the smallest value and nothing lies below it, so the cut moves
        // behind it: 1, 1, 1 and 5. As the range is above 0, neither half can be empty, which the
        // next spread() and the mean need.
        auto cut = std::partition_point(box->begin(), box->end(),
                                        [&](QRgb a) { return channel(a, c) < median; });
        if (cut == box->begin())
            cut = std::partition_point(box->begin(), box->end(),
                                       [&](QRgb a) { return channel(a, c) <= median; });
        // Keeps the whole span, because the next assignment shrinks *box to its first half.
        // push_back() may then move the vector's storage, so box must not be used after it.
        const std::span<QRgb> whole = *box;
        const auto half = static_cast<std::size_t>(cut - whole.begin());
        *box = whole.first(half);
        boxes.push_back(whole.subspan(half));
    }
    std::vector<QRgb> palette;
    for (std::span<const QRgb> box : boxes) {
        std::array<long, 3> sum{};
        for (QRgb colour : box)
            for (int c = 0; c < 3; ++c)
                sum[c] += channel(colour, c);
        const auto mean = [&](int c) { return static_cast<int>(sum[c] / long(box.size())); };
        palette.push_back(qRgb(mean(0), mean(1), mean(2)));
    }
    return palette;
}

// ---------------------------------------------------------------------------------------------
// File formats. ICO, BMP and GIF all store numbers little-endian.

struct Bytes {
    QByteArray data;
    void u8(int value) { data.append(static_cast<char>(value & 0xff)); }
    // Lowest byte first, relying on u8() to cut off the higher bits: 443 is written as 0xbb, 0x01.
    void u16(int value) {
        u8(value);
        u8(value >> 8);
    }
    void u32(quint32 value) {
        u16(static_cast<int>(value & 0xffff));
        u16(static_cast<int>(value >> 16));
    }
    void text(const char* s) { data.append(s); }
};

// Icon pixels are either seen or not in the mask, so alpha is split at the half: 127 counts as
// transparent, 128 as solid. The mask and the 4-bit colours both ask here and so agree.
bool transparent(QRgb pixel) {
    return qAlpha(pixel) < 128;
}

// One ICO image: a BITMAPINFOHEADER whose height counts the colour bitmap and the AND mask
// together, the palette, the colour bitmap, then the 1-bit mask (set = transparent). Both
// bitmaps run bottom-up, rows padded to 4 bytes. The 4-bit form maps colours to the VGA palette.
QByteArray iconImage(const QImage& image, int bitCount) {
    const std::span<const QRgb> palette =
        bitCount == 4 ? std::span<const QRgb>(Vga) : std::span<const QRgb>();
    const int size = image.width();
    // Rows are rounded up to 32-bit words. A 4-bit row of 16 pixels takes 8 bytes; its mask row
    // needs 2 bytes and takes 4. The picture has to be square, as size serves for both directions.
    const int colourStride = (size * bitCount + 31) / 32 * 4;
    const int maskStride = (size + 31) / 32 * 4;
    Bytes out;
    out.u32(40);
    out.u32(size);
    out.u32(2 * size);
    out.u16(1);
    out.u16(bitCount);
    out.u32(0);
    out.u32((colourStride + maskStride) * size);
    out.u32(0);
    out.u32(0);
    out.u32(static_cast<quint32>(palette.size()));
    out.u32(0);
    for (QRgb colour : palette) {
        out.u8(qBlue(colour));
        out.u8(qGreen(colour));
        out.u8(qRed(colour));
        out.u8(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row;
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (bitCount == 32) {
                for (int value : {qBlue(pixel), qGreen(pixel), qRed(pixel), qAlpha(pixel)})
                    row.u8(value);
            } else {
                // A transparent pixel gets black, index 0, since the icon format combines the
                // colour with what lies behind it wherever the mask is set, and black leaves that
                // unchanged.
                const int index = transparent(pixel) ? 0 : nearest(palette, pixel);
                // Two pixels share a byte, the left one in the upper four bits. The even pixel
                // adds the byte, so the odd one can fill in the lower half.
                if (x % 2 == 0)
                    row.u8(index << 4);
                else
                    row.data.back() = static_cast<char>(row.data.back() | index);
            }
        }
        out.data.append(row.data.leftJustified(colourStride, '\0'));
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. The remaining bytes
        // of the row stay 0 as padding.
        for (int x = 0; x < size; ++x)
            if (transparent(image.pixel(x, y)))
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.data.append(row);
    }
    return out.data;
}

// Builds a 6-byte header, a 16-byte entry for each image and then the images in the same order.
// The bodies are made first because an entry holds its image's size and offset.
QByteArray iconFile(const std::vector<QImage>& images, int bitCount) {
    std::vector<QByteArray> bodies;
    for (const QImage& image : images)
        bodies.push_back(iconImage(image, bitCount));
    Bytes out;
    out.u16(0);
    out.u16(1);
    out.u16(static_cast<int>(images.size()));
    // For three images the first begins at 6 + 48 = 54. A 32-bit image of 32 x 32 takes 40 + (128
    // + 4) x 32 = 4264 bytes, so the second begins at 4318.
    auto offset = static_cast<quint32>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.u8(images[i].width());
        out.u8(images[i].height());
        out.u8(bitCount == 4 ? 16 : 0);
        out.u8(0);
        out.u16(1);
        out.u16(bitCount);
        out.u32(static_cast<quint32>(bodies[i].size()));
        out.u32(offset);
        offset += static_cast<quint32>(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out.data.append(body);
    return out.data;
}

// GIF's LZW: variable-width codes packed least significant bit first, a clear code at the start
// and whenever the 4096-entry table fills up.
QByteArray lzw(const std::vector<quint8>& indices, int minCodeSize) {
    // For a code size of 7 the indices are codes 0 to 127, clear is 128, end is 129 and new
    // strings start at 130, written 8 bits wide at first.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    Bytes out;
    quint32 pending = 0;
    int pendingBits = 0;
    int width = minCodeSize + 1;
    // Puts the code above the bits still waiting and hands out whole bytes from the bottom. Fewer
    // than 8 bits wait between calls and a code has at most 12, so 32 bits are ample.
    auto put = [&](int code) {
        pending |= static_cast<quint32>(code) << pendingBits;
        for (pendingBits += width; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
            out.u8(static_cast<int>(pending));
    };
    // A string is known by the code of its prefix and its last index.
    std::unordered_map<int, int> table;
    int nextCode = endCode + 1;
    put(clearCode);
    // Holds the code of the longest known string that ends at the current index. It starts with
    // the first index, so indices must not be empty.
    int prefix = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        // An index has 8 bits, so code and index never run into each other and the key is unique
        // for the pair.
        const int key = prefix << 8 | indices[i];
        // A known string is made longer and nothing is written yet; its code goes out once the
        // string cannot grow.
        if (const auto known = table.find(key); known != table.end()) {
            prefix = known->second;
            continue;
        }
        put(prefix);
        if (nextCode < 4096) {
            table[key] = nextCode++;
            // Code 256 is the first that needs 9 bits. Once it is given out, nextCode is 257 and
            // above 1 << 8, so the next code is written in 9 bits. A reader widens at the same
            // point, so moving this test by one step would garble the stream.
            if (nextCode > (1 << width) && width < 12)
                ++width;
        } else {
            // The clear code still goes out in the old width; width may go back to its start only
            // afterwards.
            put(clearCode);
            table.clear();
            nextCode = endCode + 1;
            width = minCodeSize + 1;
        }
        prefix = indices[i];
    }
    // The last string has not been written yet when the loop ends. The bits left after the end
    // code go out in a byte filled up with zeros.
    put(prefix);
    put(endCode);
    if (pendingBits > 0)
        out.u8(static_cast<int>(pending));
    return out.data;
}

// Splits data into pieces of at most 255 bytes, each behind its length byte, and closes with a 0.
// 600 bytes become pieces of 255, 255 and 90, in 604 bytes.
QByteArray subBlocks(const QByteArray& data) {
    Bytes out;
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.u8(static_cast<int>(block.size()));
        out.data.append(block);
    }
    out.u8(0);
    return out.data;
}

// A comment extension of exactly `size` bytes, filled with spaces. Sub-blocks are 2..256 bytes
// with their length byte, so the last two are balanced to avoid a 1-byte leftover.
QByteArray commentOfSize(qsizetype size) {
    // The two introducer bytes and the closing 0 make 3, the smallest comment. Size 4 would leave
    // a single byte, too little for a length byte with data behind it.
    if (size < 3 || size == 4)
        throw std::runtime_error("no comment extension has that size");
    Bytes out;
    out.u8(0x21);
    out.u8(0xfe);
    for (qsizetype left = size - 3; left > 0;) {
        qsizetype block = std::min<qsizetype>(left, 256);
        // With 257 bytes left, a full block of 256 would strand one byte, so 255 is taken and 2
        // remain.
        if (left - block == 1)
            --block;
        out.u8(static_cast<int>(block - 1));
        out.data.append(QByteArray(block - 1, ' '));
        left -= block;
    }
    out.u8(0);
    return out.data;
}

// The banner's file size is fixed; the comment before the image takes up what the image leaves.
constexpr qsizetype BannerBytes = 20057;
// Tied to two other numbers in bannerFile(): the table size in the flag byte 0xf6 and minCodeSize
// 7, both for 2^7 entries. Change them together.
constexpr int BannerColours = 128;

// One frame, not interlaced, with a 128-colour global table whose entry 0 is marked transparent
// and left unused, looping forever.
QByteArray bannerFile(const QImage& banner) {
    std::vector<QRgb> pixels;
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x)
            pixels.push_back(banner.pixel(x, y) & 0xffffff);
    // Entry 0 is the transparent one, so 127 colours are left for the picture. Where medianCut()
    // finds fewer, resize() fills up with 0, as the header promises 128 entries.
    std::vector<QRgb> palette{0};
    for (QRgb colour : medianCut(pixels, BannerColours - 1))
        palette.push_back(colour);
    palette.resize(BannerColours);
    // Remembers the entry found for a colour, so the palette is searched once for each distinct
    // colour and not for each of the 443 x 59 = 26137 pixels.
    std::unordered_map<QRgb, quint8> indexOf;
    std::vector<quint8> indices;
    for (QRgb pixel : pixels) {
        // The search leaves out entry 0, hence the 1 added to its result.
        if (!indexOf.contains(pixel))
            indexOf[pixel] = static_cast<quint8>(1 + nearest(std::span(palette).subspan(1), pixel));
        indices.push_back(indexOf[pixel]);
    }

    Bytes head;
    head.text("GIF89a");
    head.u16(banner.width());
    head.u16(banner.height());
    head.u8(0xf6); // global table, 8-bit colour resolution, 2^(6+1) entries
    head.u8(0);    // background colour
    head.u8(0);    // square pixels
    for (QRgb colour : palette)
        for (int c = 0; c < 3; ++c)
            head.u8(channel(colour, c));
    head.u8(0x21);
    head.u8(0xff);
    head.u8(11);
    head.text("NETSCAPE2.0");
    head.u8(3);
    head.u8(1);
    head.u16(0); // loop for ever
    head.u8(0);

    // Kept apart from head because the comment between the two is measured from the size of both.
    Bytes image;
    image.u8(0x21);
    image.u8(0xf9);
    image.u8(4);
    image.u8(0x01); // no disposal, transparent colour given
    image.u16(0);   // no delay
    image.u8(0);    // the transparent colour
    image.u8(0);
    image.u8(0x2c); // the image: the whole screen, no local table, not interlaced
    image.u16(0);
    image.u16(0);
    image.u16(banner.width());
    image.u16(banner.height());
    image.u8(0);
    const int minCodeSize = 7;
    image.u8(minCodeSize);
    image.data.append(subBlocks(lzw(indices, minCodeSize)));
    image.u8(0x3b);

    // The comment takes 20057 bytes less the other two parts. If they leave fewer than 3 bytes, or
    // exactly 4, commentOfSize() throws and the banner is not written.
    return head.data + commentOfSize(BannerBytes - head.data.size() - image.data.size()) +
           image.data;
}

// Opening with WriteOnly empties a file already there. A short write counts as a failure like a
// file that cannot be opened, and both reach main() as an exception.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

// Returns 2 for a wrong call, 1 when something fails and 0 when the whole set is written. The
// first failure ends the run, and files written before it stay.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <project root>\n", argv[0]);
        return 2;
    }
    try {
        const QDir root(QString::fromLocal8Bit(argv[1]));
        // mkpath() also succeeds for a folder that exists, so a second run writes over the first.
        for (const char* folder : {"icons", "assets"})
            if (!root.mkpath(folder))
                throw std::runtime_error(std::string("cannot make ") + folder);
        for (std::size_t i = 0; i < std::size(Pictures); ++i) {
            const QString path = QString("icons/%1.ico").arg(i + 1);
            write(root.filePath(path),
                  iconFile({render(Pictures[i].draw, 32, true), render(Pictures[i].draw, 64, true),
                            render(Pictures[i].draw, 128, true)},
                           32));
            std::printf("%s: %s\n", qPrintable(path), Pictures[i].name);
        }
        for (auto [name, draw] : {Picture{"window", abacus}, Picture{"placeholder", greyTile}}) {
            const QString path = QString("assets/%1.ico").arg(name);
            write(root.filePath(path),
                  iconFile({render(draw, 32, false), render(draw, 16, false)}, 4));
            std::printf("%s\n", qPrintable(path));
        }
        // 16 and 32 pixels are the window icon's own two images; the larger sizes, drawn
        // smooth, are for software centres and high-density screens.
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString path = QString("assets/mypabu-%1.png").arg(size);
            if (!render(abacus, size, size > 32).save(root.filePath(path), "PNG"))
                throw std::runtime_error("cannot write " + path.toStdString());
            std::printf("%s\n", qPrintable(path));
        }
        const std::pair<QString, QImage> doubled[] = {
            {"assets/placeholder@2x.png", render(greyTile, 64, false)},
            {"assets/banner@2x.png", drawBanner(2)},
        };
        for (const auto& [path, image] : doubled) {
            if (!image.save(root.filePath(path), "PNG"))
                throw std::runtime_error("cannot write " + path.toStdString());
            std::printf("%s\n", qPrintable(path));
        }
        write(root.filePath("assets/banner.gif"), bannerFile(drawBanner(1)));
        std::printf("assets/banner.gif\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
