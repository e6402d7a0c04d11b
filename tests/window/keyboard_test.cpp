// The window played from the keyboard alone: Tab, Shift+Tab and the arrow keys move the
// focus, Enter and Space press, and the focus follows the game.
#include "open_window.h"
#include "window_test.h"

#include "desktop/text.h"
#include "game/messages.h"

#include <QApplication>

using namespace game;

namespace {

// None has an empty name. As a start it makes focus() do nothing, and as an expected result it
// means that no control holds the focus.
constexpr ControlRef Label2{"Label2"}, None{};

// Asks the application, not the form, who has the focus, and turns that widget back into a
// reference that the data rows can be compared with.
ControlRef focused(const OpenWindow& window) {
    return window.game.form.reference(QApplication::focusWidget());
}

// Gives the focus with the Tab reason, as the keyboard would. An empty name leaves the focus where
// the window had it.
void focus(OpenWindow& window, ControlRef control) {
    if (!control.name.empty())
        window.widget(control)->setFocus(Qt::TabFocusReason);
}

} // namespace

// While waiting, the rows go round LB2, Label1, Label2 and back to LB2. In a question of four they
// go from Im1(0) to Im1(3), then the tiles, Label1 and Label2, with Start left out because it is
// disabled.
void WindowTest::keysMoveTheFocus_data() {
    QTest::addColumn<bool>("asking"); // a question of four pictures
    QTest::addColumn<ControlRef>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<ControlRef>("to");
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so the backward rows need no
    // modifier.
    const int tab = Qt::Key_Tab, backTab = Qt::Key_Backtab;
    QTest::newRow("Tab from the window reaches Start") << false << None << tab << LB2;
    QTest::newRow("Shift+Tab from the window reaches Exit") << false << None << backTab << Label2;
    QTest::newRow("Tab from Start skips hidden pictures and disabled tiles")
        << false << LB2 << tab << Label1;
    QTest::newRow("Tab from the toggle reaches Exit") << false << Label1 << tab << Label2;
    QTest::newRow("Tab goes round from Exit") << false << Label2 << tab << LB2;
    QTest::newRow("Tab in a question starts at the first picture") << true << None << tab << Im1(0);
    QTest::newRow("Tab from the last picture shown reaches tile 1")
        << true << Im1(3) << tab << LB(1);
    // The tile with index 0 shows 10 and comes last, so the order runs from LB(9) to LB(0) and not
    // from LB(0) to LB(1).
    QTest::newRow("Tab from tile 9 reaches tile 10") << true << LB(9) << tab << LB(0);
    QTest::newRow("Tab from tile 10 reaches the toggle") << true << LB(0) << tab << Label1;
    QTest::newRow("Shift+Tab from the first picture skips disabled Start")
        << true << Im1(0) << backTab << Label2;
    QTest::newRow("Shift+Tab from tile 1 reaches the last picture shown")
        << true << LB(1) << backTab << Im1(3);
    QTest::newRow("Right along the tiles") << true << LB(5) << int(Qt::Key_Right) << LB(6);
    QTest::newRow("Left along the tiles") << true << LB(6) << int(Qt::Key_Left) << LB(5);
    QTest::newRow("Left at tile 1 stays") << true << LB(1) << int(Qt::Key_Left) << LB(1);
    QTest::newRow("Right at tile 10 stays") << true << LB(0) << int(Qt::Key_Right) << LB(0);
    // The tiles stand in two rows of five, so Down adds five: from tile 2 to tile 7. Tile 10 has
    // index 0 and stands under tile 5.
    QTest::newRow("Down to the row below") << true << LB(2) << int(Qt::Key_Down) << LB(7);
    QTest::newRow("Up from tile 10") << true << LB(0) << int(Qt::Key_Up) << LB(5);
    QTest::newRow("Up in the top row stays") << true << LB(3) << int(Qt::Key_Up) << LB(3);
    QTest::newRow("Right along the pictures") << true << Im1(1) << int(Qt::Key_Right) << Im1(2);
    QTest::newRow("Right at the last picture shown stays")
        << true << Im1(3) << int(Qt::Key_Right) << Im1(3);
    QTest::newRow("Down in the one row of pictures stays")
        << true << Im1(1) << int(Qt::Key_Down) << Im1(1);
    QTest::newRow("an arrow on Start does nothing") << false << LB2 << int(Qt::Key_Right) << LB2;
}

void WindowTest::keysMoveTheFocus() {
    QFETCH(bool, asking);
    QFETCH(ControlRef, from);
    QFETCH(int, key);
    QFETCH(ControlRef, to);
    OpenWindow window;
    if (asking)
        window.start(4);
    // The question comes first, because a hidden picture or a disabled tile could not take the
    // focus.
    focus(window, from);
    QTest::keyClick(window.handle(), Qt::Key(key));
    QCOMPARE(focused(window), to);
    // Moving the focus must neither count a picture nor start or answer a question, so the counter
    // and the waiting state are as before the key.
    QCOMPARE(window.caption(LB1), "?");
    QCOMPARE(window.waiting(), !asking);
}

void WindowTest::focusFollowsTheGame_data() {
    QTest::addColumn<bool>("asking"); // a question of four pictures
    QTest::addColumn<ControlRef>("from");
    QTest::addColumn<int>("key"); // 0: a click, or for a tile a drag onto the answer box
    // The control acted on. In the key rows it is the same as "from"; the mouse rows let the two
    // differ.
    QTest::addColumn<ControlRef>("on");
    QTest::addColumn<ControlRef>("to");
    const int space = Qt::Key_Space, enter = Qt::Key_Return;
    QTest::newRow("Start hands it to the first picture") << false << LB2 << space << LB2 << Im1(0);
    QTest::newRow("a counted picture hands it to the next")
        << true << Im1(0) << enter << Im1(0) << Im1(1);
    QTest::newRow("the last picture of the row hands it to the first still shown")
        << true << Im1(3) << space << Im1(3) << Im1(0);
    QTest::newRow("an answer hands it back to Start") << true << LB(6) << space << LB(6) << LB2;
    QTest::newRow("the toggle keeps it") << true << Label1 << enter << Label1 << Label1;
    QTest::newRow("a drag answers and moves it from a tile to Start")
        << true << LB(2) << 0 << LB(4) << LB2;
    // Im1(0) is hidden by the click, but the focus was on Im1(1), which can still take it, so
    // nothing is handed on.
    QTest::newRow("a click counts and leaves it on another picture")
        << true << Im1(1) << 0 << Im1(0) << Im1(1);
    QTest::newRow("the mouse alone gives it to no control") << false << None << 0 << LB2 << None;
}

// A control that loses the focus to the game hands it to the first that can take it; the
// mouse never gives the focus to a control.
void WindowTest::focusFollowsTheGame() {
    QFETCH(bool, asking);
    QFETCH(ControlRef, from);
    QFETCH(int, key);
    QFETCH(ControlRef, on);
    QFETCH(ControlRef, to);
    OpenWindow window;
    if (asking)
        window.start(4);
    focus(window, from);
    window.random.draws = {drawForPictures(4), drawForIcon(7), 0.5f, 0.5f};
    // The tiles share the name "LB" and differ by index, while LB2 has a name of its own, so a
    // click on Start does not turn into a drag.
    if (key)
        QTest::keyClick(window.handle(), Qt::Key(key));
    else if (on.name == "LB")
        window.drag(on.index, window.centre(LB4));
    else
        window.click(on);
    QCOMPARE(focused(window), to);
}

// A two-switch player, Tab to step and Space to choose, plays a whole question; the focus is
// always on a control that can take it.
void WindowTest::wholeQuestionByTabAndSpace() {
    OpenWindow window;
    // Queued before Start is pressed: three pictures, icon 7, and a half for each of the two
    // messages, which picks index 5 of ten.
    window.random.draws = {drawForPictures(3), drawForIcon(7), 0.5f, 0.5f};
    // A failed check returns from this lambda alone, so the presses after it still run and may
    // fail in turn.
    const auto key = [&](Qt::Key key, ControlRef then) {
        QTest::keyClick(window.handle(), key);
        QCOMPARE(focused(window), then);
        QVERIFY(window.widget(then)->hasFocus() && window.widget(then)->isVisible() &&
                window.widget(then)->isEnabled());
    };
    key(Qt::Key_Tab, LB2);
    key(Qt::Key_Space, Im1(0));
    QCOMPARE(window.shownPictures(), 3);
    key(Qt::Key_Space, Im1(1));
    key(Qt::Key_Space, Im1(2));
    // Space on the third picture leaves none to count, so the focus passes to the first tile. Two
    // Tabs then reach tile 3, the right answer.
    key(Qt::Key_Space, LB(1));
    QCOMPARE(window.caption(LB1), "3");
    key(Qt::Key_Tab, LB(2));
    key(Qt::Key_Tab, LB(3));
    key(Qt::Key_Space, LB2);
    QCOMPARE(window.caption(LB3), "1");
    QCOMPARE(window.caption(LB6), desktop::qtext(PraiseMessages[5]));
    QVERIFY(window.waiting());
}

// The ring is drawn inside the control's border, black then white, and on no other control.
void WindowTest::focusRingShowsOnlyOnTheFocusedControl() {
    OpenWindow window;
    // Samples two points on the diagonal from the top left corner: (2, 2) falls on the black part
    // of the ring and (4, 4) on the white.
    const auto ring = [&](ControlRef control) {
        const QImage grab = window.widget(control)->grab().toImage();
        return QList<QColor>{grab.pixelColor(2, 2), grab.pixelColor(4, 4)};
    };
    const QList<QColor> drawn{Qt::black, Qt::white};
    // Taken before any key is pressed. It must differ from the ring's colours, or the later checks
    // could pass with no ring drawn.
    const QList<QColor> before = ring(LB2);
    QVERIFY(before != drawn);
    QTest::keyClick(window.handle(), Qt::Key_Tab);
    QCOMPARE(ring(LB2), drawn);
    QTest::keyClick(window.handle(), Qt::Key_Tab);
    QCOMPARE(ring(LB2), before);
    QCOMPARE(ring(Label1), drawn);
}
