/*
 * Checks the rules of one question by driving the form with scripted random draws and reading back
 * both its fields and the fake board's log of steps. A question runs through start, optional
 * counting taps, then grab, release and answer, with the draws queued before the call that takes
 * them. Where order matters, the whole log of one call is compared, and reads of a caption appear
 * in it as well as writes. Tests with a _data partner run once per row, and each builds its own
 * Game, so no score or draw carries over between rows.
 */
#include "fake_board.h"
#include "game_test.h"

#include "game/form1.h"
#include "game/integer.h"
#include "game/messages.h"

#include <QTest>

#include <cmath>

using namespace game;

namespace {

// The float just under 1, the top of a draw's range. A scale that rounded up would push this one
// past the last picture, icon or message.
const float LargestBelowOne = std::nextafter(1.0f, 0.0f);

// Member order matters: form is built from references to board and random, so both must be
// declared before it.
struct Game {
    FakeBoard board;
    ScriptedRandom random;
    Form1 form{board, random};

    // Queues the two draws a start takes, pictures first and then icon. The default icon draw of
    // 0.5 gives icon 16.
    void start(float picturesDraw, float iconDraw = 0.5f) {
        random.draws.insert(random.draws.end(), {picturesDraw, iconDraw});
        form.start();
    }
    // Plays a whole answer. Both message draws are queued whatever the verdict, since an answer
    // draws praise and encouragement alike and shows one of them. The tile is an index, so 0
    // stands for the tile that carries 10.
    void drop(int tile, float praiseDraw = 0.5f, float encourageDraw = 0.5f) {
        random.draws.insert(random.draws.end(), {praiseDraw, encourageDraw});
        form.grabTile(tile);
        form.releaseTile(tile);
        form.answer();
    }
    // Clears the log first, so that the steps returned are those of the operation alone and not of
    // the set-up before it.
    std::vector<std::string> logOf(auto operation) {
        board.log.clear();
        operation();
        return board.log;
    }
};

// Show and load alternate picture by picture; a start that showed all of them and then loaded them
// would not match.
std::vector<std::string> pictureSteps(int pictures, const std::string& path) {
    std::vector<std::string> steps;
    for (int i = 0; i < pictures; ++i) {
        steps.push_back(nameOf(Im1(i)) + ".show");
        steps.push_back(nameOf(Im1(i)) + ".picture=" + path);
    }
    return steps;
}

// The suffix brings its own dot, as in ".enable". The tiles come in index order, so LB(0), which
// carries 10, is first.
std::vector<std::string> tileSteps(const char* what) {
    std::vector<std::string> steps;
    for (int k = 0; k <= 9; ++k)
        steps.push_back(nameOf(LB(k)) + what);
    return steps;
}

// The fold over the comma operator runs left to right, so the parts keep the order they are given
// in.
template <typename... Parts> std::vector<std::string> concat(Parts... parts) {
    std::vector<std::string> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

} // namespace

using Steps = std::vector<std::string>;

void GameTest::drawsScaleToTheirRanges_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("lastPicture");
    QTest::addColumn<int>("iconNumber");
    QTest::addColumn<QString>("iconPath");
    QTest::addColumn<int>("messageIndex");
    // The rows fit a scale that cuts off the fraction: 0.5 * 9 = 4.5 gives 4 + 1 = 5, 0.5 * 30 + 1
    // gives 16, and 0.5 * 10 gives 5.
    QTest::newRow("half") << 0.5f << 5 << 16 << "\\icons\\16.ico" << 5;
    QTest::newRow("zero") << 0.0f << 1 << 1 << "\\icons\\1.ico" << 0;
    QTest::newRow("largest draw below one") << LargestBelowOne << 9 << 30 << "\\icons\\30.ico" << 9;
}

// Guards against rounding to nearest, or a scale that lets a draw leave its range.
void GameTest::drawsScaleToTheirRanges() {
    QFETCH(float, r);
    QFETCH(int, lastPicture);
    QFETCH(int, iconNumber);
    QFETCH(QString, iconPath);
    QFETCH(int, messageIndex);
    Game game;
    game.start(r, r);
    QCOMPARE(game.form.LastPicture, lastPicture);
    QCOMPARE(game.form.IconNumber, iconNumber);
    QCOMPARE(QString::fromStdString(game.form.IconPath), iconPath);
    // LastPicture is an index counted from 0, so a question shows between 2 and 10 pictures.
    QCOMPARE(game.board.shownPictures(), lastPicture + 1);
    game.drop(1, r, r);
    QCOMPARE(game.form.PraiseIndex, messageIndex);
    QCOMPARE(game.form.EncourageIndex, messageIndex);
    QCOMPARE(game.form.PraiseText, PraiseMessages[messageIndex]);
    QCOMPARE(game.form.EncourageText, EncourageMessages[messageIndex]);
}

// Guards against draws taken in another order than pictures, icon, praise, encouragement.
void GameTest::drawsComeInOrder() {
    // Each pair of draws differs, so a swap shows. Were the first two exchanged, 0.5 would give
    // LastPicture 5 instead of 3, and 0.25 would give icon 8 instead of 16.
    Game game;
    game.start(0.25f, 0.5f);
    game.drop(1, 0.35f, 0.75f);
    QCOMPARE(game.form.LastPicture, 3);
    QCOMPARE(game.form.IconNumber, 16);
    QCOMPARE(game.form.PraiseIndex, 3);
    QCOMPARE(game.form.EncourageIndex, 7);
}

// Loading the window seeds the random source and touches no control.
void GameTest::windowLoadSeedsOnce() {
    Game game;
    game.form.windowLoad();
    QCOMPARE(game.random.seeds, 1);
    QVERIFY(game.board.log.empty());
}

// Guards against steps out of order: "Start" goes off first, each picture is loaded right
// after it is shown, and the instructions come last.
void GameTest::startShowsPicturesThenTilesThenInstructions() {
    Game game;
    const Steps steps = game.logOf([&] { game.start(drawForPictures(3), 0.5f); });
    const Steps expected =
        concat(Steps{"LB2.disable"}, pictureSteps(3, "\\icons\\16.ico"), tileSteps(".enable"),
               Steps{"LB6.caption=" + std::string(InstructionText)});
    QCOMPARE(steps, expected);
    QVERIFY(!game.board.waiting());
}

// Guards against counting that closes the question: with all four pictures tapped away, the
// instructions still stand, the tiles stay on and "Start" stays off.
void GameTest::countingHidesEachPictureAndCounts() {
    Game game;
    game.start(drawForPictures(4));
    for (int i = 0; i < 4; ++i) {
        game.form.countPicture(i);
        QCOMPARE(game.board.at(LB1).caption, std::to_string(i + 1));
        QCOMPARE(game.board.shownPictures(), 3 - i);
    }
    QCOMPARE(game.form.TapCount, 4);
    QCOMPARE(game.board.at(LB6).caption, InstructionText);
    QVERIFY(game.board.at(LB(5)).enabled);
    QVERIFY(!game.board.at(LB2).enabled);
}

void GameTest::grabStoresTheTileValueAfterTheDragBegins_data() {
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("value");
    QTest::newRow("first tile") << 1 << 1;
    QTest::newRow("ninth tile") << 9 << 9;
    QTest::newRow("index 0 carries 10") << 0 << 10;
}

// Guards against the tile's caption read before its drag begins.
void GameTest::grabStoresTheTileValueAfterTheDragBegins() {
    QFETCH(int, tile);
    QFETCH(int, value);
    Game game;
    game.start(0.5f);
    const Steps steps = game.logOf([&] { game.form.grabTile(tile); });
    QCOMPARE(steps, (Steps{nameOf(LB(tile)) + ".drag=begin", nameOf(LB(tile)) + ".caption?"}));
    QCOMPARE(game.form.GrabbedValue, value);
}

// A tile released anywhere but the answer box changes nothing but the grabbed value; the
// score of an earlier answer stands.
void GameTest::releaseEndsTheDrag() {
    // The first question leaves a score of 1. The second shows six pictures, so a release that
    // judged tile 4 would bring the score down to 0.
    Game game;
    game.start(drawForPictures(2));
    game.drop(2);
    game.start(0.5f);
    game.form.grabTile(4);
    const Steps steps = game.logOf([&] { game.form.releaseTile(4); });
    QCOMPARE(steps, Steps{"LB(4).drag=end"});
    QCOMPARE(game.form.GrabbedValue, 4);
    QCOMPARE(game.form.Score, 1);
}

// The order of the two writes depends on the verdict: praise comes before the score, but the score
// comes before encouragement. Index 5 follows from the draws of 0.5.
void GameTest::answerClosesJudgesThenClears_data() {
    QTest::addColumn<int>("tile");
    QTest::addColumn<Steps>("verdict");
    QTest::newRow("right") << 3
                           << Steps{"LB6.caption=" + std::string(PraiseMessages[5]),
                                    "LB3.caption=1"};
    QTest::newRow("wrong") << 4
                           << Steps{"LB3.caption=-1",
                                    "LB6.caption=" + std::string(EncourageMessages[5])};
}

// Guards against steps out of order: the box is written, the question closed and both texts
// drawn, then the box read back for the verdict, then the board cleared, and the box shows
// "?" again.
void GameTest::answerClosesJudgesThenClears() {
    QFETCH(int, tile);
    QFETCH(Steps, verdict);
    Game game;
    game.start(drawForPictures(3));
    // Picture 1 is already hidden by this tap, yet the clearing hides it again: it runs over the
    // question's three pictures without asking which are still shown.
    game.form.countPicture(1);
    game.form.grabTile(tile);
    game.random.draws = {0.5f, 0.5f};
    const Steps steps = game.logOf([&] { game.form.answer(); });
    const Steps expected = concat(Steps{"LB4.caption=" + std::to_string(tile)},
                                  tileSteps(".disable"), Steps{"LB2.enable", "LB4.caption?"},
                                  verdict, Steps{"LB4.caption=?", "LB1.caption=?"},
                                  Steps{"Im1(0).hide", "Im1(1).hide", "Im1(2).hide"});
    QCOMPARE(steps, expected);
    QVERIFY(game.board.waiting());
    QCOMPARE(game.form.TapCount, 0);
}

void GameTest::verdict_data() {
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("taps");
    QTest::addColumn<int>("tile");
    QTest::addColumn<bool>("right");
    QTest::newRow("right without counting") << 6 << 0 << 6 << true;
    QTest::newRow("right after counting all") << 6 << 6 << 6 << true;
    // Five taps and tile 5 agree with each other but not with the six pictures shown, so judging
    // by taps would wrongly give praise.
    QTest::newRow("wrong though the count matches it") << 6 << 5 << 5 << false;
    QTest::newRow("one below") << 2 << 0 << 1 << false;
    QTest::newRow("tile 10 with ten pictures") << 10 << 0 << 0 << true;
    QTest::newRow("tile 10 with nine pictures") << 9 << 9 << 0 << false;
}

// Guards against judging by the count of taps instead of the grabbed tile.
void GameTest::verdict() {
    QFETCH(int, pictures);
    QFETCH(int, taps);
    QFETCH(int, tile);
    QFETCH(bool, right);
    Game game;
    game.start(drawForPictures(pictures));
    QCOMPARE(game.board.shownPictures(), pictures);
    for (int i = 0; i < taps; ++i)
        game.form.countPicture(i);
    // The draws pick praise 1 and encouragement 8, so a text taken with the other's index would be
    // noticed.
    game.drop(tile, 0.15f, 0.85f);
    QCOMPARE(game.form.Score, right ? 1 : -1);
    QCOMPARE(game.board.at(LB3).caption, right ? "1" : "-1");
    QCOMPARE(game.board.at(LB6).caption, right ? PraiseMessages[1] : EncourageMessages[8]);
}

// A grabbed value outlasts its release, so the 3 is still stored when the next grab replaces it
// with 6.
void GameTest::lastGrabbedTileIsJudged() {
    Game game;
    game.start(drawForPictures(6));
    game.form.grabTile(3);
    game.form.releaseTile(3);
    game.drop(6);
    QCOMPARE(game.form.Score, 1);
}

// The score keeps to the 16-bit range, -32768 to 32767. At an end it stays put, but can still move
// back inward.
void GameTest::scoreStopsAtTheEndsOfItsRange_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("after");
    QTest::newRow("right at the top") << 32767 << true << 32767;
    QTest::newRow("right just below the top") << 32766 << true << 32767;
    QTest::newRow("wrong at the bottom") << -32768 << false << -32768;
    QTest::newRow("wrong at the top") << 32767 << false << 32766;
}

// Guards against a score that wraps around, or an answer left half done at the range's end.
void GameTest::scoreStopsAtTheEndsOfItsRange() {
    QFETCH(int, before);
    QFETCH(bool, right);
    QFETCH(int, after);
    Game game;
    game.form.Score = static_cast<Integer>(before);
    game.start(drawForPictures(2));
    // With two pictures shown, tile 2 is right and tile 3 wrong.
    game.drop(right ? 2 : 3);
    QCOMPARE(game.form.Score, after);
    QCOMPARE(game.board.at(LB3).caption, std::to_string(after));
    QCOMPARE(game.board.at(LB6).caption, right ? PraiseMessages[5] : EncourageMessages[5]);
    QVERIFY(game.board.waiting());
}

// Guards against a board left with neither "Start" nor the tiles when a picture fails.
void GameTest::unloadablePictureLeavesAWaitingBoard() {
    Game game;
    game.start(drawForPictures(2));
    game.drop(2);
    // Counted from the loads already made, two more succeed and the third, for Im1(2), fails. The
    // praise and score of the earlier answer must survive this.
    game.board.failAfterLoads = game.board.loads + 2;
    game.start(drawForPictures(5));
    QVERIFY(game.board.waiting());
    QCOMPARE(game.board.at(LB6).caption, PraiseMessages[5]);
    QCOMPARE(game.board.at(LB3).caption, "1");
    QCOMPARE(game.board.at(Im1(2)).picture, "placeholder");

    // With failures off again, the same question must start in full, so the failed start has left
    // nothing behind that blocks the next.
    game.board.failAfterLoads = -1;
    game.start(drawForPictures(5));
    QCOMPARE(game.board.shownPictures(), 5);
    QVERIFY(game.board.at(LB(1)).enabled);
}

void GameTest::descriptionToggleAlternatesInBothStates() {
    Game game;
    // Waiting has to come first, as a fresh game waits and the start in the second round opens a
    // question that stays open.
    for (bool asking : {false, true}) {
        if (asking)
            game.start(0.5f);
        const Steps open = game.logOf([&] { game.form.toggleDescription(); });
        QCOMPARE(open,
                 (Steps{"Label1.caption=" + std::string(CloseDescriptionCaption), "Label3.show"}));
        const Steps close = game.logOf([&] { game.form.toggleDescription(); });
        QCOMPARE(close,
                 (Steps{"Label1.caption=" + std::string(OpenDescriptionCaption), "Label3.hide"}));
        QCOMPARE(game.form.DescriptionClicks, 0);
        QCOMPARE(game.board.at(Label3).caption, OpenDescriptionCaption);
    }
}

// Guards against an exit that gives a verdict or clears the board on its way out.
void GameTest::exitEndsTheProgram() {
    // The exit comes with a question open, when a verdict or a clearing would leave extra steps in
    // the log.
    Game game;
    game.start(0.5f);
    const Steps steps = game.logOf([&] { game.form.exit(); });
    QCOMPARE(steps, Steps{"end"});
    QVERIFY(game.board.ended);
}
