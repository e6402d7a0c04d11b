/*
 * Decides when the panel opens, when its choices take effect and how they are written as a command
 * line or an address. Hold follows one pressed pointer and relies on the runtime's timer, keeping
 * no time itself. PanelChoices keeps the chosen settings apart from the applied ones and compares
 * them when a question is asked.
 */
#include "panel.h"

#include "form/description/panel.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace form {

bool Hold::press(int pointer, std::optional<game::ControlRef> on, Point at) {
    // Dropped before looking at the new press, so a second finger ends the hold wherever it lands.
    held_.reset();
    if (on && opensPanel(*on))
        held_ = Held{pointer, at};
    return holding();
}

void Hold::move(int pointer, Point at) {
    // Measured from where the press began, each axis by itself: with a distance of 4, a press at x
    // = 10 survives a move to 14 but not to 15.
    if (held_ && held_->pointer == pointer &&
        (std::abs(at.x - held_->at.x) > distance_ || std::abs(at.y - held_->at.y) > distance_))
        held_.reset();
}

void Hold::release(int pointer) {
    if (held_ && held_->pointer == pointer)
        held_.reset();
}

bool Hold::fire() {
    // Clears the hold as it answers, so one hold opens the panel at most once, and a timer that
    // fires after the hold ended gets false.
    return std::exchange(held_, std::nullopt).has_value();
}

bool opensPanel(game::ControlRef control) {
    return control.name == PanelOpener;
}

bool opensPanel(char letter, Modifiers modifiers) {
    return (letter == 's' || letter == 'S') && modifiers.control && modifiers.alt &&
           !modifiers.meta;
}

bool PanelChoices::choose(Settings chosen) {
    if (locked())
        return false;
    // The lock comes from the settled settings; a choice passed in with it set would otherwise
    // refuse all later ones.
    chosen.locked = false;
    chosen_ = chosen;
    return true;
}

std::optional<Settings> PanelChoices::nextQuestion() {
    const auto same = [](const Settings& a, const Settings& b) {
        return a.counts == b.counts && a.sounds == b.sounds && a.digits == b.digits &&
               a.zoom.fit == b.zoom.fit && a.zoom.factor == b.zoom.factor;
    };
    // A choice changed and changed back between two questions counts as no change.
    if (same(chosen_, applied_))
        return std::nullopt;
    applied_ = chosen_;
    return applied_;
}

void PanelChoices::asked(game::Integer) {
    // nextQuestion() marks the choices as applied even when apply_ is empty, so applyWith() has to
    // come before the question that should hand them over.
    if (const std::optional<Settings> applied = nextQuestion(); applied && apply_)
        apply_(*applied);
}

namespace {

// A factor in hundredths, with a point whatever the locale: "1.5", "2".
std::string factorText(double factor) {
    const long hundredths = std::lround(factor * 100);
    std::string text = std::to_string(hundredths / 100);
    // 1.5 gives 150 and a rest of 50, written ".5"; 1.05 gives a rest of 5, written ".05"; 2 has
    // no rest and no point.
    if (const long rest = hundredths % 100; rest != 0) {
        text.append(rest < 10 ? ".0" : ".");
        text.append(std::to_string(rest % 10 == 0 ? rest / 10 : rest));
    }
    return text;
}

// Each choice that is not the default, as (name, value) in the order the help lists them;
// a value of "" stands for an option without one.
template <typename Each> void eachChoice(const Settings& settings, Each each) {
    const Settings defaults;
    if (!(settings.counts == defaults.counts))
        each("counts", game::countsText(settings.counts));
    if (settings.sounds)
        each("sound", "");
    if (settings.digits == Digits::Thai)
        each("digits", "thai");
    if (!settings.zoom.fit)
        each("zoom", factorText(settings.zoom.factor));
}

} // namespace

std::string commandLine(const Settings& settings) {
    std::string line = "mypabu";
    eachChoice(settings, [&line](const std::string& name, const std::string& value) {
        line.append(" --").append(name);
        if (!value.empty())
            line.append("=").append(value);
    });
    return line;
}

std::string addressQuery(const Settings& settings) {
    std::string query;
    eachChoice(settings, [&query](const std::string& name, const std::string& value) {
        query.append(query.empty() ? "?" : "&").append(name).append("=");
        query.append(value.empty() ? "1" : value);
    });
    return query;
}

} // namespace form
