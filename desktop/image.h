// An image: its picture at the picture's own size, never scaled but by the zoom, plus its
// border. On a screen of several device pixels to a pixel, or at a zoom other than 1, the
// picture is drawn from the image of its file that best fits the device pixels it covers.
#pragma once

#include "pictures.h"

#include "form/description/description.h"

#include <QPixmap>
#include <QWidget>

namespace desktop {

class Image : public QWidget {
    Q_OBJECT

public:
    Image(const form::ControlDescription& description, QWidget* parent);

    // Replaces the picture; the image takes its size, its top-left corner staying put.
    void setPicture(const Picture& picture);
    // The picture's main image.
    QPixmap picture() const { return picture_.main(); }
    // The picture drawn `pictureScale` times its size, and the border, as large as the zoom
    // makes them; the top-left corner stays.
    void setZoom(double zoom, double pictureScale = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitPicture();

    Picture picture_;
    QPixmap shown_; // the picture as last drawn, at its size in device pixels
    bool bordered_;
    int border_ = 0;
    double zoom_ = 1;
    double pictureScale_ = 1;
};

} // namespace desktop
