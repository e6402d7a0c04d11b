// How a caption splits into the lines a label shows.
#pragma once

#include "measure.h"

#include <string>
#include <string_view>
#include <vector>

namespace web {

// Greedy wrapping at spaces: Thai has no spaces inside a phrase, and a break inside one
// would split its words.
std::vector<std::string> splitLines(std::string_view caption, int width,
                                    const BrowserMeasure& measure);

} // namespace web
