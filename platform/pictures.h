// Picture files, and the folder the program runs from.
#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

struct LoadedPicture {
    QPixmap picture;
    QString error; // why the file could not be loaded; empty when it was
};

// Reads a picture file. Backslashes in the name are folder separators, whatever the host's.
// From a file holding several images, the 32 x 32 one is taken when there is one.
LoadedPicture LoadPicture(const QString& fileName);

// The folder of the running program, links resolved, without a trailing separator.
QString AppPath();

} // namespace platform
