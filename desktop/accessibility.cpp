#include "accessibility.h"

#include "form.h"
#include "text.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>

namespace desktop {

namespace {

QAccessible::Role qtRole(form::Role role) {
    switch (role) {
    case form::Role::Text:
        return QAccessible::StaticText;
    case form::Role::Button:
        return QAccessible::Button;
    case form::Role::Graphic:
        return QAccessible::Graphic;
    case form::Role::Group:
        return QAccessible::Grouping;
    }
    return QAccessible::NoRole;
}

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

class AccessibleControl : public QAccessibleWidget {
public:
    AccessibleControl(QWidget* widget, const form::ControlDescription& description,
                      const Form& form)
        : QAccessibleWidget(widget, qtRole(description.role)), description_(description),
          form_(form) {}

    QString text(QAccessible::Text which) const override {
        if (which != QAccessible::Name)
            return QAccessibleWidget::text(which);
        if (!description_.spokenName.empty())
            return qtext(description_.spokenName);
        const auto* label = qobject_cast<const Label*>(widget());
        return label ? label->caption() : QString();
    }

    QStringList actionNames() const override {
        return description_.role == form::Role::Button ? QStringList{pressAction()}
                                                         : QStringList{};
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A hidden or disabled control gets no input, and so its action does nothing either.
    void doAction(const QString& action) override {
        QWidget* control = widget();
        if (action != pressAction() || description_.role != form::Role::Button ||
            !control->isVisible() || !control->isEnabled())
            return;
        const QWidget* target =
            description_.releaseOver.empty() ? control : form_.control({description_.releaseOver});
        pressAndRelease(control, target->mapToGlobal(target->rect().center()));
    }

private:
    const form::ControlDescription& description_;
    const Form& form_;
};

// The form is the application's window, named by its title; the controls it built from its
// description get an interface of their own; every other object gets Qt's own.
QAccessibleInterface* controlInterface(const QString&, QObject* object) {
    if (auto* form = qobject_cast<Form*>(object); form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    auto* widget = qobject_cast<QWidget*>(object);
    const auto* form = widget ? qobject_cast<const Form*>(widget->window()) : nullptr;
    const form::ControlDescription* description = form ? form->description(widget) : nullptr;
    return description ? new AccessibleControl(widget, *description, *form) : nullptr;
}

} // namespace

void installAccessibility() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
}

} // namespace desktop
