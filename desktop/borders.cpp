#include "borders.h"

#include <QPainter>

namespace desktop {

void drawBorder(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
    const int inner = rect.height() - 2 * width;
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.top() + width, width, inner, colour);
    painter.fillRect(rect.right() - width + 1, rect.top() + width, width, inner, colour);
}

} // namespace desktop
