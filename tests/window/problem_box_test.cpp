#include "open_window.h"
#include "window_test.h"

#include "desktop/problem_box.h"
#include "form/description/layout.h"
#include "form/geometry/placement.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

using namespace game;
using form::Rect;

namespace {

// Every control of the layout but the coverable one and the frames around it, on a screen
// where the form's top-left corner is at the origin given.
QList<QPair<QString, Rect>> uncoverableControls(QPoint origin) {
    const form::FormDescription& form = form::Layout;
    QStringList allowed{QString::fromUtf8(form.coverable.data(), form.coverable.size())};
    QList<QPair<QString, Rect>> controls;
    for (const form::ControlDescription& row : form.controls) {
        if (row.name == form.coverable)
            allowed << QString::fromUtf8(row.container.data(), row.container.size());
    }
    for (const form::ControlDescription& row : form.controls) {
        const QString name = QString::fromUtf8(row.name.data(), row.name.size());
        if (allowed.contains(name))
            continue;
        const int count = row.members.empty() ? 1 : int(row.members.size());
        for (int i = 0; i < count; ++i) {
            Rect place = form::placeInForm(form, row.name);
            if (!row.members.empty()) {
                const Rect container = form::placeInForm(form, row.container);
                place.left = container.left + form::pixels(row.members[i].left);
                place.top = container.top + form::pixels(row.members[i].top);
            }
            place.left += origin.x();
            place.top += origin.y();
            controls.append(
                {row.members.empty() ? name : QString("%1(%2)").arg(name).arg(i), place});
        }
    }
    return controls;
}

QString shown(const Rect& r) {
    return QString("%1x%2+%3+%4").arg(r.width).arg(r.height).arg(r.left).arg(r.top);
}

} // namespace

void WindowTest::problemBoxLeavesEveryControlFree_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("panel");        // a desktop panel along the screen's bottom
    QTest::addColumn<int>("minimumWidth"); // the box's narrowest, from its longest word
    QTest::addColumn<QString>("room");
    const QSize sizes[] = {{800, 600},   {1024, 600},  {1024, 768},  {1280, 720}, {1280, 800},
                           {1280, 1024}, {1366, 768},  {1440, 900},  {1600, 900}, {1680, 1050},
                           {1920, 1080}, {1920, 1200}, {2560, 1440}, {3840, 2160}};
    for (const QSize size : sizes) {
        const QString room = size.width() == 800 ? "description" : "right";
        const QString name = QString("%1x%2").arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable(name)) << size << 0 << 200 << room;
        QTest::newRow(qPrintable(name + " with a panel")) << size << 48 << 200 << room;
    }
    // A long file name that cannot be wrapped keeps the box wider than the room at the right.
    QTest::newRow("1024x768, a long word") << QSize(1024, 768) << 0 << 300 << "below";
    QTest::newRow("1280x800, a long word") << QSize(1280, 800) << 0 << 500 << "below";
    QTest::newRow("1024x600, a long word") << QSize(1024, 600) << 0 << 300 << "description";
}

// Guards against a box over "Start" or another control: at 1024x768 and 1280x800 a box
// centred on the window lay over "Start", and a click there hit the box.
void WindowTest::problemBoxLeavesEveryControlFree() {
    QFETCH(QSize, screen);
    QFETCH(int, panel);
    QFETCH(int, minimumWidth);
    QFETCH(QString, room);
    const int titleBar = 20;
    const QPoint origin(0, titleBar); // the maximized form's client area
    const Rect free{0, 0, screen.width(), screen.height() - panel};
    const auto onScreen = [origin](Rect r) {
        r.left += origin.x();
        r.top += origin.y();
        return r;
    };
    const Rect controls = onScreen(form::controlsArea(form::Layout));
    const Rect coverable = onScreen(form::placeInForm(form::Layout, form::Layout.coverable));
    // Text of about 1200 pixels in lines of 16, beside a 70-pixel icon column.
    const form::BoxSize box{
        424, [minimumWidth](double) { return minimumWidth; },
        [](int width, double) { return 70 + 16 * ((1200 + width - 71) / (width - 70)); }};

    const Rect place = form::placeBox(free, controls, coverable, box).rect;
    QVERIFY2(free.contains(place), qPrintable(shown(place)));
    QVERIFY(place.width >= minimumWidth);
    QCOMPARE(place.height, box.heightAt(place.width, 1));
    for (const auto& [name, control] : uncoverableControls(origin))
        QVERIFY2(!place.intersects(control), qPrintable(name + " is under " + shown(place)));
    const QString found = place.left >= controls.right()   ? "right"
                          : place.top >= controls.bottom() ? "below"
                                                           : "description";
    QCOMPARE(found, room);
    if (room != "description")
        QVERIFY(!place.intersects(controls));
}

namespace {

// A folder of pictures in which every question picture fails to load.
struct BrokenPictures {
    BrokenPictures() {
        QDir(folder.path()).mkdir("icons");
        for (int number = 1; number <= 30; ++number) {
            QFile file(folder.filePath(QString("icons/%1.ico").arg(number)));
            file.open(QIODevice::WriteOnly);
            file.write("a note, not a picture\n");
        }
    }
    QTemporaryDir folder;
};

} // namespace

void WindowTest::problemBoxComesBackHoweverDismissed_data() {
    QTest::addColumn<QString>("dismissal");
    for (const char* way :
         {"its OK button", "Escape", "Return", "its close button", "minimized", "nothing"})
        QTest::newRow(way) << way;
}

// Guards against a box that is gone for good once dismissed, or that comes back somewhere
// over the board. (The offscreen screen is 800 x 800: the box goes below the controls.)
void WindowTest::problemBoxComesBackHoweverDismissed() {
    QFETCH(QString, dismissal);
    BrokenPictures pictures;
    OpenWindow window(pictures.folder.path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("icons/7\\.ico could not be loaded"));
    window.start(2, 7);
    auto* box = window.game.form.findChild<desktop::ProblemBox*>();
    QVERIFY(box && box->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(box));

    if (dismissal == "its OK button")
        QTest::mouseClick(box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    else if (dismissal == "Escape")
        QTest::keyClick(box, Qt::Key_Escape);
    else if (dismissal == "Return")
        QTest::keyClick(box, Qt::Key_Return);
    else if (dismissal == "its close button")
        box->close();
    else if (dismissal == "minimized")
        box->showMinimized();
    QCOMPARE(box->isVisible(), dismissal == "nothing" || dismissal == "minimized");
    QCOMPARE(box->isMinimized(), dismissal == "minimized");
    QVERIFY(window.waiting());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("icons/3\\.ico could not be loaded"));
    window.start(4, 3);
    QCOMPARE(window.game.form.findChildren<desktop::ProblemBox*>().size(), 1);
    QVERIFY(box->isVisible() && !box->isMinimized());
    QVERIFY2(box->text().contains("icons/3.ico"), qPrintable(box->text()));
    QVERIFY(window.waiting());
    const Rect place{box->frameGeometry().left(), box->frameGeometry().top(),
                     box->frameGeometry().width(), box->frameGeometry().height()};
    const QRect screen = window.game.form.screen()->availableGeometry();
    QVERIFY(screen.contains(box->frameGeometry()));
    for (const auto& [name, control] : uncoverableControls(window.game.form.mapToGlobal(QPoint())))
        QVERIFY2(!place.intersects(control), qPrintable(name + " is under " + shown(place)));
    // The box is the program's own: a click on "Start" reaches "Start".
    const QPoint start = window.game.form.mapToGlobal(window.centre(LB2));
    QCOMPARE(QApplication::widgetAt(start), window.widget(LB2));
}

namespace {

QString shown(const QRect& r) {
    return QString("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.left()).arg(r.top());
}

// Every shown control the box may not cover, in global coordinates: all but the frames, which
// only hold others, and the one control the arrangement lets it lie over.
QList<QPair<QString, QRect>> controlsToKeepFree(const desktop::Form& form) {
    const form::Arrangement& arrangement = form.arrangement();
    const std::string_view coverable =
        arrangement == form::Own ? form::Layout.coverable : arrangement.freePart;
    QList<QPair<QString, QRect>> controls;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const form::ControlDescription* row = form.description(widget);
        if (!row || row->kind == form::Kind::Frame || row->name == coverable ||
            !widget->isVisibleTo(&form))
            continue;
        controls.append(
            {widget->objectName(), QRect(widget->mapToGlobal(QPoint()), widget->size())});
    }
    return controls;
}

// The ink of each line of the message panel's text, as far as the panel shows it, in global
// coordinates.
QList<QRect> messageInk(const desktop::Form& form) {
    const desktop::Label* panel = form.label(LB6);
    const QFontMetricsF metrics(panel->font());
    const QRect inside = panel->contentsRect();
    QList<QRect> inks;
    for (const desktop::Label::Line& line : panel->lines()) {
        const QPointF baseline(line.rect.left(), line.rect.top() + metrics.ascent());
        const QRect ink =
            metrics.tightBoundingRect(line.text).translated(baseline).toAlignedRect() & inside;
        if (!ink.isEmpty())
            inks.append(ink.translated(panel->mapToGlobal(QPoint(0, 0))));
    }
    return inks;
}

} // namespace

// Run on every screen size of tests/window/CMakeLists.txt, each bringing an arrangement (the
// default offscreen screen the form's own). Guards against a box cut down to a room too small
// for it, its reason and "Press Start to try again" out of sight, and against a box that,
// made whole, lies off the screen or over a control a finger needs, or lies over part of a
// line of the message, the rest of it showing beside the box or above it.
void WindowTest::problemBoxShowsItsWholeMessage() {
    BrokenPictures pictures;
    OpenWindow window(pictures.folder.path(), form::Zoom{.fit = true});
    desktop::Form& form = window.game.form;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("icons/7\\.ico could not be loaded"));
    window.start(2, 7);
    desktop::ProblemBox* box = form.problemBox();
    QVERIFY(box && box->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QString where = QString::fromUtf8(form.arrangement().name.data()) + ", box at " +
                          shown(box->frameGeometry());

    const QLabel* text = nullptr;
    for (const QLabel* label : box->findChildren<QLabel*>())
        text = label->text() == box->text() ? label : text;
    QVERIFY(text);
    QVERIFY2(text->heightForWidth(text->width()) <= text->height(),
             qPrintable(QString("%1: the text needs %2 pixels, has %3")
                            .arg(where)
                            .arg(text->heightForWidth(text->width()))
                            .arg(text->height())));
    QVERIFY2(text->minimumSizeHint().width() <= text->width(), qPrintable(where));
    QVERIFY2(box->rect().contains(text->geometry()), qPrintable(where));
    const QPushButton* close = box->findChild<QPushButton*>();
    QVERIFY2(close->sizeHint().width() <= close->width() &&
                 close->sizeHint().height() <= close->height() &&
                 box->rect().contains(QRect(close->mapTo(box, QPoint()), close->size())),
             qPrintable(where));

    QVERIFY2(form.screen()->availableGeometry().contains(box->frameGeometry()), qPrintable(where));
    for (const auto& [name, control] : controlsToKeepFree(form))
        QVERIFY2(!box->frameGeometry().intersects(control),
                 qPrintable(QString("%1: %2 is under it").arg(where, name)));
    for (const QRect& ink : messageInk(form))
        QVERIFY2(
            !box->frameGeometry().intersects(ink) || box->frameGeometry().contains(ink),
            qPrintable(
                QString("%1: a line of the message at %2 shows beside it").arg(where, shown(ink))));
}
