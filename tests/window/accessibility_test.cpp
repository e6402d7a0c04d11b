// The window as a screen reader or a switch sees it through Qt's accessibility: roles, names,
// states, and press actions that play as the mouse does.
#include "open_window.h"
#include "window_test.h"

#include "game/messages.h"
#include "desktop/text.h"
#include "form/layout.h"

#include <QAccessible>

#include <vector>

using namespace game;

namespace {

const auto text = desktop::qtext;
constexpr ControlRef Label2{"Label2"}, Frame1{"Frame1"}, Frame2{"Frame2"}, Image1{"Image1"};

QAccessibleInterface* accessible(const OpenWindow& window, ControlRef control) {
    return QAccessible::queryAccessibleInterface(window.widget(control));
}

QString name(const OpenWindow& window, ControlRef control) {
    return accessible(window, control)->text(QAccessible::Name);
}

QAccessible::State state(const OpenWindow& window, ControlRef control) {
    return accessible(window, control)->state();
}

void press(const OpenWindow& window, ControlRef control) {
    QAccessibleActionInterface* actions = accessible(window, control)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
}

QString describe(ControlRef control, form::Event event) {
    static const char* const Names[] = {"Load",      "Click",   "DblClick",
                                        "MouseDown", "MouseUp", "DragDrop"};
    const QString name = text(control.name);
    return (control.index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(control.index)) +
           u' ' + QLatin1StringView(Names[int(event)]);
}

// Records every event the window raises, then runs it as the bindings do; Exit's click is
// only recorded, since ending the program would end every event loop of the test.
struct RaisedEvents {
    explicit RaisedEvents(OpenWindow& window) {
        window.game.form.onEvent([this, &window](ControlRef control, form::Event event) {
            events.append(describe(control, event));
            if (control.name != "Label2")
                form::raise(window.game.rules, control, event);
        });
    }
    QStringList events;
};

// What a test compares of two boards.
QStringList board(const OpenWindow& window) {
    QStringList seen;
    for (ControlRef label : {LB1, LB3, LB4, LB6, Label1})
        seen << window.caption(label);
    seen << QString::number(window.shownPictures())
         << QString::number(window.game.rules.GrabbedValue)
         << QString::number(window.widget(LB2)->isEnabled())
         << QString::number(window.widget(Label3)->isVisible());
    return seen;
}

int controlCount() {
    int count = 0;
    for (const form::ControlDescription& control : form::Layout.controls)
        count += control.members.empty() ? 1 : int(control.members.size());
    return count;
}

} // namespace

void WindowTest::controlsHaveARoleAndAName_data() {
    QTest::addColumn<ControlRef>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pressable");
    const int button = QAccessible::Button, text = QAccessible::StaticText;
    const QString placeholder = ::text(Placeholder);
    QTest::newRow("message panel") << LB6 << text << ::text(WelcomeText) << false;
    QTest::newRow("score") << LB3 << text << placeholder << false;
    QTest::newRow("counter") << LB1 << text << placeholder << false;
    QTest::newRow("answer box") << LB4 << text << placeholder << false;
    QTest::newRow("description panel") << Label3 << text << ::text(OpenDescriptionCaption) << false;
    QTest::newRow("Start") << LB2 << button << "Start" << true;
    QTest::newRow("Exit") << Label2 << button << "Exit" << true;
    QTest::newRow("description toggle")
        << Label1 << button << ::text(OpenDescriptionCaption) << true;
    QTest::newRow("first picture") << Im1(0) << button << "picture" << true;
    QTest::newRow("last picture") << Im1(9) << button << "picture" << true;
    QTest::newRow("tile 1") << LB(1) << button << "1" << true;
    QTest::newRow("tile 9") << LB(9) << button << "9" << true;
    QTest::newRow("tile 10, member 0") << LB(0) << button << "10" << true;
    QTest::newRow("picture frame") << Frame1 << int(QAccessible::Grouping) << "pictures" << false;
    QTest::newRow("right column") << Frame2 << int(QAccessible::Grouping) << "description" << false;
    QTest::newRow("banner") << Image1 << int(QAccessible::Graphic) << "My Pabu" << false;
}

void WindowTest::controlsHaveARoleAndAName() {
    QFETCH(ControlRef, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, pressable);
    OpenWindow window;
    QAccessibleInterface* controlInterface = accessible(window, control);
    QVERIFY(controlInterface && controlInterface->isValid());
    QCOMPARE(int(controlInterface->role()), role);
    QCOMPARE(controlInterface->text(QAccessible::Name), name);
    QAccessibleActionInterface* actions = controlInterface->actionInterface();
    QCOMPARE(actions ? actions->actionNames() : QStringList(),
             pressable ? QStringList{QAccessibleActionInterface::pressAction()} : QStringList());
}

// A screen reader walks the tree from the window: it reaches every control, each with a name.
void WindowTest::everyControlIsReachedWithAName() {
    OpenWindow window;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window.game.form);
    QCOMPARE(int(root->role()), int(QAccessible::Window));
    QCOMPARE(root->text(QAccessible::Name), text(WindowTitle));
    int reached = 0;
    std::vector<QAccessibleInterface*> pending{root};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        for (int i = 0; i < node->childCount(); ++i)
            pending.push_back(node->child(i));
        const auto* widget = qobject_cast<const QWidget*>(node->object());
        if (!window.game.form.description(widget))
            continue;
        ++reached;
        QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        QVERIFY2(node->role() != QAccessible::Client, qPrintable(widget->objectName()));
    }
    QCOMPARE(reached, controlCount());
}

// Hidden and disabled controls are reported as such, as the board changes.
void WindowTest::statesFollowTheBoard() {
    OpenWindow window;
    QVERIFY(state(window, LB(3)).disabled);
    QVERIFY(!state(window, LB(3)).invisible);
    QVERIFY(state(window, Im1(0)).invisible);
    QVERIFY(state(window, Label3).invisible);
    QVERIFY(!state(window, LB2).disabled);
    window.start(4);
    QVERIFY(state(window, LB2).disabled);
    QVERIFY(!state(window, LB(3)).disabled);
    QVERIFY(!state(window, Im1(3)).invisible);
    QVERIFY(state(window, Im1(4)).invisible);
    window.click(Im1(3));
    QVERIFY(state(window, Im1(3)).invisible);
}

// The names of the labels are their captions as they are now.
void WindowTest::namesFollowCaptions() {
    OpenWindow window;
    window.start(3);
    window.click(Im1(1));
    QCOMPARE(name(window, LB1), "1");
    window.drag(3, window.centre(LB4));
    QCOMPARE(name(window, LB3), "1");
    QCOMPARE(name(window, LB6), text(PraiseMessages[5]));
    QCOMPARE(name(window, LB1), text(Placeholder));
}

void WindowTest::pressPlaysAsTheMouseDoes_data() {
    QTest::addColumn<ControlRef>("control");
    QTest::addColumn<bool>("asking");
    QTest::addColumn<QStringList>("raised");
    QTest::newRow("Start") << LB2 << false
                           << QStringList{"LB2 MouseDown", "LB2 MouseUp", "LB2 Click"};
    QTest::newRow("a picture") << Im1(2) << true
                               << QStringList{"Im1(2) MouseDown", "Im1(2) MouseUp", "Im1(2) Click"};
    QTest::newRow("the right tile")
        << LB(4) << true << QStringList{"LB(4) MouseDown", "LB(4) MouseUp", "LB4 DragDrop"};
    QTest::newRow("a wrong tile, member 0")
        << LB(0) << true << QStringList{"LB(0) MouseDown", "LB(0) MouseUp", "LB4 DragDrop"};
    QTest::newRow("the description toggle")
        << Label1 << true << QStringList{"Label1 MouseDown", "Label1 MouseUp", "Label1 Click"};
    QTest::newRow("Exit") << Label2 << true
                          << QStringList{"Label2 MouseDown", "Label2 MouseUp", "Label2 Click"};
}

// A button's press action raises the events the mouse does, in the same order, and leaves
// the same board: a click on the control, or for a tile a drag onto the answer box.
void WindowTest::pressPlaysAsTheMouseDoes() {
    QFETCH(ControlRef, control);
    QFETCH(bool, asking);
    QFETCH(QStringList, raised);
    OpenWindow byMouse, byPress;
    for (OpenWindow* window : {&byMouse, &byPress}) {
        window->random.draws = {drawForPictures(4), drawForIcon(9)};
        if (asking)
            window->click(LB2);
        window->random.draws.insert(window->random.draws.end(), {0.5f, 0.5f});
    }
    RaisedEvents mouse(byMouse), action(byPress);
    if (control.name == "LB") {
        QTest::mousePress(byMouse.handle(), Qt::LeftButton, {}, byMouse.centre(control));
        QTest::mouseMove(byMouse.handle(), byMouse.centre(LB4));
        QTest::mouseRelease(byMouse.handle(), Qt::LeftButton, {}, byMouse.centre(LB4));
    } else {
        byMouse.click(control);
    }
    press(byPress, control);
    QCOMPARE(mouse.events, raised);
    QCOMPARE(action.events, raised);
    QCOMPARE(board(byPress), board(byMouse));
}

void WindowTest::pressOnHiddenOrDisabledControlsDoesNothing_data() {
    QTest::addColumn<ControlRef>("control");
    QTest::addColumn<bool>("asking");
    QTest::newRow("a tile while the board waits") << LB(2) << false;
    QTest::newRow("a picture while the board waits") << Im1(0) << false;
    QTest::newRow("a picture above the question's last") << Im1(5) << true;
    QTest::newRow("Start during a question") << LB2 << true;
}

void WindowTest::pressOnHiddenOrDisabledControlsDoesNothing() {
    QFETCH(ControlRef, control);
    QFETCH(bool, asking);
    OpenWindow window;
    if (asking)
        window.start(5);
    const QStringList before = board(window);
    RaisedEvents raised(window);
    press(window, control);
    QCOMPARE(raised.events, QStringList());
    QCOMPARE(board(window), before);
}
