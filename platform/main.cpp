#include "game_window.h"

#include "platform/clock_random.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Desktops match the window to its launcher, and its icon and name, by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mypabu.MyPabu"));
    platform::ClockRandom random;
    platform::GameWindow game(random);
    game.form.start();
    return application.exec();
}
