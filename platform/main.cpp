/*
 * Starts the form and runs Qt's event loop, with sound only when --sound is among the arguments.
 */
#include "game_window.h"

#include "platform/clock_random.h"
#include "platform/sounds.h"

#include <QApplication>

#include <algorithm>
#include <optional>
#include <string_view>

int main(int argc, char** argv) {
    const bool sound = std::find(argv + 1, argv + argc, std::string_view("--sound")) != argv + argc;
    QApplication application(argc, argv);
    platform::ClockRandom random;
    platform::GameWindow game(random);
    // Declared after the game it is built on, so it is destroyed first.
    std::optional<platform::Sounds> sounds;
    if (sound)
        sounds.emplace(game);
    game.form.start();
    return application.exec();
}
