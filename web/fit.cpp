#include "fit.h"

#include <emscripten/val.h>

#include <algorithm>

using emscripten::val;

namespace web {

double fitFactor(const window::Rect& controls, double width, double height) {
    return std::min(width / controls.right(), height / controls.bottom());
}

std::optional<double> pageFactor(const window::FormDescription& form) {
    const val search = val::global("URLSearchParams").new_(val::global("location")["search"]);
    const val zoom = search.call<val>("get", std::string("zoom"));
    if (!zoom.isNull() && zoom.as<std::string>() == "1")
        return 1.0;
    const double width = val::global("innerWidth").as<double>();
    const double height = val::global("innerHeight").as<double>();
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return fitFactor(window::controlsArea(form), width, height);
}

} // namespace web
