// Start-up: the time from process start to the first painted frame of the maximized window,
// and the resident memory at idle, side by side with a floor: a bare window holding as many
// plain QLabels; and the game started with sound (as mypabu --sound) beside the silent one.
// Run under a real X server with a sound server:
//   scripts/with-xvfb scripts/with-null-sink build/bench/startup_bench
#include "measure.h"

#include "platform/clock_random.h"
#include "platform/game_window.h"
#include "platform/sounds.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int Rounds = 15;

qint64 nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The floor: 21 captions and 10 pictures in plain labels, like the game's 31 controls.
std::unique_ptr<QWidget> floorWindow() {
    auto window = std::make_unique<QWidget>();
    for (int i = 0; i < 31; ++i) {
        auto* label = new QLabel(window.get());
        label->setGeometry(8 + (i % 8) * 70, 8 + (i / 8) * 80, 65, 73);
        if (i < 21)
            label->setText(QString::number(i));
        else
            label->setPixmap(QPixmap(32, 32));
    }
    window->showMaximized();
    return window;
}

// Reports on standard output, once the first frame is painted and again after idling.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget* window, qint64 startNs) : startNs(startNs) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // The frame reaches the screen once the paint event has been handled. The game
            // with sound loads its cues right after it: they are ready once the work queued
            // behind the frame is done.
            QTimer::singleShot(0, [this] {
                firstFrameMs = (nowNs() - startNs) / 1e6;
                QTimer::singleShot(0, [this] { readyMs = (nowNs() - startNs) / 1e6; });
            });
            QTimer::singleShot(500, [this] {
                std::printf("%.2f %.2f %.2f\n", firstFrameMs, residentMegabytes(), readyMs);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    qint64 startNs;
    bool painted = false;
    double firstFrameMs = 0;
    double readyMs = 0;
};

int child(int argc, char** argv) {
    const qint64 startNs = QByteArray(argv[3]).toLongLong();
    QApplication application(argc, argv);
    platform::ClockRandom random;
    const QByteArray mode = argv[2];
    std::unique_ptr<platform::GameWindow> game;
    std::optional<platform::Sounds> sounds;
    std::unique_ptr<QWidget> floor;
    QWidget* shown = nullptr;
    if (mode != "floor") {
        game = std::make_unique<platform::GameWindow>(random);
        if (mode == "sound")
            sounds.emplace(*game);
        game->form.start();
        shown = &game->form;
    } else {
        floor = floorWindow();
        shown = floor.get();
    }
    FirstFrame report(shown, startNs);
    return application.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && QByteArray(argv[1]) == "child")
        return child(argc, argv);
    QCoreApplication application(argc, argv);
    std::vector<double> times[3], memory[3], ready[3];
    const char* modes[] = {"floor", "game", "sound"};
    for (int round = 0; round < Rounds; ++round)
        for (int mode = 0; mode < 3; ++mode) {
            QProcess run;
            const qint64 start = nowNs();
            run.start(QCoreApplication::applicationFilePath(),
                      {"child", modes[mode], QString::number(start)});
            if (!run.waitForFinished(20000) || run.exitCode() != 0) {
                std::fprintf(stderr, "the %s window did not start\n", modes[mode]);
                return 1;
            }
            const QList<QByteArray> figures = run.readAllStandardOutput().trimmed().split(' ');
            times[mode].push_back(figures.value(0).toDouble());
            memory[mode].push_back(figures.value(1).toDouble());
            ready[mode].push_back(figures.value(2).toDouble());
        }
    const double floorMs = percentile(times[0], 0.5), gameMs = percentile(times[1], 0.5);
    const double soundMs = percentile(times[2], 0.5), soundReadyMs = percentile(ready[2], 0.5);
    const double floorMb = percentile(memory[0], 0.5), gameMb = percentile(memory[1], 0.5);
    std::printf("start-up to first frame, median of %d runs each, alternating:\n", Rounds);
    std::printf("  floor %.1f ms   game %.1f ms   ratio %.2f (target at most 1.2)\n", floorMs,
                gameMs, gameMs / floorMs);
    std::printf("  game with sound %.1f ms   ratio to the silent game %.2f (target at most 1.1)\n",
                soundMs, soundMs / gameMs);
    std::printf("  its cues loaded after the first frame, ready at %.1f ms\n", soundReadyMs);
    std::printf("resident memory at idle:\n");
    std::printf("  floor %.1f MB   game %.1f MB   difference %+.1f MB (target at most +8)\n",
                floorMb, gameMb, gameMb - floorMb);
    std::printf("  game with sound %.1f MB\n", percentile(memory[2], 0.5));
}
