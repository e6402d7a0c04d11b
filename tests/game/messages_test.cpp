#include "game_test.h"

#include "game/messages.h"

#include <QTest>

#include <array>
#include <vector>

using namespace game;

namespace {

// Passes the size along because a string_view need not end in a null character.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void addTextRows(const char* name, std::string_view utf8, int codePoints) {
    QTest::newRow(name) << text(utf8) << codePoints;
}

} // namespace

void GameTest::textLengths_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("codePoints");
    addTextRows("welcome", WelcomeText, 69);
    addTextRows("instruction", InstructionText, 79);
    addTextRows("open description", OpenDescriptionCaption, 12);
    addTextRows("close description", CloseDescriptionCaption, 11);
    addTextRows("placeholder", Placeholder, 1);
    addTextRows("window title", WindowTitle, 15);
    addTextRows("start", StartCaption, 5);
    addTextRows("exit", ExitCaption, 4);
    // Sized by the tables: a text added to one without its length here has a length of 0.
    const std::array<int, VerdictCount> praise = {36, 29, 30, 37, 42, 42, 29, 27, 37, 33};
    const std::array<int, VerdictCount> encourage = {58, 29, 28, 26, 33, 29, 39, 41, 34, 24};
    for (std::size_t i = 0; i < VerdictCount; ++i) {
        addTextRows(qPrintable(QString("praise %1").arg(i)), PraiseMessages[i], praise[i]);
        addTextRows(qPrintable(QString("encourage %1").arg(i)), EncourageMessages[i], encourage[i]);
    }
}

// Guards against a text that lost or gained a Thai vowel or tone mark, or a SARA AM split
// into NIKHAHIT and SARA AA by a compatibility normalization.
void GameTest::textLengths() {
    QFETCH(QString, text);
    QFETCH(int, codePoints);
    QCOMPARE(text.toUcs4().size(), codePoints);
    QCOMPARE(text.normalized(QString::NormalizationForm_C), text);
    // Form C does not join these two marks back into U+0E33, so a split text would pass the
    // normalization check above.
    QVERIFY(!text.contains(QString::fromUcs4(U"\u0E4D\u0E32")));
}

void GameTest::textsKeepTheirPunctuation_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part");
    QTest::newRow("four dots after wow") << text(PraiseMessages[5]) << text("ว๊าว....ไม่");
    QTest::newRow("two dots at the end") << text(PraiseMessages[9]) << text("จังเลย..");
    QTest::newRow("two dots inside") << text(EncourageMessages[4]) << text("มาก..สู้");
    QTest::newRow("three dots, no space") << text(EncourageMessages[1]) << text("ค่ะ...ถูก");
    QTest::newRow("three dots, a space") << text(EncourageMessages[7]) << text("แล้ว... ก็");
    QTest::newRow("Start named in Latin letters") << text(WelcomeText) << text(" Start ");
    // Written as escapes, so that an editor normalizing this source cannot change what is looked
    // for.
    QTest::newRow("SARA AM as one code point")
        << text(CloseDescriptionCaption) << QString::fromUcs4(U"\u0E04\u0E33");
}

void GameTest::textsKeepTheirPunctuation() {
    QFETCH(QString, text);
    QFETCH(QString, part);
    QVERIFY2(text.contains(part), qPrintable(text));
}

// Guards against a missing or repeated text in either table.
void GameTest::verdictTablesHoldDistinctTexts() {
    for (const auto& table : {PraiseMessages, EncourageMessages}) {
        QSet<QString> distinct;
        for (std::string_view message : table) {
            QVERIFY(!message.empty());
            distinct.insert(text(message));
        }
        QCOMPARE(std::size_t(distinct.size()), VerdictCount);
    }
}

// Guards against a message a runtime would not prepare ahead, or one it would prepare twice.
void GameTest::catalogueHoldsEveryMessage() {
    std::vector<std::string_view> expected{WelcomeText, InstructionText, OpenDescriptionCaption,
                                           CloseDescriptionCaption};
    expected.insert(expected.end(), PraiseMessages.begin(), PraiseMessages.end());
    expected.insert(expected.end(), EncourageMessages.begin(), EncourageMessages.end());
    // Order counts as well: four single texts, then praise, then encouragement, 24 in all. The
    // views compare by content, not by address.
    QCOMPARE(std::vector<std::string_view>(Catalogue.begin(), Catalogue.end()), expected);
}
