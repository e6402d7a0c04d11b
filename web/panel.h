// The adult's panel on the page (form/description/panel.h, form/driver/panel.h): a dialog of
// the page (role=dialog) over the form and a backdrop that takes the pointer from it, the
// focus kept inside, Escape closing it, the session's record offered as a download; and what
// opens it: a press held on the banner, timed by setTimeout, Ctrl+Alt+S by the key's place,
// and a screen reader's press of the banner.
#pragma once

#include "form/driver/panel.h"

#include <emscripten/val.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace web {

class Panel {
public:
    struct Ways {
        // A range chosen, for the rules to draw from at the next Start.
        std::function<void(game::Counts)> countsChosen;
        // The session's record as a .csv file's text.
        std::function<std::string()> record;
    };
    Panel(form::PanelChoices& choices, Ways ways);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    ~Panel();

    void open();
    void close();
    bool shown() const;
    // An event of the page in the panel: a change, a click or a key.
    void event(const emscripten::val& event);

private:
    void build();
    void choose();
    void showChoices();
    void keepFocus(const emscripten::val& event);

    form::PanelChoices& choices_;
    Ways ways_;
    emscripten::val backdrop_ = emscripten::val::null();
    emscripten::val dialog_ = emscripten::val::null();
    std::vector<emscripten::val> presets_;
    emscripten::val ownRange_ = emscripten::val::null();
    emscripten::val sounds_ = emscripten::val::null();
    emscripten::val thaiDigits_ = emscripten::val::null();
    emscripten::val fill_ = emscripten::val::null();
    emscripten::val ownSize_ = emscripten::val::null();
    emscripten::val address_ = emscripten::val::null();
    emscripten::val download_ = emscripten::val::null();
    emscripten::val close_ = emscripten::val::null();
    emscripten::val locked_ = emscripten::val::null();
    emscripten::val returnFocus_ = emscripten::val::null();
};

// Hears the page's input for what opens the panel, before the driver does.
class PanelOpening {
public:
    explicit PanelOpening(std::function<void()> open) : open_(std::move(open)) {}
    PanelOpening(const PanelOpening&) = delete;
    PanelOpening& operator=(const PanelOpening&) = delete;
    ~PanelOpening();

    // A pointer event of the page, with the control it went down on, if any.
    void pointer(const emscripten::val& event, std::optional<game::ControlRef> on);
    // Whether the keydown opened the panel.
    bool key(const emscripten::val& event);
    // Whether a screen reader's press of the control opened the panel.
    bool press(game::ControlRef control);

private:
    void stop();

    form::Hold hold_;
    std::function<void()> open_;
    std::optional<int> timer_;
};

} // namespace web
