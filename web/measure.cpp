/*
 * Measures text with a canvas context that holds one font from construction on, and splits runs
 * with the browser's Intl.Segmenter. Both kinds of break go through one function and differ only
 * in the granularity asked for.
 */
#include "measure.h"

#include <cmath>

using emscripten::val;

namespace web {

BrowserMeasure::BrowserMeasure(const std::string& font)
    : context_(val::global("document")
                   .call<val>("createElement", std::string("canvas"))
                   .call<val>("getContext", std::string("2d"))) {
    context_.set("font", font);
    // The font's bounding box does not depend on the text, so an empty string is enough; the font
    // must already be set.
    const val metrics = context_.call<val>("measureText", std::string());
    lineHeight_ = int(std::lround(metrics["fontBoundingBoxAscent"].as<double>())) +
                  int(std::lround(metrics["fontBoundingBoxDescent"].as<double>()));
}

Ink BrowserMeasure::ink(std::string_view text) const {
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos)
        return {};
    const val metrics = context_.call<val>("measureText", std::string(text.substr(0, end + 1)));
    // The canvas counts the left extent as positive leftwards, hence the minus: extents of 1.2 and
    // 10.3 give -2 and 11, a width of 13.
    const int left = int(std::floor(-metrics["actualBoundingBoxLeft"].as<double>()));
    const int right = int(std::ceil(metrics["actualBoundingBoxRight"].as<double>()));
    return {left, right - left};
}

// The segmenter's boundaries inside the run, as byte offsets into its UTF-8.
std::vector<std::size_t> BrowserMeasure::breaks(std::string_view run,
                                                const char* granularity) const {
    val options = val::object();
    options.set("granularity", std::string(granularity));
    const val segmenter = val::global("Intl")["Segmenter"].new_(std::string("th"), options);
    const val segments =
        val::global("Array").call<val>("from", segmenter.call<val>("segment", std::string(run)));
    std::vector<std::size_t> offsets;
    std::size_t end = 0;
    const int count = segments["length"].as<int>();
    // The last segment is left out, since its end is the run's end. Sizes are summed in UTF-8, as
    // the segmenter's own indices count UTF-16 units: Thai segments of two and three letters give
    // the one offset 6.
    for (int i = 0; i + 1 < count; ++i) {
        end += segments[i]["segment"].as<std::string>().size();
        offsets.push_back(end);
    }
    return offsets;
}

std::vector<std::size_t> BrowserMeasure::wordBreaks(std::string_view run) const {
    return breaks(run, "word");
}

std::vector<std::size_t> BrowserMeasure::clusterBreaks(std::string_view run) const {
    return breaks(run, "grapheme");
}

} // namespace web
