// An image: its picture at the picture's own size, never scaled, plus its border.
#pragma once

#include "window/description.h"

#include <QPixmap>
#include <QWidget>

namespace platform {

class Image : public QWidget {
    Q_OBJECT

public:
    Image(const window::ControlDescription& description, QWidget* parent);

    // Replaces the picture; the image takes its size, its top-left corner staying put.
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }

signals:
    void click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    int border_;
};

} // namespace platform
