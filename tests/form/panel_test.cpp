/*
 * Checks how the settings panel is opened, by a hold on the banner or by a key, and what becomes
 * of the choices made in it. No real timer runs: the test feeds pointer steps to form::Hold and
 * then calls fire() itself, as a timer would. PanelChoices keeps a choice until nextQuestion()
 * hands it over, so choose() has to come first. The last test turns settings text into the command
 * line and address query that start the same game.
 */
#include "form_test.h"

#include "form/driver/panel.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

const game::ControlRef Banner{"Image1"}, Score{"LB3"};

// One step of a pointer's life on the board, and whether the hold's timer firing after the
// steps opens the panel.
struct Step {
    // The defaults describe finger 1 on the banner at (100, 20), so S{S::Press} alone starts a
    // hold, and S{S::Move} alone goes back to the starting point.
    enum Kind { Press, Move, Release, Cancel } kind;
    int pointer = 1;
    std::optional<game::ControlRef> on = Banner;
    form::Point at = {100, 20};
};

} // namespace

void SharedBehaviourTest::holdOnTheBannerOpensThePanel_data() {
    QTest::addColumn<std::vector<Step>>("steps");
    QTest::addColumn<bool>("opens");
    using S = Step;
    QTest::newRow("held") << std::vector{S{S::Press}} << true;
    // The move is 4 pixels across and 4 up, about 5.7 in a straight line, and still counts as
    // held: the limit of 4 applies to each axis. The drag to 105 below is 5 across and ends the
    // hold.
    QTest::newRow("held, a tremble within the double click's distance")
        << std::vector{S{S::Press}, S{S::Move, 1, {}, {104, 16}}} << true;
    QTest::newRow("a click or a tap") << std::vector{S{S::Press}, S{S::Release}} << false;
    QTest::newRow("a drag from the banner")
        << std::vector{S{S::Press}, S{S::Move, 1, {}, {105, 20}}} << false;
    // Once a move has ended the hold, coming back to the starting point doesn't revive it.
    QTest::newRow("a drag back to where it began")
        << std::vector{S{S::Press}, S{S::Move, 1, {}, {130, 20}}, S{S::Move}} << false;
    QTest::newRow("taken away by the toolkit") << std::vector{S{S::Press}, S{S::Cancel}} << false;
    QTest::newRow("held on the score") << std::vector{S{S::Press, 1, Score}} << false;
    QTest::newRow("held on the window's background")
        << std::vector{S{S::Press, 1, std::nullopt}} << false;
    // The release and the moves of a finger that isn't holding are ignored, but a press by another
    // finger ends the hold.
    QTest::newRow("another finger lets go elsewhere")
        << std::vector{S{S::Press}, S{S::Release, 2}} << true;
    QTest::newRow("another finger moves elsewhere")
        << std::vector{S{S::Press}, S{S::Move, 2, {}, {400, 300}}} << true;
    QTest::newRow("another press ends it")
        << std::vector{S{S::Press}, S{S::Press, 2, Score}} << false;
}

void SharedBehaviourTest::holdOnTheBannerOpensThePanel() {
    QFETCH(std::vector<Step>, steps);
    QFETCH(bool, opens);
    form::Hold hold(form::DoubleClick{.distance = 4});
    bool timerStarted = false;
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Press:
            // The call stands left of the || so that each press reaches the hold, even after the
            // timer has started. The flag stays true after a later press, so there it is fire()
            // that must refuse.
            timerStarted = hold.press(step.pointer, step.on, step.at) || timerStarted;
            break;
        case Step::Move:
            hold.move(step.pointer, step.at);
            break;
        case Step::Release:
            hold.release(step.pointer);
            break;
        case Step::Cancel:
            hold.cancel();
            break;
        }
    }
    // If no press started the timer, fire() isn't called here, and the check below is then its
    // first call.
    QCOMPARE(timerStarted && hold.fire(), opens);
    // The timer fires once for each hold.
    QVERIFY(!hold.fire());
}

void SharedBehaviourTest::panelKeyIsCtrlAltS_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<bool>("control");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("meta");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Ctrl+Alt+S") << 's' << true << true << false << true;
    // With Shift the letter comes as a capital, so both cases must open the panel.
    QTest::newRow("Ctrl+Alt+Shift+S") << 'S' << true << true << false << true;
    QTest::newRow("S") << 's' << false << false << false << false;
    QTest::newRow("Ctrl+S") << 's' << true << false << false << false;
    QTest::newRow("Alt+S") << 's' << false << true << false << false;
    QTest::newRow("Ctrl+Alt+Meta+S") << 's' << true << true << true << false;
    QTest::newRow("Ctrl+Alt+D") << 'd' << true << true << false << false;
}

void SharedBehaviourTest::panelKeyIsCtrlAltS() {
    QFETCH(char, letter);
    QFETCH(bool, control);
    QFETCH(bool, alt);
    QFETCH(bool, meta);
    QFETCH(bool, opens);
    QCOMPARE(form::opensPanel(letter, {.control = control, .alt = alt, .meta = meta}), opens);
    // The other overload takes a control; it doesn't depend on the row.
    QVERIFY(form::opensPanel(Banner));
    QVERIFY(!form::opensPanel(Score));
}

void SharedBehaviourTest::panelChoicesWaitForTheNextQuestion() {
    form::PanelChoices panel(form::Settings{});
    QVERIFY(!panel.nextQuestion());
    // This is a copy: changing it does nothing to the panel until it is passed to choose().
    form::Settings chosen = panel.chosen();
    chosen.counts = {2, 3};
    chosen.sounds = true;
    QVERIFY(panel.choose(chosen));
    // The panel shows the new choice at once, before it is applied.
    QCOMPARE(panel.chosen().counts, (game::Counts{2, 3}));
    const std::optional<form::Settings> applied = panel.nextQuestion();
    QVERIFY(applied);
    QCOMPARE(applied->counts, (game::Counts{2, 3}));
    QVERIFY(applied->sounds);
    // Applied once: the question after that changes nothing more.
    QVERIFY(!panel.nextQuestion());
    // A choice made and then undone before the next question changes nothing.
    chosen.sounds = false;
    // Sounds were applied as true. Going to false and back to true ends at the applied settings,
    // so nextQuestion() has nothing to hand over.
    QVERIFY(panel.choose(chosen));
    chosen.sounds = true;
    QVERIFY(panel.choose(chosen));
    QVERIFY(!panel.nextQuestion());
}

void SharedBehaviourTest::lockedPanelShowsAndRefuses() {
    form::Choices asked;
    asked.counts = game::Counts{2, 5};
    // The file's lock also wins over what was asked for at the start: the range stays 2-3, not
    // 2-5.
    const form::Settings locked =
        form::settle(form::readSettings("counts = 2-3\nsounds = true\nlock = true"), asked);
    form::PanelChoices panel(locked);
    QVERIFY(panel.locked());
    QCOMPARE(panel.chosen().counts, (game::Counts{2, 3}));
    form::Settings chosen = panel.chosen();
    chosen.counts = {2, 10};
    // A refused choice leaves the shown settings as they were and nothing waiting.
    QVERIFY(!panel.choose(chosen));
    QCOMPARE(panel.chosen().counts, (game::Counts{2, 3}));
    QVERIFY(panel.chosen().sounds);
    QVERIFY(!panel.nextQuestion());
}

void SharedBehaviourTest::panelShowsHowToStartWithItsChoices_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("query");
    QTest::newRow("the default game") << ""
                                      << "mypabu"
                                      << "";
    QTest::newRow("a range") << "counts=2-5"
                             << "mypabu --counts=2-5"
                             << "?counts=2-5";
    // Sound is a bare --sound on the command line, but sound=1 in the query.
    QTest::newRow("everything") << "counts=3-3\nsounds=true\ndigits=thai\nzoom=1.5"
                                << "mypabu --counts=3-3 --sound --digits=thai --zoom=1.5"
                                << "?counts=3-3&sound=1&digits=thai&zoom=1.5";
    // Arabic digits are the default and are left out, but a zoom of 1 is written, since the
    // default is "fit".
    QTest::newRow("own size, and hundredths") << "zoom=1\ndigits=arabic"
                                              << "mypabu --zoom=1"
                                              << "?zoom=1";
    QTest::newRow("hundredths") << "zoom=1.05"
                                << "mypabu --zoom=1.05"
                                << "?zoom=1.05";
    QTest::newRow("a range of the whole game is the default") << "counts=2-10\nzoom=fit"
                                                              << "mypabu"
                                                              << "";
}

void SharedBehaviourTest::panelShowsHowToStartWithItsChoices() {
    QFETCH(QString, file);
    QFETCH(QString, line);
    QFETCH(QString, query);
    // The empty second argument means that nothing was asked for besides the file's text.
    const form::Settings settings = form::settle(form::readSettings(file.toStdString()), {});
    QCOMPARE(QString::fromStdString(form::commandLine(settings)), line);
    QCOMPARE(QString::fromStdString(form::addressQuery(settings)), query);
}
