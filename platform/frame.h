// A frame: a container drawn as an etched rectangle filled with its own background.
#pragma once

#include "window/description.h"

#include <QWidget>

namespace platform {

class Frame : public QWidget {
    Q_OBJECT

public:
    Frame(const window::ControlDescription& description, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
