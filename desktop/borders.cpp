/*
 * Paints a border as four filled strips, and the focus ring as two such borders, one inside the
 * other.
 */
#include "borders.h"

#include "colours.h"

#include "form/description/description.h"
#include "form/driver/keyboard.h"

#include <QPainter>

namespace desktop {

void drawBorder(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
    // The sides fill only the rows between the top and bottom strips, so no corner is painted
    // twice: height 10 and width 2 leave 6.
    const int inner = rect.height() - 2 * width;
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, colour);
    // QRect::bottom() is the last row inside, hence the + 1: for rows 0 to 9 and width 2 the strip
    // starts at 8.
    painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.top() + width, width, inner, colour);
    painter.fillRect(rect.right() - width + 1, rect.top() + width, width, inner, colour);
}

void drawFocusRing(QPainter& painter, const QRect& rect, double zoom) {
    const int outer = form::linePixels(form::FocusRingWidth, zoom);
    drawBorder(painter, rect, outer, colour(form::FocusRingColour));
    // Inset by the outer width, the inner ring begins where the outer ends.
    drawBorder(painter, rect.adjusted(outer, outer, -outer, -outer),
               form::linePixels(form::FocusRingInnerWidth, zoom),
               colour(form::FocusRingInnerColour));
}

} // namespace desktop
