/*
 * Draws a picture unscaled inside an optional border and passes on, in order, the events Mouse
 * makes of presses and releases.
 */
#include "image.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Image::Image(const window::ControlDescription& description, QWidget* parent)
    : QWidget(parent), border_(description.border == window::Border::None ? 0 : 1) {}

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // The size is in logical pixels: with a border of 1, a 32 by 32 picture makes a 34 by 34
    // image.
    resize(picture.deviceIndependentSize().toSize() + QSize(2 * border_, 2 * border_));
    update();
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(border_, border_, picture_);
    if (border_) {
        painter.setPen(Qt::black);
        // The outline reaches one pixel beyond the given width and height, so the full rectangle
        // would lose two sides.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Image::mousePressEvent(QMouseEvent* event) {
    event->accept();
    raise(mouse_.press(*event, false));
}

void Image::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    raise(mouse_.press(*event, true));
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    raise(mouse_.release(*event, rect()));
}

void Image::raise(const std::vector<window::Event>& events) {
    for (window::Event event : events)
        emit mouse(event);
}

} // namespace platform
