#include "form_test.h"

#include "form/geometry/placement.h"

#include <QTest>

#include <algorithm>
#include <vector>

using form::Rect;

Q_DECLARE_METATYPE(form::Rect)
Q_DECLARE_METATYPE(form::DrawnText)

namespace {

// A box of 300 x 120 pixels at any width of 200 or more, taller when narrower; its text drawn
// smaller takes less room both ways, and lets the box be narrower.
form::BoxSize box(int width = 300, int minimumWidth = 200) {
    return {width, [minimumWidth](double scale) { return int(minimumWidth * scale); },
            [](int w, double scale) { return int(120 * 300 * scale * scale / w); }};
}

} // namespace

void SharedBehaviourTest::problemBoxGoesWhereThereIsRoom_data() {
    QTest::addColumn<Rect>("screen");
    QTest::addColumn<Rect>("controls");
    QTest::addColumn<Rect>("coverable");
    QTest::addColumn<int>("width"); // the box's own width
    QTest::addColumn<Rect>("place");
    QTest::addColumn<double>("scale"); // its text's
    const Rect screen{0, 0, 1000, 700};
    QTest::newRow("right of the controls")
        << screen << Rect{0, 0, 600, 500} << Rect{400, 50, 150, 400} << 300
        << Rect{608, 8, 300, 120} << 1.0;
    QTest::newRow("narrowed to the room on the right")
        << screen << Rect{0, 0, 760, 500} << Rect{400, 50, 150, 400} << 300
        << Rect{768, 8, 224, 160} << 1.0;
    QTest::newRow("below the controls") << screen << Rect{0, 0, 900, 500} << Rect{400, 50, 150, 400}
                                        << 300 << Rect{8, 508, 300, 120} << 1.0;
    QTest::newRow("over the coverable control")
        << screen << Rect{0, 0, 1000, 650} << Rect{400, 50, 250, 400} << 300
        << Rect{400, 50, 250, 144} << 1.0;
    // Narrower than the box's longest word, the coverable control still holds it drawn
    // smaller: at its own size it would lie over the controls beside.
    QTest::newRow("inside the coverable control, its text smaller")
        << screen << Rect{0, 0, 1000, 650} << Rect{400, 50, 180, 400} << 300
        << Rect{400, 50, 180, 162} << 0.9;
    // The coverable control near the screen's right edge: the box, at its narrowest still
    // wider than the room from the control to the edge, is moved back onto the screen.
    QTest::newRow("moved back from the right edge")
        << screen << Rect{0, 0, 1000, 650} << Rect{900, 50, 90, 400} << 300
        << Rect{800, 50, 200, 180} << 1.0;
    QTest::newRow("moved back from the bottom edge")
        << screen << Rect{0, 0, 1000, 650} << Rect{400, 600, 250, 40} << 300
        << Rect{400, 556, 250, 144} << 1.0;
    QTest::newRow("moved back from both edges of a screen not at the origin")
        << Rect{100, 50, 1000, 700} << Rect{100, 50, 1000, 650} << Rect{1050, 700, 40, 40} << 300
        << Rect{900, 570, 200, 180} << 1.0;
}

// Guards against a box laid over the controls while there is room beside them, a box over the
// controls beside the coverable one where that one holds it drawn smaller, and a box too
// wide for the room beside the coverable control left partly off the screen.
void SharedBehaviourTest::problemBoxGoesWhereThereIsRoom() {
    QFETCH(Rect, screen);
    QFETCH(Rect, controls);
    QFETCH(Rect, coverable);
    QFETCH(int, width);
    QFETCH(Rect, place);
    QFETCH(double, scale);
    const form::BoxPlace placed = form::placeBox(screen, controls, coverable, box(width));
    QCOMPARE(placed.rect, place);
    QCOMPARE(placed.scale, scale);
    QVERIFY(screen.contains(placed.rect));
}

namespace {

// The panel's text: its inside, and the rows each line reaches, top to bottom.
form::DrawnText drawn(const Rect& inside, std::vector<form::Span> lines) {
    return {inside, std::move(lines)};
}

QString shown(const Rect& r) {
    return QString("%1x%2+%3+%4").arg(r.width).arg(r.height).arg(r.left).arg(r.top);
}

} // namespace

void SharedBehaviourTest::problemBoxOnASmallScreenShowsItsWholeText_data() {
    QTest::addColumn<Rect>("controls");
    QTest::addColumn<form::DrawnText>("text"); // the message panel's
    QTest::addColumn<Rect>("panel");           // the message panel
    QTest::addColumn<Rect>("place");
    QTest::addColumn<double>("scale"); // the box's text drawn this many times its size
    // One line of text from 360 to 400, the panel's inside free below it to 490.
    const form::DrawnText oneLine = drawn({10, 360, 280, 130}, {{360, 400}});
    const Rect panel{10, 350, 290, 140};
    QTest::newRow("below the controls")
        << Rect{0, 0, 390, 500} << oneLine << panel << Rect{8, 508, 300, 120} << 1.0;
    QTest::newRow("right of the controls")
        << Rect{0, 0, 80, 700} << oneLine << panel << Rect{88, 8, 300, 120} << 1.0;
    QTest::newRow("in the free part")
        << Rect{0, 0, 395, 690} << drawn({10, 360, 300, 170}, {{360, 400}})
        << Rect{10, 350, 310, 190} << Rect{10, 400, 300, 120} << 1.0;
    // Smaller text in a room of its own before the box lies over the message.
    QTest::newRow("in the free part, the text smaller")
        << Rect{0, 0, 395, 690} << drawn({10, 360, 300, 120}, {{360, 400}})
        << Rect{10, 350, 310, 135} << Rect{10, 400, 300, 76} << 0.8;
    QTest::newRow("right of the controls, the text smaller to be narrow enough")
        << Rect{0, 0, 200, 700} << drawn({10, 360, 100, 80}, {{360, 400}}) << panel
        << Rect{208, 8, 184, 158} << 0.9;
    // Over the panel from its bottom, its top between two lines: the first stays in sight.
    QTest::newRow("over the panel, rather than in the free part smaller still")
        << Rect{0, 0, 395, 690} << drawn({10, 350, 300, 110}, {{350, 365}, {365, 400}})
        << Rect{10, 350, 310, 135} << Rect{10, 365, 300, 120} << 1.0;
    // Its top would cut a line: the box covers it whole, made as much taller.
    QTest::newRow("over the panel, a line it reaches covered whole")
        << Rect{0, 0, 395, 690} << drawn({10, 350, 300, 110}, {{350, 375}, {375, 400}})
        << Rect{10, 350, 310, 135} << Rect{10, 350, 300, 135} << 1.0;
    QTest::newRow("a line whose ink reaches into the one above takes it along")
        << Rect{0, 0, 395, 690} << drawn({10, 340, 300, 120}, {{340, 366}, {362, 380}, {380, 400}})
        << Rect{10, 340, 310, 145} << Rect{10, 340, 300, 145} << 1.0;
    QTest::newRow("a line's ink beyond the inside is not shown")
        << Rect{0, 0, 395, 690} << drawn({10, 365, 300, 95}, {{355, 380}, {380, 400}})
        << Rect{10, 350, 310, 135} << Rect{10, 365, 300, 120} << 1.0;
    // Lying over the text, the box spans the panel's inside, wider than its own width.
    QTest::newRow("over the panel, as wide as its inside")
        << Rect{0, 0, 395, 690} << drawn({40, 350, 340, 110}, {{350, 365}, {365, 400}})
        << Rect{30, 340, 360, 150} << Rect{40, 365, 340, 125} << 1.0;
    QTest::newRow("over the panel, its text smaller")
        << Rect{0, 0, 395, 690} << drawn({10, 350, 280, 70}, {{350, 400}})
        << Rect{10, 350, 290, 110} << Rect{10, 350, 290, 110} << 0.9;
    QTest::newRow("over a panel too narrow for the text at its size")
        << Rect{0, 0, 395, 690} << drawn({10, 350, 180, 70}, {{350, 397}})
        << Rect{10, 350, 190, 200} << Rect{10, 397, 190, 153} << 0.9;
    // Better over a control than cut.
    QTest::newRow("from the panel's corner, taller than the panel")
        << Rect{0, 0, 395, 690} << drawn({10, 350, 280, 30}, {{350, 380}}) << Rect{10, 350, 290, 40}
        << Rect{10, 350, 290, 44} << 0.6;
    QTest::newRow("from the panel's corner, across its inside")
        << Rect{0, 0, 395, 690} << drawn({20, 350, 370, 30}, {{350, 380}}) << Rect{10, 350, 380, 30}
        << Rect{10, 350, 380, 34} << 0.6;
    QTest::newRow("from the panel's corner, moved back onto the screen")
        << Rect{0, 0, 400, 700} << drawn({10, 680, 280, 10}, {{680, 690}}) << Rect{10, 680, 290, 40}
        << Rect{10, 656, 290, 44} << 0.6;
}

// Guards against a box cut down to a room too small for it, its reason and what to do out of
// sight, against a box over "Start", a tile or the answer box on a phone while a smaller
// text would let it lie beside them or over the message panel, and against a box over the
// message that leaves a line of it cut, beside it or above it.
void SharedBehaviourTest::problemBoxOnASmallScreenShowsItsWholeText() {
    QFETCH(Rect, controls);
    QFETCH(form::DrawnText, text);
    QFETCH(Rect, panel);
    QFETCH(Rect, place);
    QFETCH(double, scale);
    const Rect screen{0, 0, 400, 700};
    const form::BoxSize size = box();
    const form::BoxPlace placed = form::placeBoxInFreeRoom(screen, controls, text, panel, size);
    QCOMPARE(shown(placed.rect), shown(place));
    QCOMPARE(placed.scale, scale);
    QVERIFY(screen.contains(placed.rect));
    QVERIFY(placed.rect.width >= size.minimumWidth(placed.scale));
    QVERIFY(placed.rect.height >= size.heightAt(placed.rect.width, placed.scale));
    const Rect& inside = text.inside;
    for (const form::Span& line : text.lines) {
        const int top = std::max(line.top, inside.top),
                  bottom = std::min(line.bottom, inside.bottom());
        if (placed.rect.intersects({inside.left, top, inside.width, bottom - top}))
            QVERIFY2(
                placed.rect.top <= top && placed.rect.bottom() >= bottom &&
                    placed.rect.left <= inside.left && placed.rect.right() >= inside.right(),
                qPrintable(
                    QString("a line from %1 to %2 shows beside the box").arg(top).arg(bottom)));
    }
}

void SharedBehaviourTest::problemBoxOnASmallScreenWidensOverThePanel_data() {
    QTest::addColumn<QList<Rect>>("others"); // the form's other controls
    QTest::addColumn<Rect>("place");
    QTest::addColumn<double>("scale");
    const Rect above{0, 0, 390, 90}; // leaves no room beside the controls
    QTest::newRow("to the screen's edges") << QList<Rect>{above} << Rect{8, 107, 384, 93} << 1.0;
    QTest::newRow("up to a control on its right")
        << QList<Rect>{above, {300, 120, 50, 20}} << Rect{8, 119, 284, 81} << 0.8;
    QTest::newRow("not past a control on its left")
        << QList<Rect>{above, {0, 110, 5, 20}} << Rect{10, 106, 382, 94} << 1.0;
    QTest::newRow("past a control beside it, but not level with it")
        << QList<Rect>{above, {300, 10, 50, 60}} << Rect{8, 107, 384, 93} << 1.0;
}

// Guards against a box drawn smaller than it need be, or laid over a control, where the panel
// has empty screen beside it: a phone's screen wider than its arrangement.
void SharedBehaviourTest::problemBoxOnASmallScreenWidensOverThePanel() {
    QFETCH(QList<Rect>, others);
    QFETCH(Rect, place);
    QFETCH(double, scale);
    const auto row = [](std::string_view name, const Rect& r) {
        return form::ControlDescription{.name = name,
                                        .container = "Form1",
                                        .left = r.left * 15,
                                        .top = r.top * 15,
                                        .width = r.width * 15,
                                        .height = r.height * 15};
    };
    std::vector<form::ControlDescription> controls{row("Panel", {10, 100, 200, 100})};
    for (const Rect& other : others)
        controls.push_back(row("Other", other));
    const form::FormDescription form{.name = "Form1", .caption = {}, .controls = controls};
    const form::Arrangement arrangement{.name = "small", .freePart = "Panel"};
    // Asking for more width than any room has, the box takes the room over the panel whole.
    const form::BoxSize size = box(1000);
    const form::BoxPlace placed = form::placeProblemBox(
        form, arrangement, {0, 0, 400, 210}, [](const Rect& r) { return r; },
        [] { return form::DrawnText{}; }, size);
    QCOMPARE(placed.rect, place);
    QCOMPARE(placed.scale, scale);
    for (const Rect& other : others)
        QVERIFY(!placed.rect.intersects(other));
}
