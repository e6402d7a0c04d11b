#include "form_test.h"

#include "form/driver/mouse.h"

#include <QTest>

#include <map>

using form::Button;
using form::Event;

void SharedBehaviourTest::mouseRaisesEventsInTheRuntimesOrder_data() {
    // Each step: "down" a press, "down2" a double click's second press, "up" a release inside
    // the control, "up-out" outside it; then the button, L, R or M.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("click") << QStringList{"down L", "up L"}
                           << QStringList{"MouseDown", "MouseUp", "Click"};
    QTest::newRow("released outside, no click")
        << QStringList{"down L", "up-out L"} << QStringList{"MouseDown", "MouseUp"};
    QTest::newRow("Click is left-button only")
        << QStringList{"down R", "up R", "down M", "up M"}
        << QStringList{"MouseDown", "MouseUp", "MouseDown", "MouseUp"};
    QTest::newRow("double click: the second press goes down too, Click comes once")
        << QStringList{"down L", "up L", "down2 L", "up L"}
        << QStringList{"MouseDown", "MouseUp", "Click", "MouseDown", "DblClick", "MouseUp"};
    QTest::newRow("double click released outside")
        << QStringList{"down L", "up L", "down2 L", "up-out L"}
        << QStringList{"MouseDown", "MouseUp", "Click", "MouseDown", "DblClick", "MouseUp"};
    QTest::newRow("another button's double click is two presses")
        << QStringList{"down R", "up R", "down2 R", "up R"}
        << QStringList{"MouseDown", "MouseUp", "MouseDown", "MouseUp"};
    QTest::newRow("another button during a double click's second press")
        << QStringList{"down L", "up L", "down2 L", "down R", "up R", "up L"}
        << QStringList{"MouseDown", "MouseUp",   "Click",   "MouseDown",
                       "DblClick",  "MouseDown", "MouseUp", "MouseUp"};
    QTest::newRow("left's double click ends with its release")
        << QStringList{"down2 L", "up L", "down L", "up L"}
        << QStringList{"MouseDown", "DblClick", "MouseUp", "MouseDown", "MouseUp", "Click"};
}

// Guards against a double click whose second press raises no MouseDown (a tile pressed again
// at once that does not drag), one that raises a second Click (a toggle opened and closed
// again), a DblClick that outlives its release, and a Click for a button other than the left.
void SharedBehaviourTest::mouseRaisesEventsInTheRuntimesOrder() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    static const std::map<QString, Button> Buttons = {
        {"L", Button::Left}, {"R", Button::Right}, {"M", Button::Middle}};
    static const std::map<Event, QString> Names = {{Event::MouseDown, "MouseDown"},
                                                   {Event::MouseUp, "MouseUp"},
                                                   {Event::Click, "Click"},
                                                   {Event::DblClick, "DblClick"}};
    form::MouseEvents mouse;
    QStringList raised;
    for (const QString& step : steps) {
        const QStringList parts = step.split(u' ');
        const Button button = Buttons.at(parts[1]);
        const std::vector<Event> now = parts[0].startsWith(u"down")
                                           ? mouse.press(button, parts[0] == u"down2")
                                           : mouse.release(button, parts[0] == u"up");
        for (Event event : now)
            raised << Names.at(event);
    }
    QCOMPARE(raised, events);
}

void SharedBehaviourTest::secondPressIsCloseInTimeAndPlace_data() {
    // Each press: the control, the button (L, R), the time in milliseconds, x and y; a
    // double click is two presses within 500 ms and 4 pixels.
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("seconds"); // for each press, 2 for a second press, 1 for a first
    QTest::newRow("quick") << QStringList{"LB2 L 0 10 10", "LB2 L 500 14 6"} << "12";
    QTest::newRow("too late") << QStringList{"LB2 L 0 10 10", "LB2 L 501 10 10"} << "11";
    QTest::newRow("too far") << QStringList{"LB2 L 0 10 10", "LB2 L 100 15 10"} << "11";
    QTest::newRow("too far down") << QStringList{"LB2 L 0 10 10", "LB2 L 100 10 15"} << "11";
    QTest::newRow("far down, near across")
        << QStringList{"LB2 L 0 10 10", "LB2 L 100 14 14"} << "12";
    QTest::newRow("another control") << QStringList{"LB(3) L 0 10 10", "LB(4) L 100 10 10"} << "11";
    QTest::newRow("another button") << QStringList{"LB2 L 0 10 10", "LB2 R 100 10 10"} << "11";
    QTest::newRow("a third quick press is a first")
        << QStringList{"LB2 L 0 10 10", "LB2 L 100 10 10", "LB2 L 200 10 10", "LB2 L 300 10 10"}
        << "1212";
}

// Guards against a double click told by the toolkit in one runtime and by a rule of its own
// in the other: both ask this one.
void SharedBehaviourTest::secondPressIsCloseInTimeAndPlace() {
    QFETCH(QStringList, presses);
    QFETCH(QString, seconds);
    form::DoubleClicks clicks(form::DoubleClick{500, 4});
    QString told;
    for (const QString& press : presses) {
        const QStringList parts = press.split(u' ');
        const game::ControlRef control =
            parts[0].startsWith(u"LB(") ? game::LB(parts[0].mid(3, 1).toInt()) : game::LB2;
        told += clicks.second(control, parts[1] == u"L" ? Button::Left : Button::Right,
                              parts[2].toDouble(), {parts[3].toDouble(), parts[4].toDouble()})
                    ? u'2'
                    : u'1';
    }
    QCOMPARE(told, seconds);
}
