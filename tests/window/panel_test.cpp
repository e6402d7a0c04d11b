/*
 * Checks how the settings panel is opened and closed, and when a choice made in it reaches the
 * game. Each test builds a game window with a panel attached, brings the panel up by a gesture, a
 * key, an accessibility action or a direct call, and reads the panel's state. Where the panel
 * should open or close, the test polls up to a long limit; where nothing may happen, it waits past
 * the hold time and looks once.
 */
#include "open_window.h"
#include "window_test.h"

#include "desktop/panel.h"
#include "desktop/text.h"
#include "form/description/panel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointingDevice>
#include <QRadioButton>

#include <memory>

using namespace game;

namespace {

constexpr ControlRef Image1{"Image1"};
// Long enough for the hold's timer on a slow machine, and for nothing to come of it.
constexpr int WaitMs = 20000;

// The game window is the base, so it is complete before the panel is built on it. The panel's
// callback keeps the last sound setting it was given in sounds, which starts as false.
struct PanelWindow : OpenWindow {
    explicit PanelWindow(form::Settings settled = {})
        : panel(game, settled, {}, [this](bool on) { sounds = on; }) {}
    bool shown() const { return panel.panel.isVisible(); }
    // Matches the whole shown text, spaces included, and gives null when no radio button has it; a
    // caption passed here must follow the panel's wording.
    QRadioButton* preset(std::string_view caption) const {
        for (QRadioButton* button : panel.panel.findChildren<QRadioButton*>())
            if (button->text() == desktop::qtext(caption))
                return button;
        return nullptr;
    }

    desktop::WindowPanel panel;
    bool sounds = false;
};

// Long enough a press for a hold, on a window that waits: once the timer runs out.
void waitOutTheHold(PanelWindow& window) {
    QTest::qWait(form::HoldMilliseconds + 500);
    QVERIFY(!window.shown());
}

} // namespace

void WindowTest::panelOpensOnlyFromAHoldOnTheBanner_data() {
    QTest::addColumn<bool>("finger");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("opens");
    // Four gestures by two kinds of input make eight rows; only the hold on the banner opens the
    // panel.
    for (const bool finger : {false, true}) {
        const QString by = finger ? " by a finger" : " by the mouse";
        QTest::newRow(qPrintable("held" + by)) << finger << "hold" << true;
        QTest::newRow(qPrintable("a quick press" + by)) << finger << "tap" << false;
        QTest::newRow(qPrintable("a drag from the banner" + by)) << finger << "drag" << false;
        QTest::newRow(qPrintable("held on the score" + by)) << finger << "score" << false;
    }
}

void WindowTest::panelOpensOnlyFromAHoldOnTheBanner() {
    QFETCH(bool, finger);
    QFETCH(QString, gesture);
    QFETCH(bool, opens);
    PanelWindow window;
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPoint banner = window.centre(gesture == "score" ? LB3 : Image1);
    const QPoint away = banner + QPoint(40, 0);
    // The touch events use point 0 from press to release, so they make up one finger's gesture;
    // each temporary sequence sends its event as its statement ends.
    const auto press = [&](QPoint at) {
        if (finger)
            QTest::touchEvent(window.handle(), screen.get()).press(0, at);
        else
            QTest::mousePress(window.handle(), Qt::LeftButton, {}, at);
    };
    const auto move = [&](QPoint at) {
        if (finger)
            QTest::touchEvent(window.handle(), screen.get()).move(0, at);
        else
            QTest::mouseMove(window.handle(), at);
    };
    const auto release = [&](QPoint at) {
        if (finger)
            QTest::touchEvent(window.handle(), screen.get()).release(0, at);
        else
            QTest::mouseRelease(window.handle(), Qt::LeftButton, {}, at);
    };
    press(banner);
    if (gesture == "tap")
        release(banner);
    if (gesture == "drag")
        move(away);
    // The panel must show while the button or finger is still down, so the release comes only
    // after the wait.
    if (opens) {
        QTRY_VERIFY_WITH_TIMEOUT(window.shown(), WaitMs);
        release(banner);
        return;
    }
    // Asked before any waiting: these gestures must leave no hold running at once, not merely fail
    // to open the panel later. In the drag and the press on the score, the pointer stays down
    // through the wait.
    QVERIFY(!window.panel.opening.holding());
    waitOutTheHold(window);
    release(gesture == "drag" ? away : banner);
    QVERIFY(!window.shown());
}

void WindowTest::panelOpensByItsKeyAndByAScreenReader_data() {
    QTest::addColumn<bool>("screenReader");
    QTest::newRow("Ctrl+Alt+S, Escape") << false;
    QTest::newRow("the banner's press action, the close button's") << true;
}

void WindowTest::panelOpensByItsKeyAndByAScreenReader() {
    QFETCH(bool, screenReader);
    PanelWindow window;
    if (screenReader) {
        QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(window.widget(Image1));
        QCOMPARE(banner->text(QAccessible::Name), desktop::qtext(form::PanelOpenerName));
        banner->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        QTest::keyClick(window.handle(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    }
    QTRY_VERIFY_WITH_TIMEOUT(window.shown(), WaitMs);
    QCOMPARE(window.panel.panel.windowModality(), Qt::WindowModal);
    // Focus has to be inside the panel before the first Tab, as each key goes to the widget that
    // has focus at that moment.
    QTRY_VERIFY_WITH_TIMEOUT(window.panel.panel.isAncestorOf(QApplication::focusWidget()), WaitMs);
    // Tab goes round the panel's own controls.
    for (int step = 0; step < 12; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(window.panel.panel.isAncestorOf(QApplication::focusWidget()));
    }
    if (screenReader) {
        for (QAbstractButton* button : window.panel.panel.findChildren<QAbstractButton*>())
            if (button->text() == desktop::qtext(form::PanelClose))
                QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window.shown(), WaitMs);
}

// The question in play and the score stay; the range comes with the next question.
void WindowTest::panelChangesWaitForTheNextQuestion() {
    PanelWindow window;
    // Seven pictures lie outside the range 2 - 3 chosen below, so a range applied to the question
    // in play would clash with what is shown.
    window.start(7);
    const QString score = window.caption(LB3);
    window.panel.panel.showOver();
    window.preset("2 - 3")->click();
    window.panel.panel.findChildren<QCheckBox*>().front()->click();
    QCOMPARE(window.panel.panel.findChild<QLineEdit*>()->text(),
             QString("mypabu --counts=2-3 --sound"));
    QCOMPARE(window.shownPictures(), 7);
    QCOMPARE(window.caption(LB3), score);
    QVERIFY(!window.sounds);
    window.panel.panel.close();
    // The answer ends the question and frees Start; the sound setting is checked again only after
    // the next question has begun.
    window.drag(7, window.centre(ControlRef{"LB4"}));
    window.start(3);
    QVERIFY(window.sounds);
}

void WindowTest::lockedPanelShowsItsValuesAndChangesNothing() {
    // The choices ask for 2 to 5 while the locked settings say 2 to 3. The settings win, as the
    // checked preset, chosen() and the command line all show.
    form::Choices asked;
    asked.counts = Counts{2, 5};
    PanelWindow window(
        form::settle(form::readSettings("counts = 2-3\nzoom = 1.5\nlock = true"), asked));
    window.panel.panel.showOver();
    QVERIFY(window.preset("2 - 3")->isChecked());
    QRadioButton* all = window.preset("2 - 10");
    QVERIFY(!all->isEnabled());
    QTest::mouseClick(all, Qt::LeftButton);
    QVERIFY(!all->isChecked());
    QCOMPARE(window.panel.choices.chosen().counts, (Counts{2, 3}));
    QCOMPARE(window.panel.panel.findChild<QLineEdit*>()->text(),
             QString("mypabu --counts=2-3 --zoom=1.5"));
    for (QCheckBox* box : window.panel.panel.findChildren<QCheckBox*>())
        QVERIFY(!box->isEnabled());
}
