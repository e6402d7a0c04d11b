#include "gif.h"

#include "bytes.h"
#include "palette.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace pictures {

namespace {

// GIF's LZW: variable-width codes packed least significant bit first, a clear code at the start
// and whenever the 4096-entry table fills up.
QByteArray lzw(const std::vector<quint8>& indices, int minCodeSize) {
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    Bytes out;
    quint32 pending = 0;
    int pendingBits = 0;
    int width = minCodeSize + 1;
    auto put = [&](int code) {
        pending |= static_cast<quint32>(code) << pendingBits;
        for (pendingBits += width; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
            out.u8(static_cast<int>(pending));
    };
    // A string is known by the code of its prefix and its last index.
    std::unordered_map<int, int> table;
    int nextCode = endCode + 1;
    put(clearCode);
    int prefix = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int key = prefix << 8 | indices[i];
        if (const auto known = table.find(key); known != table.end()) {
            prefix = known->second;
            continue;
        }
        put(prefix);
        if (nextCode < 4096) {
            table[key] = nextCode++;
            if (nextCode > (1 << width) && width < 12)
                ++width;
        } else {
            put(clearCode);
            table.clear();
            nextCode = endCode + 1;
            width = minCodeSize + 1;
        }
        prefix = indices[i];
    }
    put(prefix);
    put(endCode);
    if (pendingBits > 0)
        out.u8(static_cast<int>(pending));
    return out.data;
}

QByteArray subBlocks(const QByteArray& data) {
    Bytes out;
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.u8(static_cast<int>(block.size()));
        out.data.append(block);
    }
    out.u8(0);
    return out.data;
}

// A comment extension of exactly `size` bytes, filled with spaces. Sub-blocks are 2..256 bytes
// with their length byte, so the last two are balanced to avoid a 1-byte leftover.
QByteArray commentOfSize(qsizetype size) {
    if (size < 3 || size == 4)
        throw std::runtime_error("no comment extension has that size");
    Bytes out;
    out.u8(0x21);
    out.u8(0xfe);
    for (qsizetype left = size - 3; left > 0;) {
        qsizetype block = std::min<qsizetype>(left, 256);
        if (left - block == 1)
            --block;
        out.u8(static_cast<int>(block - 1));
        out.data.append(QByteArray(block - 1, ' '));
        left -= block;
    }
    out.u8(0);
    return out.data;
}

} // namespace

QByteArray gifFile(const QImage& picture, int tableBits, qsizetype fileBytes) {
    const int colours = 1 << tableBits;
    std::vector<QRgb> pixels;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            pixels.push_back(picture.pixel(x, y) & 0xffffff);
    std::vector<QRgb> palette{0};
    for (QRgb colour : medianCut(pixels, colours - 1))
        palette.push_back(colour);
    palette.resize(colours);
    std::unordered_map<QRgb, quint8> indexOf;
    std::vector<quint8> indices;
    for (QRgb pixel : pixels) {
        if (!indexOf.contains(pixel))
            indexOf[pixel] = static_cast<quint8>(1 + nearest(std::span(palette).subspan(1), pixel));
        indices.push_back(indexOf[pixel]);
    }

    Bytes head;
    head.text("GIF89a");
    head.u16(picture.width());
    head.u16(picture.height());
    head.u8(0xf0 | (tableBits - 1)); // a global table, 8-bit colour resolution
    head.u8(0);                      // background colour
    head.u8(0);                      // square pixels
    for (QRgb colour : palette)
        for (int c = 0; c < 3; ++c)
            head.u8(channel(colour, c));
    head.u8(0x21);
    head.u8(0xff);
    head.u8(11);
    head.text("NETSCAPE2.0");
    head.u8(3);
    head.u8(1);
    head.u16(0); // loop for ever
    head.u8(0);

    Bytes image;
    image.u8(0x21);
    image.u8(0xf9);
    image.u8(4);
    image.u8(0x01); // no disposal, transparent colour given
    image.u16(0);   // no delay
    image.u8(0);    // the transparent colour
    image.u8(0);
    image.u8(0x2c); // the image: the whole screen, no local table, not interlaced
    image.u16(0);
    image.u16(0);
    image.u16(picture.width());
    image.u16(picture.height());
    image.u8(0);
    // The smallest code size the format allows is 2 bits, for tables of 2 and 4 colours.
    const int minCodeSize = std::max(2, tableBits);
    image.u8(minCodeSize);
    image.data.append(subBlocks(lzw(indices, minCodeSize)));
    image.u8(0x3b);

    return head.data + commentOfSize(fileBytes - head.data.size() - image.data.size()) + image.data;
}

} // namespace pictures
