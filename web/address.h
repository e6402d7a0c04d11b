// What the page's address asks for ("?seed=7&counts=2-5&sound=1&digits=thai&zoom=1.5"), read
// once when the game is made and handed on, and settled with the school's settings.json (as
// page.js hands it over) as the desktop settles its command line with its settings file. A value
// this program cannot read asks for nothing: the stated game plays, and a bad range is said in the
// console.
#pragma once

#include "form/driver/settings.h"

#include <cstdint>
#include <optional>

namespace web {

struct Address {
    // A seed stands in for the clock, so that a test can replay a run.
    std::optional<std::uint32_t> seed;
    // "counts=A-B", "sound=1" (the sound cues, as mypabu --sound), "digits=thai", "zoom=F"
    // (the form's own arrangement at F times its size; it fits the page without one).
    form::Settings settings;
};

Address readAddress();

} // namespace web
