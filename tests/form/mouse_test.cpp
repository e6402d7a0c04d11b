#include "form_test.h"

#include "form/mouse.h"

#include <QTest>

#include <map>

using form::Button;
using form::Event;

void RuntimeTest::mouseRaisesEventsInTheRuntimesOrder_data() {
    // Each step: "down" a press, "down2" the toolkit's second press of a double click, "up" a
    // release inside the control, "up-out" outside it; then the button, L, R or M.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("click") << QStringList{"down L", "up L"}
                           << QStringList{"MouseDown", "MouseUp", "Click"};
    QTest::newRow("released outside, no click")
        << QStringList{"down L", "up-out L"} << QStringList{"MouseDown", "MouseUp"};
    QTest::newRow("Click is left-button only")
        << QStringList{"down R", "up R", "down M", "up M"}
        << QStringList{"MouseDown", "MouseUp", "MouseDown", "MouseUp"};
    QTest::newRow("double click") << QStringList{"down L", "up L", "down2 L", "up L"}
                                  << QStringList{"MouseDown", "MouseUp", "Click", "DblClick",
                                                 "MouseUp"};
    QTest::newRow("a third quick press is a new press")
        << QStringList{"down L", "up L", "down2 L", "up L", "down L", "up L"}
        << QStringList{"MouseDown", "MouseUp",   "Click",   "DblClick",
                       "MouseUp",   "MouseDown", "MouseUp", "Click"};
    QTest::newRow("double click released outside")
        << QStringList{"down L", "up L", "down2 L", "up-out L"}
        << QStringList{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"};
    QTest::newRow("another button's double click is two presses")
        << QStringList{"down R", "up R", "down2 R", "up R"}
        << QStringList{"MouseDown", "MouseUp", "MouseDown", "MouseUp"};
    QTest::newRow("another button during a double click's second press")
        << QStringList{"down L", "up L", "down2 L", "down R", "up R", "up L"}
        << QStringList{"MouseDown", "MouseUp", "Click",  "DblClick",
                       "MouseDown", "MouseUp", "MouseUp"};
    QTest::newRow("left's double click ends with its release")
        << QStringList{"down2 L", "up L", "down L", "up L"}
        << QStringList{"DblClick", "MouseUp", "MouseDown", "MouseUp", "Click"};
}

// Guards against a double click that raises a second MouseDown or Click (a toggle opened and
// closed again, a tile grabbed twice), a DblClick that outlives its release, and a Click for
// a button other than the left.
void RuntimeTest::mouseRaisesEventsInTheRuntimesOrder() {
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
