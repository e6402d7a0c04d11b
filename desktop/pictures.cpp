#include "pictures.h"

#include "file_kind.h"

#include "form/description/problems.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace desktop {

Picture::Picture(const QPixmap& image)
    : main_(image), images_{{image.size(), -1, image.toImage()}} {}

Picture::Picture(const QImage& main, std::vector<QImage> images) : main_(QPixmap::fromImage(main)) {
    for (QImage& image : images)
        images_.push_back({image.size(), -1, std::move(image)});
    std::stable_sort(images_.begin(), images_.end(), [](const Entry& a, const Entry& b) {
        return a.size.width() < b.size.width();
    });
}

QImage Picture::decoded(const Entry& entry) const {
    if (!entry.decoded.isNull())
        return entry.decoded;
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file);
    if (entry.index > 0 && !reader.jumpToImage(entry.index))
        return {};
    // A file changed since it was loaded gives no image of another size.
    QImage image = reader.read();
    return image.size() == entry.size ? image : QImage();
}

QPixmap Picture::rendition(QSize pixels) const {
    if (pixels == main_.size() || images_.empty())
        return main_;
    const auto fits = std::find_if(images_.begin(), images_.end(), [&](const Entry& image) {
        return image.size.width() >= pixels.width();
    });
    QImage source = decoded(fits == images_.end() ? images_.back() : *fits);
    if (source.isNull())
        source = main_.toImage();
    return QPixmap::fromImage(source.size() == pixels ? source
                                                      : source.scaled(pixels, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation));
}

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

// Only a regular file is read: a named pipe in its place would hold the window until a writer
// came, a device such as /dev/zero would be read without end. Else the file is looked at only
// when it could not be read, so that a good one costs no more than its reading. The sizes of
// its images come from its directory, without decoding them; the reader reads no more of the
// file than that and the main image.
LoadedPicture LoadPicture(const QString& fileName) {
    const QString name = QString(fileName).replace(u'\\', u'/');
    if (const QString kind = specialFileKind(name); !kind.isEmpty())
        return {{}, QString("it is %1, not a regular file").arg(kind)};
    QFile file(name);
    QImageReader reader(&file);
    Picture picture;
    int on = 0; // the image the reader is on
    for (int i = 0; i < std::max(reader.imageCount(), 1); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        on = i;
        if (!reader.size().isValid())
            break;
        picture.images_.push_back({reader.size(), i, {}});
    }
    const auto main =
        std::find_if(picture.images_.begin(), picture.images_.end(),
                     [](const Picture::Entry& image) { return image.size == QSize(32, 32); });
    const int chosen = main == picture.images_.end() ? 0 : main->index;
    QImage image;
    if (!picture.images_.empty() && (chosen == on || reader.jumpToImage(chosen)))
        image = reader.read();
    if (image.isNull()) {
        QString problem = fileProblem(QFileInfo(name));
        if (problem.isEmpty())
            problem =
                QString::fromStdString(form::unreadablePicture(reader.errorString().toStdString()));
        return {{}, problem};
    }
    picture.images_[std::size_t(chosen)].decoded = image;
    picture.main_ = QPixmap::fromImage(image);
    picture.file_ = name;
    std::stable_sort(picture.images_.begin(), picture.images_.end(),
                     [](const Picture::Entry& a, const Picture::Entry& b) {
                         return a.size.width() < b.size.width();
                     });
    return {std::move(picture), {}};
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

} // namespace desktop
