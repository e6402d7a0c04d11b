// Random play: long seeded streams of mouse actions sent through the real window, the board
// checked after every action against a model of the rules worked out from the actions alone.
// Guards against faults only a sequence of events shows: a count that outruns the pictures,
// an answer lost or judged twice, a board half waiting and half asking, a mouse event that
// reaches a hidden or disabled control.
#include "model.h"
#include "player.h"
#include "replay.h"
#include "session.h"

#include "form/description/digits.h"
#include "form/geometry/zoom.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

using random_play::Action;
using random_play::Actions;
using random_play::digits;
using random_play::Mix;
using random_play::Player;
using random_play::Problem;
using random_play::reproduction;
using random_play::Session;
using random_play::Tally;
using random_play::zoom;

namespace {

constexpr int ActionsPerSession = 2000;
constexpr std::uint32_t DefaultSeed = 20261222;

QtMessageHandler previousHandler = nullptr;

// QTest warns of every event beyond the window's size; here those points are meant.
void withoutOutsideWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type == QtWarningMsg && message.startsWith(u"Mouse event at ") &&
        message.contains(u"occurs outside target window"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

Q_DECLARE_METATYPE(Mix)

class RandomPlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playKeepsTheRules_data();
    void playKeepsTheRules();

private:
    std::uint32_t seed = 0;
};

void RandomPlayTest::initTestCase() {
    bool ok = true;
    const QString fromEnvironment = qEnvironmentVariable("RANDOM_PLAY_SEED");
    // A fixed seed unless told otherwise, so that every run of the suite plays the same.
    seed = fromEnvironment.isEmpty() ? DefaultSeed : fromEnvironment.toUInt(&ok);
    QVERIFY2(ok, "RANDOM_PLAY_SEED is not a number");
    qInfo("random play seed %u (RANDOM_PLAY_SEED=%u plays the same again)", seed, seed);
    if (const QString factor = qEnvironmentVariable("RANDOM_PLAY_ZOOM"); !factor.isEmpty()) {
        const auto asked = form::parseZoom(factor.toStdString());
        QVERIFY2(asked && !asked->fit, "RANDOM_PLAY_ZOOM is not a factor from 0.5 to 4");
        zoom = *asked;
    }
    qInfo("the window drawn at %g", zoom.factor);
    if (const QString named = qEnvironmentVariable("RANDOM_PLAY_DIGITS"); !named.isEmpty()) {
        const auto asked = form::parseDigits(named.toStdString());
        QVERIFY2(asked, "RANDOM_PLAY_DIGITS is neither thai nor arabic");
        digits = *asked;
    }
    for (int n = 1; n <= 30; ++n) {
        const QString file = QStringLiteral("%1/icons/%2.ico").arg(desktop::AppPath()).arg(n);
        QVERIFY2(!QImage(file).isNull(), qPrintable(file + " is not a picture beside the test"));
    }
    previousHandler = qInstallMessageHandler(withoutOutsideWarnings);
}

void RandomPlayTest::cleanupTestCase() {
    qInstallMessageHandler(previousHandler);
}

void RandomPlayTest::playKeepsTheRules_data() {
    QTest::addColumn<Mix>("mix");
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("answers");
    // Weights of click, drag, press, release, stray release and move, then the percentages of
    // points aimed at a control and of double clicks; sessions of ActionsPerSession actions;
    // the fewest right, and wrong, answers the mix must play, about half of what it does.
    QTest::newRow("whole questions") << Mix{40, 30, 3, 12, 1, 10, 70, 0} << 100 << 1000;
    QTest::newRow("chords and stray releases") << Mix{20, 20, 20, 25, 8, 15, 50, 0} << 50 << 150;
    QTest::newRow("anywhere, in and out") << Mix{30, 20, 10, 15, 3, 22, 20, 0} << 25 << 50;
    QTest::newRow("double clicks in bursts") << Mix{40, 25, 15, 12, 1, 7, 75, 50} << 100 << 200;
}

void RandomPlayTest::playKeepsTheRules() {
    QFETCH(Mix, mix);
    QFETCH(int, sessions);
    QFETCH(int, answers);
    QElapsedTimer clock;
    clock.start();
    const std::string tag = QTest::currentDataTag();
    Tally tally;
    QString failure;
    for (int s = 0; s < sessions; ++s) {
        std::vector<std::uint32_t> salt(tag.begin(), tag.end());
        salt.insert(salt.end(), {seed, std::uint32_t(s)});
        std::seed_seq sequence(salt.begin(), salt.end());
        std::array<std::uint32_t, 2> seeds;
        sequence.generate(seeds.begin(), seeds.end());

        Actions actions;
        std::optional<Problem> problem;
        {
            Session session(seeds[0], tally);
            QVERIFY(session.exposed);
            QVERIFY2(session.factor() == zoom.factor, "the screen has no room for the zoom");
            Player player(seeds[1], mix);
            while (!problem && actions.size() < ActionsPerSession) {
                for (Action& action : player.next(session)) {
                    actions.push_back(std::move(action));
                    if ((problem = session.act(actions.back())))
                        break;
                }
            }
        }
        if (!problem)
            continue;
        failure = QStringLiteral("random play broke the rule \"%1\" in session %2 after action "
                                 "%3 (seed %4): %5")
                      .arg(problem->rule)
                      .arg(s)
                      .arg(actions.size())
                      .arg(seed)
                      .arg(problem->detail);
        qWarning().noquote() << failure;
        for (const QString& line : reproduction(std::move(actions), seeds[0], problem->rule))
            qWarning().noquote() << line;
        break;
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("%lld actions in %.1f s: %lld questions, %lld right and %lld wrong answers, %lld "
          "pictures counted, %lld description toggles",
          tally.actions, double(clock.elapsed()) / 1000, tally.questions, tally.right, tally.wrong,
          tally.counted, tally.toggles);
    // Guards the mix itself: play that never finishes a question checks little.
    QVERIFY2(tally.right >= answers && tally.wrong >= answers, "too few questions were answered");
    for (int n = 2; n <= 10; ++n)
        QVERIFY2(tally.asked[n] > 0,
                 qPrintable(QStringLiteral("no question showed %1 pictures").arg(n)));
}

QTEST_MAIN(RandomPlayTest)

#include "random_play_test.moc"
