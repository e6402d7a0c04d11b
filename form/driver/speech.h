// What a screen reader is told of each control, the same in every runtime: its role, its name,
// its value and, for a toggle, whether it is pressed. The texts are the program's own, in
// Thai as the game's are.
#pragma once

#include "form/description/access.h"
#include "form/description/description.h"
#include "game/controls.h"

#include <optional>
#include <string>
#include <string_view>

namespace form {

// "รูปที่ 3 จาก 7": the third of seven (picture 3 of 7).
std::string pictureName(int place, int count);

// The control's accessible name as the board is now: a picture by its place among the pictures
// shown, a control with a spoken name by it, any other by its caption.
std::string spokenName(const ControlDescription& row, game::ControlRef control,
                       const game::Controls& board);
// A labelled value's value, its caption; empty for every other role.
std::string spokenValue(const ControlDescription& row, game::ControlRef control,
                        const game::Controls& board);
// A toggle's pressed state, which follows the control it shows; none for any other role.
std::optional<bool> pressed(const ControlDescription& row, const game::Controls& board);
// Whether a screen reader offers to press the control.
bool pressable(Role role);

} // namespace form
