// What the adult chose for the game, and from where: a settings file (which a school may
// lock), the command line or the page's address, and the defaults, which are the whole game.
#pragma once

#include "form/description/digits.h"
#include "form/geometry/zoom.h"

#include "game/counts.h"

#include <optional>
#include <string>
#include <string_view>

namespace form {

// What one place asks for; each unset where it says nothing.
struct Choices {
    std::optional<game::Counts> counts;
    std::optional<bool> sounds;
    std::optional<Digits> digits;
    std::optional<Zoom> zoom;
};

// What the game plays with; every field starts as the game stands with nothing asked.
struct Settings {
    game::Counts counts = game::AllCounts;
    bool sounds = false;
    Digits digits = Digits::Arabic;
    Zoom zoom{.fit = true};
    // The file's lock: the adult's panel shows the settings and cannot change them.
    bool locked = false;
};

// A settings file as read: what it asks for, its lock, and what of it could not be read.
struct SettingsFile {
    Choices choices;
    bool lock = false;
    // Each line that could not be read, in one line ("line 3: ..., line 5: ..."); empty when
    // every line could. What could be read is kept.
    std::string problems;
};

// Lines "key = value" for counts (A-B), sounds (true|false), digits (thai|arabic), zoom
// (fit|FACTOR) and lock (true|false); blank lines and lines starting with # are skipped.
SettingsFile readSettings(std::string_view text);

// A locked file over the command line or the address (given), over the file unlocked, over
// the defaults.
Settings settle(const SettingsFile& file, const Choices& given);

} // namespace form
