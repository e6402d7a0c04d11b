// Fonts as a window description names them.
#pragma once

#include "form/description/description.h"

#include <QFont>

namespace desktop {

// The face is asked for by name, and fontconfig stands in a metric-compatible or, for the
// Thai character set, a Thai-capable face where the named one is not installed.
QFont qfont(const form::Font& font, double zoom = 1);

} // namespace desktop
