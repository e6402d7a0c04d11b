// How large the form is drawn in the page. The page is the maximized window: the form is
// scaled by the shared zoom rule to the largest size at which its controls fit the page, up
// or down, keeping their proportions; "?zoom=1" in the page's address shows it at one CSS
// pixel per pixel.
#pragma once

#include "form/description.h"

#include <optional>

namespace web {

// The factor for the form in this page now: fitted to the page, or 1 when the address asks.
// None while the page has no size (a page not yet laid out, a hidden frame).
std::optional<double> pageFactor(const form::FormDescription& form);

} // namespace web
