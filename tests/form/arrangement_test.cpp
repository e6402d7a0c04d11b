#include "form_test.h"

#include "form/arrangements.h"
#include "form/layout.h"
#include "form/placement.h"

#include <QTest>

#include <algorithm>
#include <string>

using form::Rect;

Q_DECLARE_METATYPE(form::Size)
Q_DECLARE_METATYPE(form::Zoom)

namespace {

const form::Zoom Fit{.fit = true};

form::Zoom fixed(double factor) {
    return {.factor = factor};
}

// The controls a finger uses, each member of an array by its index.
struct Touched {
    std::string_view name;
    int members; // 0 for a single control
};
constexpr Touched FingerControls[] = {
    {"Im1", 10}, {"LB", 10}, {"LB2", 0}, {"Label2", 0}, {"Label1", 0}};

const form::ControlDescription& row(std::string_view name) {
    return *std::find_if(form::Layout.controls.begin(), form::Layout.controls.end(),
                         [name](const form::ControlDescription& r) { return r.name == name; });
}

// The box that answers a touch at factor 1: an image takes its picture's size, 32 pixels
// square drawn at the arrangement's scale, and its border.
Rect touchBox(const form::Arrangement& arrangement, std::string_view name, int index) {
    Rect box = form::placeInForm(form::Layout, name, arrangement, index);
    const form::ControlDescription& control = row(name);
    if (control.kind == form::Kind::Image && !control.members.empty()) {
        const form::Geometry at = form::geometry(control, index, arrangement);
        const int border = control.border == form::Border::None ? 0 : 2;
        box.width = box.height = form::rounded(32 * at.pictureScale) + border;
    }
    return box;
}

} // namespace

void RuntimeTest::arrangementFollowsTheScreen_data() {
    QTest::addColumn<form::Size>("room");
    QTest::addColumn<form::Zoom>("zoom");
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<double>("factor");
    // The form's own reaches 793 x 489 pixels, upright 312 x 620, sideways 612 x 316.
    QTest::newRow("desktop, filled") << form::Size{1920, 1050} << Fit << "own" << 1050.0 / 489;
    QTest::newRow("the form just fits") << form::Size{793, 489} << Fit << "own" << 1.0;
    QTest::newRow("tablet") << form::Size{1180, 820} << Fit << "own" << 1180.0 / 793;
    QTest::newRow("phone upright") << form::Size{390, 844} << Fit << "upright" << 390.0 / 312;
    QTest::newRow("smallest phone upright")
        << form::Size{320, 568} << Fit << "upright" << 568.0 / 620;
    QTest::newRow("phone sideways") << form::Size{844, 390} << Fit << "sideways" << 390.0 / 316;
    QTest::newRow("smallest phone sideways")
        << form::Size{568, 320} << Fit << "sideways" << 568.0 / 612;
    QTest::newRow("small desktop window")
        << form::Size{640, 450} << Fit << "sideways" << 640.0 / 612;
    QTest::newRow("square screen") << form::Size{500, 500} << Fit << "sideways" << 500.0 / 612;
    QTest::newRow("factor 1, room to spare") << form::Size{1920, 1050} << fixed(1) << "own" << 1.0;
    QTest::newRow("factor 1 on a phone keeps the form's own")
        << form::Size{390, 844} << fixed(1) << "own" << 390.0 / 793;
    QTest::newRow("factor 2 at 640 x 450")
        << form::Size{640, 450} << fixed(2) << "own" << 640.0 / 793;
}

// Guards against a phone given the desktop's arrangement shrunk to a third, a desktop given a
// phone's, and a factor asked for that is not kept.
void RuntimeTest::arrangementFollowsTheScreen() {
    QFETCH(form::Size, room);
    QFETCH(form::Zoom, zoom);
    QFETCH(QString, arrangement);
    QFETCH(double, factor);
    const form::Arranged arranged =
        form::arrange(form::Layout, room, zoom, form::Upright, form::Sideways);
    QCOMPARE(QString::fromUtf8(arranged.arrangement->name.data(),
                               qsizetype(arranged.arrangement->name.size())),
             arrangement);
    QCOMPARE(arranged.factor, factor);
    const Rect controls = form::controlsArea(form::Layout, *arranged.arrangement);
    QVERIFY(form::pixels(controls.right() * 15, arranged.factor) <= room.width);
    QVERIFY(form::pixels(controls.bottom() * 15, arranged.factor) <= room.height);
}

void RuntimeTest::smallScreenArrangementsGiveAFingerRoom_data() {
    QTest::addColumn<form::Size>("screen");
    for (const form::Size screen :
         {form::Size{320, 568}, form::Size{360, 640}, form::Size{390, 844}, form::Size{412, 915}}) {
        QTest::newRow(qPrintable(QString("%1x%2").arg(screen.width).arg(screen.height))) << screen;
        QTest::newRow(qPrintable(QString("%1x%2").arg(screen.height).arg(screen.width)))
            << form::Size{screen.height, screen.width};
    }
}

// Guards against a control a finger uses below 44 x 44 pixels, off the screen, or under
// another control, in the arrangement chosen for a phone's screen.
void RuntimeTest::smallScreenArrangementsGiveAFingerRoom() {
    QFETCH(form::Size, screen);
    const form::Arranged arranged =
        form::arrange(form::Layout, screen, Fit, form::Upright, form::Sideways);
    QVERIFY(arranged.arrangement != &form::Own);
    std::vector<std::pair<QString, Rect>> boxes;
    for (const Touched& touched : FingerControls)
        for (int i = touched.members ? 0 : -1; i < touched.members; ++i)
            boxes.emplace_back(QString("%1(%2)").arg(touched.name.data()).arg(i),
                               touchBox(*arranged.arrangement, touched.name, i));
    for (const auto& [name, box] : boxes) {
        const double width = box.width * arranged.factor, height = box.height * arranged.factor;
        QVERIFY2(width >= 44 && height >= 44,
                 qPrintable(QString("%1: %2 x %3").arg(name).arg(width).arg(height)));
        QVERIFY2((box.right()) * arranged.factor <= screen.width &&
                     box.bottom() * arranged.factor <= screen.height,
                 qPrintable(name + " is off the screen"));
        for (const auto& [other, otherBox] : boxes)
            QVERIFY2(other == name || !box.intersects(otherBox),
                     qPrintable(name + " lies over " + other));
    }
}

void RuntimeTest::arrangementChangesOnlyPlacesSizesAndFonts_data() {
    QTest::addColumn<QString>("arrangement");
    QTest::newRow("upright") << "upright";
    QTest::newRow("sideways") << "sideways";
}

// Guards against an arrangement that names a control the form does not have, gives an array
// the wrong number of places, or loses a control's face, weight or character set.
void RuntimeTest::arrangementChangesOnlyPlacesSizesAndFonts() {
    QFETCH(QString, arrangement);
    const form::Arrangement& shaped = arrangement == "upright" ? form::Upright : form::Sideways;
    for (const form::ControlPlace& place : shaped.places) {
        const auto found = std::find_if(
            form::Layout.controls.begin(), form::Layout.controls.end(),
            [&place](const form::ControlDescription& r) { return r.name == place.name; });
        QVERIFY2(found != form::Layout.controls.end(), place.name.data());
        QCOMPARE(place.members.size(), found->members.size());
        for (int i = found->members.empty() ? -1 : 0; i < int(found->members.size()); ++i) {
            const form::Geometry at = form::geometry(*found, i, shaped);
            QCOMPARE(at.font.face, found->font.face);
            QCOMPARE(at.font.weight, found->font.weight);
            QCOMPARE(at.font.charset, found->font.charset);
        }
    }
    // Every control the form contains lies inside its container.
    for (const form::ControlDescription& control : form::Layout.controls) {
        if (control.container == form::Layout.name)
            continue;
        const form::Geometry outer = form::geometry(row(control.container), -1, shaped);
        for (int i = control.members.empty() ? -1 : 0; i < int(control.members.size()); ++i) {
            const form::Geometry at = form::geometry(control, i, shaped);
            QVERIFY2(at.left >= 0 && at.top >= 0 && at.left + at.width <= outer.width &&
                         at.top + at.height <= outer.height,
                     control.name.data());
        }
    }
}
