#include "fit.h"

#include "form/placement.h"
#include "form/zoom.h"

#include <emscripten/val.h>

using emscripten::val;

namespace web {

std::optional<double> pageFactor(const form::FormDescription& form) {
    const val search = val::global("URLSearchParams").new_(val::global("location")["search"]);
    const val zoom = search.call<val>("get", std::string("zoom"));
    if (!zoom.isNull() && zoom.as<std::string>() == "1")
        return 1.0;
    const form::Size page{val::global("innerWidth").as<int>(),
                          val::global("innerHeight").as<int>()};
    if (page.width <= 0 || page.height <= 0)
        return std::nullopt;
    const form::Rect controls = form::controlsArea(form);
    return form::zoomFactor({controls.right(), controls.bottom()}, page, {.fit = true});
}

} // namespace web
