#include "frame.h"

#include "colours.h"
#include "outline.h"

#include <QPainter>

namespace platform {

Frame::Frame(const window::ControlDescription& description, QWidget* parent) : QWidget(parent) {
    // It paints every pixel of its own: what lies beneath is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette palette;
    palette.setColor(QPalette::Window, colour(description.background));
    setPalette(palette);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    drawOutline(painter, outer.translated(1, 1).adjusted(0, 0, -1, -1), Qt::white);
    drawOutline(painter, outer.adjusted(0, 0, -1, -1), QColor(128, 128, 128));
}

} // namespace platform
