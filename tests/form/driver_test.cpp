/*
 * Runs scripted presses and key strokes through form::Driver on a fake runtime, with no window,
 * and compares the outcome with expected lists. A step is split into words and becomes either a
 * driver call or a change to the test's own state; the clock is advanced by hand. The driver
 * raises events to a handler in Driven, which records them and, for a tile, calls back into the
 * driver to begin or end its drag. The driver in turn asks the runtime to carry, put down or
 * focus, and the runtime keeps its own record. A last test looks at the focus alone.
 */
#include "form_test.h"

#include "form/description/layout.h"
#include "form/driver/driver.h"

#include <QTest>

#include <map>
#include <set>
#include <utility>

using form::Button;
using form::Event;
using form::Point;
using game::ControlRef;

namespace {

// Gives the text that the scripts and expected lists use: LB with index 3 becomes "LB(3)", while a
// negative index marks a control outside an array and leaves the bare name, as in "LB2".
QString id(ControlRef control) {
    const QString name = QString::fromUtf8(control.name.data(), qsizetype(control.name.size()));
    return control.index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(control.index);
}

// A runtime whose controls lie on a line, side by side: the hit test finds the control listed
// at the point, and every control is shown and enabled but those listed.
// It records what it is asked to do.
class FakeRuntime : public form::Runtime {
public:
    // A control's position here is its place on the line: entry 2 covers x from 200 up to 300.
    std::vector<ControlRef> row;
    // Held as id() texts, so an "off LB(3)" step can insert its second word as it stands.
    std::set<QString> disabled;
    std::optional<ControlRef> focusedOn;
    // Requests in the order they came. Carrying, putting down, focusing and ending the program are
    // written here; captions, pictures and visibility leave no trace.
    QStringList done;

    bool visible(ControlRef) const override { return true; }
    bool enabled(ControlRef control) const override { return !disabled.count(id(control)); }
    void setCaption(ControlRef, std::string_view) override {}
    std::string caption(ControlRef) const override { return {}; }
    void setVisible(ControlRef, bool) override {}
    void setEnabled(ControlRef control, bool enabled) override {
        if (enabled)
            disabled.erase(id(control));
        else
            disabled.insert(id(control));
    }
    bool setPicture(ControlRef, std::string_view) override { return true; }
    void endProgram() override { done << "end"; }
    // Not part of the Runtime interface: the test calls it to work out the hit that it hands to
    // the driver with a press or release. A point above or below the strip hits nothing, so
    // "LB4+12" at y 22 gives no control.
    std::optional<ControlRef> controlAt(Point at) const {
        if (at.y < 0 || at.y >= 10)
            return std::nullopt;
        const int x = int(at.x / 100);
        // x 350 gives slot 3, LB2; x 900 gives slot 9, past the five controls, and so the
        // background.
        return x >= 0 && x < int(row.size()) ? std::optional(row[x]) : std::nullopt;
    }
    // Each control a hundred pixels wide, ten high.
    form::Box box(ControlRef control) const override {
        for (int x = 0; x < int(row.size()); ++x)
            if (row[x] == control)
                return {x * 100.0, 0, x * 100.0 + 100, 10};
        // A control that is not on the line, such as LB(6), has a default box, though it still
        // counts as visible and enabled.
        return {};
    }
    // The point is left out of the record, so the rows check which tile is carried and not where
    // it is drawn.
    void carry(ControlRef tile, Point) override { done << "carry " + id(tile); }
    void follow(Point) override {}
    void putDown() override { done << "put down"; }
    std::optional<ControlRef> focused() const override { return focusedOn; }
    void focus(ControlRef control) override {
        focusedOn = control;
        done << "focus " + id(control);
    }
};

// The driver on the fake, its events recorded as "LB(3) MouseDown"; a tile's MouseDown and
// MouseUp begin and end its drag, as the rules do.
struct Driven {
    // The runtime is declared before the driver, so it exists when the driver is built on it and
    // outlives it. The handler captures this, so a Driven must stay where it was made and not be
    // copied or moved.
    Driven() : driver(form::Layout, runtime, form::DoubleClick{500, 4}) {
        runtime.row = {game::LB(3), game::LB(5), game::LB4, game::LB2, {"Frame1"}};
        driver.onEvent([this](ControlRef control, Event event) {
            // Indexed by the event's numeric value, so the names must stand in the order of
            // form::Event's enumerators.
            static const char* const Names[] = {"Load",      "Click",   "DblClick",
                                                "MouseDown", "MouseUp", "DragDrop"};
            events << id(control) + " " + Names[int(event)];
            // Any button's MouseDown on a tile asks for a drag, so a chord asks twice; the chord
            // row expects a single "carry" all the same.
            if (control.name == "LB" && event == Event::MouseDown)
                driver.beginDrag(control);
            if (control.name == "LB" && event == Event::MouseUp)
                driver.endDrag(control);
        });
    }
    FakeRuntime runtime;
    form::Driver driver;
    QStringList events;
};

// Each place on the fake's line; "LB4+12" is 12 pixels below the answer box.
const std::map<QString, Point> Places = {
    {"LB(3)", {50, 5}},   {"LB(5)", {150, 5}}, {"LB4", {250, 5}},     {"LB2", {350, 5}},
    {"Frame1", {450, 5}}, {"out", {900, 5}},   {"LB4+12", {250, 22}}, {"LB4+90", {250, 100}}};

} // namespace

void SharedBehaviourTest::driverRaisesTheEventsOfAPress_data() {
    // Each step: "down P B", "up P B" (pointer P, button L, R or M, at the place named after
    // it: "down 1 L LB(3)"), "touch P B" and "pen P B" (a finger's and a pen's press), "all P
    // place" (every button up),
    // "cancel P", "hide" (the window),
    // "key" (Enter) or "key Tab", "off X" (control X disabled), "soon" (the next press comes
    // within the double-click time; presses stand apart otherwise).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    // Kept apart from the events, so a row fixes the order within each list but not how the two
    // interleave.
    QTest::addColumn<QStringList>("done");
    QTest::newRow("a drop after the release's handlers, on the control under it")
        << QStringList{"down 1 L LB(3)", "up 1 L LB4"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp", "LB4 DragDrop"}
        << QStringList{"carry LB(3)", "put down"};
    // The first release is over the tile itself, so it is dropped on itself and also clicked. The
    // second press then raises DblClick after its MouseDown and still starts a new drag.
    QTest::newRow("a tile pressed again at once drags again")
        << QStringList{"down 1 L LB(3)", "up 1 L LB(3)", "soon", "down 1 L LB(3)", "up 1 L LB4"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp",  "LB(3) DragDrop", "LB(3) Click",
                       "LB(3) MouseDown", "LB(3) DblClick", "LB(3) MouseUp",  "LB4 DragDrop"}
        << QStringList{"carry LB(3)", "put down", "carry LB(3)", "put down"};
    QTest::newRow("a cancel drops nowhere and puts the copy down")
        << QStringList{"down 1 L LB(3)", "cancel 1", "up 1 L LB4"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp"}
        << QStringList{"carry LB(3)", "put down"};
    // The second press uses the same pointer and button, so it would not start cleanly if the
    // first were still held.
    QTest::newRow("the window hidden ends the press")
        << QStringList{"down 1 L LB(3)", "hide", "down 1 L LB(5)", "up 1 L LB4"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp", "LB(5) MouseDown", "LB(5) MouseUp",
                       "LB4 DragDrop"}
        << QStringList{"carry LB(3)", "put down", "carry LB(5)", "put down"};
    // The first tile gets its MouseUp before the second gets its MouseDown, and no DragDrop is
    // raised on LB(5), although the pointer is there.
    QTest::newRow("a button held going down again: its release never came")
        << QStringList{"down 1 L LB(3)", "down 1 L LB(5)", "up 1 L LB4"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp", "LB(5) MouseDown", "LB(5) MouseUp",
                       "LB4 DragDrop"}
        << QStringList{"carry LB(3)", "put down", "carry LB(5)", "put down"};
    QTest::newRow("another pointer is ignored while a control is pressed")
        << QStringList{"down 1 L LB(3)", "down 2 L LB(5)", "up 2 L LB4", "up 1 L LB4"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp", "LB4 DragDrop"}
        << QStringList{"carry LB(3)", "put down"};
    QTest::newRow("a press on the background takes no control, and others still press")
        << QStringList{"down 2 L out", "down 1 L LB(3)", "up 1 L LB4", "up 2 L out"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp", "LB4 DragDrop"}
        << QStringList{"carry LB(3)", "put down"};
    // Pointer 1 already holds the background with its left button, so its right button raises
    // nothing, even over a tile.
    QTest::newRow("another button of the pointer goes where its first went")
        << QStringList{"down 1 L out", "down 1 R LB(3)", "up 1 R LB4", "up 1 L out"}
        << QStringList{} << QStringList{};
    // The hit test does return Frame1 here, so it is the driver that has to treat it as
    // background.
    QTest::newRow("a frame is the background")
        << QStringList{"down 1 L Frame1", "up 1 L Frame1"} << QStringList{} << QStringList{};
    QTest::newRow("a disabled control gets nothing, now or later in the press")
        << QStringList{"off LB(3)", "down 1 L LB(3)", "up 1 L LB4"} << QStringList{}
        << QStringList{};
    // The right button's release at LB4 ends the drag and drops there. The left one still brings
    // the tile its MouseUp, but LB2 gets no second drop.
    QTest::newRow("a chord: the tile answers at the first release, the rest goes nowhere new")
        << QStringList{"down 1 L LB(3)", "down 1 R LB(3)", "up 1 R LB4", "up 1 L LB2"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseDown", "LB(3) MouseUp", "LB4 DragDrop",
                       "LB(3) MouseUp"}
        << QStringList{"carry LB(3)", "put down"};
    // Two buttons are held, so two MouseUps come, with a single Click after the first.
    QTest::newRow("every button let go at once")
        << QStringList{"down 1 L LB2", "down 1 R LB2", "all 1 LB2"}
        << QStringList{"LB2 MouseDown", "LB2 MouseDown", "LB2 MouseUp", "LB2 Click", "LB2 MouseUp"}
        << QStringList{};
    // The point lies 12 pixels below the box's edge at y 10 and the hit test finds nothing there,
    // so the drop on LB4 comes from the driver's own allowance for touch.
    QTest::newRow("a finger's drop just off the answer box is on it")
        << QStringList{"touch 1 L LB(3)", "up 1 L LB4+12"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp", "LB4 DragDrop"}
        << QStringList{"carry LB(3)", "put down"};
    QTest::newRow("a finger's drop far off it is not")
        << QStringList{"touch 1 L LB(3)", "up 1 L LB4+90"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp"}
        << QStringList{"carry LB(3)", "put down"};
    QTest::newRow("a pen's drop just off the answer box is on it, as a finger's")
        << QStringList{"pen 1 L LB(3)", "up 1 L LB4+12"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp", "LB4 DragDrop"}
        << QStringList{"carry LB(3)", "put down"};
    QTest::newRow("a pen's drop far off it is not")
        << QStringList{"pen 1 L LB(3)", "up 1 L LB4+90"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp"}
        << QStringList{"carry LB(3)", "put down"};
    QTest::newRow("the mouse's just off it is not")
        << QStringList{"down 1 L LB(3)", "up 1 L LB4+12"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp"}
        << QStringList{"carry LB(3)", "put down"};
    // Enter would otherwise drag the focused LB(5). The step also requires key() to return true,
    // so the key counts as handled even though nothing happens.
    QTest::newRow("keys do nothing during a press")
        << QStringList{"down 1 L LB(3)", "key", "up 1 L out"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp"}
        << QStringList{"carry LB(3)", "put down"};
    QTest::newRow("Tab moves no focus during a drag")
        << QStringList{"down 1 L LB(3)", "key Tab", "up 1 L LB4"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp", "LB4 DragDrop"}
        << QStringList{"carry LB(3)", "put down"};
    // The focus moves from LB(5) to LB(6), which shows that pressing LB(3) did not take the focus.
    // LB(6) is not on the fake's line, so the order does not come from there.
    QTest::newRow("Tab after the drag moves it")
        << QStringList{"down 1 L LB(3)", "up 1 L LB4", "key Tab"}
        << QStringList{"LB(3) MouseDown", "LB(3) MouseUp", "LB4 DragDrop"}
        << QStringList{"carry LB(3)", "put down", "focus LB(6)"};
    QTest::newRow("a quick second click is a double click")
        << QStringList{"down 1 L LB2", "up 1 L LB2", "soon", "down 1 L LB2", "up 1 L LB2"}
        << QStringList{"LB2 MouseDown", "LB2 MouseUp",  "LB2 Click",
                       "LB2 MouseDown", "LB2 DblClick", "LB2 MouseUp"}
        << QStringList{};
    // The clock reads 600 at the first press on LB2 and 660 at the second, well within 500, so
    // only the background press between them rules out a double click.
    QTest::newRow("a press on the background between two clicks: no double click")
        << QStringList{"down 1 L LB2", "up 1 L LB2", "soon",         "down 1 L out",
                       "up 1 L out",   "soon",       "down 1 L LB2", "up 1 L LB2"}
        << QStringList{"LB2 MouseDown", "LB2 MouseUp", "LB2 Click",
                       "LB2 MouseDown", "LB2 MouseUp", "LB2 Click"}
        << QStringList{};
    QTest::newRow("a key's press between two clicks: no double click")
        << QStringList{"down 1 L LB2", "up 1 L LB2", "key", "soon", "down 1 L LB2", "up 1 L LB2"}
        << QStringList{"LB2 MouseDown",   "LB2 MouseUp",   "LB2 Click",
                       "LB(5) MouseDown", "LB(5) MouseUp", "LB4 DragDrop",
                       "LB2 MouseDown",   "LB2 MouseUp",   "LB2 Click"}
        << QStringList{"carry LB(5)", "put down"};
    QTest::newRow("Enter on the focused tile drags it onto the answer box")
        << QStringList{"key"} << QStringList{"LB(5) MouseDown", "LB(5) MouseUp", "LB4 DragDrop"}
        << QStringList{"carry LB(5)", "put down"};
}

// Guards against a press that outlives the pointer's letting go (a carried copy left over
// the board, a board that ignores every later input), a drop judged before the release's
// handlers have run or by the board as it was, and input that reaches a control it must not.
void SharedBehaviourTest::driverRaisesTheEventsOfAPress() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    QFETCH(QStringList, done);
    Driven driven;
    // Set directly and not through focus(), so that nothing is added to the done list before the
    // steps start.
    driven.runtime.focusedOn = game::LB(5);
    static const std::map<QString, Button> Buttons = {
        {"L", Button::Left}, {"R", Button::Right}, {"M", Button::Middle}};
    double now = 0;
    bool soon = false;
    for (const QString& step : steps) {
        // The first word picks the action. A word that matches no branch does nothing except move
        // the clock on by 10.
        const QStringList w = step.split(u' ');
        // Uses at(), so a place missing from Places throws instead of quietly standing for some
        // default point.
        const auto at = [&w](int i) { return Places.at(w[i]); };
        static const std::map<QString, form::Device> Devices = {{"down", form::Device::Mouse},
                                                                {"touch", form::Device::Touch},
                                                                {"pen", form::Device::Pen}};
        // The keys of Devices double as the list of words that mean a press.
        const bool press = Devices.count(w[0]) > 0;
        // A plain press comes 600 after the previous step, beyond the 500 given to DoubleClick.
        // After "soon" it comes 10 later: down at 600, up at 610, soon at 620, down at 630. The
        // flag is read and cleared only when the step is a press, so it survives other steps in
        // between.
        now += press && !std::exchange(soon, false) ? 600 : 10;
        if (press)
            driven.driver.press(w[1].toInt(), Buttons.at(w[2]), at(3), now,
                                driven.runtime.controlAt(at(3)), Devices.at(w[0]));
        else if (w[0] == "up")
            driven.driver.release(w[1].toInt(), Buttons.at(w[2]), at(3),
                                  driven.runtime.controlAt(at(3)));
        else if (w[0] == "all")
            driven.driver.releaseAll(w[1].toInt(), at(2), driven.runtime.controlAt(at(2)));
        else if (w[0] == "cancel")
            driven.driver.cancel(w[1].toInt());
        else if (w[0] == "hide")
            driven.driver.cancelAll();
        else if (w[0] == "key")
            QVERIFY(driven.driver.key(w.size() > 1 && w[1] == "Tab" ? form::Key::Tab
                                                                    : form::Key::Enter));
        else if (w[0] == "off")
            driven.runtime.disabled.insert(w[1]);
        else if (w[0] == "soon")
            soon = true;
    }
    QCOMPARE(driven.events, events);
    QCOMPARE(driven.runtime.done, done);
    // Each row has to end with its buttons let go or cancelled, or this fails even when both lists
    // match.
    QVERIFY(!driven.driver.pressing());
}

// Guards against the focus left on a control that can no longer take it.
void SharedBehaviourTest::driverHandsTheFocusOnAfterAHandler() {
    Driven driven;
    driven.runtime.focusedOn = game::LB2;
    // Disables the focused control from inside its own Click, so the driver can notice only once
    // the handler has returned.
    driven.driver.onEvent([&driven](ControlRef control, Event event) {
        if (control == game::LB2 && event == Event::Click)
            driven.runtime.disabled.insert("LB2");
    });
    // Press and release are both at the middle of LB2's slot, which makes them a click; the hit is
    // passed by hand.
    driven.driver.press(1, Button::Left, {350, 5}, 0, game::LB2);
    driven.driver.release(1, Button::Left, {350, 5}, game::LB2);
    // Checked first because QVERIFY leaves the test on failure, so the next line does not
    // dereference an empty optional. Which control receives the focus is left open.
    QVERIFY(driven.runtime.focusedOn);
    QVERIFY(!(*driven.runtime.focusedOn == game::LB2));
}
