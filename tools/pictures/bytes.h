// Bytes appended one number at a time. ICO, BMP and GIF all store numbers little-endian.
#pragma once

#include <QByteArray>

namespace pictures {

struct Bytes {
    QByteArray data;
    void u8(int value) { data.append(static_cast<char>(value & 0xff)); }
    void u16(int value) {
        u8(value);
        u8(value >> 8);
    }
    void u32(quint32 value) {
        u16(static_cast<int>(value & 0xffff));
        u16(static_cast<int>(value >> 16));
    }
    void text(const char* s) { data.append(s); }
};

} // namespace pictures
