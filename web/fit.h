// How large the form is drawn in the page, and in which arrangement. The page is the maximized
// window: by the shared rule, the form fills it, up or down, keeping its proportions, in the
// arrangement that suits the page's size and its primary pointer (a finger or a mouse);
// "?zoom=F" in the page's address draws its own arrangement at F times its size (smaller where
// the page has no room), "?zoom=1" at one CSS pixel per pixel.
#pragma once

#include "form/description/description.h"
#include "form/geometry/arrangement.h"
#include "form/geometry/zoom.h"

#include <optional>

namespace web {

// The arrangement and factor for the form in this page now. None while the page has no size
// (a page not yet laid out, a hidden frame).
std::optional<form::Arranged> pageArrangement(const form::FormDescription& form, form::Zoom zoom);

} // namespace web
