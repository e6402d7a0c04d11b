#include "frame.h"

#include "colours.h"

#include <QPainter>

namespace platform {

Frame::Frame(const window::ControlDescription& description, QWidget* parent) : QWidget(parent) {
    QPalette palette;
    palette.setColor(QPalette::Window, colour(description.background));
    setPalette(palette);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(Qt::white);
    painter.drawRect(outer.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
}

} // namespace platform
