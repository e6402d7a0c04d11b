// The window's eight event handlers, each driven through the real widgets with QTest and timed
// with its repaint, beside a floor: a bare QLabel's caption set and repainted. Offscreen unless
// QT_QPA_PLATFORM or DISPLAY is set; on X: scripts/with-xvfb build/bench/handlers_bench
// With --sound the picture click and the answer also start their cues, as mypabu --sound does:
//   scripts/with-null-sink build/bench/handlers_bench --sound
#include "measure.h"

#include "platform/clock_random.h"
#include "platform/game_window.h"
#include "platform/sounds.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::ControlRef;
using game::Im1;
using game::LB;

constexpr int Rounds = 2000;
constexpr int ExitWindows = 100;
constexpr double FrameUs = 1e6 / 60;

// Every draw is just below 1: each question shows ten copies of picture 30. Reseeding is the
// game's own, from the clock.
class TenPictures : public game::RandomSource {
public:
    void randomize() override { clock.randomize(); }
    float rnd() override { return 0.999f; }

private:
    platform::ClockRandom clock;
};

void check(bool holds, const char* problem) {
    if (holds)
        return;
    std::fprintf(stderr, "handlers_bench: %s\n", problem);
    std::exit(1);
}

// Delivers what the event left queued, such as the drop of a tile, then paints at once what
// it made dirty.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// The times of one handler, each event timed with its repaint.
struct Samples {
    explicit Samples(const char* name) : name(name) {}

    const char* name;
    std::vector<double> us;

    template <typename Event> void time(Event event) {
        us.push_back(microseconds([&] {
            event();
            settle();
        }));
    }

    double percentile(double p) const { return ::percentile(us, p); }
};

// The game's window, maximized and exposed, with mouse input in the window's coordinates.
struct Game {
    explicit Game(bool sound = false) : window(random) {
        if (sound)
            sounds.emplace(window);
        window.form.start();
        check(QTest::qWaitForWindowExposed(&window.form), "the game's window was never shown");
        QTest::qWait(sound ? 300 : 0); // the cues load once the first frame is painted
    }

    QPoint centre(ControlRef control) const {
        const QWidget* widget = window.form.control(control);
        return widget->mapTo(&window.form, widget->rect().center());
    }
    void click(ControlRef control) {
        QTest::mouseClick(window.form.windowHandle(), Qt::LeftButton, {}, centre(control));
    }
    void press(ControlRef control) {
        QTest::mousePress(window.form.windowHandle(), Qt::LeftButton, {}, centre(control));
    }
    void releaseOver(ControlRef control) {
        QTest::mouseRelease(window.form.windowHandle(), Qt::LeftButton, {}, centre(control));
    }

    int shownPictures() const {
        int shown = 0;
        for (int i = 0; i <= 9; ++i)
            shown += window.form.control(Im1(i))->isVisible();
        return shown;
    }
    // Only an answer gives "Start" back, and it hides the pictures.
    bool waiting() const {
        return window.form.control(game::LB2)->isEnabled() && shownPictures() == 0;
    }

    TenPictures random;
    platform::GameWindow window;
    std::optional<platform::Sounds> sounds;
};

void printRow(const Samples& samples, const Samples* floor = nullptr) {
    std::printf("  %-36s %9.1f %9.1f", samples.name, samples.percentile(0.5),
                samples.percentile(0.99));
    if (floor)
        std::printf(" %9.2f %9.2f", samples.percentile(0.5) / floor->percentile(0.5),
                    samples.percentile(0.99) / floor->percentile(0.99));
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool sound = argc == 2 && std::string(argv[1]) == "--sound";
    QApplication application(argc, argv);
    QLabel bare;
    bare.resize(200, 100);
    bare.show();
    check(QTest::qWaitForWindowExposed(&bare), "the floor's window was never shown");
    Game game(sound);

    Samples floor{"floor: a bare QLabel's caption"}, load{"window load (the Load signal)"},
        start{"Start, showing ten pictures"}, picture{"picture click"}, press{"tile press"},
        release{"tile release over the tile itself"}, answer{"answer: release over LB4, drop"},
        toggle{"description toggle"}, exit{"Exit, on a fresh window each"};
    // One question a round; the tile and the picture change from round to round.
    for (int round = 0; round < Rounds; ++round) {
        const int k = round % 10;
        floor.time([&] { bare.setText(round % 2 ? "1" : "2"); });
        // As Form::start does before showing the window: the rules reseed the draws.
        load.time([&] { window::raise(game.window.rules, {"Form1"}, window::Event::Load); });
        start.time([&] { game.click(game::LB2); });
        check(game.shownPictures() == 10, "Start did not show ten pictures");
        picture.time([&] { game.click(Im1(k)); });
        press.time([&] { game.press(LB(k)); });
        // Released elsewhere: the drop, queued to the tile itself, has no handler there.
        release.time([&] { game.releaseOver(LB(k)); });
        game.press(LB(k));
        settle();
        // From the release to the queued drop on the answer box, answered and repainted.
        answer.time([&] { game.releaseOver(game::LB4); });
        check(game.waiting(), "the answer did not leave the board waiting");
        toggle.time([&] { game.click(game::Label1); });
    }
    // With no event loop running, Exit's request to end it has nothing to end: what is timed
    // is the handler, hiding the window. Our other windows are hidden first, so that nothing of
    // theirs is uncovered and repainted.
    game.window.form.hide();
    bare.hide();
    for (int i = 0; i < ExitWindows; ++i) {
        Game fresh;
        QTest::qWait(100); // for the window manager to finish placing it, and its repaints
        exit.time([&] { fresh.click({"Label2"}); });
        check(!fresh.window.form.isVisible(), "Exit did not hide the window");
    }

    std::printf("the eight handlers through the real widgets, each timed with its repaint;\n"
                "%d rounds interleaved, Exit on %d fresh windows; sound cues %s; microseconds:\n",
                Rounds, ExitWindows, sound ? "on" : "off");
    std::printf("  %-36s %9s %9s %9s %9s\n", "", "median", "p99", "/floor", "p99/floor");
    printRow(floor);
    std::string over;
    for (const Samples* handler :
         {&load, &start, &picture, &press, &release, &answer, &toggle, &exit}) {
        printRow(*handler, &floor);
        if (handler->percentile(0.5) > 2 * floor.percentile(0.5) ||
            handler->percentile(0.99) > 2 * floor.percentile(0.99))
            over += std::string(over.empty() ? "" : "; ") + handler->name;
    }
    std::printf("target: every handler within 2x the floor, median and p99: %s\n",
                over.empty() ? "met" : ("over 2x: " + over).c_str());
    std::printf("target: Start with ten pictures within one 60 Hz frame (%.0f us) at p99: "
                "%.0f us, %s\n",
                FrameUs, start.percentile(0.99),
                start.percentile(0.99) <= FrameUs ? "met" : "missed");
}
