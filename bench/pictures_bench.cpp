// The start of a question showing ten pictures, side by side with a floor: the same picture file
// read and decoded ten times; then the resident memory after many questions. Runs on the
// offscreen platform unless QT_QPA_PLATFORM names another: build/bench/pictures_bench
#include "measure.h"

#include "platform/game_window.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Rounds = 2000;

// Every draw is just below 1: each question shows ten copies of picture 30.
class TenPictures : public game::RandomSource {
public:
    void randomize() override {}
    float rnd() override { return 0.999f; }
};

void check(bool holds, const char* problem) {
    if (holds)
        return;
    std::fprintf(stderr, "pictures_bench: %s\n", problem);
    std::exit(1);
}

int shownPictures(const platform::GameWindow& game) {
    int shown = 0;
    for (int i = 0; i <= 9; ++i)
        shown += game.form.control(game::Im1(i))->isVisible();
    return shown;
}

// The game's window, shown, each of its questions showing ten pictures.
struct TenPictureGame {
    TenPictureGame() : window(random) {
        window.form.start();
        QCoreApplication::processEvents();
    }

    // Plays one question: the start, timed, then at once a wrong answer, which leaves the
    // board waiting for the next start; the window repaints between questions.
    double playQuestion() {
        const double startUs = microseconds([&] { window.rules.start(); });
        check(shownPictures(window) == 10, "a question did not show its ten pictures");
        window.rules.grabTile(1);
        window.rules.answer();
        check(shownPictures(window) == 0 && window.form.control(game::LB2)->isEnabled(),
              "the answer did not leave the board waiting");
        QCoreApplication::processEvents();
        return startUs;
    }

    TenPictures random;
    platform::GameWindow window;
};

// The floor: the picture file read and decoded once for each picture the question shows, each
// replacing the one before, as the images' pictures are replaced.
double decodeTenTimes(const QString& file, std::array<QPixmap, 10>& pictures) {
    return microseconds([&] {
        for (QPixmap& picture : pictures)
            picture = QPixmap::fromImage(QImageReader(file).read());
    });
}

void printTimes(const char* name, const std::vector<double>& us) {
    std::printf("  %-44s median %7.1f us   p90 %7.1f us\n", name, percentile(us, 0.5),
                percentile(us, 0.9));
}

void timeStarts(const QString& file) {
    TenPictureGame game;
    std::array<QPixmap, 10> floorPictures;
    std::vector<double> startUs, floorUs;
    // Interleaved round by round, which goes first swapped every round.
    for (int round = 0; round < Rounds; ++round) {
        if (round % 2)
            floorUs.push_back(decodeTenTimes(file, floorPictures));
        startUs.push_back(game.playQuestion());
        if (round % 2 == 0)
            floorUs.push_back(decodeTenTimes(file, floorPictures));
    }
    std::printf("start of a question showing ten pictures, %d rounds interleaved:\n", Rounds);
    printTimes("floor: the file read and decoded ten times", floorUs);
    printTimes("start (Form1::start alone)", startUs);
    std::printf("  ratio of medians %.2f (target at most 1.5)\n",
                percentile(startUs, 0.5) / percentile(floorUs, 0.5));
}

// On a fresh window: what 9000 questions more than the first 1000 add.
void measureMemory() {
    constexpr double FlatMb = 1;
    TenPictureGame game;
    const auto play = [&](int questions) {
        for (int i = 0; i < questions; ++i)
            game.playQuestion();
        return residentMegabytes();
    };
    const double afterFew = play(1000), afterMany = play(9000);
    const double growth = afterMany - afterFew;
    std::printf("resident memory of a fresh window, questions played start then answer:\n");
    std::printf("  after 1000: %.1f MB   after 10000: %.1f MB   difference %+.1f MB: ", afterFew,
                afterMany, growth);
    if (growth < FlatMb)
        std::printf("flat (target: flat, under +%.0f MB)\n", FlatMb);
    else
        std::printf("grows by %.1f MB (target: flat, under +%.0f MB)\n", growth, FlatMb);
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString file = platform::AppPath() + "/icons/30.ico";
    check(!QImageReader(file).read().isNull(), "icons/30.ico beside the program cannot be read");
    timeStarts(file);
    measureMemory();
}
