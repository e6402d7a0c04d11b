// What the page's address asks for ("?seed=7&sound=1&digits=thai&zoom=1.5"), read once when
// the game is made and handed on. A value this program does not know is taken as none.
#pragma once

#include "form/description/digits.h"
#include "form/geometry/zoom.h"

#include <cstdint>
#include <optional>

namespace web {

struct Address {
    // A seed stands in for the clock, so that a test can replay a run.
    std::optional<std::uint32_t> seed;
    // "sound=1" asks for the sound cues, as mypabu --sound does.
    bool sound = false;
    // "digits=thai" shows the numbers in Thai digits, as mypabu --digits=thai does.
    form::Digits digits = form::Digits::Arabic;
    // "zoom=F" draws the form's own arrangement at F times its size; the form fits the page
    // without it.
    form::Zoom zoom{.fit = true};
};

Address readAddress();

} // namespace web
