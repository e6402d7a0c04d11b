/*
 * Builds the window's widgets from the description and carries events and control operations
 * between them and the handler. The constructor makes a widget for each row or array member and
 * registers it under its name and index, where the operations look it up. Mouse signals leave
 * through raise(). A drag goes from beginDrag() to endDrag(), which only records the drop, and
 * then to deliverDrop(), which emits it after the handlers of the release have returned.
 */
#include "form.h"

#include "accessibility.h"
#include "colours.h"
#include "frame.h"
#include "text.h"

#include <QCoreApplication>
#include <QDebug>
#include <QScreen>

#include <utility>

namespace platform {

Form::Form(const window::FormDescription& description, QString folder)
    : folder_(std::move(folder)), name_(description.name),
      controlsArea_(window::controlsArea(description)),
      coverable_(window::placeInForm(description, description.coverable)) {
    installAccessibility();
    setObjectName(qtext(description.name));
    setWindowTitle(qtext(description.caption));
    if (!description.icon.empty())
        setWindowIcon(QIcon(qtext(description.icon)));
    QPalette palette;
    palette.setColor(QPalette::Window, colour(description.background));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(window::pixels(description.clientWidth), window::pixels(description.clientHeight));
    for (const window::ControlDescription& row : description.controls) {
        // A container other than the form is looked up among the controls already built, so its
        // row has to come before the rows it contains; otherwise the lookup gives null and the
        // control has no parent.
        QWidget* container = row.container == description.name ? this : control({row.container});
        if (row.members.empty()) {
            build(row, -1, container);
            continue;
        }
        for (int i = 0; i < int(row.members.size()); ++i)
            build(row, i, container);
    }
}

// An index of -1 stands for a single control, placed by its row; from 0 up it picks the array
// member that supplies position and caption, while the row gives the rest. The row's address is
// kept, so the description has to outlive the form.
void Form::build(const window::ControlDescription& row, int index, QWidget* container) {
    const window::Member place =
        index < 0 ? window::Member{row.left, row.top, row.caption} : row.members[index];
    const game::ControlRef ref{row.name, index};
    using window::Event;
    QWidget* widget = nullptr;
    switch (row.kind) {
    case window::Kind::Frame:
        widget = new Frame(row, container);
        break;
    case window::Kind::Label: {
        auto* label = new Label(row, container);
        connect(label, &Label::mouse, this, [this, ref](Event event) { raise(ref, event); });
        connect(label, &Label::mouseUpHandled, this, &Form::deliverDrop);
        connect(label, &Label::dragDrop, this, [this, ref] { raise(ref, Event::DragDrop); });
        widget = label;
        break;
    }
    case window::Kind::Image: {
        auto* image = new Image(row, container);
        connect(image, &Image::mouse, this, [this, ref](Event event) { raise(ref, event); });
        widget = image;
        break;
    }
    }
    // Known before the first change to the control, which may already ask for its interface.
    descriptions_[widget] = &row;
    if (auto* label = qobject_cast<Label*>(widget))
        label->setCaption(qtext(place.caption));
    const QString name = qtext(row.name);
    widget->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
    widget->setGeometry(window::pixels(place.left), window::pixels(place.top),
                        window::pixels(row.width), window::pixels(row.height));
    // After setGeometry(), because setPicture() resizes the image to its picture; the other way
    // round the row's size would win.
    if (auto* image = qobject_cast<Image*>(widget); image && !row.picture.empty())
        image->setPicture(QPixmap(qtext(row.picture)));
    widget->setVisible(row.visible);
    widget->setEnabled(row.enabled);
    controls_[{std::string(row.name), index}] = widget;
}

void Form::raise(game::ControlRef control, window::Event event) {
    if (handler_)
        handler_(control, event);
}

// The Load handler finishes before the window is shown, so no mouse event can come first. The
// handler has to be set by then, or raise() drops the event.
void Form::start() {
    raise({name_}, window::Event::Load);
    showMaximized();
}

QWidget* Form::control(game::ControlRef control) const {
    const auto found = controls_.find({std::string(control.name), control.index});
    return found == controls_.end() ? nullptr : found->second;
}

const window::ControlDescription* Form::description(const QWidget* control) const {
    const auto found = descriptions_.find(control);
    return found == descriptions_.end() ? nullptr : found->second;
}

Label* Form::label(game::ControlRef control) const {
    return qobject_cast<Label*>(this->control(control));
}

Image* Form::image(game::ControlRef control) const {
    return qobject_cast<Image*>(this->control(control));
}

void Form::setCaption(game::ControlRef control, std::string_view caption) {
    label(control)->setCaption(qtext(caption));
}

std::string Form::caption(game::ControlRef control) const {
    return label(control)->caption().toStdString();
}

void Form::setVisible(game::ControlRef control, bool visible) {
    this->control(control)->setVisible(visible);
}

void Form::setEnabled(game::ControlRef control, bool enabled) {
    this->control(control)->setEnabled(enabled);
}

bool Form::setPicture(game::ControlRef control, std::string_view path) {
    const QString file = folder_ + qtext(path);
    LoadedPicture loaded = LoadPicture(file);
    if (!loaded.error.isEmpty()) {
        reportProblem(QStringLiteral("The picture %1 could not be loaded: %2.")
                          .arg(QString(file).replace(u'\\', u'/'), loaded.error));
        return false;
    }
    image(control)->setPicture(loaded.picture);
    return true;
}

// The adult is told without blocking the game: one box, kept up to date, and a line on
// standard error.
void Form::reportProblem(const QString& problem) {
    qWarning().noquote() << "mypabu:" << problem;
    if (!problem_)
        problem_ = new ProblemBox(this);
    // The stored areas are in the form's coordinates and the screen's in global ones: with the
    // form at (100, 50), a left edge of 20 becomes 120. The lambda moves a copy, not the stored
    // area.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const auto onScreen = [origin](window::Rect r) {
        r.left += origin.x();
        r.top += origin.y();
        return r;
    };
    const QRect free = screen()->availableGeometry();
    problem_->report(problem + QStringLiteral("\n\nPress Start to try again."),
                     {free.left(), free.top(), free.width(), free.height()},
                     onScreen(controlsArea_), onScreen(coverable_));
}

void Form::beginDrag(game::ControlRef control) {
    if (dragged_)
        dragged_->unsetCursor();
    dragged_ = label(control);
    dragged_->setCursor(Qt::DragMoveCursor);
}

// The drop goes to the control under the pointer where the button came up.
void Form::endDrag(game::ControlRef control) {
    Label* source = label(control);
    if (source != dragged_)
        return;
    dragged_ = nullptr;
    source->unsetCursor();
    const QPoint at = mapFromGlobal(source->releasePosition()).toPoint();
    // childAt() finds visible children only, and a frame, an image or the bare form fails the
    // cast, so only a label receives a drop. That can be the dragged label itself.
    auto* target = rect().contains(at) ? qobject_cast<Label*>(childAt(at)) : nullptr;
    if (target)
        drop_ = {target, source};
}

// The drop is an event of its own: it runs once the handlers of the release have returned,
// and before any later input, which could otherwise press another tile first or drop twice.
void Form::deliverDrop() {
    // Emptied before emitting, so the same drop cannot go out twice, even if its handler leads
    // back here. A release without a drop finds a null target.
    if (const Drop drop = std::exchange(drop_, {}); drop.target)
        emit drop.target->dragDrop(drop.source);
}

// Disabled and hidden, the window passes no further input to the game.
void Form::endProgram() {
    // Qualified because Form's own setEnabled() hides the one for the whole widget. exit() only
    // asks the event loop to stop and then returns, so the window is closed to input first.
    QWidget::setEnabled(false);
    hide();
    QCoreApplication::exit(0);
}

} // namespace platform
