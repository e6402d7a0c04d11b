// Whether a path names a file to read, asked before it is opened: opening a named pipe waits
// for a writer that may never come, and a device such as /dev/zero reads without end.
#pragma once

#include <QString>

namespace desktop {

// What the path names, links followed, when that is neither a regular file nor a folder: "a
// named pipe", "a device" or "a socket". Empty for a regular file, a folder, or nothing there.
QString specialFileKind(const QString& path);

} // namespace desktop
