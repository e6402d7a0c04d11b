#include "measure.h"

#include <cmath>

using emscripten::val;

namespace web {

namespace {

val text(std::string_view utf8) {
    return val(std::string(utf8));
}

} // namespace

BrowserMeasure::BrowserMeasure(std::string font)
    : font_(std::move(font)), context_(val::global("document")
                                           .call<val>("createElement", std::string("canvas"))
                                           .call<val>("getContext", std::string("2d"))) {
    context_.set("font", font_);
    const val metrics = context_.call<val>("measureText", std::string());
    ascent_ = int(std::lround(metrics["fontBoundingBoxAscent"].as<double>()));
    descent_ = int(std::lround(metrics["fontBoundingBoxDescent"].as<double>()));
}

double BrowserMeasure::width(std::string_view utf8) const {
    return context_.call<val>("measureText", text(utf8))["width"].as<double>();
}

std::vector<std::size_t> BrowserMeasure::breaks(std::string_view utf8,
                                                const char* granularity) const {
    val options = val::object();
    options.set("granularity", std::string(granularity));
    const val segmenter = val::global("Intl")["Segmenter"].new_(std::string("th"), options);
    const val segments =
        val::global("Array").call<val>("from", segmenter.call<val>("segment", text(utf8)));
    std::vector<std::size_t> offsets;
    std::size_t end = 0;
    const int count = segments["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        end += segments[i]["segment"].as<std::string>().size();
        offsets.push_back(end);
    }
    return offsets;
}

std::vector<std::size_t> BrowserMeasure::wordBreaks(std::string_view utf8) const {
    return breaks(utf8, "word");
}

std::vector<std::size_t> BrowserMeasure::clusterBreaks(std::string_view utf8) const {
    return breaks(utf8, "grapheme");
}

} // namespace web
