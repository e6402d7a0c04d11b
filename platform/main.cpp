#include "game_window.h"

#include "platform/clock_random.h"
#include "platform/sounds.h"

#include <QApplication>

#include <algorithm>
#include <string_view>

int main(int argc, char** argv) {
    const bool sound = std::find(argv + 1, argv + argc, std::string_view("--sound")) != argv + argc;
    QApplication application(argc, argv);
    platform::ClockRandom random;
    const std::unique_ptr<window::SoundSink> sounds = sound ? platform::loadSounds() : nullptr;
    platform::GameWindow game(random, platform::AppPath(), sounds.get());
    game.form.start();
    return application.exec();
}
