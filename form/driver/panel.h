// The rules of the adult's panel (form/description/panel.h), the same in every runtime: how it
// opens, what a change in it does, and the command line or address that starts the game with
// its choices.
//
// A press held HoldMilliseconds on the banner opens it, with a mouse, a finger or a pen: the
// runtime starts a timer of its own at the press (Hold::press says when) and calls
// Hold::fire when it fires. A release, a cancel, another press or a move beyond the double
// click's distance ends the hold first, so a click, a tap or a drag that starts on the banner
// opens nothing. Ctrl+Alt+S opens it from the keyboard: a key of the program, not of the
// game, heard before the game's keys (which take no Ctrl or Alt).
#pragma once

#include "keyboard.h"
#include "mouse.h"
#include "settings.h"

#include "form/geometry/point.h"
#include "game/controls.h"
#include "game/listener.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace form {

inline constexpr int HoldMilliseconds = 2000;

class Hold {
public:
    explicit Hold(DoubleClick rule = {}) : distance_(rule.distance) {}

    // A pointer went down on a control, or on none: true when it begins a hold, and the
    // runtime starts its timer.
    bool press(int pointer, std::optional<game::ControlRef> on, Point at);
    void move(int pointer, Point at);
    // The pointer let go, or the toolkit took it away.
    void release(int pointer);
    void cancel() { held_.reset(); }
    // The runtime's timer fired: true when the hold is still on, and the panel opens now.
    bool fire();
    bool holding() const { return held_.has_value(); }

private:
    struct Held {
        int pointer;
        Point at;
    };
    double distance_;
    std::optional<Held> held_;
};

// Whether a screen reader's press of the control opens the panel.
bool opensPanel(game::ControlRef control);
// Whether a key opens the panel: the letter of the key's place on the keyboard ('s', as on a
// US keyboard whatever the layout) with its modifiers.
bool opensPanel(char letter, Modifiers modifiers);
// Opens the panel where what the runtime heard asks for it; true when it did, for the runtime
// to take the event.
inline bool openPanelIf(bool asked, const std::function<void()>& open) {
    if (asked)
        open();
    return asked;
}

// What the panel holds: the settings the game started with, and the adult's choices since.
// A choice takes effect from the next question, and the question in play and the score are
// left as they are: the rules draw from a range handed to them at the next Start, and the rest
// is handed to the runtime (applyWith) when a question is asked, for it to play its sounds and
// draw its size so. The digits are the window's own: chosen, they are shown in the command line
// or the address, for the game's next start.
class PanelChoices final : public game::Listener {
public:
    explicit PanelChoices(Settings settled) : chosen_(settled), applied_(settled) {}
    using Apply = std::function<void(const Settings&)>;
    void applyWith(Apply apply) { apply_ = std::move(apply); }

    // What the panel shows: the choices made, applied or not yet.
    const Settings& chosen() const { return chosen_; }
    bool locked() const { return chosen_.locked; }
    // The adult's choice; refused, changing nothing, when the settings file is locked.
    bool choose(Settings chosen);
    // At a question asked: the settings to apply now, where a choice changed them.
    std::optional<Settings> nextQuestion();

    void asked(game::Integer) override;
    void counted() override {}
    void answered(const game::Verdict&) override {}

private:
    Settings chosen_;
    Settings applied_;
    Apply apply_;
};

// The command line that starts the desktop's game with the settings, naming what is not the
// default: "mypabu --counts=2-5 --sound --digits=thai --zoom=1.5".
std::string commandLine(const Settings& settings);
// The address's query that starts the page's game so: "?counts=2-5&sound=1&digits=thai&zoom=1.5",
// empty for the default game.
std::string addressQuery(const Settings& settings);

} // namespace form
