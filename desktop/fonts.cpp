#include "fonts.h"

#include "text.h"

#include <QStringList>

namespace platform {

QFont qfont(const window::Font& font, double zoom) {
    QFont result;
    result.setFamilies(QStringList{qtext(font.face)});
    result.setStyleHint(font.charset == 222 ? QFont::SansSerif : QFont::Serif);
    result.setPixelSize(window::fontPixels(font.points, zoom));
    result.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    return result;
}

} // namespace platform
