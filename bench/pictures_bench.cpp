// The start of a question showing ten pictures, called directly and timed with its repaint,
// beside its floor: plain Qt widgets reading and decoding the same file ten times, showing the
// pictures and making the rest of the same visible change (plain_window.h). Then what many
// questions add to the resident memory, for each. Last, the same pictures from an icon file that
// is whole but followed by 50 MB: its start beside the plain file's, and the resident memory
// with ten of them shown. Offscreen unless QT_QPA_PLATFORM or DISPLAY is set:
// build/bench/pictures_bench
#include "measure.h"
#include "plain_window.h"
#include "ten_pictures.h"

#include "desktop/game_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using bench::check;
using bench::shownPictures;
using bench::TenPictures;

constexpr int Warmups = 20;
constexpr int Rounds = 500;
constexpr int FewQuestions = 500, ManyQuestions = 4000;
constexpr int HugeRounds = 50;
constexpr qint64 HugeTail = 50 << 20;

// A question on either window: the start, timed with its repaint, then a wrong answer, which
// leaves the board waiting for the next start, repainted.
struct Game {
    explicit Game(const QString& folder = desktop::AppPath()) : window(random, folder) {
        window.form.start();
        check(QTest::qWaitForWindowExposed(&window.form), "the game's window was never shown");
    }
    double playQuestion() {
        const double us = bench::microseconds([&] {
            window.rules.start();
            bench::settle();
        });
        const auto control = [this](game::ControlRef ref) { return window.form.control(ref); };
        check(shownPictures(control) == 10, "a question did not show its ten pictures");
        window.rules.grabTile(1);
        window.rules.answer();
        check(shownPictures(control) == 0, "the answer did not hide the pictures");
        bench::settle();
        return us;
    }

    TenPictures random;
    desktop::GameWindow window;
};

struct Plain {
    explicit Plain(const QString& file) : window(file) {
        window.showMaximized();
        check(QTest::qWaitForWindowExposed(&window), "the floor's window was never shown");
    }
    double playQuestion() {
        const double us = bench::microseconds([&] {
            window.start();
            bench::settle();
        });
        const auto control = [this](game::ControlRef ref) { return window.control(ref); };
        check(shownPictures(control) == 10, "the floor did not show its ten pictures");
        window.answer(1);
        bench::settle();
        return us;
    }

    bench::PlainWindow window;
};

// On a fresh window: what the questions after the first few add.
template <typename Window> long growthKb(Window& window) {
    for (int i = 0; i < FewQuestions; ++i)
        window.playQuestion();
    const long few = bench::residentKb();
    for (int i = 0; i < ManyQuestions; ++i)
        window.playQuestion();
    return bench::residentKb() - few;
}

// A folder of the program's icons, the one every question shows followed by HugeTail zeros.
QString hugeIcons(const QTemporaryDir& folder, const QString& shown) {
    QDir(folder.path()).mkdir("icons");
    const QDir icons(desktop::AppPath() + "/icons");
    for (const QString& name : icons.entryList(QDir::Files))
        check(QFile::copy(icons.filePath(name), folder.filePath("icons/" + name)),
              "the icons could not be copied");
    QFile huge(folder.filePath("icons/" + shown));
    check(huge.open(QIODevice::Append) && huge.write(QByteArray(HugeTail, 0)) == HugeTail,
          "the huge icon could not be written");
    return folder.path();
}

// The resident memory with a question's ten pictures shown, on a fresh window.
long shownKb(const QString& folder) {
    Game game(folder);
    game.playQuestion();
    game.window.rules.start();
    bench::settle();
    return bench::residentKb();
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString file = desktop::AppPath() + "/icons/30.ico";
    check(!QImageReader(file).read().isNull(), "icons/30.ico beside the program cannot be read");

    bench::Measure start{"start_ten_pictures_direct"};
    {
        Game game;
        Plain plain(file);
        for (int round = -Warmups; round < Rounds; ++round)
            for (const bool floor : {round % 2 != 0, round % 2 == 0}) {
                const double us = floor ? plain.playQuestion() : game.playQuestion();
                if (round >= 0)
                    start.add(floor, us);
            }
    }
    long gameGrowth = 0, plainGrowth = 0;
    {
        Game game;
        gameGrowth = growthKb(game);
    }
    {
        Plain plain(file);
        plainGrowth = growthKb(plain);
    }

    // The floor here is the game itself, on the plain file.
    const QTemporaryDir folder;
    const QString huge = hugeIcons(folder, "30.ico");
    bench::Measure hugeStart{"start_ten_pictures_huge_file"};
    {
        Game game(huge), plain;
        for (int round = -Warmups; round < HugeRounds; ++round)
            for (const bool floor : {round % 2 != 0, round % 2 == 0}) {
                const double us = (floor ? plain : game).playQuestion();
                if (round >= 0)
                    hugeStart.add(floor, us);
            }
    }
    const long plainKb = shownKb(desktop::AppPath());
    const long hugeKb = shownKb(huge);

    start.print();
    std::printf("bench=growth_over_%d_questions rss_kb=%ld floor_rss_kb=%ld diff_kb=%ld\n",
                ManyQuestions, gameGrowth, plainGrowth, gameGrowth - plainGrowth);
    hugeStart.print();
    bench::printMemory("ten_pictures_huge_file_shown", hugeKb, plainKb);
    bench::Targets targets;
    targets.require(start.ratio() <= 1.5, start.name + " within 1.5x its floor");
    targets.require(gameGrowth - plainGrowth < 1024, "memory as flat as the floor's, within 1 MB");
    targets.require(hugeStart.ratio() <= 1.2, hugeStart.name + " within 1.2x the plain file's");
    targets.require(hugeKb - plainKb < 1024, "a huge icon file kept by no picture, within 1 MB");
    targets.print("pictures");
}
