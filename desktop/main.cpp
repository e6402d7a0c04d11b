#include "game_window.h"

#include "desktop/options.h"
#include "desktop/panel.h"
#include "desktop/record_file.h"
#include "desktop/settings_file.h"
#include "desktop/sounds.h"
#include "desktop/window_system.h"
#include "form/driver/clock_random.h"
#include "form/driver/wall_clock.h"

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
    // What cannot be read or written is said in one line each, and the game plays on.
    std::string problem;
    const form::Settings settings =
        form::settle(desktop::readSettingsFile(line.options.settings, problem), line.options.given);
    if (!problem.empty())
        std::fprintf(stderr, "mypabu: %s\n", problem.c_str());
    form::ClockRandom random;
    desktop::GameWindow game(random, desktop::AppPath(), settings.zoom, settings.digits);
    game.rules.drawFrom(settings.counts);
    form::WallClock clock;
    std::optional<desktop::RecordFile> record;
    if (!line.options.record.empty()) {
        problem.clear();
        record.emplace(line.options.record, clock, problem);
        if (!problem.empty())
            std::fprintf(stderr, "mypabu: %s\n", problem.c_str());
        if (record->listener())
            game.rules.listen(record->listener());
    }
    std::optional<desktop::Sounds> sounds;
    if (settings.sounds)
        sounds.emplace(game);
    desktop::WindowPanel panel(game, settings, QString::fromStdString(line.options.record),
                               [&sounds, &game](bool on) {
                                   if (on && !sounds)
                                       sounds.emplace(game);
                                   else if (!on)
                                       sounds.reset();
                               });
    game.form.start();
    return application.exec();
}
