#include "form_test.h"

#include "form/description/digits.h"
#include "form/description/layout.h"
#include "form/driver/numbers.h"

#include <QTest>

#include <map>

using form::Digits;

namespace {

// Keeps each control's caption as a widget would, by name and index.
class CaptionBoard : public game::Board {
public:
    void setCaption(game::ControlRef control, std::string_view text) override {
        captions[{std::string(control.name), control.index}] = text;
    }
    std::string caption(game::ControlRef control) const override {
        const auto found = captions.find({std::string(control.name), control.index});
        return found == captions.end() ? std::string() : found->second;
    }
    void setVisible(game::ControlRef, bool) override {}
    bool visible(game::ControlRef) const override { return true; }
    void setEnabled(game::ControlRef, bool) override {}
    bool enabled(game::ControlRef) const override { return true; }
    bool setPicture(game::ControlRef, std::string_view) override { return true; }
    void beginDrag(game::ControlRef) override {}
    void endDrag(game::ControlRef) override {}
    void endProgram() override {}

    std::map<std::pair<std::string, int>, std::string> captions;
};

QString shown(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void SharedBehaviourTest::numbersAreWrittenInTheDigitsAskedFor_data() {
    QTest::addColumn<QString>("arabic");
    QTest::addColumn<QString>("thai");
    QTest::newRow("one digit") << "3"
                               << "๓";
    QTest::newRow("ten") << "10"
                         << "๑๐";
    QTest::newRow("every digit") << "9876543210"
                                 << "๙๘๗๖๕๔๓๒๑๐";
    QTest::newRow("negative") << "-3"
                              << "-๓";
    QTest::newRow("lowest score") << "-32768"
                                  << "-๓๒๗๖๘";
    QTest::newRow("placeholder") << "?"
                                 << "?";
    QTest::newRow("Thai letters kept") << "เลข 5 ตัว"
                                       << "เลข ๕ ตัว";
    // Letters whose UTF-8 shares its first two bytes with the digits (U+0E40 to U+0E4F, U+0E5A and
    // U+0E5B).
    QTest::newRow("neighbours of the digits") << "เแโใไๅๆ็่้๊๋์ํ๎๏"
                                              << "เแโใไๅๆ็่้๊๋์ํ๎๏";
    QTest::newRow("empty") << ""
                           << "";
}

// Guards against a digit mapped to its neighbour, a character beside the digits taken for
// one, and a Thai text that does not read back as the number it shows.
void SharedBehaviourTest::numbersAreWrittenInTheDigitsAskedFor() {
    QFETCH(QString, arabic);
    QFETCH(QString, thai);
    const std::string a = arabic.toStdString(), t = thai.toStdString();
    QCOMPARE(shown(form::inDigits(a, Digits::Thai)), thai);
    QCOMPARE(shown(form::inDigits(a, Digits::Arabic)), arabic);
    QCOMPARE(shown(form::inArabicDigits(t)), arabic);
}

void SharedBehaviourTest::digitsAreNamedOnTheCommandLineAndInTheAddress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits"); // -1 for a text that names none
    QTest::newRow("thai") << "thai" << int(Digits::Thai);
    QTest::newRow("arabic") << "arabic" << int(Digits::Arabic);
    QTest::newRow("capitals") << "Thai" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("a number") << "1" << -1;
}

void SharedBehaviourTest::digitsAreNamedOnTheCommandLineAndInTheAddress() {
    QFETCH(QString, text);
    QFETCH(int, digits);
    const std::optional<Digits> parsed = form::parseDigits(text.toStdString());
    QCOMPARE(parsed ? int(*parsed) : -1, digits);
}

void SharedBehaviourTest::thaiDisplayShowsTheNumbersAndReadsThemBack_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("widget"); // what the widget is given
    QTest::newRow("counter") << "LB1" << -1 << "7"
                             << "๗";
    QTest::newRow("score") << "LB3" << -1 << "-3"
                           << "-๓";
    QTest::newRow("tile") << "LB" << 3 << "3"
                          << "๓";
    QTest::newRow("answer box") << "LB4" << -1 << "3"
                                << "3";
    QTest::newRow("message panel") << "LB6" << -1 << "ได้ 10 คะแนน"
                                   << "ได้ 10 คะแนน";
    QTest::newRow("description toggle") << "Label1" << -1 << "1"
                                        << "1";
}

// The rules read back what they wrote, whatever the widget shows: the tile showing ๓
// answers 3, and the score keeps counting from its Arabic caption.
void SharedBehaviourTest::thaiDisplayShowsTheNumbersAndReadsThemBack() {
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, written);
    QFETCH(QString, widget);
    CaptionBoard board;
    form::NumberDisplay display(board, form::layout(Digits::Thai), Digits::Thai);
    const std::string name = control.toStdString();
    const game::ControlRef ref{name, index};
    display.setCaption(ref, written.toStdString());
    QCOMPARE(shown(board.caption(ref)), widget);
    QCOMPARE(shown(display.caption(ref)), written);
}

// The tiles' captions come from the description, not from the rules: the display writes
// them in Thai digits when it is made, and leaves the window as built with Arabic digits.
void SharedBehaviourTest::tilesShowTheirDigitsFromTheStart() {
    for (const Digits digits : {Digits::Arabic, Digits::Thai}) {
        CaptionBoard board;
        form::NumberDisplay display(board, form::layout(digits), digits);
        if (digits == Digits::Arabic) {
            QVERIFY(board.captions.empty());
            continue;
        }
        QStringList tiles;
        for (int k = 0; k <= 9; ++k)
            tiles << shown(board.caption(game::LB(k)));
        QCOMPARE(tiles, QStringList({"๑๐", "๑", "๒", "๓", "๔", "๕", "๖", "๗", "๘", "๙"}));
        QCOMPARE(shown(display.caption(game::LB(0))), QString("10"));
    }
}
