// The page's settings, from the address's parameters (?counts=2-5, ?sound=1, ?digits=thai,
// ?zoom=2), settled as the desktop settles its command line. A value that cannot be read asks
// for nothing: the stated game plays, and a bad range is said in the console.
#pragma once

#include "form/driver/settings.h"

namespace web {

// Read once, when first asked.
const form::Settings& pageSettings();

} // namespace web
