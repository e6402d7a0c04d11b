#include "fake_board.h"
#include "game_test.h"

#include "game/form1.h"
#include "game/record.h"

#include <QTest>

using namespace game;

namespace {

// A clock that stands still until the test moves it.
class StoppedClock : public Clock {
public:
    std::string localTime() override { return "2025-03-07T09:41:0" + std::to_string(minute); }
    double seconds() override { return now; }

    double now = 1000;
    int minute = 0;
};

} // namespace

// Guards against a row that reads its answer or verdict back from the board, taps that carry
// over from the question before, and an unanswered question written as a row.
void GameTest::recordHoldsARowPerAnswer() {
    FakeBoard board;
    ScriptedRandom random;
    Form1 form{board, random};
    StoppedClock clock;
    std::string written;
    Record record{clock, [&written](const std::string& row) { written += row; }};
    form.listen(&record);
    const auto question = [&](int pictures, int taps, int tile, double seconds) {
        random.draws.insert(random.draws.end(), {drawForPictures(pictures), 0.5f, 0.5f, 0.5f});
        form.start();
        for (int i = 0; i < taps; ++i)
            form.countPicture(i);
        clock.now += seconds;
        form.grabTile(tile % 10);
        form.releaseTile(tile % 10);
        form.answer();
        ++clock.minute;
    };
    question(3, 3, 3, 4.26);   // right, counted
    question(7, 2, 10, 12.04); // wrong, half counted
    question(2, 0, 2, 0.5);    // right, uncounted
    random.draws.insert(random.draws.end(), {drawForPictures(5), 0.5f});
    form.start(); // asked, not answered: no row
    QCOMPARE(QString::fromStdString(written), QString("1,2025-03-07T09:41:00,3,3,3,1,4.3,1\n"
                                                      "2,2025-03-07T09:41:01,7,2,10,0,12.0,0\n"
                                                      "3,2025-03-07T09:41:02,2,0,2,1,0.5,1\n"));
    QCOMPARE(QString::fromLatin1(Record::Header.data(), Record::Header.size()),
             QString("question,started,count,tapped,answer,right,seconds,score"));
}
