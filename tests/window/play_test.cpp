#include "open_window.h"
#include "window_test.h"

#include "desktop/text.h"
#include "game/messages.h"

#include <QEventLoop>
#include <QPointingDevice>
#include <QTimer>

#include <memory>

using namespace game;

namespace {

const auto text = desktop::qtext;

} // namespace

void WindowTest::wholeQuestion_data() {
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("message");
    QTest::newRow("right") << 6 << "1" << text(PraiseMessages[5]);
    QTest::newRow("wrong") << 5 << "-1" << text(EncourageMessages[5]);
}

// Start, count two pictures, drag a tile onto the answer box: the verdict, and a clear board.
void WindowTest::wholeQuestion() {
    QFETCH(int, tile);
    QFETCH(QString, score);
    QFETCH(QString, message);
    OpenWindow window;
    window.start(6);
    QCOMPARE(window.shownPictures(), 6);
    QVERIFY(!window.widget(LB2)->isEnabled());
    QVERIFY(window.widget(LB(tile))->isEnabled());
    QCOMPARE(window.caption(LB6), text(InstructionText));
    window.click(Im1(0));
    window.click(Im1(3));
    QCOMPARE(window.caption(LB1), "2");
    QCOMPARE(window.shownPictures(), 4);
    window.drag(tile, window.centre(LB4));
    QCOMPARE(window.caption(LB3), score);
    QCOMPARE(window.caption(LB6), message);
    QVERIFY(window.waiting());
}

void WindowTest::dropsElsewhereChangeOnlyTheGrabbedValue_data() {
    QTest::addColumn<ControlRef>("over");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QString>("under"); // the control there, if any
    QTest::newRow("the tile itself") << LB(4) << QPoint() << "LB(4)";
    QTest::newRow("another tile") << LB(7) << QPoint() << "LB(7)";
    QTest::newRow("a picture") << Im1(1) << QPoint() << "Im1(1)";
    QTest::newRow("Start") << LB2 << QPoint() << "LB2";
    QTest::newRow("the picture frame, between pictures") << Im1(1) << QPoint(20, 0) << "Frame1";
    QTest::newRow("the empty window, below Start") << LB2 << QPoint(0, 150) << "";
    QTest::newRow("outside the window") << LB4 << QPoint(-100, -100) << "";
}

// A tile released anywhere but on the answer box leaves the question as it was; the next
// tile dropped on the box is judged by its own value.
void WindowTest::dropsElsewhereChangeOnlyTheGrabbedValue() {
    QFETCH(ControlRef, over);
    QFETCH(QPoint, offset);
    QFETCH(QString, under);
    OpenWindow window;
    window.start(3);
    window.click(Im1(0));
    const QPoint to = window.centre(over) + offset;
    const QWidget* there = window.game.form.childAt(to);
    QCOMPARE(there ? there->objectName() : QString(), under);
    window.drag(4, to);
    QCOMPARE(window.game.rules.GrabbedValue, 4);
    QCOMPARE(window.caption(LB3), "?");
    QCOMPARE(window.caption(LB1), "1");
    QCOMPARE(window.caption(LB6), text(InstructionText));
    QCOMPARE(window.shownPictures(), 2);
    QVERIFY(window.widget(LB(4))->isEnabled());
    window.drag(3, window.centre(LB4));
    QCOMPARE(window.caption(LB3), "1");
}

void WindowTest::anyButtonDrags_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void WindowTest::anyButtonDrags() {
    QFETCH(Qt::MouseButton, button);
    OpenWindow window;
    window.start(2);
    window.drag(2, window.centre(LB4), button);
    QCOMPARE(window.caption(LB3), "1");
    QVERIFY(window.waiting());
}

// Guards against a tile that can be grabbed while the board waits for "Start".
void WindowTest::disabledTilesGetNoMouseEvents() {
    OpenWindow window;
    for (int k = 0; k <= 9; ++k) {
        window.drag(k, window.centre(LB4));
        QCOMPARE(window.game.rules.GrabbedValue, 0);
        QCOMPARE(window.widget(LB(k))->cursor().shape(), Qt::ArrowCursor);
    }
    QCOMPARE(window.caption(LB3), "?");
    QCOMPARE(window.caption(LB6), text(WelcomeText));
    QVERIFY(window.waiting());
}

// Guards against a drop judged inside the release handler, or a drag that runs an event
// loop of its own: the press returns with the drag begun, the release handlers return with
// the answer still to come, and the drop is judged once, before the release event is over.
void WindowTest::dropRunsOnceAfterTheReleaseHandlers() {
    OpenWindow window;
    window.start(2);
    window.random.draws = {0.5f, 0.5f};
    auto* tile = window.game.form.label(LB(2));
    QTest::mousePress(tile, Qt::LeftButton);
    QCOMPARE(window.game.rules.GrabbedValue, 2);
    QCOMPARE(tile->cursor().shape(), Qt::DragMoveCursor);
    QString scoreDuringRelease;
    window.game.driver.onEvent([&](ControlRef control, form::Event event) {
        form::run(window.game.rules, control, event);
        if (control == LB(2) && event == form::Event::MouseUp)
            scoreDuringRelease = window.caption(LB3);
    });
    QTest::mouseRelease(tile, Qt::LeftButton, {},
                        tile->mapFrom(&window.game.form, window.centre(LB4)));
    QCOMPARE(scoreDuringRelease, "?");
    QCOMPARE(window.caption(LB3), "1");
    QCOMPARE(tile->cursor().shape(), Qt::ArrowCursor);
    QCoreApplication::processEvents();
    QCOMPARE(window.caption(LB3), "1");
}

void WindowTest::inputRightAfterADropCannotChangeItsVerdict_data() {
    QTest::addColumn<int>("next");
    QTest::newRow("another tile pressed") << 3;
    QTest::newRow("the same tile dropped again") << 2;
}

// Guards against a drop overtaken by input that arrives in the same batch: the verdict is
// the dropped tile's, and a question is answered once.
void WindowTest::inputRightAfterADropCannotChangeItsVerdict() {
    QFETCH(int, next);
    OpenWindow window;
    window.start(2);
    window.random.draws = {0.5f, 0.5f, 0.5f, 0.5f};
    const auto over = [&](int tile) {
        return window.widget(LB(tile))->mapFrom(&window.game.form, window.centre(LB4));
    };
    QTest::mousePress(window.widget(LB(2)), Qt::LeftButton);
    QTest::mouseRelease(window.widget(LB(2)), Qt::LeftButton, {}, over(2));
    QTest::mousePress(window.widget(LB(next)), Qt::LeftButton);
    QTest::mouseRelease(window.widget(LB(next)), Qt::LeftButton, {}, over(next));
    QCoreApplication::processEvents();
    QCOMPARE(window.caption(LB3), "1");
    QVERIFY(window.waiting());
}

void WindowTest::touchPlaysLikeTheMouse() {
    OpenWindow window;
    // QTest times the mouse by a clock of its own and touches by the real one, so a tap where
    // an earlier test pressed the mouse could pass for the second press of a double click; a
    // press of another button, where no control is, ends that.
    QTest::mouseClick(window.handle(), Qt::RightButton, {}, QPoint(700, 560));
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    QPointingDevice* screen = touchScreen.get();
    window.random.draws = {drawForPictures(4), drawForIcon(3)};
    QTest::touchEvent(window.handle(), screen).press(0, window.centre(LB2));
    QTest::touchEvent(window.handle(), screen).release(0, window.centre(LB2));
    QCOMPARE(window.shownPictures(), 4);
    window.random.draws = {0.5f, 0.5f};
    QTest::touchEvent(window.handle(), screen).press(0, window.centre(LB(4)));
    QTest::touchEvent(window.handle(), screen).move(0, window.centre(LB4) + QPoint(0, 40));
    QTest::touchEvent(window.handle(), screen).move(0, window.centre(LB4));
    QTest::touchEvent(window.handle(), screen).release(0, window.centre(LB4));
    QCOMPARE(window.caption(LB3), "1");
    QVERIFY(window.waiting());
}

void WindowTest::descriptionToggleWorksInBothStates() {
    OpenWindow window;
    for (bool asking : {false, true}) {
        if (asking)
            window.start(5);
        window.click(Label1);
        QCOMPARE(window.caption(Label1), text(CloseDescriptionCaption));
        QVERIFY(window.widget(Label3)->isVisible());
        QCOMPARE(window.caption(Label3), text(OpenDescriptionCaption));
        window.click(Label1);
        QCOMPARE(window.caption(Label1), text(OpenDescriptionCaption));
        QVERIFY(!window.widget(Label3)->isVisible());
        QCOMPARE(window.waiting(), !asking);
    }
}

// Guards against a double click that opens the description and closes it again at once: its
// second press raises no Click; a third quick press is a press of its own.
void WindowTest::doubleClickOnTheToggleOpensTheDescriptionOnce() {
    OpenWindow window;
    QTest::mouseDClick(window.handle(), Qt::LeftButton, {}, window.centre(Label1));
    QVERIFY(window.widget(Label3)->isVisible());
    QCOMPARE(window.caption(Label1), text(CloseDescriptionCaption));
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval; // the third press comes quickly
    window.click(Label1);
    QVERIFY(!window.widget(Label3)->isVisible());
}

void WindowTest::doubleClickOnStartStartsOneQuestion() {
    OpenWindow window;
    window.random.draws = {drawForPictures(4), drawForIcon(3)};
    QTest::mouseDClick(window.handle(), Qt::LeftButton, {}, window.centre(LB2));
    QCOMPARE(window.shownPictures(), 4);
    QVERIFY(window.random.draws.empty());
    QCOMPARE(window.caption(LB6), text(InstructionText));
}

void WindowTest::doubleClickOnAPictureCountsOne() {
    OpenWindow window;
    window.start(5);
    QTest::mouseDClick(window.handle(), Qt::LeftButton, {}, window.centre(Im1(2)));
    QCOMPARE(window.caption(LB1), "1");
    QCOMPARE(window.shownPictures(), 4);
}

void WindowTest::tilePressedAgainAtOnceDrags_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left: the second press of a double click") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

// Guards against a tile that a child taps, then presses again at once to drag it, and that
// does not move: a double click's second press drags, as every press does, and its release
// over the answer box answers once.
void WindowTest::tilePressedAgainAtOnceDrags() {
    QFETCH(Qt::MouseButton, button);
    OpenWindow window;
    window.start(3);
    window.random.draws = {0.5f, 0.5f};
    const QPoint tile = window.centre(LB(3));
    QTest::mouseClick(window.handle(), button, {}, tile);
    QCOMPARE(window.game.rules.GrabbedValue, 3);
    QCOMPARE(window.caption(LB3), "?");
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval; // the second press comes at once
    QTest::mousePress(window.handle(), button, {}, tile);
    QCOMPARE(window.widget(LB(3))->cursor().shape(), Qt::DragMoveCursor);
    QTest::mouseMove(window.handle(), window.centre(LB4));
    QTest::mouseRelease(window.handle(), button, {}, window.centre(LB4));
    QCOMPARE(window.caption(LB3), "1");
    QCOMPARE(window.widget(LB(3))->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(window.waiting());
}

void WindowTest::onlyTheLeftButtonClicks_data() {
    QTest::addColumn<ControlRef>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("acts");
    for (const auto& [name, control] : {std::pair{"Start", LB2}, std::pair{"the toggle", Label1},
                                        std::pair{"a picture", Im1(1)}}) {
        QTest::addRow("left on %s", name) << control << Qt::LeftButton << true;
        QTest::addRow("right on %s", name) << control << Qt::RightButton << false;
        QTest::addRow("middle on %s", name) << control << Qt::MiddleButton << false;
    }
}

// Guards against a Click raised by the right or middle button.
void WindowTest::onlyTheLeftButtonClicks() {
    QFETCH(ControlRef, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, acts);
    OpenWindow window;
    if (control.name == Im1(1).name)
        window.start(3);
    const auto board = [&] {
        return QStringList{window.caption(LB1), window.caption(LB6), window.caption(Label1),
                           QString::number(window.shownPictures())};
    };
    const QStringList before = board();
    window.random.draws = {drawForPictures(4), drawForIcon(3)};
    QTest::mouseClick(window.handle(), button, {}, window.centre(control));
    QCOMPARE(board() != before, acts);
}

void WindowTest::keysDoNothing() {
    OpenWindow window;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_1, Qt::Key_Tab})
        QTest::keyClick(window.handle(), key);
    QVERIFY(window.waiting());
    QCOMPARE(window.caption(LB6), text(WelcomeText));
    QVERIFY(window.game.form.isVisible());
}

// Guards against an "Exit" that asks, waits, or lets a further event of the game run.
void WindowTest::exitEndsTheProgram() {
    OpenWindow window;
    window.start(3);
    QTimer::singleShot(0, [&] {
        QTest::mousePress(window.handle(), Qt::LeftButton, {}, window.centre({"Label2"}));
        QTest::mouseRelease(window.handle(), Qt::LeftButton, {}, window.centre({"Label2"}));
    });
    QEventLoop loop;
    QCOMPARE(loop.exec(), 0);
    QVERIFY(!window.game.form.isVisible());
}

// The copy of the carried tile is the only widget without a name.
static QWidget* carriedTile(const desktop::Form& form) {
    for (QWidget* child : form.findChildren<QWidget*>())
        if (child->objectName().isEmpty() && !child->isWindow() && child->isVisible())
            return child;
    return nullptr;
}

// Guards against a drag that shows nothing moving, a copy left behind by the release, or one
// hidden behind a control: mid-drag, the tile's own picture is under the pointer, above the
// pictures of the question.
void WindowTest::carriedTileFollowsThePointer() {
    OpenWindow window;
    window.start(3);
    auto& form = window.game.form;
    QWidget* tile = window.widget(LB(5));
    auto shot = [](QWidget* widget) {
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage look = shot(tile);
    const QImage before = shot(&form);
    const QPoint pressed = window.centre(LB(5));
    QTest::mousePress(window.handle(), Qt::LeftButton, {}, pressed);
    const QPoint over = window.centre(Im1(1));
    QTest::mouseMove(window.handle(), over);
    const QRect carried(over - (pressed - tile->mapTo(&form, QPoint(0, 0))), tile->size());
    const qreal ratio = look.devicePixelRatio();
    const QRect device(carried.topLeft() * ratio, carried.size() * ratio);
    QImage expected = look;
    expected.setDevicePixelRatio(1);
    QImage under = shot(&form).copy(device);
    under.setDevicePixelRatio(1);
    QCOMPARE(under, expected);
    QTest::mouseRelease(window.handle(), Qt::LeftButton, {}, over);
    QVERIFY(!carriedTile(form));
    QCOMPARE(shot(&form).copy(device), before.copy(device));
}

// Guards against the copy under the pointer taking the drop from the answer box.
void WindowTest::carriedTileIsNeverTheDropTarget() {
    OpenWindow window;
    window.start(4);
    window.random.draws.insert(window.random.draws.end(), {0.5f, 0.5f});
    QTest::mousePress(window.handle(), Qt::LeftButton, {}, window.centre(LB(4)));
    const QPoint box = window.centre(LB4);
    QTest::mouseMove(window.handle(), box);
    const QWidget* carried = carriedTile(window.game.form);
    QVERIFY(carried && carried->geometry().contains(box));
    QTest::mouseRelease(window.handle(), Qt::LeftButton, {}, box);
    QCOMPARE(window.caption(LB3), "1");
    QCOMPARE(window.caption(LB6), text(PraiseMessages[5]));
}
