// A frame: a container drawn as an etched rectangle filled with its own background.
#pragma once

#include "form/description/description.h"

#include <QWidget>

namespace desktop {

class Frame : public QWidget {
    Q_OBJECT

public:
    Frame(const form::ControlDescription& description, QWidget* parent);

    // The etched lines are as wide as the zoom makes a pixel.
    void setZoom(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int line_ = 1;
};

} // namespace desktop
