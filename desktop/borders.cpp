#include "borders.h"

#include "colours.h"

#include "form/description.h"
#include "form/keyboard.h"

#include <QPainter>

namespace desktop {

void drawBorder(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
    const int inner = rect.height() - 2 * width;
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.top() + width, width, inner, colour);
    painter.fillRect(rect.right() - width + 1, rect.top() + width, width, inner, colour);
}

void drawFocusRing(QPainter& painter, const QRect& rect, double zoom) {
    drawBorder(painter, rect, form::linePixels(form::FocusRingWidth, zoom),
               colour(form::FocusRingColour));
}

} // namespace desktop
