#include "game_window.h"

#include "desktop/options.h"
#include "desktop/sounds.h"
#include "desktop/window_system.h"
#include "form/clock_random.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Started where no session set XDG_RUNTIME_DIR (as root from a terminal, say), Qt takes the
// folder /tmp/runtime-USER for its runtime files, warning each time it does. The same folder,
// made here as Qt makes it, only for the owner, without the warning.
void keepRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const passwd* user = getpwuid(geteuid());
    const QByteArray folder = QFile::encodeName(
        QDir::tempPath() + "/runtime-" +
        (user ? QString::fromLocal8Bit(user->pw_name) : QString::number(geteuid())));
    mkdir(folder.constData(), 0700);
    setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
}

} // namespace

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
    keepRuntimeFolder();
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
