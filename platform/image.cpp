#include "image.h"

#include "outline.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Image::Image(const window::ControlDescription& description, QWidget* parent)
    : QWidget(parent), border_(description.border == window::Border::None ? 0 : 1) {}

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    resize(picture.deviceIndependentSize().toSize() + QSize(2 * border_, 2 * border_));
    update();
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(border_, border_, picture_);
    if (border_)
        drawOutline(painter, rect().adjusted(0, 0, -1, -1), Qt::black);
}

void Image::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit click();
}

} // namespace platform
