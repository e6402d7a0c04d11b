// The mouse and the finger on the desktop: Qt's mouse events on the controls (a touch comes
// as the mouse's, which Qt makes of it) handed to the driver, and the copy of a dragged tile
// that follows the pointer. Qt delivers every event of a press to the widget it went down on,
// and reports a double click's second press as an event of its own: to the driver both are a
// press, and it decides the double click by the platform's setting.
#pragma once

#include "form/driver.h"

#include <QPoint>
#include <QPointer>

class QEvent;
class QLabel;
class QWidget;

namespace desktop {

// The driver's double-click rule: the platform's interval and distance.
form::DoubleClick platformDoubleClick();

// Hands a mouse event on one of the form's controls to the driver; true when it was one.
bool pointerEvent(form::Driver& driver, game::ControlRef control, QEvent* event);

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
    QPoint fromPointer_; // the copy's top-left corner from the pointer
};

} // namespace desktop
