// The PNG writer: Qt's own, into memory, so that every file is made before any is written.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pictures {

// `image` as a PNG file, as QImage::save writes it, at a fixed resolution. Throws if Qt cannot
// encode it.
QByteArray pngFile(const QImage& image);

} // namespace pictures
