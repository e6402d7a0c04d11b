/*
 * Gives Qt an accessible interface for the form's window and for each control built from its
 * description, and reports changes to screen readers. Once installed, controlInterface is asked
 * for the object through which Qt reads names, values, states and actions; these are worked out
 * from the form at each call, not stored. Form calls captionChanged and shownChanged after the
 * widget has changed, so that a reader asking again finds the new state. The key functions at the
 * end translate Qt's key events for the driver.
 */
#include "access.h"

#include "form.h"
#include "text.h"

#include "form/driver/speech.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

#include <map>

namespace desktop {

namespace {

QAccessible::Role qtRole(form::Role role) {
    switch (role) {
    case form::Role::Text:
    case form::Role::Value:
    case form::Role::Message:
        return QAccessible::StaticText;
    case form::Role::Button:
    case form::Role::Toggle:
        return QAccessible::Button;
    case form::Role::Group:
        return QAccessible::Grouping;
    }
    return QAccessible::NoRole;
}

// Goes by the widget's top-level window, so a widget in a separate dialog has no form here.
const Form* formOf(const QWidget* widget) {
    return widget ? qobject_cast<const Form*>(widget->window()) : nullptr;
}

// What a screen reader finds in the window and in its frames: the controls built from the
// description that are shown now, in the order they were built, and nothing else of the
// form's own (the copy of a carried tile is only a picture).
class ShownChildren : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> all = children();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index])
                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // Worked out afresh for each question, so an index holds only until a control is shown or
    // hidden. isHidden asks about the control's own flag, so controls still count while the window
    // around them is not on screen.
    QList<QWidget*> children() const {
        const Form* form = formOf(widget());
        QList<QWidget*> shown;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (form && form->description(child) && !child->isHidden())
                shown.append(child);
        return shown;
    }
};

class AccessibleControl : public ShownChildren {
public:
    AccessibleControl(QWidget* widget, const form::ControlDescription& description,
                      const Form& form)
        : ShownChildren(widget, qtRole(form::access(description.name).role)),
          description_(description), form_(form) {}

    // A value tells its caption as its value and as its description, which is what AT-SPI
    // reads out of a label.
    QString text(QAccessible::Text which) const override {
        const game::ControlRef ref = form_.reference(widget());
        switch (which) {
        case QAccessible::Name:
            return qtext(form::spokenName(description_, ref, form_));
        case QAccessible::Value:
        case QAccessible::Description:
            // Other roles leave the switch for Qt's own text.
            if (form::access(description_.name).role == form::Role::Value)
                return qtext(form::spokenValue(description_, ref, form_));
            break;
        default:
            break;
        }
        return ShownChildren::text(which);
    }

    QAccessible::State state() const override {
        QAccessible::State state = ShownChildren::state();
        // An empty answer leaves the control uncheckable; false still makes it checkable, but not
        // checked.
        if (const std::optional<bool> pressed = form::pressed(description_, form_)) {
            state.checkable = true;
            state.checked = *pressed;
        }
        return state;
    }

    QStringList actionNames() const override {
        return form::pressable(form::access(description_.name).role) ? QStringList{pressAction()}
                                                                     : QStringList{};
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A hidden or disabled control gets no input, and so its action does nothing either.
    void doAction(const QString& action) override {
        if (action == pressAction())
            form_.pressAsTheMouseDoes(widget());
    }

private:
    // Both are borrowed: the description row and the form must outlive this interface.
    const form::ControlDescription& description_;
    const Form& form_;
};

// The window is named by its title.
QAccessibleInterface* controlInterface(const QString&, QObject* object) {
    if (auto* form = qobject_cast<Form*>(object); form && form->isWindow())
        return new ShownChildren(form, QAccessible::Window);
    auto* widget = qobject_cast<QWidget*>(object);
    const Form* form = formOf(widget);
    const form::ControlDescription* description = form ? form->description(widget) : nullptr;
    // Null leaves the object to Qt, which then picks an interface of its own.
    return description ? new AccessibleControl(widget, *description, *form) : nullptr;
}

void tell(QWidget* widget, QAccessible::Event change) {
    QAccessibleEvent event(widget, change);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void installAccessibility() {
    // The static's initializer runs on the first call alone, so each Form's constructor can call
    // this.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
}

void captionChanged(const Form& form, QWidget* control) {
    const form::ControlDescription* description = form.description(control);
    if (!description)
        return;
    // A Value's text is also read as its description, so that change is told besides the name's.
    if (form::access(description->name).role == form::Role::Value)
        tell(control, QAccessible::DescriptionChanged);
    tell(control, QAccessible::NameChanged);
}

void shownChanged(const Form& form, game::ControlRef control) {
    for (const form::ControlDescription& row : form.layout().controls) {
        // Matches by name alone, whichever member changed. The event's state marks which flag
        // changed, not its new value, so checked is true even when the toggle is released; the
        // reader gets the value from state().
        if (form::access(row.name).pressedWhileShown == control.name) {
            QAccessible::State checked;
            checked.checked = true;
            QAccessibleStateChangeEvent event(form.control({row.name}), checked);
            QAccessible::updateAccessibility(&event);
        }
    }
    // A picture is named for its place among those shown.
    if (control.index < 0 || form.description(form.control(control))->kind != form::Kind::Image)
        return;
    // Hidden members are told too, as one picture coming or going can move the place of the rest:
    // an array of ten gets ten events, for indices 0 to 9.
    for (int i = 0; i < int(form.description(form.control(control))->members.size()); ++i)
        tell(form.control({control.name, i}), QAccessible::NameChanged);
}

std::optional<form::Key> keyOf(const QKeyEvent& event) {
    // Tab is absent because it reaches the driver through Form::focusNextPrevChild; a key not
    // found here is left to Qt by Form::eventFilter.
    static const std::map<int, form::Key> Keys = {
        {Qt::Key_Left, form::Key::Left},    {Qt::Key_Right, form::Key::Right},
        {Qt::Key_Up, form::Key::Up},        {Qt::Key_Down, form::Key::Down},
        {Qt::Key_Return, form::Key::Enter}, {Qt::Key_Enter, form::Key::Enter},
        {Qt::Key_Space, form::Key::Space}};
    const auto found = Keys.find(event.key());
    return found == Keys.end() ? std::nullopt : std::optional(found->second);
}

// Flags other than these four are dropped, such as the keypad's.
form::Modifiers modifiersOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    return {.shift = bool(held & Qt::ShiftModifier),
            .control = bool(held & Qt::ControlModifier),
            .alt = bool(held & Qt::AltModifier),
            .meta = bool(held & Qt::MetaModifier)};
}

} // namespace desktop
