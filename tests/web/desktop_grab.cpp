// Writes a grab of the desktop window as it opens, at its restored size, to the PNG file
// named on the command line: the reference the page's screenshot is compared with.
#include "scripted_random.h"

#include "platform/game_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: desktop_grab FILE.png");
        return 2;
    }
    ScriptedRandom random;
    platform::GameWindow game(random);
    game.form.show();
    return game.form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
