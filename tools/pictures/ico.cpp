/*
 * Builds an icon file in memory: a directory with one entry for each image, then the image bodies
 * in the same order. Each body is encoded before the directory is written, since an entry holds
 * its body's length and offset. The transparency test is shared by the 4-bit colours and the mask,
 * so the two agree on which pixels show.
 */
#include "ico.h"

#include "bytes.h"
#include "palette.h"

#include <span>

namespace pictures {

namespace {

// Alpha 127 counts as transparent and 128 as opaque, because the mask has no steps between.
bool transparent(QRgb pixel) {
    return qAlpha(pixel) < 128;
}

// One ICO image: a BITMAPINFOHEADER whose height counts the colour bitmap and the AND mask
// together, the palette, the colour bitmap, then the 1-bit mask (set = transparent). Both
// bitmaps run bottom-up, rows padded to 4 bytes. The 4-bit form maps colours to the VGA palette.
QByteArray iconImage(const QImage& image, int bitCount) {
    const std::span<const QRgb> palette =
        bitCount == 4 ? std::span<const QRgb>(Vga) : std::span<const QRgb>();
    const int size = image.width();
    // Rounds a row's bits up to whole 32-bit words: 16 pixels at 4 bits are 64 bits, so 8 bytes,
    // and their mask row of 16 bits still takes 4.
    const int colourStride = (size * bitCount + 31) / 32 * 4;
    const int maskStride = (size + 31) / 32 * 4;
    Bytes out;
    out.u32(40);
    out.u32(size);
    out.u32(2 * size);
    out.u16(1);
    out.u16(bitCount);
    out.u32(0);
    out.u32((colourStride + maskStride) * size);
    out.u32(0);
    out.u32(0);
    out.u32(static_cast<quint32>(palette.size()));
    out.u32(0);
    for (QRgb colour : palette) {
        out.u8(qBlue(colour));
        out.u8(qGreen(colour));
        out.u8(qRed(colour));
        out.u8(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row;
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (bitCount == 32) {
                for (int value : {qBlue(pixel), qGreen(pixel), qRed(pixel), qAlpha(pixel)})
                    row.u8(value);
            } else {
                // Black under a set mask bit leaves the background unchanged where the colours are
                // combined by XOR.
                const int index = transparent(pixel) ? 0 : nearest(palette, pixel);
                // An even x starts a byte with the high half, so an odd x has one to complete:
                // indices 9 and 12 give 0x90, then 0x9c.
                if (x % 2 == 0)
                    row.u8(index << 4);
                else
                    row.data.back() = static_cast<char>(row.data.back() | index);
            }
        }
        out.data.append(row.data.leftJustified(colourStride, '\0'));
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < size; ++x)
            if (transparent(image.pixel(x, y)))
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.data.append(row);
    }
    return out.data;
}

} // namespace

QByteArray iconFile(const std::vector<QImage>& images, int bitCount) {
    std::vector<QByteArray> bodies;
    for (const QImage& image : images)
        bodies.push_back(iconImage(image, bitCount));
    Bytes out;
    out.u16(0);
    out.u16(1);
    out.u16(static_cast<int>(images.size()));
    // Bodies start after the 6-byte header and the 16-byte entries, so at byte 54 for three
    // images.
    auto offset = static_cast<quint32>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A side of 256 does not fit in a byte; the format writes it as 0.
        out.u8(images[i].width());
        out.u8(images[i].height());
        out.u8(bitCount == 4 ? 16 : 0);
        out.u8(0);
        out.u16(1);
        out.u16(bitCount);
        out.u32(static_cast<quint32>(bodies[i].size()));
        out.u32(offset);
        offset += static_cast<quint32>(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out.data.append(body);
    return out.data;
}

} // namespace pictures
