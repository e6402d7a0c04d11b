/*
 * Fills a line word by word while its ink fits the width, then starts the next.
 */
#include "wrap.h"

#include <cmath>

namespace web {

std::vector<std::string> splitLines(std::string_view caption, int width,
                                    const BrowserMeasure& measure) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t from = 0;
    while (true) {
        const std::size_t space = caption.find(' ', from);
        // At the last word space is npos, and substr clips the huge count to the caption's end.
        const std::string_view word = caption.substr(from, space - from);
        const std::string longer =
            line.empty() ? std::string(word) : line + ' ' + std::string(word);
        // A word too wide by itself is kept whole on its own line.
        if (!line.empty() && std::lround(measure.width(longer)) > width) {
            lines.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = longer;
        }
        if (space == std::string_view::npos)
            break;
        from = space + 1;
    }
    lines.push_back(std::move(line));
    return lines;
}

} // namespace web
