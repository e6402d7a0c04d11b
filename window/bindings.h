// The events of the window that run the rules: these eight, and no others.
#pragma once

#include "game/form1.h"
#include "platform/form.h"

namespace window {

void bind(platform::Form& form, game::Form1& rules);

} // namespace window
