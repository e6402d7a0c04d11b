/*
 * Reads the whole file into memory, has form::readSettings parse it, and folds either kind of
 * failure into one line.
 */
#include "settings_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace desktop {

form::SettingsFile readSettingsFile(const std::string& named, std::string& problem) {
    const std::string path = named.empty() ? MYPABU_SYSTEM_SETTINGS : named;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    if (!in || in.bad()) {
        // Kept before the string building below can change errno.
        const int why = errno;
        // Only ENOENT on the system's path is silent; a system file refused with EACCES is told.
        if (!named.empty() || why != ENOENT)
            problem =
                path + " cannot be read (" + std::strerror(why) + "): the game plays without it";
        return {};
    }
    form::SettingsFile file = form::readSettings(text.str());
    if (!file.problems.empty())
        problem = path + ": " + file.problems + "; the game plays with the rest";
    return file;
}

} // namespace desktop
