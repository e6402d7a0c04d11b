#include "cues.h"

#include "game/integer.h"
#include "game/messages.h"

#include <limits>

namespace form {

namespace {

// The verdict the score's move shows. At an end of its range the score keeps its value, and
// only a right answer can leave it at the top and only a wrong one at the bottom.
Cue verdict(game::Integer before, game::Integer after) {
    if (after != before)
        return after > before ? Cue::Right : Cue::Wrong;
    return after == std::numeric_limits<game::Integer>::max() ? Cue::Right : Cue::Wrong;
}

} // namespace

// The score box shows "?" before the first answer, which reads as the score's first value, 0.
void Cues::setCaption(game::ControlRef control, std::string_view text) {
    const bool score = control == game::LB3;
    const game::Integer before = score ? game::readInteger(controls.caption(control)) : 0;
    controls.setCaption(control, text);
    if (!sounds)
        return;
    if (score)
        sounds->play(verdict(before, game::readInteger(text)));
    else if (control == game::LB1 && text != game::Placeholder)
        sounds->play(Cue::Count);
}

} // namespace form
