// The mouse and the finger on the desktop: Qt's mouse events on the window (a touch comes as
// the mouse's, which Qt makes of it) handed to the driver with the control under the pointer,
// and the copy of a dragged tile that follows the pointer. They are taken from the window
// before Qt gives them to a widget, since Qt drops a release whose widget was hidden meanwhile;
// an event sent to a control itself is taken there. Qt's double-click event is its second
// report of a press: the driver decides the double click by the platform's setting.
#pragma once

#include "form/driver/driver.h"
#include "form/geometry/arrangement.h"
#include "form/geometry/carry.h"

#include <functional>
#include <optional>

#include <QInputDevice>
#include <QList>
#include <QPoint>
#include <QPointer>

class QEvent;
class QLabel;
class QWidget;

namespace desktop {

// The driver's double-click rule: the platform's interval and distance.
form::DoubleClick platformDoubleClick();

// What the window is used with: a finger where the system has a touch screen and no mouse or
// touchpad that a hand moves.
form::Pointer primaryPointer(const QList<const QInputDevice*>& devices = QInputDevice::devices());

// Hands a mouse event to the driver, a press or a release with the control under the pointer
// as `under` finds it; true when it was one.
bool pointerEvent(form::Driver& driver, QEvent* event,
                  const std::function<std::optional<game::ControlRef>(form::Point)>& under);

// The copy of the tile being dragged, which lets the mouse through, over the form's controls.
// It is drawn at the first move, outside every handler: until then it would lie exactly over
// the tile.
class CarriedTile {
public:
    explicit CarriedTile(QWidget* form);

    // The pointer holds the tile where it was pressed, in the form's coordinates.
    void carry(QWidget* tile, QPoint pressedAt);
    void follow(QPoint pointer);
    void putDown();
    // The tile changed its size: its copy is taken again at the next move, the pointer keeping
    // its place on it in proportion.
    void resized(QSize before);
    QWidget* tile() const { return tile_; }

private:
    QWidget* form_;
    QLabel* copy_;
    QPointer<QWidget> tile_;
    form::Grab grab_;
};

} // namespace desktop
