#include "pictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace platform {

static QString fileProblem(const QFileInfo& file) {
    if (!file.exists())
        return QStringLiteral("the file does not exist");
    if (file.isDir())
        return QStringLiteral("it is a folder, not a file");
    if (!file.isReadable())
        return QStringLiteral("the file cannot be read (permission denied)");
    if (file.size() == 0)
        return QStringLiteral("the file is empty");
    return {};
}

// The file is looked at only when it could not be read, so that a good one costs no more
// than its reading.
LoadedPicture LoadPicture(const QString& fileName) {
    const QString name = QString(fileName).replace(u'\\', u'/');
    QImageReader reader(name);
    QImage chosen;
    for (int i = 0; i < std::max(reader.imageCount(), 1); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (image.isNull())
            break;
        if (chosen.isNull() || image.size() == QSize(32, 32))
            chosen = std::move(image);
        if (chosen.size() == QSize(32, 32))
            break;
    }
    if (chosen.isNull()) {
        QString problem = fileProblem(QFileInfo(name));
        if (problem.isEmpty())
            problem = QStringLiteral("it is not a picture this program can read (%1)")
                          .arg(reader.errorString());
        return {{}, problem};
    }
    return {QPixmap::fromImage(chosen), {}};
}

QString AppPath() {
    return QCoreApplication::applicationDirPath();
}

} // namespace platform
