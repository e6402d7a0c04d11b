#include "png.h"

#include <QBuffer>

#include <stdexcept>

namespace pictures {

namespace {

// The resolution the files state: 100 dots an inch, what QImage takes when no application
// runs, as in the tool. Set here, since an application's screens would change it.
constexpr int DotsPerMetre = 3937;

} // namespace

QByteArray pngFile(const QImage& image) {
    QImage stated = image;
    stated.setDotsPerMeterX(DotsPerMetre);
    stated.setDotsPerMeterY(DotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!stated.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode a PNG image");
    return bytes;
}

} // namespace pictures
