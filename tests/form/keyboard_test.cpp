/*
 * Checks which control a key focuses or presses, where a lost focus goes, and how a control is
 * spoken. QTest calls each _data function for its rows, then the test of the same name once per
 * row. Rows name controls as text: parse turns that text into a ControlRef, and FakeBoard::id
 * turns a ControlRef back into text for comparison, so the two must keep the same notation. The
 * board's state is fake, but the controls and their order come from form::Layout, so a change
 * there can change the expected rows.
 */
#include "form_test.h"

#include "form/description/layout.h"
#include "form/driver/keyboard.h"
#include "form/driver/speech.h"

#include <QTest>

#include <map>
#include <set>

using form::Key;
using form::KeyAction;
using game::ControlRef;

namespace {

// A board where every control is shown and enabled but those listed, by "LB2", "Im1(3)".
class FakeBoard : public game::Controls {
public:
    // Both sets and the captions are keyed by the text that id() gives. The two sets are
    // independent: a hidden control still counts as enabled, and a disabled one as visible.
    std::set<QString> hidden, disabled;
    std::map<QString, std::string> captions;

    bool visible(ControlRef control) const override { return !hidden.count(id(control)); }
    bool enabled(ControlRef control) const override { return !disabled.count(id(control)); }
    std::string caption(ControlRef control) const override {
        const auto found = captions.find(id(control));
        return found == captions.end() ? std::string() : found->second;
    }
    // The setters change nothing, so the board holds just what a test puts into the members above.
    void setCaption(ControlRef, std::string_view) override {}
    void setVisible(ControlRef, bool) override {}
    void setEnabled(ControlRef, bool) override {}
    bool setPicture(ControlRef, std::string_view) override { return true; }
    void endProgram() override {}

    // The name is read with its length, so it needs no terminating zero. A negative index marks a
    // control outside an array: index 3 of Im1 gives "Im1(3)", index -1 of LB2 gives "LB2".
    static QString id(ControlRef control) {
        const QString name = QString::fromUtf8(control.name.data(), qsizetype(control.name.size()));
        return control.index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(control.index);
    }
};

// "LB2", "Im1(3)" as a control of the layout; "" for none.
ControlRef parse(const QString& id) {
    if (id.isEmpty())
        return {};
    // For "LB(3)" the bracket is at 2, so the name is "LB"; what follows it is "3)", and chopping
    // the last character leaves 3. Without a bracket the index is -1.
    const qsizetype open = id.indexOf(u'(');
    const std::string name = (open < 0 ? id : id.left(open)).toStdString();
    // The result takes its name from the layout's row, not from the local string, which is gone
    // once the function returns. Only the name is looked up; the index is taken as written.
    for (const form::ControlDescription& row : form::Layout.controls)
        if (row.name == name)
            return {row.name, open < 0 ? -1 : id.mid(open + 1).chopped(1).toInt()};
    return {};
}

// As text, a failed comparison can show which control differs.
QStringList ids(const std::vector<ControlRef>& controls) {
    QStringList all;
    for (ControlRef control : controls)
        all << FakeBoard::id(control);
    return all;
}

} // namespace

// The order of Tab is the layout's: Start, the pictures from the left, the tiles "1" to "10",
// the toggle, Exit; nothing else takes the focus.
void SharedBehaviourTest::tabOrderFollowsTheLayout() {
    const form::Keyboard keyboard(form::Layout);
    QStringList expected{"LB2"};
    for (int i = 0; i <= 9; ++i)
        expected << QStringLiteral("Im1(%1)").arg(i);
    // The tile "10" has index 0, so it comes last here although its index is the lowest.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        expected << QStringLiteral("LB(%1)").arg(k);
    expected << "Label1"
             << "Label2";
    QCOMPARE(ids(keyboard.order()), expected);
}

void SharedBehaviourTest::keysActOnTheBoard_data() {
    QTest::addColumn<QStringList>("unavailable"); // hidden or disabled
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("key");    // "Tab", "Shift+Tab", "Ctrl+Enter"
    QTest::addColumn<QString>("action"); // "focus X", "press X" or ""
    const QStringList none;
    // With no focus, Tab enters the order at its first control and Shift+Tab at its last.
    QTest::newRow("Tab with no focus") << none << ""
                                       << "Tab"
                                       << "focus LB2";
    QTest::newRow("Shift+Tab with no focus") << none << ""
                                             << "Shift+Tab"
                                             << "focus Label2";
    QTest::newRow("Tab skips the unavailable") << QStringList{"Im1(0)", "Im1(1)"} << "LB2"
                                               << "Tab"
                                               << "focus Im1(2)";
    // The only control before Im1(0) is LB2, which is unavailable here, so the search wraps to the
    // end of the order.
    QTest::newRow("Shift+Tab goes round past the first") << QStringList{"LB2"} << "Im1(0)"
                                                         << "Shift+Tab"
                                                         << "focus Label2";
    // An unavailable control keeps its place in the order, so Tab goes from Im1(4) to Im1(5) and
    // doesn't start over at LB2.
    QTest::newRow("Tab from a control that lost the focus goes on from its place")
        << QStringList{"Im1(4)"} << "Im1(4)"
        << "Tab"
        << "focus Im1(5)";
    // LB4 has no place in the order to go on from, so Tab acts as it does with no focus.
    QTest::newRow("Tab from a control outside the order") << none << "LB4"
                                                          << "Tab"
                                                          << "focus LB2";
    QTest::newRow("Space presses") << none << "LB(3)"
                                   << "Space"
                                   << "press LB(3)";
    QTest::newRow("Enter presses") << none << "Label1"
                                   << "Enter"
                                   << "press Label1";
    QTest::newRow("no press on a disabled control") << QStringList{"LB(3)"} << "LB(3)"
                                                    << "Space"
                                                    << "";
    QTest::newRow("no press with no focus") << none << ""
                                            << "Enter"
                                            << "";
    QTest::newRow("Right skips an unavailable member") << QStringList{"Im1(2)"} << "Im1(1)"
                                                       << "Right"
                                                       << "focus Im1(3)";
    QTest::newRow("Left skips to the nearest available member")
        << QStringList{"LB(4)", "LB(3)"} << "LB(5)"
        << "Left"
        << "focus LB(2)";
    // The tiles stand in two rows, LB(1) to LB(5) above LB(6) to LB(9) and LB(0). Left and Right
    // follow the sequence across the end of a row.
    QTest::newRow("Right from tile 5 goes on to the next row") << none << "LB(5)"
                                                               << "Right"
                                                               << "focus LB(6)";
    // LB(8) is right below LB(3) but unavailable. LB(7) and LB(9) are then equally near, and the
    // left one is expected.
    QTest::newRow("Down takes the nearest column of the row below")
        << QStringList{"LB(8)"} << "LB(3)"
        << "Down"
        << "focus LB(7)";
    // Down neither wraps nor leaves the array: with no tile available in the row below, the key
    // does nothing.
    QTest::newRow("Down with the row below unavailable stays")
        << QStringList{"LB(6)", "LB(7)", "LB(8)", "LB(9)", "LB(0)"} << "LB(1)"
        << "Down"
        << "";
    QTest::newRow("an arrow outside an array does nothing") << none << "Label2"
                                                            << "Left"
                                                            << "";
    // Shift turns Tab round, but leaves the other keys as they are.
    QTest::newRow("Shift+Space presses as Space does") << none << "LB(3)"
                                                       << "Shift+Space"
                                                       << "press LB(3)";
    QTest::newRow("Shift+Right steps as Right does") << none << "Im1(1)"
                                                     << "Shift+Right"
                                                     << "focus Im1(2)";
    // "not ours" differs from "": the first is a key the game leaves alone, the second a key it
    // handles without any effect.
    QTest::newRow("Ctrl+Enter is not the game's") << none << "LB2"
                                                  << "Ctrl+Enter"
                                                  << "not ours";
    QTest::newRow("Alt+Tab is not the game's") << none << "LB2"
                                               << "Alt+Tab"
                                               << "not ours";
    QTest::newRow("Meta+Space is not the game's") << none << "LB2"
                                                  << "Meta+Space"
                                                  << "not ours";
}

void SharedBehaviourTest::keysActOnTheBoard() {
    QFETCH(QStringList, unavailable);
    QFETCH(QString, focused);
    QFETCH(QString, key);
    QFETCH(QString, action);
    static const std::map<QString, Key> Keys = {
        {"Tab", Key::Tab},   {"Left", Key::Left},   {"Right", Key::Right}, {"Up", Key::Up},
        {"Down", Key::Down}, {"Enter", Key::Enter}, {"Space", Key::Space}};
    // takeLast removes the key itself, so only the modifiers stay in the list: "Ctrl+Enter" gives
    // Key::Enter and leaves "Ctrl". It must run before the modifiers are read.
    QStringList held = key.split('+');
    const Key pressed = Keys.at(held.takeLast());
    const form::Modifiers modifiers{.shift = held.contains("Shift"),
                                    .control = held.contains("Ctrl"),
                                    .alt = held.contains("Alt"),
                                    .meta = held.contains("Meta")};
    // A key that isn't the game's is settled by its modifiers alone, so Keyboard::key is not
    // asked.
    if (!form::Keyboard::ours(modifiers)) {
        QCOMPARE(QString("not ours"), action);
        return;
    }
    FakeBoard board;
    // Unavailable means disabled here; the test of refocus hides its controls instead, so between
    // them both ways are covered.
    board.disabled.insert(unavailable.begin(), unavailable.end());
    const form::Keyboard keyboard(form::Layout);
    const ControlRef from = parse(focused);
    // No focus is passed as nullopt, not as an empty ControlRef, to keep it apart from a focus on
    // a control outside the order.
    const KeyAction taken = keyboard.key(
        pressed, modifiers, focused.isEmpty() ? std::nullopt : std::optional(from), board);
    // The inner brackets are needed: without them the control's id would be added to "press "
    // only. A null QString compares equal to the "" of the rows.
    const QString got = taken.kind == KeyAction::Kind::None
                            ? QString()
                            : (taken.kind == KeyAction::Kind::Focus ? "focus " : "press ") +
                                  FakeBoard::id(taken.control);
    QCOMPARE(got, action);
}

void SharedBehaviourTest::focusLostGoesToTheFirstAvailable_data() {
    QTest::addColumn<QStringList>("unavailable");
    QTest::addColumn<QString>("to");
    // LB2 is first in the order and still shown, so the hidden controls after it make no
    // difference.
    QTest::newRow("waiting") << QStringList{"Im1(0)", "LB(1)"} << "LB2";
    QTest::newRow("a question") << QStringList{"LB2"} << "Im1(0)";
    // With Start and all ten pictures hidden, the first control left is LB(1), as LB(0) is the
    // last tile.
    QTest::newRow("pictures counted")
        << QStringList{"LB2",    "Im1(0)", "Im1(1)", "Im1(2)", "Im1(3)", "Im1(4)",
                       "Im1(5)", "Im1(6)", "Im1(7)", "Im1(8)", "Im1(9)"}
        << "LB(1)";
}

void SharedBehaviourTest::focusLostGoesToTheFirstAvailable() {
    QFETCH(QStringList, unavailable);
    QFETCH(QString, to);
    FakeBoard board;
    board.hidden.insert(unavailable.begin(), unavailable.end());
    const std::optional<ControlRef> next = form::Keyboard(form::Layout).refocus(board);
    // A failed QVERIFY leaves the function, so an empty result is not dereferenced below.
    QVERIFY(next);
    QCOMPARE(FakeBoard::id(*next), to);
}

void SharedBehaviourTest::controlsAreSpokenByRoleAndPlace_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("pressed"); // -1 for a control that is not a toggle
    const QStringList none;
    // Hiding indexes 3 to 9 leaves three pictures shown: 0, 1 and 2.
    QStringList lastSevenHidden;
    for (int i = 3; i <= 9; ++i)
        lastSevenHidden << QStringLiteral("Im1(%1)").arg(i);
    QTest::newRow("a picture of ten") << "Im1(2)" << none << "รูปที่ 3 จาก 10"
                                      << "" << -1;
    QTest::newRow("a picture of three") << "Im1(2)" << lastSevenHidden << "รูปที่ 3 จาก 3"
                                        << "" << -1;
    // The place is counted among the shown pictures, not taken from the index: with Im1(0) hidden
    // too, only 1 and 2 are left, and Im1(2) is the second of two.
    QTest::newRow("a picture after one counted")
        << "Im1(2)" << (QStringList{"Im1(0)"} + lastSevenHidden) << "รูปที่ 2 จาก 2"
        << "" << -1;
    // A hidden picture has no place among the shown ones, so it is spoken by its index plus one,
    // out of all ten.
    QTest::newRow("a hidden picture, for its place in the row")
        << "Im1(4)" << lastSevenHidden << "รูปที่ 5 จาก 10"
        << "" << -1;
    // The score, the counter and the answer box have a fixed name and speak their caption as the
    // value. The message panel and the tiles speak the caption as the name and have no value.
    QTest::newRow("the score") << "LB3" << none << "คะแนน"
                               << "-3" << -1;
    QTest::newRow("the counter") << "LB1" << none << "นับได้"
                                 << "?" << -1;
    QTest::newRow("the answer box") << "LB4" << none << "ช่องคำตอบ"
                                    << "7" << -1;
    QTest::newRow("the message panel, by its caption") << "LB6" << none << "ได้อีก 1 คะแนนแล้ว ดีใจจังค่ะ"
                                                       << "" << -1;
    QTest::newRow("a tile, by its caption") << "LB(0)" << none << "10"
                                            << "" << -1;
    // Whether the toggle is pressed follows from Label3 being visible; its own name is the same in
    // both states.
    QTest::newRow("the toggle, the panel shown") << "Label1" << none << "ปิดคำอธิบาย"
                                                 << "" << 1;
    QTest::newRow("the toggle, the panel hidden")
        << "Label1" << QStringList{"Label3"} << "ปิดคำอธิบาย"
        << "" << 0;
    QTest::newRow("the pictures' panel") << "Frame1" << none << "รูปภาพ"
                                         << "" << -1;
    QTest::newRow("the description's panel") << "Frame2" << none << "คำอธิบาย"
                                             << "" << -1;
}

void SharedBehaviourTest::controlsAreSpokenByRoleAndPlace() {
    QFETCH(QString, control);
    QFETCH(QStringList, hidden);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, pressed);
    FakeBoard board;
    board.hidden.insert(hidden.begin(), hidden.end());
    // These captions serve all the rows. The frames and pictures have none here, so their expected
    // names can't come from a caption.
    board.captions = {{"LB3", "-3"},   {"LB1", "?"},
                      {"LB4", "7"},    {"LB6", "ได้อีก 1 คะแนนแล้ว ดีใจจังค่ะ"},
                      {"LB(0)", "10"}, {"Label1", "ปิดคำอธิบาย"}};
    const ControlRef ref = parse(control);
    const form::ControlDescription* row = nullptr;
    // The loop variable is a reference, so the pointer is to the layout's own row and stays valid
    // after the loop.
    for (const form::ControlDescription& r : form::Layout.controls)
        if (r.name == ref.name)
            row = &r;
    QVERIFY(row);
    QCOMPARE(QString::fromStdString(form::spokenName(*row, ref, board)), name);
    QCOMPARE(QString::fromStdString(form::spokenValue(*row, ref, board)), value);
    const std::optional<bool> isPressed = form::pressed(*row, board);
    // The optional is folded into the column's int: no value is -1, false is 0, true is 1.
    QCOMPARE(isPressed ? int(*isPressed) : -1, pressed);
}
