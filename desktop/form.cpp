#include "form.h"

#include "access.h"
#include "colours.h"
#include "frame.h"
#include "panel.h"
#include "text.h"
#include "window_system.h"

#include "form/description/access.h"
#include "form/description/problems.h"
#include "form/description/reading_order.h"
#include "form/geometry/arrangements.h"
#include "form/geometry/placement.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <map>
#include <utility>

namespace desktop {

Form::Form(const form::FormDescription& description, QString folder, form::Zoom zoom)
    : folder_(std::move(folder)), description_(description), asked_(zoom),
      factor_(zoom.fit ? 1 : zoom.factor), carried_(this) {
    installAccessibility();
    setObjectName(qtext(description.name));
    setWindowTitle(qtext(description.caption));
    if (!description.icon.empty())
        setWindowIcon(QIcon(qtext(description.icon)));
    QPalette palette;
    palette.setColor(QPalette::Window, colour(description.background));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(form::pixels(description.clientWidth, factor_),
           form::pixels(description.clientHeight, factor_));
    // One and the same stored picture for every member of an array.
    std::map<const form::ControlDescription*, Picture> pictures;
    for (const auto [row, index] : form::buildOrder(description)) {
        QWidget* container = row->container == description.name ? this : control({row->container});
        if (!pictures.count(row))
            pictures[row] = row->picture.empty() ? Picture() : StoredPicture(qtext(row->picture));
        build(*row, index, container, pictures[row]);
    }
}

void Form::build(const form::ControlDescription& row, int index, QWidget* container,
                 const Picture& picture) {
    const game::ControlRef ref{row.name, index};
    QWidget* widget = nullptr;
    switch (row.kind) {
    case form::Kind::Frame:
        widget = new Frame(row, container);
        break;
    case form::Kind::Label:
        widget = new Label(row, container);
        break;
    case form::Kind::Image:
        widget = new Image(row, container);
        break;
    }
    widget->installEventFilter(this);
    // Known before the first change to the control, which may already ask for its interface.
    built_[widget] = {&row, ref};
    if (form::access(row.name).tabIndex > 0)
        widget->setFocusPolicy(Qt::TabFocus);
    if (auto* label = qobject_cast<Label*>(widget))
        label->setCaption(qtext(index < 0 ? row.caption : row.members[index].caption));
    const QString name = qtext(row.name);
    widget->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
    if (auto* image = qobject_cast<Image*>(widget); image && !picture.isNull())
        image->setPicture(picture);
    placed_.push_back({widget, &row, index});
    this->place(placed_.back());
    widget->setVisible(row.visible);
    widget->setEnabled(row.enabled);
    controls_[{std::string(row.name), index}] = widget;
}

// Places and sizes come from the edges, so that controls that meet at factor 1 still meet.
void Form::place(const Placed& control) {
    const form::ControlDescription& row = *control.description;
    const form::Geometry at = form::geometry(row, control.index, arrangement_);
    const int left = form::pixels(at.left, factor_);
    const int top = form::pixels(at.top, factor_);
    control.widget->setGeometry(left, top, form::pixels(at.left + at.width, factor_) - left,
                                form::pixels(at.top + at.height, factor_) - top);
    switch (row.kind) {
    case form::Kind::Frame:
        static_cast<Frame*>(control.widget)->setZoom(factor_);
        break;
    case form::Kind::Label:
        static_cast<Label*>(control.widget)->setZoom(factor_, at.font, at.digitsFont);
        break;
    case form::Kind::Image:
        static_cast<Image*>(control.widget)->setZoom(factor_, at.pictureScale);
        break;
    }
}

// A tile being carried goes on being carried.
void Form::zoomTo(form::Arranged arranged) {
    if (arranged.arrangement == arrangement_ && arranged.factor == factor_)
        return;
    const QSize before = carried_.tile() ? carried_.tile()->size() : QSize();
    arrangement_ = arranged.arrangement;
    factor_ = arranged.factor;
    for (const Placed& control : placed_)
        place(control);
    carried_.resized(before);
    placeProblem();
}

// The room is the client area of the window maximized: the screen's available area less the
// window's frame, known once the window manager has framed it, which resizes the window.
// Whatever size the window has meanwhile does not count. Restored by the user, the window is
// the room.
void Form::fitOnScreen() {
    const bool restored = isVisible() && !isMaximized() && !isFullScreen() && !isMinimized();
    const QSize room =
        restored ? size()
                 : screen()->availableGeometry().size() - (frameGeometry().size() - size());
    zoomTo(form::arrangeForScreen(description_, {room.width(), room.height()}, asked_,
                                  primaryPointer()));
}

void Form::setZoom(form::Zoom zoom) {
    asked_ = zoom;
    fitOnScreen();
}

// The problem box follows the window wherever it goes and whatever size it takes.
void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitOnScreen();
    placeProblem();
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeProblem();
}

// A press goes on no longer than the window is there to see it: a release while it is hidden
// or minimized never comes.
void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && driver_)
        driver_->cancelAll();
}

// Nothing of the program runs on closing: a press going on ends without its release.
void Form::closeEvent(QCloseEvent* event) {
    if (driver_)
        driver_->forgetAll();
    QWidget::closeEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (driver_)
        driver_->cancelAll();
}

// The window itself holds the focus until the first Tab: no control shows a focus ring before
// the keyboard is used. Where no window manager would maximize it (a kiosk's bare X session),
// the window takes the screen's available area itself.
void Form::start() {
    if (driver_)
        driver_->load();
    setFocus(Qt::OtherFocusReason);
    if (windowManagerRuns()) {
        showMaximized();
        return;
    }
    setGeometry(screen()->availableGeometry());
    show();
}

void Form::pressAsTheMouseDoes(const QWidget* control) const {
    const game::ControlRef ref = reference(control);
    if (opening_ && !ref.name.empty() && opening_->press(ref))
        return;
    if (driver_ && !ref.name.empty())
        driver_->pressAsTheMouseDoes(ref);
}

QWidget* Form::control(game::ControlRef control) const {
    const auto found = controls_.find({std::string(control.name), control.index});
    return found == controls_.end() ? nullptr : found->second;
}

const form::ControlDescription* Form::description(const QWidget* control) const {
    const auto found = built_.find(control);
    return found == built_.end() ? nullptr : found->second.description;
}

game::ControlRef Form::reference(const QWidget* control) const {
    const auto found = built_.find(control);
    return found == built_.end() ? game::ControlRef{} : found->second.reference;
}

bool Form::visible(game::ControlRef control) const {
    return this->control(control)->isVisibleTo(this);
}

bool Form::enabled(game::ControlRef control) const {
    return this->control(control)->isEnabledTo(this);
}

Label* Form::label(game::ControlRef control) const {
    return qobject_cast<Label*>(this->control(control));
}

Image* Form::image(game::ControlRef control) const {
    return qobject_cast<Image*>(this->control(control));
}

// A box over the empty part of the message panel makes way for a longer message.
void Form::setCaption(game::ControlRef control, std::string_view caption) {
    Label* changed = label(control);
    const QString before = changed->caption();
    changed->setCaption(qtext(caption));
    if (changed->caption() != before)
        captionChanged(*this, changed);
    if (form::makesWay(arrangement_, control) && problem_ && problem_->isVisible())
        placeProblem();
}

std::string Form::caption(game::ControlRef control) const {
    const Label* read = label(control);
    return read ? read->caption().toStdString() : std::string();
}

void Form::setVisible(game::ControlRef control, bool visible) {
    QWidget* changed = this->control(control);
    const bool before = changed->isVisibleTo(this);
    changed->setVisible(visible);
    if (visible != before)
        shownChanged(*this, control);
}

void Form::setEnabled(game::ControlRef control, bool enabled) {
    this->control(control)->setEnabled(enabled);
}

bool Form::setPicture(game::ControlRef control, std::string_view path) {
    const QString file = folder_ + qtext(path);
    LoadedPicture loaded = LoadPicture(file);
    if (!loaded.error.isEmpty()) {
        reportProblem(qtext(form::pictureProblem(QString(file).replace(u'\\', u'/').toStdString(),
                                                 loaded.error.toStdString())));
        return false;
    }
    image(control)->setPicture(loaded.picture);
    return true;
}

// Every input is the driver's: the mouse's events on the window or on a control, and the keys
// of the control with the focus.
bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (!driver_)
        return QWidget::eventFilter(watched, event);
    const auto under = [this](form::Point at) { return controlAt(at); };
    if (opening_) {
        opening_->pointer(event, under);
        if (event->type() == QEvent::KeyPress && opening_->key(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    if (pointerEvent(*driver_, event, under))
        return true;
    if (event->type() == QEvent::KeyPress && watched == focusWidget()) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (const std::optional<form::Key> ours = keyOf(key))
            return driver_->key(*ours, modifiersOf(key));
    }
    return QWidget::eventFilter(watched, event);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    windowHandle()->installEventFilter(this);
}

// Tab and Shift+Tab go round the controls in the keyboard's order, whichever has the focus;
// Qt also asks here when the control with the focus is hidden or disabled.
bool Form::focusNextPrevChild(bool next) {
    if (driver_)
        driver_->key(form::Key::Tab, {.shift = !next});
    return true;
}

std::optional<game::ControlRef> Form::focused() const {
    const game::ControlRef ref = reference(focusWidget());
    return ref.name.empty() ? std::nullopt : std::optional(ref);
}

void Form::focus(game::ControlRef control) {
    this->control(control)->setFocus(Qt::TabFocusReason);
}

QPoint Form::inForm(form::Point global) const {
    return mapFromGlobal(QPointF(global.x, global.y)).toPoint();
}

// The tile's copy lets the mouse through, so childAt finds what lies under it.
std::optional<game::ControlRef> Form::controlAt(form::Point at) const {
    const QPoint point = inForm(at);
    const game::ControlRef ref =
        rect().contains(point) ? reference(childAt(point)) : game::ControlRef{};
    return ref.name.empty() ? std::nullopt : std::optional(ref);
}

form::Box Form::box(game::ControlRef control) const {
    const QWidget* widget = this->control(control);
    const QPointF topLeft = widget->mapToGlobal(QPointF(0, 0));
    return {topLeft.x(), topLeft.y(), topLeft.x() + widget->width(),
            topLeft.y() + widget->height()};
}

void Form::carry(game::ControlRef tile, form::Point pressedAt) {
    carried_.carry(control(tile), inForm(pressedAt));
}

void Form::follow(form::Point pointer) {
    carried_.follow(inForm(pointer));
}

void Form::putDown() {
    carried_.putDown();
}

// Disabled and hidden, the window passes no further input to the game.
void Form::endProgram() {
    QWidget::setEnabled(false);
    hide();
    QCoreApplication::exit(0);
}

} // namespace desktop
