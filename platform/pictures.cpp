/*
 * Turns picture files into a main pixmap plus a list of images from which other sizes are made.
 * Both ways of loading end in a Picture constructor that sorts the images by width, and rendition
 * relies on that order to find the narrowest one that is wide enough. LoadPicture reports a
 * failure as text beside an empty picture.
 */
#include "pictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace platform {

Picture::Picture(const QPixmap& image) : main_(image), images_{image.toImage()} {}

Picture::Picture(const QImage& main, std::vector<QImage> images)
    : main_(QPixmap::fromImage(main)), images_(std::move(images)) {
    std::stable_sort(images_.begin(), images_.end(),
                     [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
}

QPixmap Picture::rendition(QSize pixels) const {
    if (pixels == main_.size() || images_.empty())
        return main_;
    // With widths 32, 64 and 128, a request for 48 shrinks the 64 image, and one for 200 enlarges
    // the 128.
    const auto fits = std::find_if(images_.begin(), images_.end(), [&](const QImage& image) {
        return image.width() >= pixels.width();
    });
    const QImage& source = fits == images_.end() ? images_.back() : *fits;
    return QPixmap::fromImage(source.size() == pixels ? source
                                                      : source.scaled(pixels, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation));
}

static QString fileProblem(const QFileInfo& file) {
    // Existence is tested first, since a missing file also counts as unreadable and has size 0.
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
    std::vector<QImage> images;
    // The count can be 0 for a format that does not report one, so at least one read is tried. A
    // later image that fails ends the loop but keeps those already read.
    for (int i = 0; i < std::max(reader.imageCount(), 1); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (image.isNull())
            break;
        images.push_back(std::move(image));
    }
    if (images.empty()) {
        QString problem = fileProblem(QFileInfo(name));
        if (problem.isEmpty())
            problem = QStringLiteral("it is not a picture this program can read (%1)")
                          .arg(reader.errorString());
        return {{}, problem};
    }
    const auto main = std::find_if(images.begin(), images.end(), [](const QImage& image) {
        return image.size() == QSize(32, 32);
    });
    // A copy, because main points into images, which the next line moves from.
    const QImage chosen = main == images.end() ? images.front() : *main;
    return {Picture(chosen, std::move(images)), {}};
}

Picture StoredPicture(const QString& name) {
    const QImage main(name);
    std::vector<QImage> images{main};
    if (const QImage twice(QFileInfo(name).path() + u'/' + QFileInfo(name).completeBaseName() +
                           QStringLiteral("@2x.png"));
        !twice.isNull())
        images.push_back(twice);
    return Picture(main, std::move(images));
}

QString AppPath() {
    return QCoreApplication::applicationDirPath();
}

} // namespace platform
