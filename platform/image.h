// An image: its picture at the picture's own size, never scaled, plus its border.
#pragma once

#include "mouse.h"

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
    // MouseDown, MouseUp, Click and DblClick, in the runtime's order.
    void mouse(window::Event event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void raise(const std::vector<window::Event>& events);

    QPixmap picture_;
    int border_;
    Mouse mouse_;
};

} // namespace platform
