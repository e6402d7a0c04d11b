// Picture files, and the folder the program runs from.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <vector>

namespace desktop {

struct LoadedPicture;

// A picture with every image its file holds: it is shown at the size of its main image, and
// drawn from the image that best fits the device pixels it covers. Of a file, only the main
// image is decoded as it is read; another is decoded from the file when it is drawn, and kept
// by what draws it. The file's bytes are never kept: whatever follows its images costs nothing.
class Picture {
public:
    Picture() = default;
    // A picture of one image.
    Picture(const QPixmap& image);
    // The images in any order, `main` among them.
    Picture(const QImage& main, std::vector<QImage> images);

    bool isNull() const { return main_.isNull(); }
    // The main image, shown as it is where a picture takes one pixel for each of its pixels.
    QPixmap main() const { return main_; }
    QSize size() const { return main_.size(); }
    // The picture `pixels` wide and high: the main image itself at its own size, or else the
    // smallest image at least that wide scaled down smoothly, or the largest scaled up.
    QPixmap rendition(QSize pixels) const;

private:
    friend LoadedPicture LoadPicture(const QString& fileName);

    struct Entry {
        QSize size;
        int index = -1; // in the file
        QImage decoded; // null until decoded
    };
    QImage decoded(const Entry& entry) const;

    QPixmap main_;
    std::vector<Entry> images_; // by increasing width
    QString file_;              // where the images not yet decoded are
};

struct LoadedPicture {
    Picture picture;
    QString error; // why the file could not be loaded; empty when it was
};

// Reads a picture file with every image it holds. Backslashes in the name are folder
// separators, whatever the host's. From a file holding several images, the 32 x 32 one is the
// main image when there is one, the first otherwise.
LoadedPicture LoadPicture(const QString& fileName);

// A picture stored in the program, with its image at twice the size where one is stored
// beside it: name@2x.png for name.ext.
Picture StoredPicture(const QString& name);

// The folder of the running program, links resolved, without a trailing separator.
QString AppPath();

} // namespace desktop
