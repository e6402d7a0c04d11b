/*
 * Builds a QFont from a stored font, sized in pixels at the zoom.
 */
#include "fonts.h"

#include "text.h"

#include <QStringList>

namespace desktop {

QFont qfont(const form::Font& font, double zoom) {
    QFont result;
    result.setFamilies(QStringList{qtext(font.face)});
    result.setStyleHint(font.charset == 222 ? QFont::SansSerif : QFont::Serif);
    result.setPixelSize(form::fontPixels(font.points, zoom));
    // Only two weights come out: 600 gives Normal, 700 Bold.
    result.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    return result;
}

} // namespace desktop
