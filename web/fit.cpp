#include "fit.h"

#include "form/geometry/arrangements.h"
#include "form/geometry/zoom.h"

#include <emscripten/val.h>

using emscripten::val;

namespace web {

namespace {

// The page's safe area (a phone's rounded corners, notch and home bar), as the browser gives
// it to the style of the page's probe.
form::Insets safeInsets() {
    const val probe = val::global("document").call<val>("getElementById", std::string("safe-area"));
    if (probe.isNull())
        return {};
    const val style = val::global("getComputedStyle")(probe);
    const auto inset = [&style](const char* side) {
        const double inset = val::global("parseFloat")(style[side]).as<double>();
        return inset > 0 ? int(inset + 0.5) : 0; // and none where it cannot be read
    };
    return {inset("paddingLeft"), inset("paddingTop"), inset("paddingRight"),
            inset("paddingBottom")};
}

} // namespace

std::optional<form::Arranged> pageArrangement(const form::FormDescription& form, form::Zoom zoom) {
    const form::Size page{val::global("innerWidth").as<int>(),
                          val::global("innerHeight").as<int>()};
    if (page.width <= 0 || page.height <= 0)
        return std::nullopt;
    // A coarse primary pointer is a finger; a mouse, a touchpad and a pen are fine.
    const bool finger =
        val::global("matchMedia")(std::string("(pointer: coarse)"))["matches"].as<bool>();
    return form::arrangeForScreen(
        form, page, zoom, finger ? form::Pointer::Finger : form::Pointer::Mouse, safeInsets());
}

} // namespace web
