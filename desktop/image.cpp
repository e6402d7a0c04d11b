/*
 * Shows a picture at its own size times two factors, inside an optional border. Each change of
 * picture or zoom resizes the widget through fitPicture and drops the last rendition. Painting
 * then makes one for the device pixels covered and keeps it for later paints.
 */
#include "image.h"

#include "borders.h"

#include <QPainter>

namespace desktop {

Image::Image(const form::ControlDescription& description, QWidget* parent)
    : QWidget(parent), bordered_(description.border != form::Border::None) {
    setZoom(1);
}

void Image::setPicture(const Picture& picture) {
    picture_ = picture;
    fitPicture();
}

void Image::setZoom(double zoom, double pictureScale) {
    zoom_ = zoom;
    pictureScale_ = pictureScale;
    border_ = bordered_ ? form::linePixels(1, zoom) : 0;
    fitPicture();
}

void Image::fitPicture() {
    // The size check in paintEvent cannot tell two pictures of equal size apart, so the old
    // rendition must go here.
    shown_ = {};
    const QSize size = picture_.size();
    resize(form::rounded(size.width() * zoom_ * pictureScale_) + 2 * border_,
           form::rounded(size.height() * zoom_ * pictureScale_) + 2 * border_);
    update();
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect place = rect().adjusted(border_, border_, -border_, -border_);
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(form::rounded(place.width() * ratio), form::rounded(place.height() * ratio));
    if (shown_.size() != pixels) {
        shown_ = picture_.rendition(pixels);
        shown_.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(place.topLeft(), shown_);
    if (border_)
        drawBorder(painter, rect(), border_, Qt::black);
    if (hasFocus())
        drawFocusRing(painter, rect(), zoom_);
}

} // namespace desktop
