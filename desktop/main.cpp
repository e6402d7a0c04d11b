#include "game_window.h"

#include "desktop/options.h"
#include "desktop/sounds.h"
#include "desktop/window_system.h"
#include "form/driver/clock_random.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    const desktop::CommandLine line = desktop::readCommandLine({argv + 1, argv + argc});
    if (!line.error.empty()) {
        std::fprintf(stderr, "mypabu: %s (mypabu --help lists the options)\n", line.error.c_str());
        return desktop::BadCommandLine;
    }
    if (line.options.help || line.options.version) {
        std::fputs((line.options.help ? desktop::usage() : desktop::version()).c_str(), stdout);
        return desktop::Success;
    }
    if (const std::string why = desktop::whyNoWindow(); !why.empty()) {
        std::fprintf(stderr, "mypabu: no window could be opened: %s\n", why.c_str());
        return desktop::NoWindow;
    }
    // The toolkit gets the program's name alone: the command line is ours.
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    // Desktops match the window to its launcher, and its icon and name, by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mypabu.MyPabu"));
    form::ClockRandom random;
    desktop::GameWindow game(random, desktop::AppPath(), line.options.zoom, line.options.digits);
    std::optional<desktop::Sounds> sounds;
    if (line.options.sound)
        sounds.emplace(game);
    game.form.start();
    return application.exec();
}
