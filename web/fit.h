// How large the form is drawn in the page. The page is the maximized window: the form is
// scaled by one factor to the largest size at which its controls fit the page, up or down,
// keeping their proportions; "?zoom=1" in the page's address shows it at one CSS pixel per
// pixel.
#pragma once

#include "window/description.h"
#include "window/placement.h"

#include <optional>

namespace web {

// The factor at which controls reaching `controls` (in the form's pixels, from its top-left
// corner) fill a page of `width` x `height` CSS pixels in one direction and fit in the other.
double fitFactor(const window::Rect& controls, double width, double height);

// The factor for the form in this page now: fitted to the page, or 1 when the address asks.
// None while the page has no size (a page not yet laid out, a hidden frame).
std::optional<double> pageFactor(const window::FormDescription& form);

} // namespace web
