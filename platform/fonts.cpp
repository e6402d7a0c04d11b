/*
 * Builds a Qt font from a described one: the size is set in pixels, and any weight from 700 up
 * becomes bold.
 */
#include "fonts.h"

#include <QStringList>

namespace platform {

QFont qfont(const Font& font) {
    QFont result;
    result.setFamilies(QStringList{QString::fromUtf8(font.face.data(), qsizetype(font.face.size()))});
    result.setStyleHint(font.charset == 222 ? QFont::SansSerif : QFont::Serif);
    result.setPixelSize(fontPixels(font.points));
    result.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    return result;
}

} // namespace platform
