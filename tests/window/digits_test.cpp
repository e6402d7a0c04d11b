#include "open_window.h"
#include "window_test.h"

#include "desktop/text.h"

#include "game/messages.h"
#include <vector>

using namespace game;

namespace {

const auto text = desktop::qtext;

const QStringList ThaiTiles = {"๑๐", "๑", "๒", "๓", "๔", "๕", "๖", "๗", "๘", "๙"};

class Heard : public form::SoundSink {
public:
    void play(form::Cue cue) override { cues.push_back(cue); }
    std::vector<form::Cue> cues;
};

} // namespace

void WindowTest::questionWithThaiDigits_data() {
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("message");
    QTest::newRow("right") << 3 << 3 << "๑" << text(PraiseMessages[5]);
    QTest::newRow("wrong") << 3 << 5 << "-๑" << text(EncourageMessages[5]);
    QTest::newRow("ten, right") << 10 << 0 << "๑" << text(PraiseMessages[5]);
    QTest::newRow("ten, wrong") << 10 << 1 << "-๑" << text(EncourageMessages[5]);
}

// The tiles, the counter and the score show Thai digits, and the tile showing a Thai digit
// answers its number: guards against an answer judged by the shown text, which reads as 0.
void WindowTest::questionWithThaiDigits() {
    QFETCH(int, pictures);
    QFETCH(int, tile);
    QFETCH(QString, score);
    QFETCH(QString, message);
    OpenWindow window(desktop::AppPath(), {}, form::Digits::Thai);
    QStringList tiles;
    for (int k = 0; k <= 9; ++k)
        tiles << window.caption(LB(k));
    QCOMPARE(tiles, ThaiTiles);
    window.start(pictures);
    window.click(Im1(0));
    window.click(Im1(1));
    QCOMPARE(window.caption(LB1), "๒");
    window.drag(tile, window.centre(LB4));
    QCOMPARE(window.caption(LB3), score);
    QCOMPARE(window.caption(LB6), message);
    QVERIFY(window.waiting());
    window.start(2);
    window.drag(2, window.centre(LB4));
    QCOMPARE(window.caption(LB3), score == "๑" ? "๒" : "๐");
}

void WindowTest::thaiDigitsStayOnOneLine_data() {
    QTest::addColumn<double>("zoom");
    for (const double zoom : {0.5, 0.8, 1.0, 1.3})
        QTest::addRow("zoom %g", zoom) << zoom;
}

// Thai digits are wider than Arabic ones: "๑๐" must stay whole on one line inside a tile,
// as must the counter's ten and a score of -10, with their ink inside the label.
void WindowTest::thaiDigitsStayOnOneLine() {
    QFETCH(double, zoom);
    OpenWindow window(desktop::AppPath(), {.factor = zoom}, form::Digits::Thai);
    window.game.numbers.setCaption(LB1, "10");
    window.game.numbers.setCaption(LB3, "-10");
    for (const ControlRef control : {LB(0), LB1, LB3}) {
        const desktop::Label* label = window.game.form.label(control);
        const QList<desktop::Label::Line> lines = label->lines();
        QVERIFY2(lines.size() == 1, qPrintable(label->caption()));
        const QRectF ink = QFontMetricsF(label->font())
                               .tightBoundingRect(lines[0].text)
                               .translated(lines[0].rect.left(), 0);
        const QRect area = label->contentsRect();
        QVERIFY2(ink.left() >= area.left() && ink.right() <= area.right() + 1,
                 qPrintable(QString("%1 from %2 to %3 in %4 to %5")
                                .arg(lines[0].text)
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(area.left())
                                .arg(area.right() + 1)));
    }
}

// The "?" of the counter, the score and the answer box is drawn as with Arabic digits, and only
// a number in Thai digits in the Thai face: guards against the placeholders changing face and
// size with the digits.
void WindowTest::placeholdersKeepTheirFontWithThaiDigits() {
    OpenWindow arabic(desktop::AppPath(), {}, form::Digits::Arabic);
    OpenWindow thai(desktop::AppPath(), {}, form::Digits::Thai);
    const auto font = [](const OpenWindow& window, ControlRef control) {
        const QFont shown = window.game.form.label(control)->font();
        return QStringLiteral("%1 %2").arg(shown.family()).arg(shown.pixelSize());
    };
    for (const ControlRef control : {LB1, LB3, LB4})
        QCOMPARE(font(thai, control), font(arabic, control));
    const QString ownCounter = font(thai, LB1);
    thai.game.numbers.setCaption(LB1, "2");
    QVERIFY2(font(thai, LB1) != ownCounter, qPrintable(ownCounter));
    QCOMPARE(font(thai, LB1), font(thai, LB(2)));
    thai.game.numbers.setCaption(LB1, std::string(Placeholder));
    QCOMPARE(font(thai, LB1), ownCounter);
}

// The cues read the score as the rules wrote it: guards against a verdict taken from the
// shown "๑", which reads as no number, so that a right answer would sound wrong.
void WindowTest::cuesFollowTheScoreInThaiDigits() {
    using form::Cue;
    Heard heard;
    OpenWindow window(desktop::AppPath(), {}, form::Digits::Thai);
    window.game.cues.playOn(&heard);
    for (const int tile : {3, 5, 5, 5, 3}) {
        window.start(3);
        window.drag(tile, window.centre(LB4));
    }
    QCOMPARE(window.caption(LB3), "-๑");
    QCOMPARE(heard.cues,
             std::vector<Cue>({Cue::Right, Cue::Wrong, Cue::Wrong, Cue::Wrong, Cue::Right}));
    window.game.cues.playOn(nullptr);
}
