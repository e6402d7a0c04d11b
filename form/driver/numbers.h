// The numbers of the board on their way to the widgets, in the digits asked for.
#pragma once

#include "forwarded.h"

#include "form/description/description.h"
#include "form/description/digits.h"

#include "game/controls.h"

#include <string>
#include <string_view>

namespace form {

// The controls the rules drive, forwarded unchanged but for the controls that show a number:
// their captions reach the widgets in the digits asked for, and are read back in Arabic
// digits, so that the tile showing ๓ answers 3. The tiles' captions come from the description
// the window was built from, not from the rules, so they are written again when the display
// is made.
class NumberDisplay final : public Forwarded<game::Board, game::Board> {
public:
    NumberDisplay(game::Board& board, const FormDescription& description, Digits digits);

    void setCaption(game::ControlRef control, std::string_view text) override;
    std::string caption(game::ControlRef control) const override;
    void beginDrag(game::ControlRef control) override { to_.beginDrag(control); }
    void endDrag(game::ControlRef control) override { to_.endDrag(control); }

private:
    Digits digits_;
};

} // namespace form
