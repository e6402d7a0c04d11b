#include "game_window.h"

#include "platform/clock_random.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    // --zoom=fit or --zoom=F, read before Qt sees the command line.
    window::Zoom zoom;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with("--zoom="))
            continue;
        const auto asked = window::parseZoom(argument.substr(7));
        if (!asked) {
            std::fprintf(stderr, "mypabu: --zoom takes fit or a factor from 0.5 to 4, not %s\n",
                         argv[i] + 7);
            return 2;
        }
        zoom = *asked;
    }
    QApplication application(argc, argv);
    platform::ClockRandom random;
    platform::GameWindow game(random, platform::AppPath(), zoom);
    game.form.start();
    return application.exec();
}
