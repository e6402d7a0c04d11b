#include "form_test.h"

#include "form/placement.h"

#include <QTest>

using form::Rect;

Q_DECLARE_METATYPE(form::Rect)

namespace {

// A box of 300 x 120 pixels at any width of 200 or more, taller when narrower.
form::BoxSize box(int width = 300, int minimumWidth = 200) {
    return {width, minimumWidth, [](int w) { return 120 * 300 / w; }};
}

} // namespace

void RuntimeTest::problemBoxGoesWhereThereIsRoom_data() {
    QTest::addColumn<Rect>("screen");
    QTest::addColumn<Rect>("controls");
    QTest::addColumn<Rect>("coverable");
    QTest::addColumn<int>("width"); // the box's own width
    QTest::addColumn<Rect>("place");
    const Rect screen{0, 0, 1000, 700};
    QTest::newRow("right of the controls")
        << screen << Rect{0, 0, 600, 500} << Rect{400, 50, 150, 400} << 300
        << Rect{608, 8, 300, 120};
    QTest::newRow("narrowed to the room on the right")
        << screen << Rect{0, 0, 760, 500} << Rect{400, 50, 150, 400} << 300
        << Rect{768, 8, 224, 160};
    QTest::newRow("below the controls") << screen << Rect{0, 0, 900, 500} << Rect{400, 50, 150, 400}
                                        << 300 << Rect{8, 508, 300, 120};
    QTest::newRow("over the coverable control")
        << screen << Rect{0, 0, 1000, 650} << Rect{400, 50, 250, 400} << 300
        << Rect{400, 50, 250, 144};
    // The coverable control near the screen's right edge: the box, at its narrowest still
    // wider than the room from the control to the edge, is moved back onto the screen.
    QTest::newRow("moved back from the right edge")
        << screen << Rect{0, 0, 1000, 650} << Rect{900, 50, 90, 400} << 300
        << Rect{800, 50, 200, 180};
    QTest::newRow("moved back from the bottom edge")
        << screen << Rect{0, 0, 1000, 650} << Rect{400, 600, 250, 90} << 300
        << Rect{400, 556, 250, 144};
    QTest::newRow("moved back from both edges of a screen not at the origin")
        << Rect{100, 50, 1000, 700} << Rect{100, 50, 1000, 650} << Rect{1050, 700, 40, 40} << 300
        << Rect{900, 570, 200, 180};
}

// Guards against a box laid over the controls while there is room beside them, and a box too
// wide for the room beside the coverable control left partly off the screen.
void RuntimeTest::problemBoxGoesWhereThereIsRoom() {
    QFETCH(Rect, screen);
    QFETCH(Rect, controls);
    QFETCH(Rect, coverable);
    QFETCH(int, width);
    QFETCH(Rect, place);
    const Rect placed = form::placeBox(screen, controls, coverable, box(width));
    QCOMPARE(placed, place);
    QVERIFY(screen.contains(placed));
}

void RuntimeTest::problemBoxOnASmallScreenCoversNoControl_data() {
    QTest::addColumn<Rect>("controls");
    QTest::addColumn<Rect>("free"); // the message panel's empty part
    QTest::addColumn<Rect>("place");
    const Rect freePart{10, 400, 280, 90};
    QTest::newRow("below the controls, whole")
        << Rect{0, 0, 390, 500} << freePart << Rect{8, 508, 300, 120};
    QTest::newRow("in the message panel's empty part, cut down")
        << Rect{0, 0, 395, 690} << freePart << Rect{10, 400, 280, 90};
    QTest::newRow("right of the controls, cut down to the larger room")
        << Rect{0, 0, 200, 700} << Rect{10, 400, 100, 40} << Rect{208, 8, 184, 195};
    // Better over a control than nowhere to be seen.
    QTest::newRow("no room at all, over the panel")
        << Rect{0, 0, 400, 700} << Rect{10, 400, 280, 0} << Rect{10, 400, 280, 128};
}

// Guards against a box that, with no room for it whole, lies over "Start", a tile or the
// answer box on a phone: it takes the largest free room instead, cut down to it.
void RuntimeTest::problemBoxOnASmallScreenCoversNoControl() {
    QFETCH(Rect, controls);
    QFETCH(Rect, free);
    QFETCH(Rect, place);
    const Rect screen{0, 0, 400, 700};
    const Rect placed = form::placeBoxInFreeRoom(screen, controls, free, box());
    QCOMPARE(placed, place);
    QVERIFY(screen.contains(placed));
}
