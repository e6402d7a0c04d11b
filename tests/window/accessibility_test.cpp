// The window as a screen reader or a switch sees it through Qt's accessibility: roles, names,
// states, and press actions that play as the mouse does.
#include "open_window.h"
#include "window_test.h"

#include "desktop/text.h"
#include "form/description/layout.h"
#include "form/description/panel.h"
#include "game/messages.h"

#include <QAccessible>

#include <vector>

using namespace game;

namespace {

// Some tests below have a local variable called text or name, which hides the function; they reach
// it as ::text or ::name.
const auto text = desktop::qtext;
constexpr ControlRef Label2{"Label2"}, Frame1{"Frame1"}, Frame2{"Frame2"}, Image1{"Image1"};

// Qt makes the interface on demand and keeps it in its own cache, so callers must not delete it.
QAccessibleInterface* accessible(const OpenWindow& window, ControlRef control) {
    return QAccessible::queryAccessibleInterface(window.widget(control));
}

QString name(const OpenWindow& window, ControlRef control) {
    return accessible(window, control)->text(QAccessible::Name);
}

QString value(const OpenWindow& window, ControlRef control) {
    return accessible(window, control)->text(QAccessible::Value);
}

QAccessible::State state(const OpenWindow& window, ControlRef control) {
    return accessible(window, control)->state();
}

// A failed QVERIFY returns from this helper only: the failure is recorded, but the calling test
// runs on to its own comparisons.
void press(const OpenWindow& window, ControlRef control) {
    QAccessibleActionInterface* actions = accessible(window, control)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
}

QString describe(ControlRef control, form::Event event) {
    // Indexed by the event's value, so the names must keep the order of form::Event. A negative
    // index marks a control that is no member of an array: LB2 gives "LB2 Click", and member 4 of
    // LB gives "LB(4) MouseDown".
    static const char* const Names[] = {"Load",      "Click",   "DblClick",
                                        "MouseDown", "MouseUp", "DragDrop"};
    const QString name = text(control.name);
    return (control.index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(control.index)) +
           u' ' + QLatin1StringView(Names[int(event)]);
}

// Records every event the window raises, then runs it as the bindings do; Exit's click is
// only recorded, since ending the program would end every event loop of the test.
struct RaisedEvents {
    // The handler holds the addresses of this object and of the window, so neither may move or go
    // away while events can still be raised. It runs the event after recording it, so that the
    // board changes as in play and the tests can compare it afterwards.
    explicit RaisedEvents(OpenWindow& window) {
        window.game.driver.onEvent([this, &window](ControlRef control, form::Event event) {
            events.append(describe(control, event));
            if (control.name != "Label2")
                form::run(window.game.rules, control, event);
        });
    }
    QStringList events;
};

// What a test compares of two boards.
QStringList board(const OpenWindow& window) {
    // Covers captions, the number of pictures, the grabbed value, whether Start is enabled and
    // whether the description shows. Two boards that differ in anything else compare as equal.
    QStringList seen;
    for (ControlRef label : {LB1, LB3, LB4, LB6, Label1})
        seen << window.caption(label);
    seen << QString::number(window.shownPictures())
         << QString::number(window.game.rules.GrabbedValue)
         << QString::number(window.widget(LB2)->isEnabled())
         << QString::number(window.widget(Label3)->isVisible());
    return seen;
}

// A control array is one entry in the layout but stands for as many widgets as it has members; an
// entry without members is a single control.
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
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("pressable");
    // The roles are held as int to match the column's type, since a row's values must have exactly
    // the types declared above.
    const int button = QAccessible::Button, text = QAccessible::StaticText;
    const QString placeholder = ::text(Placeholder);
    QTest::newRow("message panel") << LB6 << text << ::text(WelcomeText) << "" << false;
    QTest::newRow("score") << LB3 << text << "คะแนน" << placeholder << false;
    QTest::newRow("counter") << LB1 << text << "นับได้" << placeholder << false;
    QTest::newRow("answer box") << LB4 << text << "ช่องคำตอบ" << placeholder << false;
    QTest::newRow("description panel")
        << Label3 << text << ::text(OpenDescriptionCaption) << "" << false;
    QTest::newRow("Start") << LB2 << button << "Start"
                           << "" << true;
    QTest::newRow("Exit") << Label2 << button << "Exit"
                          << "" << true;
    QTest::newRow("description toggle")
        << Label1 << button << ::text(OpenDescriptionCaption) << "" << true;
    // On a fresh window no picture is shown, and each is then named for its place among all ten.
    QTest::newRow("hidden first picture") << Im1(0) << button << "รูปที่ 1 จาก 10"
                                          << "" << true;
    QTest::newRow("hidden last picture") << Im1(9) << button << "รูปที่ 10 จาก 10"
                                         << "" << true;
    QTest::newRow("tile 1") << LB(1) << button << "1"
                            << "" << true;
    QTest::newRow("tile 9") << LB(9) << button << "9"
                            << "" << true;
    // Member 0 of the array is the tile for ten, so its name does not follow from its index as
    // those of the other tiles do.
    QTest::newRow("tile 10, member 0") << LB(0) << button << "10"
                                       << "" << true;
    QTest::newRow("picture frame") << Frame1 << int(QAccessible::Grouping) << "รูปภาพ"
                                   << "" << false;
    QTest::newRow("right column") << Frame2 << int(QAccessible::Grouping) << "คำอธิบาย"
                                  << "" << false;
    QTest::newRow("banner") << Image1 << button << desktop::qtext(form::PanelOpenerName) << ""
                            << true;
}

void WindowTest::controlsHaveARoleAndAName() {
    QFETCH(ControlRef, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, pressable);
    OpenWindow window;
    QAccessibleInterface* controlInterface = accessible(window, control);
    QVERIFY(controlInterface && controlInterface->isValid());
    QCOMPARE(int(controlInterface->role()), role);
    QCOMPARE(controlInterface->text(QAccessible::Name), name);
    QCOMPARE(controlInterface->text(QAccessible::Value), value);
    // The value is offered as the description as well, so both must agree, including where both
    // are empty.
    QCOMPARE(controlInterface->text(QAccessible::Description), value);
    QAccessibleActionInterface* actions = controlInterface->actionInterface();
    // A control that cannot be pressed may have no action interface at all or one without actions;
    // both give an empty list. A pressable one must offer the press action and nothing else.
    QCOMPARE(actions ? actions->actionNames() : QStringList(),
             pressable ? QStringList{QAccessibleActionInterface::pressAction()} : QStringList());
}

// The controls of the layout that are shown now, by object name.
QStringList shownControls(const OpenWindow& window) {
    QStringList shown;
    // The search also finds widgets that are not controls of the layout; those have no description
    // and are left out. The list is sorted because the callers compare which controls there are,
    // not their order.
    for (const QWidget* widget : window.game.form.findChildren<QWidget*>())
        if (window.game.form.description(widget) && widget->isVisible())
            shown << widget->objectName();
    shown.sort();
    return shown;
}

void WindowTest::everyControlIsReachedWithAName_data() {
    QTest::addColumn<int>("pictures"); // in the question; 0 while the board waits
    QTest::newRow("waiting") << 0;
    QTest::newRow("a question of four pictures") << 4;
}

// A screen reader walks the tree from the window: it reaches every control that is shown,
// each once with a name, and none that is hidden.
void WindowTest::everyControlIsReachedWithAName() {
    QFETCH(int, pictures);
    OpenWindow window;
    if (pictures)
        window.start(pictures);
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window.game.form);
    QCOMPARE(int(root->role()), int(QAccessible::Window));
    QCOMPARE(root->text(QAccessible::Name), text(WindowTitle));
    QStringList reached;
    // A walk with a stack, which visits nodes in no useful order; the names are sorted before they
    // are compared. A control reached twice would stand in the list twice and fail the comparison.
    std::vector<QAccessibleInterface*> pending{root};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        for (int i = 0; i < node->childCount(); ++i)
            pending.push_back(node->child(i));
        const auto* widget = qobject_cast<const QWidget*>(node->object());
        if (node == root)
            continue;
        // Apart from the window itself, the tree may hold nothing but controls of the layout, so a
        // helper widget that shows up in it fails here.
        QVERIFY(window.game.form.description(widget));
        reached << widget->objectName();
        QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        // Client is the role Qt gives a plain widget by default, so finding it means that the
        // control was given no role of its own.
        QVERIFY2(node->role() != QAccessible::Client, qPrintable(widget->objectName()));
    }
    reached.sort();
    QCOMPARE(reached, shownControls(window));
    // Checks the number against the layout itself, in case both lists miss the same control. With
    // four pictures, six are hidden, and Label3 makes seven to take off; while the board waits it
    // is ten and one.
    QCOMPARE(reached.size(), controlCount() - (10 - pictures) - 1); // Label3 is hidden too
}

// Hidden and disabled controls are reported as such, as the board changes.
void WindowTest::statesFollowTheBoard() {
    OpenWindow window;
    QVERIFY(state(window, LB(3)).disabled);
    // Disabled and invisible are separate states: a waiting tile is still on the board, only not
    // usable.
    QVERIFY(!state(window, LB(3)).invisible);
    QVERIFY(state(window, Im1(0)).invisible);
    QVERIFY(state(window, Label3).invisible);
    QVERIFY(!state(window, LB2).disabled);
    window.start(4);
    QVERIFY(state(window, LB2).disabled);
    QVERIFY(!state(window, LB(3)).disabled);
    // Four pictures are Im1(0) to Im1(3), so these two lines test both sides of the edge.
    QVERIFY(!state(window, Im1(3)).invisible);
    QVERIFY(state(window, Im1(4)).invisible);
    window.click(Im1(3));
    QVERIFY(state(window, Im1(3)).invisible);
}

// The message panel is named by its caption, the values tell theirs, as they are now.
void WindowTest::namesFollowCaptions() {
    OpenWindow window;
    window.start(3);
    window.click(Im1(1));
    QCOMPARE(value(window, LB1), "1");
    // Three pictures are shown, so tile 3 is the right answer. It raises the score to 1 and ends
    // the question, which puts the counter back to its placeholder.
    window.drag(3, window.centre(LB4));
    QCOMPARE(value(window, LB3), "1");
    QCOMPARE(name(window, LB6), text(PraiseMessages[5]));
    QCOMPARE(value(window, LB1), text(Placeholder));
    QCOMPARE(name(window, LB3), "คะแนน");
}

void WindowTest::pressPlaysAsTheMouseDoes_data() {
    QTest::addColumn<ControlRef>("control");
    QTest::addColumn<bool>("asking");
    QTest::addColumn<int>("key"); // 0: the press action
    QTest::addColumn<QStringList>("raised");
    const QStringList startClick{"LB2 MouseDown", "LB2 MouseUp", "LB2 Click"};
    const QStringList pictureClick{"Im1(2) MouseDown", "Im1(2) MouseUp", "Im1(2) Click"};
    // A tile's press ends in a drop on the answer box, so the last event belongs to LB4 and the
    // tile itself gets no Click.
    const QStringList rightDrop{"LB(4) MouseDown", "LB(4) MouseUp", "LB4 DragDrop"};
    const QStringList toggleClick{"Label1 MouseDown", "Label1 MouseUp", "Label1 Click"};
    const QStringList exitClick{"Label2 MouseDown", "Label2 MouseUp", "Label2 Click"};
    QTest::newRow("Start") << LB2 << false << 0 << startClick;
    QTest::newRow("Start by Space") << LB2 << false << int(Qt::Key_Space) << startClick;
    QTest::newRow("a picture") << Im1(2) << true << 0 << pictureClick;
    QTest::newRow("a picture by Enter") << Im1(2) << true << int(Qt::Key_Return) << pictureClick;
    QTest::newRow("the right tile") << LB(4) << true << 0 << rightDrop;
    QTest::newRow("the right tile by Space") << LB(4) << true << int(Qt::Key_Space) << rightDrop;
    // The question has four pictures, so member 0, which stands for ten, and member 7 are both
    // wrong. The events are the same as for the right tile; only the board differs.
    QTest::newRow("a wrong tile, member 0")
        << LB(0) << true << 0 << QStringList{"LB(0) MouseDown", "LB(0) MouseUp", "LB4 DragDrop"};
    QTest::newRow("a wrong tile by the keypad's Enter")
        << LB(7) << true << int(Qt::Key_Enter)
        << QStringList{"LB(7) MouseDown", "LB(7) MouseUp", "LB4 DragDrop"};
    QTest::newRow("the description toggle") << Label1 << true << 0 << toggleClick;
    QTest::newRow("the description toggle by Enter")
        << Label1 << true << int(Qt::Key_Return) << toggleClick;
    QTest::newRow("Exit") << Label2 << true << 0 << exitClick;
    QTest::newRow("Exit by Space") << Label2 << true << int(Qt::Key_Space) << exitClick;
}

// A button's press action, and Enter or Space on it, raise the events the mouse does, in the
// same order, and leave the same board: a click on the control, or for a tile a drag onto the
// answer box.
void WindowTest::pressPlaysAsTheMouseDoes() {
    QFETCH(ControlRef, control);
    QFETCH(bool, asking);
    QFETCH(int, key);
    QFETCH(QStringList, raised);
    OpenWindow byMouse, byPress;
    for (OpenWindow* window : {&byMouse, &byPress}) {
        // Both windows get the same script, or their boards could differ by chance. The first draw
        // is (4 - 1.5) / 9, about 0.278, in the middle of the range for four pictures, so rounding
        // cannot tip it to a neighbour.
        window->random.draws = {drawForPictures(4), drawForIcon(9)};
        if (asking)
            window->click(LB2);
        // Further draws for what the tested action itself may ask for, such as the message after
        // an answer; an exhausted script would fail the test.
        window->random.draws.insert(window->random.draws.end(), {0.5f, 0.5f});
    }
    // Attached only now, so that the click on Start that set up the question is not among the
    // recorded events.
    RaisedEvents mouse(byMouse), action(byPress);
    // Only the tiles are members of the array named LB; LB2 is a name of its own and takes the
    // plain click below.
    if (control.name == "LB") {
        QTest::mousePress(byMouse.handle(), Qt::LeftButton, {}, byMouse.centre(control));
        QTest::mouseMove(byMouse.handle(), byMouse.centre(LB4));
        QTest::mouseRelease(byMouse.handle(), Qt::LeftButton, {}, byMouse.centre(LB4));
    } else {
        byMouse.click(control);
    }
    if (key) {
        // Key events sent to the window go to the widget that has the focus, so the control must
        // have it before the key is sent.
        byPress.widget(control)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(byPress.handle(), Qt::Key(key));
    } else {
        press(byPress, control);
    }
    // Each list is compared with the expected events and not just with the other, so a change that
    // alters both ways alike is still noticed.
    QCOMPARE(mouse.events, raised);
    QCOMPARE(action.events, raised);
    QCOMPARE(board(byPress), board(byMouse));
}

void WindowTest::pressOnHiddenOrDisabledControlsDoesNothing_data() {
    QTest::addColumn<ControlRef>("control");
    QTest::addColumn<bool>("asking");
    QTest::newRow("a tile while the board waits") << LB(2) << false;
    QTest::newRow("a picture while the board waits") << Im1(0) << false;
    // Five pictures are Im1(0) to Im1(4), so Im1(5) is the first hidden one.
    QTest::newRow("a picture above the question's last") << Im1(5) << true;
    QTest::newRow("Start during a question") << LB2 << true;
}

void WindowTest::pressOnHiddenOrDisabledControlsDoesNothing() {
    QFETCH(ControlRef, control);
    QFETCH(bool, asking);
    OpenWindow window;
    if (asking)
        window.start(5);
    // Taken after the question has started, so that whatever differs later comes from the press
    // alone.
    const QStringList before = board(window);
    RaisedEvents raised(window);
    press(window, control);
    QCOMPARE(raised.events, QStringList());
    QCOMPARE(board(window), before);
}

void WindowTest::picturesAreNamedForTheirPlace_data() {
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QList<int>>("counted");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("name");
    QTest::newRow("first of seven") << 7 << QList<int>{} << 0 << "รูปที่ 1 จาก 7";
    QTest::newRow("third of seven") << 7 << QList<int>{} << 2 << "รูปที่ 3 จาก 7";
    QTest::newRow("last of two") << 2 << QList<int>{} << 1 << "รูปที่ 2 จาก 2";
    // Of seven pictures, Im1(0) and Im1(3) are counted. Im1(1), Im1(2), Im1(4), Im1(5) and Im1(6)
    // remain, so Im1(4) is the third of five.
    QTest::newRow("after two counted before it") << 7 << QList<int>{0, 3} << 4 << "รูปที่ 3 จาก 5";
    QTest::newRow("after one counted after it") << 10 << QList<int>{8} << 9 << "รูปที่ 9 จาก 9";
}

// Each picture shown is named for its place among those still shown, so that a screen reader
// tells how many are left to count.
void WindowTest::picturesAreNamedForTheirPlace() {
    QFETCH(int, pictures);
    QFETCH(QList<int>, counted);
    QFETCH(int, picture);
    QFETCH(QString, name);
    OpenWindow window;
    window.start(pictures);
    for (int i : counted)
        window.click(Im1(i));
    QCOMPARE(::name(window, Im1(picture)), name);
}

// The window's children come in reading order: the tiles "1" to "10", the pictures from the
// left; nothing but the controls of the layout that are shown, each once.
void WindowTest::controlsAreReadInReadingOrder() {
    OpenWindow window;
    // All ten pictures are needed, since hidden ones are not in the tree.
    window.start(10);
    QStringList tiles, pictures;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&window.game.form)};
    int controls = 0;
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            // Looking up a child's index must give back the index it was fetched by, as a reader
            // moving between siblings relies on both.
            QCOMPARE(node->indexOfChild(child), i);
            // Children go to the front in their own order, so a control's whole subtree is read
            // before its next sibling. With B and C waiting, taking B with children b1 and b2
            // leaves b1, b2, C.
            pending.insert(i, child);
        }
        const game::ControlRef ref =
            window.game.form.reference(qobject_cast<const QWidget*>(node->object()));
        // The window itself has no reference in the layout, so its name is empty and it is not
        // counted.
        controls += !ref.name.empty();
        if (ref.name == "LB")
            tiles << node->text(QAccessible::Name);
        if (ref.name == "Im1")
            pictures << node->text(QAccessible::Name);
    }
    // Tile "10" comes last although it is member 0 of its array: the order read is that of the
    // board, not of the indexes.
    QCOMPARE(tiles, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(pictures.first(), "รูปที่ 1 จาก 10");
    QCOMPARE(pictures.last(), "รูปที่ 10 จาก 10");
    QCOMPARE(controls, shownControls(window).size());
}

// The toggle is pressed exactly while the description panel shows, and says so when it
// changes.
void WindowTest::toggleIsPressedWhileTheDescriptionShows() {
    OpenWindow window;
    QVERIFY(state(window, Label1).checkable);
    // The state is checked before each click, so the rounds see the toggle as it opens, after one
    // click and after a second. This proves that it is released again and not only pressed.
    for (bool shown : {false, true, false}) {
        QCOMPARE(bool(state(window, Label1).checked), shown);
        QCOMPARE(name(window, Label1),
                 text(shown ? CloseDescriptionCaption : OpenDescriptionCaption));
        window.click(Label1);
    }
}
