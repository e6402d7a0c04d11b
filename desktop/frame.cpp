#include "frame.h"

#include "borders.h"
#include "colours.h"

#include <QPainter>

namespace desktop {

Frame::Frame(const form::ControlDescription& description, QWidget* parent) : QWidget(parent) {
    // It paints every pixel of its own: what lies beneath is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette palette;
    palette.setColor(QPalette::Window, colour(description.background));
    setPalette(palette);
}

void Frame::setZoom(double zoom) {
    line_ = form::linePixels(1, zoom);
    update();
}

// A grey rectangle with a white one just below and right of it.
void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect line = rect().adjusted(0, 0, -line_, -line_);
    drawBorder(painter, line.translated(line_, line_), line_, Qt::white);
    drawBorder(painter, line, line_, QColor(128, 128, 128));
}

} // namespace desktop
