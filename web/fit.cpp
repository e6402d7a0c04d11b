#include "fit.h"

#include "form/arrangements.h"
#include "form/zoom.h"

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
    // An address that asks for no factor this program knows is shown as with none.
    return form::arrange(form, page, zoom.value_or(form::Zoom{.fit = true}), form::Upright,
                         form::Sideways);
}

} // namespace web
