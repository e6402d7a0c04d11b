// Start-up: the time from starting the process to the first painted frame of the maximized
// window, and the resident memory once idle, beside the floor: a process showing the same
// controls with the same texts, fonts and colours in plain Qt widgets (plain_window.h). The
// two are started in turn, which goes first alternating. Offscreen unless QT_QPA_PLATFORM or
// DISPLAY is set; on X: scripts/with-xvfb build/bench/startup_bench
#include "measure.h"
#include "plain_window.h"

#include "window/clock_random.h"
#include "platform/game_window.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <ctime>
#include <memory>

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
// microseconds from the start of the process, and the resident kilobytes.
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
            QTimer::singleShot(0, [this] { firstFrameUs = (nowNs() - startNs) / 1e3; });
            QTimer::singleShot(IdleMs, [this] {
                std::printf("%.0f %ld\n", firstFrameUs, bench::residentKb());
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    qint64 startNs;
    bool painted = false;
    double firstFrameUs = 0;
};

int child(int argc, char** argv) {
    const qint64 startNs = QByteArray(argv[3]).toLongLong();
    QApplication application(argc, argv);
    window::ClockRandom random;
    std::unique_ptr<platform::GameWindow> game;
    std::unique_ptr<bench::PlainWindow> plain;
    QWidget* shown = nullptr;
    if (QByteArray(argv[2]) == "game") {
        game = std::make_unique<platform::GameWindow>(random);
        shown = &game->form;
        game->form.start();
    } else {
        plain = std::make_unique<bench::PlainWindow>(platform::AppPath() + "/icons/30.ico");
        shown = plain.get();
        plain->showMaximized();
    }
    FirstFrame report(shown, startNs);
    return application.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && QByteArray(argv[1]) == "child")
        return child(argc, argv);
    QCoreApplication application(argc, argv);
    bench::Measure startup{"startup"};
    std::vector<double> memory[2];
    for (int round = -Warmups; round < Rounds; ++round)
        for (const bool floor : {round % 2 != 0, round % 2 == 0}) {
            QProcess run;
            const qint64 start = nowNs();
            run.start(QCoreApplication::applicationFilePath(),
                      {"child", floor ? "floor" : "game", QString::number(start)});
            const bool ran = run.waitForFinished(20000) && run.exitCode() == 0;
            if (!ran)
                std::fputs(run.readAllStandardError().constData(), stderr);
            bench::check(ran, "a window did not start");
            const QList<QByteArray> figures = run.readAllStandardOutput().trimmed().split(' ');
            if (round < 0)
                continue;
            startup.add(floor, figures.value(0).toDouble());
            memory[floor].push_back(figures.value(1).toDouble());
        }
    const long kb = long(bench::percentile(memory[0], 0.5));
    const long floorKb = long(bench::percentile(memory[1], 0.5));
    startup.print();
    bench::printMemory("idle_memory", kb, floorKb);
    bench::Targets targets;
    targets.require(startup.ratio() <= 1.1, "startup within 1.1x its floor");
    targets.require(kb - floorKb <= 4096, "idle_memory within the floor's plus 4 MB");
    targets.print("startup");
}
