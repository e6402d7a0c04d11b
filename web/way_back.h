// What the page shows once the game has ended and its window could not close: the game's
// title and one button back to a fresh game, as a new visit would bring it.
#pragma once

#include <string>
#include <string_view>

namespace web {

// The button's caption, in Thai and English.
inline constexpr std::string_view WayBackCaption = "เล่นอีกครั้ง / Play again";

// Shows the title and the button on the page, the focus on the button for the keyboard.
void showWayBack(const std::string& title);

} // namespace web
