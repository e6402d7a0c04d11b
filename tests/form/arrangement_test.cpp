#include "form_test.h"

#include "form/description/layout.h"
#include "form/geometry/arrangements.h"
#include "form/geometry/placement.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>

using form::Rect;

Q_DECLARE_METATYPE(form::Size)
Q_DECLARE_METATYPE(form::Zoom)
Q_DECLARE_METATYPE(form::Pointer)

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

void SharedBehaviourTest::arrangementFollowsTheScreen_data() {
    QTest::addColumn<form::Size>("room");
    QTest::addColumn<form::Pointer>("pointer");
    QTest::addColumn<form::Zoom>("zoom");
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<double>("factor");   // for the form's own; 0 for a board filled to the room
    QTest::addColumn<double>("smallest"); // the least the smallest finger target may be, pixels
    // The form's own reaches 793 x 489 pixels; its smallest finger target is a picture, 34
    // pixels at factor 1. Each finger's row asks for a target no smaller than the one the
    // arrangements gave when they were drawn unstretched: 50 pixels at the factor at which
    // upright (312 x 620) or sideways (612 x 316) fitted.
    const auto Finger = form::Pointer::Finger, Mouse = form::Pointer::Mouse;
    struct Row {
        const char* name;
        form::Size room;
        form::Pointer pointer;
        const char* arrangement;
        double factor;
        double smallest;
    };
    const Row rows[] = {
        {"phone 360x640", {360, 640}, Finger, "upright", 0, 50 * 640.0 / 620},
        {"phone 390x844", {390, 844}, Finger, "upright", 0, 50 * 390.0 / 312},
        {"phone 844x390", {844, 390}, Finger, "sideways", 0, 50 * 390.0 / 316},
        {"phone 640x360", {640, 360}, Finger, "sideways", 0, 50 * 640.0 / 612},
        {"smallest phone upright", {320, 568}, Finger, "upright", 0, 50 * 568.0 / 620},
        {"smallest phone sideways", {568, 320}, Finger, "sideways", 0, 50 * 568.0 / 612},
        {"tablet 768x1024", {768, 1024}, Finger, "upright", 0, 50 * 1024.0 / 620},
        {"tablet 800x1280", {800, 1280}, Finger, "upright", 0, 50 * 1280.0 / 620},
        {"tablet 820x1180", {820, 1180}, Finger, "upright", 0, 50 * 1180.0 / 620},
        {"tablet 1024x1366", {1024, 1366}, Finger, "upright", 0, 50 * 1366.0 / 620},
        {"tablet 1024x768", {1024, 768}, Finger, "sideways", 0, 50 * 1024.0 / 612},
        {"tablet 1280x800", {1280, 800}, Finger, "sideways", 0, 50 * 1280.0 / 612},
        {"tablet 1180x820", {1180, 820}, Finger, "sideways", 0, 50 * 1180.0 / 612},
        {"tablet 1366x1024", {1366, 1024}, Finger, "sideways", 0, 50 * 1366.0 / 612},
        {"touch screen 1920x1080", {1920, 1080}, Finger, "sideways", 0, 50 * 1920.0 / 612},
        {"laptop 1366x768", {1366, 768}, Mouse, "own", 768.0 / 489, 34 * 768.0 / 489},
        {"desktop 1920x1080", {1920, 1080}, Mouse, "own", 1080.0 / 489, 34 * 1080.0 / 489},
        {"desktop 3840x2160", {3840, 2160}, Mouse, "own", 2160.0 / 489, 34 * 2160.0 / 489},
        {"the form just fits", {793, 489}, Mouse, "own", 1.0, 34},
        {"restored window, one pixel short",
         {792, 573},
         Mouse,
         "own",
         792.0 / 793,
         34 * 792.0 / 793},
        {"small desktop window", {640, 450}, Mouse, "own", 640.0 / 793, 34 * 640.0 / 793},
        {"mouse, own below three quarters", {590, 450}, Mouse, "sideways", 0, 50 * 590.0 / 612},
        {"mouse on a square screen", {500, 500}, Mouse, "sideways", 0, 50 * 500.0 / 612},
        {"mouse on a phone", {390, 844}, Mouse, "upright", 0, 50 * 390.0 / 312},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.room << row.pointer << Fit << row.arrangement << row.factor
                                << row.smallest;
    QTest::newRow("factor 1, room to spare")
        << form::Size{1920, 1050} << Mouse << fixed(1) << "own" << 1.0 << 34.0;
    QTest::newRow("factor 1 on a phone keeps the form's own")
        << form::Size{390, 844} << Finger << fixed(1) << "own" << 390.0 / 793 << 34 * 390.0 / 793;
    QTest::newRow("factor 2 at 640 x 450")
        << form::Size{640, 450} << Finger << fixed(2) << "own" << 640.0 / 793 << 34 * 640.0 / 793;
}

namespace {

// How far apart two boxes lie, 0 where they meet or overlap.
double distance(const Rect& a, const Rect& b) {
    const int dx = std::max({0, b.left - a.right(), a.left - b.right()});
    const int dy = std::max({0, b.top - a.bottom(), a.top - b.bottom()});
    return std::hypot(dx, dy);
}

} // namespace

// Guards against a phone given the desktop's arrangement shrunk to a third, a tablet's finger
// given a board that leaves a band of the screen bare, a board on the screen's edge, "Exit"
// within a stray tap of "Start", the toggle, a tile or a picture, a target smaller than the
// unstretched arrangements gave, a mouse's window losing the form's own arrangement for one
// pixel, and a factor asked for that is not kept.
void SharedBehaviourTest::arrangementFollowsTheScreen() {
    QFETCH(form::Size, room);
    QFETCH(form::Pointer, pointer);
    QFETCH(form::Zoom, zoom);
    QFETCH(QString, arrangement);
    QFETCH(double, factor);
    QFETCH(double, smallest);
    const form::Arranged arranged = form::arrangeForScreen(form::Layout, room, zoom, pointer);
    const form::Arrangement& shaped = arranged.arrangement;
    QCOMPARE(QString::fromUtf8(shaped.name.data(), qsizetype(shaped.name.size())), arrangement);
    if (factor)
        QCOMPARE(arranged.factor, factor);
    const double f = arranged.factor;
    const double target = form::smallestTarget(form::Layout, shaped) * f;
    QVERIFY2(target >= smallest - 0.5, qPrintable(QString::number(target)));
    const Rect board = form::controlsArea(form::Layout, shaped);
    QVERIFY(board.right() * f <= room.width + 0.5 && board.bottom() * f <= room.height + 0.5);
    if (shaped == form::Own)
        return;
    // A board filled to the screen: at least 92% of each way, 8 pixels or more from each edge.
    const double margin = std::min({board.left * f, board.top * f, room.width - board.right() * f,
                                    room.height - board.bottom() * f});
    QVERIFY2(board.width * f >= 0.92 * room.width && board.height * f >= 0.92 * room.height,
             qPrintable(QString("%1 x %2").arg(board.width * f).arg(board.height * f)));
    QVERIFY2(margin >= 8, qPrintable(QString::number(margin)));
    const Rect exit = touchBox(shaped, "Label2", -1);
    for (const Touched& touched : FingerControls)
        for (int i = touched.members ? 0 : -1; i < touched.members; ++i)
            if (touched.name != "Label2")
                QVERIFY2(distance(exit, touchBox(shaped, touched.name, i)) * f >= 24,
                         qPrintable(QString("Exit near %1(%2)").arg(touched.name.data()).arg(i)));
    // A finger is given pictures and tiles of at least 60 pixels on a tablet, and never a
    // control below 44 x 44.
    if (pointer == form::Pointer::Finger)
        QVERIFY2(target >= (std::min(room.width, room.height) >= 768 ? 60 : 44),
                 qPrintable(QString::number(target)));
}

void SharedBehaviourTest::smallScreenArrangementsGiveAFingerRoom_data() {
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
void SharedBehaviourTest::smallScreenArrangementsGiveAFingerRoom() {
    QFETCH(form::Size, screen);
    const form::Arranged arranged =
        form::arrangeForScreen(form::Layout, screen, Fit, form::Pointer::Finger);
    QVERIFY(!(arranged.arrangement == form::Own));
    std::vector<std::pair<QString, Rect>> boxes;
    for (const Touched& touched : FingerControls)
        for (int i = touched.members ? 0 : -1; i < touched.members; ++i)
            boxes.emplace_back(QString("%1(%2)").arg(touched.name.data()).arg(i),
                               touchBox(arranged.arrangement, touched.name, i));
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

void SharedBehaviourTest::arrangementChangesOnlyPlacesSizesAndFonts_data() {
    QTest::addColumn<QString>("arrangement");
    QTest::newRow("upright") << "upright";
    QTest::newRow("sideways") << "sideways";
}

// Guards against an arrangement that names a control the form does not have, gives an array
// the wrong number of places, or loses a control's face, weight or character set.
void SharedBehaviourTest::arrangementChangesOnlyPlacesSizesAndFonts() {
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
