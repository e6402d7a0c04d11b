#include "open_window.h"
#include "window_test.h"

#include "game/messages.h"
#include "desktop/text.h"

#include <vector>

using namespace game;
using form::Cue;

namespace {

const auto text = desktop::qtext;

// Records each cue with the board as it stands at the moment the cue starts.
class Listener : public form::SoundSink {
public:
    void play(Cue cue) override {
        // The answer draws both messages at their index 5.
        const auto message = [this] {
            const QString shown = window->caption(LB6);
            return shown == text(InstructionText)        ? QString("instruction")
                   : shown == text(PraiseMessages[5])    ? QString("praise")
                   : shown == text(EncourageMessages[5]) ? QString("encouragement")
                                                         : shown;
        };
        if (cue == Cue::Count)
            heard << QString("count | counter %1 | pictures %2")
                         .arg(window->caption(LB1))
                         .arg(window->shownPictures());
        else
            heard << QString("%1 | score %2 | message %3 | answer %4 | counter %5")
                         .arg(cue == Cue::Right ? "right" : "wrong", window->caption(LB3),
                              message(), window->caption(LB4), window->caption(LB1));
    }

    const OpenWindow* window = nullptr;
    QStringList heard;
};

struct ListenedWindow {
    ListenedWindow() {
        ears.window = &window;
        window.game.cues.playOn(&ears);
    }

    Listener ears;
    OpenWindow window;
};

} // namespace

void WindowTest::cuesFollowTheirChanges_data() {
    QTest::addColumn<int>("tile");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("right") << 3
                           << QStringList{
                                  "count | counter 1 | pictures 3",
                                  "count | counter 2 | pictures 2",
                                  "right | score 1 | message praise | answer 3 | counter 2"};
    QTest::newRow("wrong") << 5
                           << QStringList{
                                  "count | counter 1 | pictures 3",
                                  "count | counter 2 | pictures 2",
                                  "wrong | score -1 | message instruction | answer 5 | counter 2"};
}

// Each cue starts in the event of its change, right after it and before the rest of the
// event's work: the count before its picture is hidden, the verdict with the score shown and
// the board not yet cleared (the praise comes before the score, the encouragement after it).
void WindowTest::cuesFollowTheirChanges() {
    QFETCH(int, tile);
    QFETCH(QStringList, heard);
    ListenedWindow listened;
    OpenWindow& window = listened.window;
    window.start(3);
    window.click(Im1(0));
    window.click(Im1(1));
    window.drag(tile, window.centre(LB4));
    QCOMPARE(listened.ears.heard, heard);
    QVERIFY(window.waiting());
}

// Starting, the description toggle, a tile dropped elsewhere and the counter cleared back to
// "?" are silent; an answer without counting plays its verdict alone.
void WindowTest::otherChangesPlayNothing() {
    ListenedWindow listened;
    OpenWindow& window = listened.window;
    window.click(Label1);
    window.start(4);
    window.click(Label1);
    window.drag(2, window.centre(LB2));
    QCOMPARE(listened.ears.heard, QStringList());
    window.drag(4, window.centre(LB4));
    QCOMPARE(listened.ears.heard,
             QStringList{"right | score 1 | message praise | answer 4 | counter ?"});
    window.start(2);
    QCOMPARE(listened.ears.heard.size(), 1);
}

void WindowTest::verdictCueAtTheEndsOfTheScore_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("heard");
    QTest::newRow("right at the top, the score kept")
        << 32767 << 3 << "right | score 32767 | message praise | answer 3 | counter ?";
    QTest::newRow("wrong at the top")
        << 32767 << 5 << "wrong | score 32766 | message instruction | answer 5 | counter ?";
    QTest::newRow("wrong at the bottom, the score kept")
        << -32768 << 5 << "wrong | score -32768 | message instruction | answer 5 | counter ?";
    QTest::newRow("right at the bottom")
        << -32768 << 3 << "right | score -32767 | message praise | answer 3 | counter ?";
    QTest::newRow("right up to zero")
        << -1 << 3 << "right | score 0 | message praise | answer 3 | counter ?";
}

// A score that cannot move still gets the cue of its verdict.
void WindowTest::verdictCueAtTheEndsOfTheScore() {
    QFETCH(int, score);
    QFETCH(int, tile);
    QFETCH(QString, heard);
    ListenedWindow listened;
    OpenWindow& window = listened.window;
    window.game.rules.Score = Integer(score);
    window.game.form.setCaption(LB3, decimal(Integer(score)));
    window.start(3);
    window.drag(tile, window.centre(LB4));
    QCOMPARE(listened.ears.heard, QStringList{heard});
}
