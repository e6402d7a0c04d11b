// Start-up: the time from starting the process to the first painted frame of the maximized
// window, and the resident memory once idle, beside the floor: a process showing the same
// controls with the same texts, fonts and colours in plain Qt widgets (plain_window.h). The
// two are started in turn, which goes first alternating. Then the game with sound (as
// mypabu --sound) beside the silent game as its floor, and when its cues, loaded right after
// the first frame, are ready; its memory also beside the plain window's. Offscreen unless
// QT_QPA_PLATFORM or DISPLAY is set; on X, with a sound server: scripts/with-xvfb
// scripts/with-null-sink build/bench/startup_bench
#include "measure.h"
#include "plain_window.h"

#include "desktop/game_window.h"
#include "desktop/sounds.h"
#include "form/driver/clock_random.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <ctime>
#include <memory>
#include <optional>

namespace {

constexpr int Warmups = 2;
constexpr int Rounds = 30;
constexpr int IdleMs = 500;

qint64 nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Reports on standard output, once the first frame is painted and again after idling: the
// microseconds from the start of the process to the frame, the resident kilobytes, and the
// microseconds until the work queued right behind the frame (the loading of the cues) is done.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget* window, qint64 startNs) : startNs(startNs) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // The frame reaches the screen once the paint event has been handled.
            QTimer::singleShot(0, [this] {
                firstFrameUs = (nowNs() - startNs) / 1e3;
                QTimer::singleShot(0, [this] { readyUs = (nowNs() - startNs) / 1e3; });
            });
            QTimer::singleShot(IdleMs, [this] {
                std::printf("%.0f %ld %.0f\n", firstFrameUs, bench::residentKb(), readyUs);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    qint64 startNs;
    bool painted = false;
    double firstFrameUs = 0;
    double readyUs = 0;
};

int child(int argc, char** argv) {
    const qint64 startNs = QByteArray(argv[3]).toLongLong();
    QApplication application(argc, argv);
    form::ClockRandom random;
    const QByteArray mode = argv[2];
    std::unique_ptr<desktop::GameWindow> game;
    std::optional<desktop::Sounds> sounds;
    std::unique_ptr<bench::PlainWindow> plain;
    QWidget* shown = nullptr;
    if (mode != "floor") {
        game = std::make_unique<desktop::GameWindow>(random);
        if (mode == "sound")
            sounds.emplace(*game);
        shown = &game->form;
        game->form.start();
    } else {
        plain = std::make_unique<bench::PlainWindow>(desktop::AppPath() + "/icons/30.ico");
        shown = plain.get();
        plain->showMaximized();
    }
    FirstFrame report(shown, startNs);
    return application.exec();
}

struct Figures {
    double firstFrameUs, kb, readyUs;
};

Figures runChild(const char* mode) {
    QProcess run;
    const qint64 start = nowNs();
    run.start(QCoreApplication::applicationFilePath(), {"child", mode, QString::number(start)});
    const bool ran = run.waitForFinished(20000) && run.exitCode() == 0;
    if (!ran)
        std::fputs(run.readAllStandardError().constData(), stderr);
    bench::check(ran, "a window did not start");
    const QList<QByteArray> figures = run.readAllStandardOutput().trimmed().split(' ');
    return {figures.value(0).toDouble(), figures.value(1).toDouble(), figures.value(2).toDouble()};
}

// Pairs of runs, the program in the mode and its floor, which goes first alternating; the
// figures of the program's runs, and the resident kilobytes of both.
std::vector<Figures> measurePairs(const char* mode, const char* floorMode, bench::Measure& startup,
                                  std::vector<double> memory[2]) {
    std::vector<Figures> runs;
    for (int round = -Warmups; round < Rounds; ++round)
        for (const bool floor : {round % 2 != 0, round % 2 == 0}) {
            const Figures figures = runChild(floor ? floorMode : mode);
            if (round < 0)
                continue;
            startup.add(floor, figures.firstFrameUs);
            memory[floor].push_back(figures.kb);
            if (!floor)
                runs.push_back(figures);
        }
    return runs;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && QByteArray(argv[1]) == "child")
        return child(argc, argv);
    QCoreApplication application(argc, argv);
    bench::Measure startup{"startup"}, withSound{"startup_with_sound"};
    std::vector<double> memory[2], soundMemory[2];
    measurePairs("game", "floor", startup, memory);
    std::vector<double> readyUs;
    for (const Figures& run : measurePairs("sound", "game", withSound, soundMemory))
        readyUs.push_back(run.readyUs);
    const long kb = long(bench::percentile(memory[0], 0.5));
    const long floorKb = long(bench::percentile(memory[1], 0.5));
    startup.print();
    bench::printMemory("idle_memory", kb, floorKb);
    // The floor of the game with sound is the silent game.
    withSound.print();
    std::printf("bench=cues_ready median_us=%.1f\n", bench::percentile(readyUs, 0.5));
    const long soundKb = long(bench::percentile(soundMemory[0], 0.5));
    bench::printMemory("idle_memory_with_sound", soundKb,
                       long(bench::percentile(soundMemory[1], 0.5)));
    // The game with its cues ready, beside the plain window.
    bench::printMemory("idle_memory_with_sound_over_floor", soundKb, floorKb);
    bench::Targets targets;
    targets.require(startup.ratio() <= 1.1, "startup within 1.1x its floor");
    targets.require(kb - floorKb <= 4096, "idle_memory within the floor's plus 4 MB");
    targets.require(soundKb - floorKb <= 4096,
                    "idle_memory_with_sound within the floor's plus 4 MB");
    targets.require(withSound.ratio() <= 1.1, "startup_with_sound within 1.1x the silent game");
    targets.print("startup");
}
