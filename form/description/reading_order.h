// The order a runtime builds the controls in, which is the order a screen reader reads them.
#pragma once

#include "description.h"

#include <vector>

namespace form {

// An array's members in reading order: row by row from the top, each row from the left.
std::vector<int> readingOrder(const ControlDescription& array);

// A control to build: its row, and which member of the row's array (-1 for a single control).
struct ToBuild {
    const ControlDescription* row;
    int index;
};
// Every control of the form, each after its container, an array's members in reading order.
std::vector<ToBuild> buildOrder(const FormDescription& form);

} // namespace form
