// Each control's role, name and state told to screen readers again only where it changed; the
// page's keys and a screen reader's presses handed to the driver.
#include "access.h"

#include "form.h"

#include "dom.h"

#include "form/driver/speech.h"

#include <map>
#include <utility>

using emscripten::val;

namespace web {

bool Form::visible(game::ControlRef control) const {
    return this->control(control).visible;
}

bool Form::enabled(game::ControlRef control) const {
    return this->control(control).enabled;
}

void Form::describe() {
    for (auto& [id, control] : controls_)
        describe(control);
    if (focusable_ && controlOf(document()["activeElement"]) != focusable_) {
        focusable_->element.call<void>("removeAttribute", std::string("tabindex"));
        focusable_ = nullptr;
    }
}

// Only what changed is written: the page's accessibility tree is rebuilt for each change.
void Form::describe(Control& control) {
    const form::ControlDescription& row = *control.row;
    const auto set = [&control](const char* name, const std::string& value) {
        control.element.call<void>("setAttribute", std::string(name), value);
    };
    if (const form::Role role = form::access(row.name).role;
        role != form::Role::Text && role != form::Role::Message) {
        if (std::string name = form::spokenName(row, control.ref, *this);
            name != control.spokenName) {
            set("aria-label", name);
            control.spokenName = std::move(name);
        }
    }
    if (const std::optional<bool> pressed = form::pressed(row, *this)) {
        if (std::string now = *pressed ? "true" : "false"; now != control.pressed) {
            set("aria-pressed", now);
            control.pressed = std::move(now);
        }
    }
    if (form::pressable(form::access(row.name).role) && control.spokenDisabled == control.enabled) {
        control.spokenDisabled = !control.enabled;
        if (control.spokenDisabled)
            set("aria-disabled", "true");
        else
            control.element.call<void>("removeAttribute", std::string("aria-disabled"));
    }
}

void Form::handled() {
    describe();
}

// Only the control with the focus can take it: a control that could would be the target of
// a finger that touches near it (the browser's touch adjustment), and the mouse and touch
// play as they did without a keyboard.
void Form::focus(game::ControlRef control) {
    Control& focused = this->control(control);
    if (focusable_ && focusable_ != &focused)
        focusable_->element.call<void>("removeAttribute", std::string("tabindex"));
    focusable_ = &focused;
    focused.element.call<void>("setAttribute", std::string("tabindex"), std::string("-1"));
    val options = val::object();
    options.set("preventScroll", true);
    focused.element.call<void>("focus", options);
}

std::optional<game::ControlRef> Form::focused() const {
    const Control* on = controlOf(document()["activeElement"]);
    return on ? std::optional(on->ref) : std::nullopt;
}

form::Box Form::box(game::ControlRef control) const {
    const val box = this->control(control).element.call<val>("getBoundingClientRect");
    return {box["left"].as<double>(), box["top"].as<double>(), box["right"].as<double>(),
            box["bottom"].as<double>()};
}

std::optional<form::Key> keyOf(const val& event) {
    static const std::map<std::string, form::Key> Keys = {
        {"Tab", form::Key::Tab},          {"ArrowLeft", form::Key::Left},
        {"ArrowRight", form::Key::Right}, {"ArrowUp", form::Key::Up},
        {"ArrowDown", form::Key::Down},   {"Enter", form::Key::Enter},
        {" ", form::Key::Space}};
    const auto found = Keys.find(event["key"].as<std::string>());
    return found == Keys.end() ? std::nullopt : std::optional(found->second);
}

form::Modifiers modifiersOf(const val& event) {
    return {.shift = event["shiftKey"].as<bool>(),
            .control = event["ctrlKey"].as<bool>(),
            .alt = event["altKey"].as<bool>(),
            .meta = event["metaKey"].as<bool>()};
}

// The page's own elements, the problem box's button, keep their keys.
bool Form::keyEvent(const val& event) {
    if (opening_ && opening_->key(event))
        return true;
    const std::optional<form::Key> key = keyOf(event);
    if (!driver_ || !key)
        return false;
    const val active = document()["activeElement"];
    if (!focused() && !active.isNull() && !active.equals(document()["body"]))
        return false;
    return driver_->key(*key, modifiersOf(event));
}

void Form::pressEvent(const val& event) {
    const Control* target = controlOf(event["target"]);
    if (target && opening_ && opening_->press(target->ref))
        return;
    if (target && driver_)
        driver_->pressAsTheMouseDoes(target->ref);
}

} // namespace web
