#include "game_window.h"

#include "platform/clock_random.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::ClockRandom random;
    platform::GameWindow game(random);
    game.form.start();
    return application.exec();
}
