/*
 * Keeps the ARIA attributes of the page's controls in step with the board, and turns browser key
 * events into the driver's keys and modifiers. setRole writes what follows from the role alone;
 * Spoken::tell then compares the name, pressed state and disabled state with what it last wrote,
 * and touches the element only where they differ. That memory describes one element, so a rebuilt
 * element needs a new Spoken.
 */
#include "access.h"

#include "dom.h"

#include "form/description/access.h"
#include "form/driver/keyboard.h"
#include "form/driver/speech.h"

#include <map>
#include <utility>

using emscripten::val;

namespace web {

// The attributes of each role.
void setRole(const val& element, const form::ControlDescription& row) {
    const auto set = [&element](const char* name, const char* value) {
        element.call<void>("setAttribute", std::string(name), std::string(value));
    };
    switch (form::access(row.name).role) {
    case form::Role::Text:
        break;
    case form::Role::Button:
    case form::Role::Toggle:
        set("role", "button");
        break;
    case form::Role::Value:
    case form::Role::Group:
        set("role", "group");
        break;
    // A polite live region is read out when its text changes, without cutting off what the reader
    // is saying.
    case form::Role::Message:
        set("aria-live", "polite");
        break;
    }
}

// The ring of the control with the focus, as the desktop draws it: inside its edges, the
// inner line under the control's text and picture.
void addFocusRing() {
    val style = createElement(document()["head"], "style", "");
    const int width = form::FocusRingWidth;
    // The negative offset pulls the outline inside the edges, where it covers the outer part of
    // the inset shadow. With widths 2 and 1 the shadow is 3 pixels deep and its innermost pixel
    // stays visible as the inner line.
    style.set("textContent", ".form [data-control]:focus { outline: " + px(width) + " solid " +
                                 cssColour(form::FocusRingColour) +
                                 "; outline-offset: " + px(-width) + "; box-shadow: inset 0 0 0 " +
                                 px(width + form::FocusRingInnerWidth) + " " +
                                 cssColour(form::FocusRingInnerColour) + "; }");
}

void Spoken::tell(const val& element, const form::ControlDescription& row, game::ControlRef control,
                  const game::Controls& board) {
    const auto set = [&element](const char* name, const std::string& value) {
        element.call<void>("setAttribute", std::string(name), value);
    };
    if (const form::Role role = form::access(row.name).role;
        role != form::Role::Text && role != form::Role::Message) {
        if (std::string name = form::spokenName(row, control, board); name != name_) {
            set("aria-label", name);
            name_ = std::move(name);
        }
    }
    // pressed_ starts empty, which matches neither word, so the first state is written even when
    // it is "false".
    if (const std::optional<bool> pressed = form::pressed(row, board)) {
        if (std::string now = *pressed ? "true" : "false"; now != pressed_) {
            set("aria-pressed", now);
            pressed_ = std::move(now);
        }
    }
    const bool disabled = !board.enabled(control);
    // disabled_ starts false, like an element without the attribute, so a control that starts
    // enabled causes no write.
    if (form::pressable(form::access(row.name).role) && disabled != disabled_) {
        disabled_ = disabled;
        if (disabled)
            set("aria-disabled", "true");
        else
            element.call<void>("removeAttribute", std::string("aria-disabled"));
    }
}

std::optional<form::Key> keyOf(const val& event) {
    static const std::map<std::string, form::Key> Keys = {
        {"Tab", form::Key::Tab},          {"ArrowLeft", form::Key::Left},
        {"ArrowRight", form::Key::Right}, {"ArrowUp", form::Key::Up},
        {"ArrowDown", form::Key::Down},   {"Enter", form::Key::Enter},
        {" ", form::Key::Space}};
    // The match is exact, on the names the DOM gives in event.key; the space bar's is a single
    // space.
    const auto found = Keys.find(event["key"].as<std::string>());
    return found == Keys.end() ? std::nullopt : std::optional(found->second);
}

form::Modifiers modifiersOf(const val& event) {
    return {.shift = event["shiftKey"].as<bool>(),
            .control = event["ctrlKey"].as<bool>(),
            .alt = event["altKey"].as<bool>(),
            .meta = event["metaKey"].as<bool>()};
}

} // namespace web
