/*
 * Asks stat for the type of what a path names and looks it up in a short table of special kinds.
 */
#include "file_kind.h"

#include <QFile>

#include <sys/stat.h>

namespace desktop {

QString specialFileKind(const QString& path) {
    static constexpr struct {
        mode_t type;
        const char* kind;
    } Kinds[] = {{S_IFIFO, "a named pipe"},
                 {S_IFCHR, "a device"},
                 {S_IFBLK, "a device"},
                 {S_IFSOCK, "a socket"}};
    struct stat status {};
    // A failed stat, as for a missing path, gives the same empty answer as a regular file.
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    for (const auto& [type, kind] : Kinds)
        if ((status.st_mode & S_IFMT) == type)
            return QString::fromLatin1(kind);
    return {};
}

} // namespace desktop
