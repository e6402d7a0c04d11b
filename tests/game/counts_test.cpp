#include "fake_board.h"
#include "game_test.h"

#include "game/counts.h"
#include "game/form1.h"

#include <QTest>

#include <random>
#include <set>

using namespace game;

namespace {

// The draws of a generator with a fixed seed, as the program's own are made.
class SeededRandom : public RandomSource {
public:
    void randomize() override {}
    float rnd() override { return static_cast<float>(engine() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 engine{33};
};

} // namespace

void GameTest::countRangeIsDrawnWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    QTest::newRow("2-2") << "2-2" << 2 << 2;
    QTest::newRow("2-3") << "2-3" << 2 << 3;
    QTest::newRow("2-5") << "2-5" << 2 << 5;
    QTest::newRow("10-10") << "10-10" << 10 << 10;
    QTest::newRow("2-10, the whole game") << "2-10" << 2 << 10;
    QTest::newRow("bad: 1-3") << "1-3" << 0 << 0;
    QTest::newRow("bad: 5-2") << "5-2" << 0 << 0;
    QTest::newRow("bad: 2-11") << "2-11" << 0 << 0;
    QTest::newRow("bad: empty") << "" << 0 << 0;
    QTest::newRow("bad: a-b") << "a-b" << 0 << 0;
    QTest::newRow("bad: 2-") << "2-" << 0 << 0;
    QTest::newRow("bad: 2-5-7") << "2-5-7" << 0 << 0;
    QTest::newRow("bad: +2-5") << "+2-5" << 0 << 0;
    QTest::newRow("bad: 2 - 5") << "2 - 5" << 0 << 0;
}

// Guards against a range read loosely, a count drawn outside the range, and an end of the
// range that no question ever shows.
void GameTest::countRangeIsDrawnWhole() {
    QFETCH(QString, text);
    QFETCH(int, least);
    QFETCH(int, most);
    const std::optional<Counts> counts = parseCounts(text.toStdString());
    QCOMPARE(counts.has_value(), least != 0);
    if (!counts)
        return;
    QCOMPARE(QString::fromStdString(countsText(*counts)), text);
    FakeBoard board;
    SeededRandom random;
    Form1 form{board, random};
    form.drawFrom(*counts);
    std::set<int> drawn;
    for (int question = 0; question < 500; ++question) {
        form.start();
        const int shown = board.shownPictures();
        QVERIFY2(shown >= least && shown <= most, qPrintable(QString::number(shown)));
        QCOMPARE(form.LastPicture + 1, shown);
        drawn.insert(shown);
        form.grabTile(1);
        form.releaseTile(1);
        form.answer();
    }
    QCOMPARE(int(drawn.size()), most - least + 1);
}

// Guards against a new range reaching the question in play: its pictures are cleared as many
// as were shown.
void GameTest::newCountRangeWaitsForTheNextQuestion() {
    FakeBoard board;
    ScriptedRandom random;
    Form1 form{board, random};
    random.draws = {drawForPictures(9), 0.5f, 0.5f, 0.5f, 0.0f, 0.5f};
    form.start();
    form.drawFrom({2, 3});
    QCOMPARE(board.shownPictures(), 9);
    form.grabTile(9);
    form.releaseTile(9);
    form.answer();
    QVERIFY(board.waiting());
    QCOMPARE(form.Score, 1);
    form.start();
    QCOMPARE(board.shownPictures(), 2);
}
