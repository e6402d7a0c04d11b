#include "press.h"

#include "form.h"

#include "form/speech.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace desktop {

namespace {

// Sends a left button's press at the widget's centre, then its release at a point on the
// screen: the same events, and so the same handlers in the same order, as the real input.
void pressAndRelease(QWidget* widget, QPoint releaseAt) {
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF globalCentre = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre,
                      widget->window()->mapFromGlobal(globalCentre), globalCentre, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    const QPointF local = widget->mapFromGlobal(QPointF(releaseAt));
    QMouseEvent release(QEvent::MouseButtonRelease, local,
                        widget->window()->mapFromGlobal(QPointF(releaseAt)), QPointF(releaseAt),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

void press(const Form& form, QWidget* control) {
    const form::ControlDescription* description = form.description(control);
    if (!description || !form::pressable(form::access(description->name).role) ||
        !control->isVisible() || !control->isEnabled())
        return;
    const std::string_view over = form::access(description->name).releaseOver;
    const QWidget* target = over.empty() ? control : form.control({over});
    pressAndRelease(control, target->mapToGlobal(target->rect().center()));
}

} // namespace desktop
