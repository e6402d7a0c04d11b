#include "game_window.h"

#include "window/clock_random.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    window::ClockRandom random;
    platform::GameWindow game(random);
    game.form.start();
    return application.exec();
}
