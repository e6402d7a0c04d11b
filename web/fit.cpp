#include "fit.h"
#include "settings.h"

#include "form/description/arrangements.h"
#include "form/geometry/zoom.h"

#include <emscripten/val.h>

using emscripten::val;

namespace web {

std::optional<form::Arranged> pageArrangement(const form::FormDescription& form) {
    const form::Size page{val::global("innerWidth").as<int>(),
                          val::global("innerHeight").as<int>()};
    if (page.width <= 0 || page.height <= 0)
        return std::nullopt;
    // A coarse primary pointer is a finger; a mouse, a touchpad and a pen are fine.
    const bool finger =
        val::global("matchMedia")(std::string("(pointer: coarse)"))["matches"].as<bool>();
    return form::arrangeForScreen(form, page, pageSettings().zoom,
                                  finger ? form::Pointer::Finger : form::Pointer::Mouse);
}

} // namespace web
