/*
 * Splits text into runs of one font, measures their ink on a canvas, and finds where a run may
 * break. A request for ink drops the trailing spaces, looks in the measure's own table, and only
 * then splits the text and measures run by run. The canvas and the line heights are shared by all
 * measures, so whoever measures must first ask for the canvas in its own font.
 */
#include "text_measure.h"

#include "dom.h"
#include "fonts.h"
#include "page.h"

#include <emscripten/val.h>

#include <algorithm>
#include <cmath>

using emscripten::val;

namespace web {

namespace {

// None marks a character that fits either font and takes its neighbour's.
enum class Script { Thai, Other, None };

// The script of the code point starting at the offset, and where the next one starts.
Script scriptAt(std::string_view text, std::size_t& at) {
    // Decodes UTF-8 from the lead byte, whose value gives the length and whose low bits start the
    // code point; the offset must lie inside the text. The bytes E0 B8 81 give length 3, then 0,
    // 0x38 and 0xE01, a Thai letter.
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    // Moves by the length the lead byte claims, so a sequence cut short at the end leaves the
    // offset beyond the text.
    at += length;
    if (point >= 0x0E00 && point <= 0x0E7F)
        return Script::Thai;
    const bool letter = (point >= U'A' && point <= U'Z') || (point >= U'a' && point <= U'z');
    if ((point < 0x80 && !letter) || (point >= 0x2000 && point <= 0x206F))
        return Script::None;
    return Script::Other;
}

// One canvas measures for every label, set to the font of each measure in turn: making a
// canvas and its context costs far more than setting a font.
const val& canvasIn(const std::string& font) {
    static val context = document()
                             .call<val>("createElement", std::string("canvas"))
                             .call<val>("getContext", std::string("2d"));
    // Compared as the string asked for, since a canvas may give its font back in another spelling.
    // A font set on the context elsewhere would go unnoticed here.
    static std::string current; // as last set
    if (current != font)
        context.set("font", font);
    current = font;
    return context;
}

// The ascent and the height of a line in a font, measured once for all the labels that use it.
std::pair<int, int> lineIn(const std::string& font) {
    static std::map<std::string, std::pair<int, int>> lines;
    if (const auto known = lines.find(font); known != lines.end())
        return known->second;
    // The font's bounding box does not depend on the text, so an empty one will do. Ascent and
    // descent are rounded apart: 12.4 and 3.4 make a line of 15, not 16.
    const val metrics = canvasIn(font).call<val>("measureText", std::string());
    const int ascent = int(std::lround(metrics["fontBoundingBoxAscent"].as<double>()));
    return lines[font] = {
               ascent, ascent + int(std::lround(metrics["fontBoundingBoxDescent"].as<double>()))};
}

} // namespace

BrowserMeasure::BrowserMeasure(const form::Font& font)
    : BrowserMeasure(font, form::fontPixels(font.points)) {}

// The members are initialized in the order the class declares them, so font_ must stay declared
// before the line height and the ascent that are read from it.
BrowserMeasure::BrowserMeasure(const form::Font& font, int pixels)
    : font_(cssFont(font, pixels)), thaiFont_(cssThaiFont(font, pixels)),
      lineHeight_(lineIn(font_).second), ascent_(lineIn(font_).first), pixels_(pixels) {}

std::vector<Run> BrowserMeasure::runs(std::string_view text) const {
    // Without a Thai font even an empty text gives one run; with one, an empty text gives none.
    if (thaiFont_.empty())
        return {{std::string(text), false}};
    std::vector<std::pair<std::size_t, Script>> scripts;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        scripts.emplace_back(start, scriptAt(text, at));
    }
    const auto first = std::find_if(scripts.begin(), scripts.end(),
                                    [](const auto& entry) { return entry.second != Script::None; });
    // Starting from the first real script lets leading neutral characters join what follows: "(ก)
    // A" becomes the Thai run "(ก) " and then "A". A text with no script at all stays in the
    // label's own font.
    Script current = first == scripts.end() ? Script::None : first->second;
    std::vector<Run> runs;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        if (scripts[i].second != Script::None)
            current = scripts[i].second;
        const bool thai = current == Script::Thai;
        const std::size_t end = i + 1 < scripts.size() ? scripts[i + 1].first : text.size();
        if (runs.empty() || runs.back().thai != thai)
            runs.push_back({{}, thai});
        runs.back().text += text.substr(scripts[i].first, end - scripts[i].first);
    }
    return runs;
}

form::Ink BrowserMeasure::ink(std::string_view text) const {
    // Leading spaces are kept, as they shift the ink to the right. An empty text, or one of spaces
    // alone, never reaches the canvas.
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos)
        return {};
    const std::string inked(text.substr(0, end + 1));
    if (const auto known = inks_.find(inked); known != inks_.end())
        return known->second;
    return inks_.emplace(inked, measured(inked)).first->second;
}

// The ink of the runs, each drawn after the advance of those before it.
form::Ink BrowserMeasure::measured(std::string_view text) const {
    double x = 0, left = 0, right = 0, top = 0, bottom = 0;
    // Until a run with ink has set the edges, their zeros must not take part: ink from 2 to 9
    // would otherwise seem to start at 0.
    bool inked = false;
    for (const Run& run : runs(text)) {
        const val metrics =
            canvasIn(run.thai ? thaiFont_ : font_).call<val>("measureText", run.text);
        // The canvas counts the left extent leftwards and the ascent upwards from the origin,
        // hence the minus signs here and for the top.
        const double runLeft = x - metrics["actualBoundingBoxLeft"].as<double>();
        const double runRight = x + metrics["actualBoundingBoxRight"].as<double>();
        if (runRight > runLeft) {
            const double runTop = -metrics["actualBoundingBoxAscent"].as<double>();
            const double runBottom = metrics["actualBoundingBoxDescent"].as<double>();
            left = inked ? std::min(left, runLeft) : runLeft;
            right = inked ? std::max(right, runRight) : runRight;
            top = inked ? std::min(top, runTop) : runTop;
            bottom = inked ? std::max(bottom, runBottom) : runBottom;
            inked = true;
        }
        // A run without ink still moves the next one along.
        x += metrics["width"].as<double>();
    }
    // The edges are rounded outwards, not the width: ink from -0.4 to 10.2 starts at -1 and is 12
    // wide. Top and bottom stay as measured.
    const int inkLeft = int(std::floor(left));
    return {double(inkLeft), double(int(std::ceil(right)) - inkLeft), top, bottom};
}

namespace {

// The segmenter's boundaries inside the run (page.js), as byte offsets into its UTF-8.
std::vector<std::size_t> breaks(std::string_view run, const char* granularity) {
    return emscripten::convertJSArrayToNumberVector<std::size_t>(
        page::textBreaks(std::string(run), granularity));
}

} // namespace

// The offsets count from the start of the run given, not of the caption it was cut from.
std::vector<std::size_t> BrowserMeasure::wordBreaks(std::string_view run) const {
    return breaks(run, "word");
}

// A Thai consonant and the marks above it form one cluster: กี่ is nine bytes with no break
// inside.
std::vector<std::size_t> BrowserMeasure::clusterBreaks(std::string_view run) const {
    return breaks(run, "grapheme");
}

} // namespace web
