#include "open_window.h"
#include "window_test.h"

#include "desktop/pointer.h"
#include "desktop/problem_box.h"
#include "form/geometry/arrangements.h"

#include <QDir>
#include <QFile>
#include <QPointingDevice>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <map>
#include <memory>

using namespace game;

namespace {

const form::Zoom Fit{.fit = true};

// Every control a finger uses, pictures included, whether shown or not.
QList<ControlRef> fingerControls() {
    QList<ControlRef> controls{LB2, ControlRef{"Label2"}, Label1};
    for (int i = 0; i <= 9; ++i)
        controls << Im1(i) << LB(i);
    return controls;
}

QString nameOf(const QWidget* widget) {
    return widget->objectName();
}

// Every shown control of the form, in global coordinates, but the frames, which only hold
// others, and the message panel, whose empty part a box may take.
QList<QPair<QString, QRect>> shownControls(const desktop::Form& form) {
    QList<QPair<QString, QRect>> controls;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const form::ControlDescription* row = form.description(widget);
        if (!row || row->kind == form::Kind::Frame || row->name == "LB6" ||
            !widget->isVisibleTo(&form))
            continue;
        controls.append({nameOf(widget), QRect(widget->mapToGlobal(QPoint()), widget->size())});
    }
    return controls;
}

// A folder of pictures in which every question picture fails to load.
struct UnreadablePictures {
    UnreadablePictures() {
        QDir(folder.path()).mkdir("icons");
        for (int number = 1; number <= 30; ++number) {
            QFile file(folder.filePath(QString("icons/%1.ico").arg(number)));
            file.open(QIODevice::WriteOnly);
            file.write("not a picture\n");
        }
    }
    QTemporaryDir folder;
};

} // namespace

void WindowTest::smallScreenArrangementPlays_data() {
    QTest::addColumn<bool>("finger");
    QTest::newRow("mouse") << false;
    QTest::newRow("finger") << true;
}

// Run on a phone's screen, upright and sideways (tests/window/CMakeLists.txt), used with a
// mouse and with a touch screen alone. Guards against a finger given the form's own
// arrangement shrunk below a finger's size, a mouse losing it where it is drawn at three
// quarters, and an arrangement in which a question can no longer be played.
void WindowTest::smallScreenArrangementPlays() {
    QFETCH(bool, finger);
    const std::unique_ptr<QPointingDevice> touchScreen(
        finger ? QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen) : nullptr);
    OpenWindow window(desktop::AppPath(), Fit);
    const QSize screen = window.game.form.screen()->availableGeometry().size();
    // Each screen's arrangement with a mouse and with a finger.
    const std::map<std::pair<int, int>, std::pair<std::string_view, std::string_view>> expected{
        {{390, 844}, {form::Upright.name, form::Upright.name}},
        {{844, 390}, {form::Own.name, form::Sideways.name}}};
    const auto found = expected.find({screen.width(), screen.height()});
    if (found == expected.end())
        QSKIP("run on a phone's screen, as window_test_on_390x844 does");
    QCOMPARE(desktop::primaryPointer(), finger ? form::Pointer::Finger : form::Pointer::Mouse);
    const std::string_view arrangement = finger ? found->second.second : found->second.first;
    QCOMPARE(window.game.form.arrangement().name, arrangement);
    if (arrangement == form::Own.name) {
        window.start(10);
        window.drag(0, window.centre(LB4));
        QCOMPARE(window.caption(LB3), QString("1"));
        return;
    }
    window.start(10);
    for (const ControlRef control : fingerControls()) {
        const QWidget* widget = window.widget(control);
        QVERIFY2(widget->width() >= 44 && widget->height() >= 44,
                 qPrintable(QString("%1 is %2 x %3")
                                .arg(nameOf(widget))
                                .arg(widget->width())
                                .arg(widget->height())));
        QVERIFY2(window.game.form.rect().contains(widget->geometry().translated(
                     widget->parentWidget()->mapTo(&window.game.form, QPoint()))),
                 qPrintable(nameOf(widget) + " is off the window"));
    }
    QVERIFY(window.game.form.image(Im1(0))->width() > 34);
    window.click(Im1(3));
    QCOMPARE(window.caption(LB1), QString("1"));
    window.drag(0, window.centre(LB4));
    QCOMPARE(window.caption(LB3), QString("1"));
    QVERIFY(window.waiting());
}

void WindowTest::problemBoxFollowsTheWindow_data() {
    QTest::addColumn<QString>("change");
    for (const char* change : {"restored and moved", "resized", "maximized again"})
        QTest::newRow(change) << change;
}

// Guards against a box left where it was when the window is restored, moved or resized, over
// the toggle or another control, and against a box over a control in any arrangement.
void WindowTest::problemBoxFollowsTheWindow() {
    QFETCH(QString, change);
    UnreadablePictures pictures;
    OpenWindow window(pictures.folder.path(), Fit);
    desktop::Form& form = window.game.form;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be loaded"));
    window.start(3);
    desktop::ProblemBox* box = form.problemBox();
    QVERIFY(box && box->isVisible());
    const QRect screen = form.screen()->availableGeometry();
    form.showNormal();
    form.setGeometry(screen.left() + screen.width() / 4, screen.top() + screen.height() / 5,
                     screen.width() / 2, screen.height() / 2);
    if (change == "resized")
        form.resize(screen.width() / 3, screen.height() / 3);
    if (change == "maximized again")
        form.showMaximized();
    QTRY_VERIFY(form.mapToGlobal(QPoint()) != QPoint() || change == "maximized again");
    QCoreApplication::processEvents();
    const QRect place = box->frameGeometry();
    QVERIFY2(screen.contains(place), qPrintable(QString("%1,%2 %3x%4")
                                                    .arg(place.x())
                                                    .arg(place.y())
                                                    .arg(place.width())
                                                    .arg(place.height())));
    for (const auto& [name, control] : shownControls(form))
        QVERIFY2(!place.intersects(control), qPrintable(name + " is under the box"));
    // The box's one button says what it does.
    QVERIFY(box->findChild<QPushButton*>()->text().contains("Close"));
}

void WindowTest::windowRearrangesMidDrag_data() {
    QTest::addColumn<QSize>("restored");
    QTest::addColumn<QString>("arrangement");
    QTest::newRow("upright") << QSize(390, 700) << "upright";
    QTest::newRow("sideways") << QSize(640, 360) << "sideways";
}

// Guards against a question, a count or a carried tile lost when the window, restored to a
// small size in the middle of a drag, lays its controls out afresh.
void WindowTest::windowRearrangesMidDrag() {
    QFETCH(QSize, restored);
    QFETCH(QString, arrangement);
    OpenWindow window(desktop::AppPath(), Fit);
    desktop::Form& form = window.game.form;
    QVERIFY(form.arrangement() == form::Own);
    window.start(4);
    window.click(Im1(0));
    window.random.draws.insert(window.random.draws.end(), {0.5f, 0.5f});
    QTest::mousePress(window.handle(), Qt::LeftButton, {}, window.centre(LB(4)));
    QTest::mouseMove(window.handle(), window.centre(LB(4)) + QPoint(10, -10));
    form.showNormal();
    form.resize(restored);
    QTRY_COMPARE(QString::fromUtf8(form.arrangement().name.data()), arrangement);
    QCOMPARE(window.caption(LB1), QString("1"));
    QCOMPARE(window.shownPictures(), 3);
    const QPoint answer = window.centre(LB4);
    QTest::mouseMove(window.handle(), answer);
    QTest::mouseRelease(window.handle(), Qt::LeftButton, {}, answer);
    QCOMPARE(window.caption(LB3), QString("1"));
    QVERIFY(window.waiting());
}

Q_DECLARE_METATYPE(form::Zoom)

void WindowTest::messagesKeepAMarginInThePanel_data() {
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("finger");
    QTest::addColumn<form::Zoom>("zoom");
    // The screens table: phones and tablets held either way and a touch screen, played by a
    // finger; a restored window, a laptop and a desktop, by a mouse.
    const struct {
        int width, height;
        bool finger;
    } screens[] = {{360, 640, true},   {390, 844, true},  {844, 390, true},   {640, 360, true},
                   {768, 1024, true},  {800, 1280, true}, {820, 1180, true},  {1024, 1366, true},
                   {1024, 768, true},  {1280, 800, true}, {1180, 820, true},  {1366, 1024, true},
                   {1920, 1080, true}, {792, 573, false}, {1280, 800, false}, {1920, 1080, false}};
    for (const auto& [width, height, finger] : screens)
        QTest::addRow("%s %dx%d", finger ? "touch" : "mouse", width, height)
            << QSize(width, height) << finger << Fit;
    QTest::newRow("mouse 792x573, zoom 1") << QSize(792, 573) << false << form::Zoom{.factor = 1};
}

// The window restored to each screen's size, as the screen's room. Guards against a message
// whose widest line brings its ink to the panel's sides, one pixel in from its border, as the
// instruction did on a phone held upright: each line keeps an eighth of the text's size.
void WindowTest::messagesKeepAMarginInThePanel() {
    QFETCH(QSize, room);
    QFETCH(bool, finger);
    QFETCH(form::Zoom, zoom);
    const std::unique_ptr<QPointingDevice> touchScreen(
        finger ? QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen) : nullptr);
    OpenWindow window(desktop::AppPath(), zoom);
    desktop::Form& form = window.game.form;
    form.showNormal();
    form.resize(room);
    QTRY_COMPARE(form.size(), room);
    desktop::Label* panel = form.label(LB6);
    const QRect area = panel->contentsRect();
    const int pixels = panel->font().pixelSize();
    const int least = (pixels + 7) / 8;
    QString measured;
    int narrowest = area.width();
    for (const auto& [name, message] : panelTexts()) {
        form.setCaption(LB6, message.toStdString());
        const QImage shot = panel->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        int first = shot.width(), last = -1;
        for (int y = 0; y < shot.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
            for (int x = 0; x < shot.width(); ++x)
                if (qRed(row[x]) || qGreen(row[x]) || qBlue(row[x])) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        }
        const int left = first, right = shot.width() - 1 - last;
        narrowest = std::min({narrowest, left, right});
        if (name == "welcome" || name == "instruction")
            measured += QString(", %1 %2/%3").arg(name).arg(left).arg(right);
        QVERIFY2(left >= least && right >= least,
                 qPrintable(QString("%1: its ink %2 and %3 pixels in from the sides of %4, "
                                    "drawn at %5 pixels")
                                .arg(name)
                                .arg(left)
                                .arg(right)
                                .arg(area.width())
                                .arg(pixels)));
    }
    qInfo("%s at %.3f, text %d pixels in a panel %d wide inside: least margin %d%s",
          form.arrangement().name.data(), form.zoom(), pixels, area.width(), narrowest,
          qPrintable(measured));
}
