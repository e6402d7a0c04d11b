// The window's event handlers, each driven through the real widgets by mouse input and timed
// with its repaint, beside its floor: the same input to plain Qt widgets making the same visible
// change (plain_window.h). Rounds alternate which window plays first. Offscreen unless
// QT_QPA_PLATFORM or DISPLAY is set; on X: scripts/with-xvfb build/bench/handlers_bench
#include "measure.h"
#include "plain_window.h"
#include "ten_pictures.h"

#include "desktop/game_window.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <random>

namespace {

using bench::check;
using bench::Measure;
using bench::TenPictures;
using game::ControlRef;
using game::Im1;
using game::LB;

constexpr int Warmups = 20;
constexpr int Rounds = 600;
constexpr int ExitPairs = 60;
constexpr double FrameUs = 1e6 / 60;

// One of the two windows, played with mouse input in its own coordinates.
struct Side {
    QWidget* window;
    std::function<QWidget*(ControlRef)> control;

    QPoint centre(ControlRef ref) const {
        const QWidget* widget = control(ref);
        return widget->mapTo(window, widget->rect().center());
    }
    void click(ControlRef ref) const {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre(ref));
    }
    void press(ControlRef ref) const {
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, centre(ref));
    }
    void releaseOver(ControlRef ref) const {
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, centre(ref));
    }
    int shownPictures() const { return bench::shownPictures(control); }
    // Only an answer gives "Start" back, and it hides the pictures.
    bool waiting() const { return control(game::LB2)->isEnabled() && shownPictures() == 0; }
};

void show(QWidget& window) {
    window.showMaximized();
    check(QTest::qWaitForWindowExposed(&window), "a window was never shown");
}

struct Game {
    Game() : window(random) {
        window.form.start();
        check(QTest::qWaitForWindowExposed(&window.form), "the game's window was never shown");
    }
    Side side() {
        return {&window.form, [this](ControlRef ref) { return window.form.control(ref); }};
    }

    TenPictures random;
    desktop::GameWindow window;
};

struct Plain {
    Plain() : window(desktop::AppPath() + "/icons/30.ico") { show(window); }
    Side side() {
        return {&window, [this](ControlRef ref) { return window.control(ref); }};
    }

    bench::PlainWindow window;
};

struct Handlers {
    Measure load{"load"}, start{"start_ten_pictures"}, picture{"picture_click"},
        press{"tile_press"}, release{"tile_release_elsewhere"}, answer{"answer_drop"},
        toggle{"description_toggle"}, exit{"exit"};
};

// One question on one window: each event timed with its repaint. The tile and the picture
// change from round to round; the drop of a tile on the answer box is the answer.
void playQuestion(const Side& side, bool floor, Handlers& handlers, int k, bool record) {
    const auto time = [&](Measure& measure, auto event) {
        const double us = bench::microseconds([&] {
            event();
            bench::settle();
        });
        if (record)
            measure.add(floor, us);
    };
    time(handlers.start, [&] { side.click(game::LB2); });
    check(side.shownPictures() == 10, "Start did not show ten pictures");
    time(handlers.picture, [&] { side.click(Im1(k)); });
    time(handlers.press, [&] { side.press(LB(k)); });
    time(handlers.release, [&] { side.releaseOver(LB(k)); });
    side.press(LB(k));
    bench::settle();
    time(handlers.answer, [&] { side.releaseOver(game::LB4); });
    check(side.waiting(), "the answer did not leave the board waiting");
    time(handlers.toggle, [&] { side.click(game::Label1); });
}

// Load only reseeds the draws; its floor seeds a generator from the clock. A microsecond is
// close to the clock's own cost, so each sample is the mean of a few in a row.
void timeLoad(Game& game, bool floor, Measure& load, bool record) {
    constexpr int InARow = 10;
    static std::mt19937 engine;
    const double us = bench::microseconds([&] {
        for (int i = 0; i < InARow; ++i) {
            if (floor)
                engine.seed(std::mt19937::result_type(
                    std::chrono::system_clock::now().time_since_epoch().count()));
            else
                form::run(game.window.rules, {"Form1"}, form::Event::Load);
        }
    });
    if (record)
        load.add(floor, us / InARow);
}

// Until the window manager has activated, placed and sized the window and its repaints are
// done: the size has stayed the same for a while.
void waitUntilPlaced(QWidget& window) {
    (void)QTest::qWaitForWindowActive(&window);
    QSize last;
    for (int steady = 0, tries = 0; steady < 3 && tries < 100; ++tries) {
        QTest::qWait(30);
        steady = window.size() == last ? steady + 1 : 0;
        last = window.size();
    }
    bench::settle();
}

// With no event loop running, Exit's request to end it has nothing to end: what is timed is
// the handler, hiding the window, on a fresh window each time.
template <typename Window> void timeExit(bool floor, Measure& exit) {
    Window fresh;
    const Side side = fresh.side();
    waitUntilPlaced(*side.window);
    exit.add(floor, bench::microseconds([&] {
                 side.click({"Label2"});
                 bench::settle();
             }));
    check(!side.window->isVisible(), "Exit did not hide the window");
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Handlers handlers;
    {
        Game game;
        Plain plain;
        const Side sides[] = {game.side(), plain.side()};
        for (int round = -Warmups; round < Rounds; ++round) {
            const bool record = round >= 0;
            for (const bool floor : {round % 2 != 0, round % 2 == 0}) {
                timeLoad(game, floor, handlers.load, record);
                playQuestion(sides[floor], floor, handlers, (round % 10 + 10) % 10, record);
            }
        }
    }
    // The windows above are gone, so that nothing of theirs is uncovered and repainted.
    for (int pair = 0; pair < ExitPairs; ++pair)
        for (const bool floor : {pair % 2 != 0, pair % 2 == 0}) {
            if (floor)
                timeExit<Plain>(true, handlers.exit);
            else
                timeExit<Game>(false, handlers.exit);
        }

    bench::Targets targets;
    for (const Measure* measure :
         {&handlers.load, &handlers.start, &handlers.picture, &handlers.press, &handlers.release,
          &handlers.answer, &handlers.toggle, &handlers.exit}) {
        measure->print();
        targets.require(measure->ratio() <= 1.5, measure->name + " within 1.5x its floor");
    }
    targets.require(bench::percentile(handlers.start.us, 0.99) <= FrameUs,
                    "start_ten_pictures within one 60 Hz frame at p99");
    targets.print("handlers");
}
