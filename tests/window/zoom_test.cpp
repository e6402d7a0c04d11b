#include "open_window.h"
#include "window_test.h"

#include "form/description/layout.h"
#include "form/geometry/arrangement.h"
#include "form/geometry/arrangements.h"
#include "form/geometry/zoom.h"

#include <QScreen>

using namespace game;

// addColumn and QFETCH need a type that Qt's meta-type system knows, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(form::Zoom)

namespace {

// The form at factor 1 reaches 793 x 489 pixels: the right column's bottom-right corner.
constexpr form::Size Extent{793, 489};

form::Zoom fixed(double factor) {
    return {.factor = factor};
}
const form::Zoom Fit{.fit = true};

// A control's place in its container as the layout puts it at the factor: from its edges.
QRect placeAt(const form::ControlDescription& row, form::Member place, double factor) {
    using form::pixels;
    // Both corners are scaled and the size follows from them. Scaling the width by itself could
    // leave a one-pixel gap or overlap between two controls that share an edge.
    const QPoint topLeft(pixels(place.left, factor), pixels(place.top, factor));
    const QPoint beyond(pixels(place.left + row.width, factor),
                        pixels(place.top + row.height, factor));
    // QRect's second corner is the last pixel inside, so a box from 10 up to an edge at 30 ends at
    // 29.
    return {topLeft, beyond - QPoint(1, 1)};
}

} // namespace

void WindowTest::zoomRule_data() {
    QTest::addColumn<form::Size>("room");
    QTest::addColumn<form::Zoom>("zoom");
    QTest::addColumn<double>("factor");
    QTest::newRow("default, room to spare") << form::Size{1280, 770} << fixed(1) << 1.0;
    QTest::newRow("default, the form just fits") << form::Size{793, 489} << fixed(1) << 1.0;
    // The smaller of the two ratios wins: 640 / 793 is about 0.81 and 450 / 489 about 0.92, so the
    // width bounds.
    QTest::newRow("default at 640 x 480") << form::Size{640, 450} << fixed(1) << 640.0 / 793;
    QTest::newRow("default at scale 2 on 1280 x 800")
        << form::Size{640, 370} << fixed(1) << 370.0 / 489;
    QTest::newRow("fixed, fits") << form::Size{1920, 1050} << fixed(2) << 2.0;
    QTest::newRow("fixed, too large for the room")
        << form::Size{1920, 1050} << fixed(4) << 1050.0 / 489;
    QTest::newRow("fixed below 1") << form::Size{1280, 770} << fixed(0.5) << 0.5;
    QTest::newRow("fit, height bounds") << form::Size{1920, 1050} << Fit << 1050.0 / 489;
    QTest::newRow("fit, width bounds") << form::Size{1080, 1800} << Fit << 1080.0 / 793;
    QTest::newRow("fit, smaller than the form") << form::Size{640, 450} << Fit << 640.0 / 793;
}

// The factor rule both runtimes use: the asked factor where the form fits, never larger than
// the room allows, and for fit the largest that keeps the form's proportions.
void WindowTest::zoomRule() {
    QFETCH(form::Size, room);
    QFETCH(form::Zoom, zoom);
    QFETCH(double, factor);
    QCOMPARE(form::zoomFactor(Extent, room, zoom), factor);
    const double reached = form::zoomFactor(Extent, room, zoom);
    // 11895 and 7335 are 793 and 489 times 15, the form's extent in the unit form::pixels takes;
    // turned into whole pixels, it still may not pass the room's edge.
    QVERIFY(form::pixels(11895, reached) <= room.width);
    QVERIFY(form::pixels(7335, reached) <= room.height);
}

void WindowTest::askedFactorInTheStoredWindow_data() {
    QTest::addColumn<form::Size>("room");
    QTest::addColumn<form::Zoom>("zoom");
    QTest::addColumn<double>("factor");
    QTest::newRow("factor 1, restored") << form::Size{792, 573} << fixed(1) << 1.0;
    QTest::newRow("factor 1, a pixel narrower") << form::Size{791, 573} << fixed(1) << 791.0 / 793;
    QTest::newRow("factor 2, twice the stored size") << form::Size{1584, 1146} << fixed(2) << 2.0;
    QTest::newRow("fit shows the last column") << form::Size{792, 573} << Fit << 792.0 / 793;
}

// Guards against a window restored to its stored size drawing the form at 792/793: there the
// asked factor holds, and the right-most column of Frame2 is cut off, as at factor 1.
void WindowTest::askedFactorInTheStoredWindow() {
    QFETCH(form::Size, room);
    QFETCH(form::Zoom, zoom);
    QFETCH(double, factor);
    const form::Arranged arranged =
        form::arrange(form::Layout, room, zoom, form::Pointer::Mouse, {&form::Upright});
    QCOMPARE(arranged.arrangement.name, form::Own.name);
    QCOMPARE(arranged.factor, factor);
}

void WindowTest::zoomIsReadFromItsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<double>("factor");
    QTest::newRow("fit") << "fit" << true << true << 1.0;
    QTest::newRow("a decimal") << "1.7" << true << false << 1.7;
    QTest::newRow("a whole number") << "2" << true << false << 2.0;
    QTest::newRow("the smallest") << "0.5" << true << false << 0.5;
    QTest::newRow("the largest") << "4" << true << false << 4.0;
    QTest::newRow("a point at the end") << "3." << true << false << 3.0;
    // The rows that must not be read carry a factor of 0.0, which is not compared, as the test
    // returns before that.
    QTest::newRow("too small") << "0.49" << false << false << 0.0;
    QTest::newRow("too large") << "4.01" << false << false << 0.0;
    QTest::newRow("negative") << "-1" << false << false << 0.0;
    QTest::newRow("a comma") << "1,5" << false << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << false << 0.0;
    QTest::newRow("a unit") << "2x" << false << false << 0.0;
    QTest::newRow("a point alone") << "." << false << false << 0.0;
    QTest::newRow("empty") << "" << false << false << 0.0;
    QTest::newRow("Fit in capitals") << "Fit" << false << false << 0.0;
}

void WindowTest::zoomIsReadFromItsText() {
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(bool, fit);
    QFETCH(double, factor);
    const std::string utf8 = text.toStdString();
    const std::optional<form::Zoom> zoom = form::parseZoom(utf8);
    QCOMPARE(zoom.has_value(), read);
    if (!read)
        return;
    QCOMPARE(zoom->fit, fit);
    if (!fit)
        QCOMPARE(zoom->factor, factor);
}

void WindowTest::zoomScalesTheWholeForm_data() {
    QTest::addColumn<form::Zoom>("zoom");
    QTest::newRow("default") << fixed(1);
    QTest::newRow("0.8") << fixed(0.8);
    QTest::newRow("1.7") << fixed(1.7);
    QTest::newRow("4") << fixed(4);
    QTest::newRow("fit") << Fit;
}

// Guards against a place, size, font or border left at factor 1, and against a form that
// leaves the maximized window: the factor is the rule's for the room the screen gives.
void WindowTest::zoomScalesTheWholeForm() {
    QFETCH(form::Zoom, zoom);
    OpenWindow window(desktop::AppPath(), zoom);
    const desktop::Form& form = window.game.form;
    QVERIFY(form.isMaximized());
    const double factor = form::zoomFactor(Extent, {form.width(), form.height()}, zoom);
    QCOMPARE(form.zoom(), factor);
    for (const form::ControlDescription& row : form::Layout.controls) {
        const int count = row.members.empty() ? 1 : int(row.members.size());
        for (int i = 0; i < count; ++i) {
            const int index = row.members.empty() ? -1 : i;
            const form::Member place = index < 0 ? form::Member{row.left, row.top} : row.members[i];
            const QWidget* widget = window.widget({row.name, index});
            const QRect expected = placeAt(row, place, factor);
            if (row.kind == form::Kind::Image) {
                const int border =
                    row.border == form::Border::None ? 0 : form::linePixels(1, factor);
                const QSize picture = row.name == "Image1" ? QSize(443, 59) : QSize(32, 32);
                QCOMPARE(widget->geometry(),
                         QRect(expected.topLeft(), picture * factor + QSize(2, 2) * border));
            } else {
                QCOMPARE(widget->geometry(), expected);
            }
            if (row.kind == form::Kind::Label)
                QCOMPARE(widget->font().pixelSize(), form::fontPixels(row.font.points, factor));
        }
    }
    const QRect reach(QPoint(0, 0), window.widget({"Frame2"})->geometry().bottomRight());
    QVERIFY(form.rect().contains(reach));
    if (zoom.fit)
        QVERIFY2(reach.width() >= form.width() - 1 || reach.height() >= form.height() - 1,
                 "the form does not fill the window");

    // The border of "Exit" is as wide as the factor makes a pixel, its background inside it.
    const int border = form::linePixels(1, factor);
    const QImage exit = window.widget({"Label2"})->grab().toImage();
    const int y = exit.height() / exit.devicePixelRatio() - border - 2;
    QCOMPARE(exit.pixelColor(QPoint(border - 1, y) * exit.devicePixelRatio()), QColor(Qt::black));
    QCOMPARE(exit.pixelColor(QPoint(border, y) * exit.devicePixelRatio()), QColor(128, 128, 255));
}

void WindowTest::zoomedFormStillPlays_data() {
    QTest::addColumn<form::Zoom>("zoom");
    QTest::newRow("0.8") << fixed(0.8);
    QTest::newRow("fit") << Fit;
}

// The drop goes to the answer box up to its last pixel at any factor, and nowhere beyond it.
void WindowTest::zoomedFormStillPlays() {
    QFETCH(form::Zoom, zoom);
    OpenWindow window(desktop::AppPath(), zoom);
    const QWidget* box = window.widget(LB4);
    const QRect answerBox(box->mapTo(&window.game.form, QPoint(0, 0)), box->size());
    window.start(3);
    // bottomRight() is the last pixel inside the box, so this drop counts: LB3 goes to 1 and the
    // game waits.
    window.drag(3, answerBox.bottomRight());
    QCOMPARE(window.caption(LB3), "1");
    QVERIFY(window.waiting());
    window.start(3);
    // One pixel to the right is already outside, so the count stays at 1 and nothing waits.
    window.drag(3, answerBox.bottomRight() + QPoint(1, 0));
    QCOMPARE(window.caption(LB3), "1");
    QVERIFY(!window.waiting());
}
