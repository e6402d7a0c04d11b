#include "fit.h"

#include "form/description/arrangements.h"
#include "form/geometry/zoom.h"

#include <emscripten/val.h>

using emscripten::val;

namespace web {

std::optional<form::Arranged> pageArrangement(const form::FormDescription& form) {
    const val search = val::global("URLSearchParams").new_(val::global("location")["search"]);
    const val asked = search.call<val>("get", std::string("zoom"));
    std::optional<form::Zoom> zoom = form::Zoom{.fit = true};
    if (!asked.isNull())
        zoom = form::parseZoom(asked.as<std::string>());
    const form::Size page{val::global("innerWidth").as<int>(),
                          val::global("innerHeight").as<int>()};
    if (page.width <= 0 || page.height <= 0)
        return std::nullopt;
    // A coarse primary pointer is a finger; a mouse, a touchpad and a pen are fine.
    const bool finger =
        val::global("matchMedia")(std::string("(pointer: coarse)"))["matches"].as<bool>();
    // An address that asks for no factor this program knows is shown as with none.
    return form::arrangeForScreen(form, page, zoom.value_or(form::Zoom{.fit = true}),
                                  finger ? form::Pointer::Finger : form::Pointer::Mouse);
}

} // namespace web
