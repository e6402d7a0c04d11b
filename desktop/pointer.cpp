/*
 * Translates Qt's mouse events into calls on the driver, judges from the input devices whether a
 * finger or a mouse is the main pointer, and moves a picture of a dragged tile along with the
 * pointer. Events go to the driver in screen coordinates, while the carried tile works in the
 * form's. A drag runs from carry() through follow() to putDown(), and the copy's being hidden is
 * the sign that its picture must be taken again at the next follow().
 */
#include "pointer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>

namespace desktop {

namespace {

// Any button but the left and the right, side buttons included, counts as the middle one.
form::Button buttonOf(const QMouseEvent& event) {
    switch (event.button()) {
    case Qt::LeftButton:
        return form::Button::Left;
    case Qt::RightButton:
        return form::Button::Right;
    default:
        return form::Button::Middle;
    }
}

// Qt makes the mouse's events of a finger's and a pen's.
form::Device deviceOf(const QMouseEvent& event) {
    switch (event.pointingDevice()->pointerType()) {
    case QPointingDevice::PointerType::Finger:
        return form::Device::Touch;
    case QPointingDevice::PointerType::Pen:
        return form::Device::Pen;
    default:
        return form::Device::Mouse;
    }
}

form::Point globalPoint(const QMouseEvent& event) {
    return {event.globalPosition().x(), event.globalPosition().y()};
}

// A pointer no hand moves: X's master pointer and its XTEST pointer, which every X server has,
// and the one Qt makes where the platform tells of none.
bool isStandIn(const QString& name) {
    // Both tests are needed: "Virtual core XTEST pointer" does not contain "core pointer" in one
    // piece.
    return name.contains("XTEST") || name.contains("core pointer", Qt::CaseInsensitive);
}

} // namespace

// A touch screen with just an XTEST pointer gives Finger; a real touchpad beside them gives Mouse,
// in whatever order they are listed. An empty list gives Mouse.
form::Pointer primaryPointer(const QList<const QInputDevice*>& devices) {
    bool touchScreen = false, hand = false;
    for (const QInputDevice* device : devices) {
        switch (device->type()) {
        case QInputDevice::DeviceType::TouchScreen:
            touchScreen = true;
            break;
        case QInputDevice::DeviceType::Mouse:
        case QInputDevice::DeviceType::TouchPad:
            hand = hand || !isStandIn(device->name());
            break;
        default:
            break;
        }
    }
    return touchScreen && !hand ? form::Pointer::Finger : form::Pointer::Mouse;
}

form::DoubleClick platformDoubleClick() {
    const QStyleHints* hints = QGuiApplication::styleHints();
    return {double(hints->mouseDoubleClickInterval()), double(hints->mouseDoubleClickDistance())};
}

// The mouse is one pointer.
bool pointerEvent(form::Driver& driver, QEvent* event,
                  const std::function<std::optional<game::ControlRef>(form::Point)>& under) {
    constexpr int Mouse = 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        const form::Point at = globalPoint(mouse);
        driver.press(Mouse, buttonOf(mouse), at, double(mouse.timestamp()), under(at),
                     deviceOf(mouse));
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // Reported as handled though the driver is told nothing, so that the caller does not take
        // it for some other event.
        return true;
    case QEvent::MouseButtonRelease: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        const form::Point at = globalPoint(mouse);
        // The control is looked up afresh at the release point, and may differ from the one
        // pressed.
        driver.release(Mouse, buttonOf(mouse), at, under(at));
        return true;
    }
    case QEvent::MouseMove:
        driver.move(Mouse, globalPoint(*static_cast<QMouseEvent*>(event)));
        return true;
    default:
        return false;
    }
}

// The form owns the label as its Qt child, so there is no destructor to delete it.
CarriedTile::CarriedTile(QWidget* form) : form_(form), copy_(new QLabel(form)) {
    copy_->setAttribute(Qt::WA_TransparentForMouseEvents);
    copy_->hide();
}

// The tile must not be null and must lie within the form, as mapTo() requires. Called again for
// the same tile, it keeps the first grab and the copy.
void CarriedTile::carry(QWidget* tile, QPoint pressedAt) {
    if (tile_ != tile) {
        const QRect box(tile->mapTo(form_, QPoint(0, 0)), tile->size());
        // QRect's right() and bottom() name the last pixel inside, so 1 is added to get the edge:
        // a tile at left 10, 32 wide, has right() 41 and its edge at 42.
        grab_ = form::Grab({double(box.left()), double(box.top()), double(box.right() + 1),
                            double(box.bottom() + 1)},
                           {double(pressedAt.x()), double(pressedAt.y())});
        copy_->hide();
    }
    if (tile_)
        tile_->unsetCursor();
    tile_ = tile;
    tile_->setCursor(Qt::DragMoveCursor);
}

void CarriedTile::follow(QPoint pointer) {
    // The tile is held by a QPointer, so this also covers one deleted during the drag.
    if (!tile_)
        return;
    // Hidden means that the copy is missing or out of date: it is taken once here, and later moves
    // just shift it.
    if (copy_->isHidden()) {
        copy_->setPixmap(tile_->grab());
        copy_->resize(tile_->size());
        copy_->raise();
        copy_->show();
    }
    const form::Point corner = grab_.copyAt({double(pointer.x()), double(pointer.y())});
    copy_->move(int(corner.x), int(corner.y));
}

void CarriedTile::putDown() {
    if (tile_)
        tile_->unsetCursor();
    tile_ = nullptr;
    copy_->hide();
}

// To be called once the tile has its new size, with the old one passed in. An empty old size gives
// no proportion to keep, so it is ignored.
void CarriedTile::resized(QSize before) {
    if (!tile_ || before.isEmpty() || before == tile_->size())
        return;
    grab_.rescale({double(before.width()), double(before.height())},
                  {double(tile_->width()), double(tile_->height())});
    // Makes the next follow() take the picture again at the new size.
    copy_->hide();
}

} // namespace desktop
