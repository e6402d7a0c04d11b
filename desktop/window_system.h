// Whether a window can be opened here, asked before the toolkit starts: Qt ends the program
// with an abort when its platform plugin cannot start, and says only that it should be
// reinstalled.
#pragma once

#include <string>

namespace desktop {

// Why no window can be opened, naming the variable, display or plugin at fault; empty when
// the platform Qt will use can start.
std::string whyNoWindow();

// Whether the X display the program shows its window on has a window manager, which alone
// maximizes a window that asks to be; true on every other platform.
bool windowManagerRuns();

} // namespace desktop
