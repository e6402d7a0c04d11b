// The pointer sequences every runtime plays (tests/support/pointer_sequences.txt), played here
// on the window with Qt's real input events: the rows for the desktop.
#include "open_window.h"
#include "window_test.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>

#include <memory>
#include <utility>

using namespace game;

namespace {

const form::Zoom Fit{.fit = true};
// The restored window's size that lays the form out anew, the answer box elsewhere.
constexpr QSize Resized(640, 360);

struct Sequence {
    QStringList steps;
    QString score;
};

int scoreOf(const QString& caption) {
    return caption == "?" ? 0 : caption.toInt();
}

// Plays a row's steps; every place is the centre of a control, in the window's coordinates.
class Player {
public:
    Player(OpenWindow& window, QPointingDevice* screen) : window(window), screen(screen) {}

    void play(const QString& step) {
        const QStringList words = step.split(u' ', Qt::SkipEmptyParts);
        const QString verb = words.value(0), what = words.value(1);
        if (verb == "start") {
            window.start(Pictures);
        } else if (verb == "click") {
            quick();
            QTest::mouseClick(window.handle(), Qt::LeftButton, {}, place(what));
        } else if (verb == "tap") {
            QTest::touchEvent(window.handle(), screen).press(0, place(what));
            QTest::touchEvent(window.handle(), screen).release(0, place(what));
        } else if (verb == "press" || verb == "touch" || verb == "pen") {
            quick();
            hand = verb == "touch" ? Hand::Finger : verb == "pen" ? Hand::Pen : Hand::Mouse;
            at = place(what);
            window.random.draws = {0.5f, 0.5f}; // an answer's draws
            if (hand == Hand::Finger)
                QTest::touchEvent(window.handle(), screen).press(0, at);
            else if (hand == Hand::Pen)
                penEvent(QEvent::MouseButtonPress);
            else
                QTest::mousePress(window.handle(), Qt::LeftButton, {}, at);
        } else if (verb == "move") {
            moveTo(place(what));
        } else if (verb == "release") {
            if (!what.isEmpty())
                moveTo(place(what));
            if (hand == Hand::Finger)
                QTest::touchEvent(window.handle(), screen).release(0, at);
            else if (hand == Hand::Pen)
                penEvent(QEvent::MouseButtonRelease);
            else
                QTest::mouseRelease(window.handle(), Qt::LeftButton, {}, at);
        } else if (verb == "at-once") {
            atOnce = true;
        } else if (verb == "resize") {
            resize();
        } else if (verb == "focus") {
            for (int tab = 0; tab < 40 && QApplication::focusWidget() != window.widget(tile(what));
                 ++tab)
                QTest::keyClick(window.handle(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window.widget(tile(what)));
        } else if (verb == "key") {
            static const QMap<QString, Qt::Key> Keys = {
                {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space}, {"Tab", Qt::Key_Tab}};
            static const QMap<QString, Qt::KeyboardModifier> Modifiers = {
                {"Shift", Qt::ShiftModifier}, {"Ctrl", Qt::ControlModifier}};
            QStringList held = what.split('+');
            const Qt::Key key = Keys.value(held.takeLast());
            Qt::KeyboardModifiers modifiers;
            for (const QString& modifier : held)
                modifiers |= Modifiers.value(modifier);
            window.random.draws = {0.5f, 0.5f}; // a key that answers
            QTest::keyClick(window.handle(), key, modifiers);
        } else if (verb == "minimize") {
            window.game.form.showMinimized();
            QTRY_VERIFY(window.game.form.isMinimized());
            window.game.form.showMaximized();
            QVERIFY(QTest::qWaitForWindowExposed(&window.game.form));
        } else {
            QFAIL(qPrintable("no such step: " + step));
        }
    }

    // Where the answer box stands in the other size, found by taking it and coming back.
    void learnTheOtherSize() {
        const form::Arrangement before = window.game.form.arrangement();
        resize();
        afterResize = window.centre(LB4);
        window.game.form.showMaximized();
        QTRY_VERIFY(window.game.form.arrangement() == before);
    }

    // The question asked, or a new one, answered right.
    void answerRight() {
        if (window.waiting())
            window.start(Pictures);
        window.drag(Pictures, window.centre(LB4));
    }

private:
    static constexpr int Pictures = 3;

    ControlRef tile(const QString& name) const {
        return name == "right" ? LB(Pictures) : LB(Pictures + 2);
    }

    QPoint place(const QString& name) const {
        if (name == "outside")
            return {-20, -20};
        if (name == "LB4-after-resize")
            return afterResize;
        if (name.startsWith("LB4+") || name.startsWith("LB4-")) {
            const QWidget* box = window.widget(LB4);
            const int off = name.mid(4).toInt();
            return name[3] == '+' ? box->mapTo(&window.game.form,
                                               QPoint(box->width() / 2, box->height() - 1 + off))
                                  : box->mapTo(&window.game.form, QPoint(box->width() / 2, -off));
        }
        if (name == "LB1-edge") {
            const QWidget* box = window.widget(LB4);
            const QPoint middle = box->mapTo(&window.game.form, box->rect().center());
            return {window.widget(LB1)->mapTo(&window.game.form, QPoint(2, 0)).x(), middle.y()};
        }
        if (name == "right" || name == "wrong")
            return window.centre(tile(name));
        if (name.startsWith("LB("))
            return window.centre(LB(name.mid(3, name.size() - 4).toInt()));
        for (const ControlRef control : {LB1, LB2, LB3, LB4, LB6, Label1})
            if (name == QLatin1StringView(control.name))
                return window.centre(control);
        qFatal("no such place: %s", qPrintable(name));
    }

    void moveTo(QPoint to) {
        at = to;
        if (hand == Hand::Finger)
            QTest::touchEvent(window.handle(), screen).move(0, at);
        else if (hand == Hand::Pen)
            penEvent(QEvent::MouseMove);
        else
            QTest::mouseMove(window.handle(), at);
    }

    // A pen's contact comes to the window as the mouse's events Qt makes of the tablet's,
    // naming the pen as their device.
    void penEvent(QEvent::Type type) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, window.handle()->mapToGlobal(at), button, held, {}, &pen);
        QCoreApplication::sendEvent(window.handle(), &event);
    }

    // A mouse's presses stand apart unless the row says otherwise: QTest times them itself.
    void quick() {
        if (std::exchange(atOnce, false))
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    }

    void resize() {
        const form::Arrangement before = window.game.form.arrangement();
        window.game.form.showNormal();
        window.game.form.resize(Resized);
        QTRY_VERIFY(!(window.game.form.arrangement() == before));
    }

    OpenWindow& window;
    QPointingDevice* screen;
    const QPointingDevice pen{"pen",
                              2,
                              QInputDevice::DeviceType::Stylus,
                              QPointingDevice::PointerType::Pen,
                              QInputDevice::Capability::Position,
                              1,
                              1};
    enum class Hand { Mouse, Finger, Pen } hand = Hand::Mouse;
    bool atOnce = false;
    QPoint at;
    QPoint afterResize;
};

} // namespace

void WindowTest::pointerSequences_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("score");
    QFile table(QStringLiteral(POINTER_SEQUENCES));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList columns = line.split(u'|');
        QCOMPARE(columns.size(), 4);
        if (!columns[1].split(u' ', Qt::SkipEmptyParts).contains("desktop"))
            continue;
        QStringList steps = columns[2].split(u';');
        for (QString& step : steps)
            step = step.trimmed();
        QTest::newRow(qPrintable(columns[0].trimmed())) << steps << columns[3].trimmed();
    }
}

// Guards against a press that ends and leaves its drag behind, or a drag that answers by the
// board as it was: after every sequence, no tile is carried, and the board plays on.
void WindowTest::pointerSequences() {
    QFETCH(QStringList, steps);
    QFETCH(QString, score);
    // The touch screen is there from the start, as it is on a machine that has one: the window
    // is laid out for a finger.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    OpenWindow window(desktop::AppPath(), Fit);
    Player player(window, screen.get());
    const form::Arrangement first = window.game.form.arrangement();
    if (steps.join(u';').contains("LB4-after-resize"))
        player.learnTheOtherSize();
    for (const QString& step : steps) {
        player.play(step);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(window.caption(LB3), score);
    for (const QLabel* copy : window.game.form.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(copy->isHidden(), "a copy of a tile is still carried");
    for (int k = 0; k <= 9; ++k)
        QCOMPARE(window.widget(LB(k))->cursor().shape(), Qt::ArrowCursor);
    window.game.form.showMaximized();
    QTRY_VERIFY(window.game.form.arrangement() == first);
    player.answerRight();
    QCOMPARE(scoreOf(window.caption(LB3)), scoreOf(score) + 1);
}

// Guards against closing the window mid-drag letting the tile go: nothing of the program runs
// when the window is asked to close, no MouseUp of the tile carried.
void WindowTest::closingMidDragRaisesNoEvent() {
    OpenWindow window;
    window.start(3);
    QTest::mousePress(window.handle(), Qt::LeftButton, {}, window.centre(LB(3)));
    QTest::mouseMove(window.handle(), window.centre(LB4));
    QStringList raised;
    window.game.driver.onEvent([&raised](game::ControlRef control, form::Event event) {
        raised << QStringLiteral("%1 %2")
                      .arg(QString::fromUtf8(control.name.data(), control.name.size()))
                      .arg(int(event));
    });
    window.game.form.close();
    QTRY_VERIFY(!window.game.form.isVisible());
    QCOMPARE(raised, QStringList());
    QCOMPARE(window.caption(LB3), QString("?"));
}
