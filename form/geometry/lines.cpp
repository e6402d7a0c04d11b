#include "lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace form {

namespace {

// Fills lines greedily from the caption's words, in order.
class Splitter {
public:
    Splitter(double width, const TextMeasure& measure) : width_(width), measure_(measure) {}

    // The next space-separated word, which may be empty between two spaces.
    void add(std::string_view word) {
        if (started_) {
            std::string longer = line_ + ' ' + std::string(word);
            if (fits(longer)) {
                line_ = std::move(longer);
                return;
            }
            lines_.push_back(line_ + ' ');
        }
        started_ = true;
        breakRun(word);
    }

    std::vector<std::string> finish() {
        lines_.push_back(line_);
        return std::move(lines_);
    }

private:
    bool fits(std::string_view text) const { return measure_.width(text) <= width_; }

    // The word starts a line. While the rest of it is too wide, the longest piece that fits,
    // cut at a word boundary, else at a cluster boundary, else one cluster, takes a line of
    // its own; the last piece is the line that following words may join.
    // The breaks are asked for only of a word that does not fit, which few do.
    void breakRun(std::string_view run) {
        std::size_t start = 0;
        if (fits(run)) {
            line_ = run;
            return;
        }
        const std::vector<std::size_t> words = measure_.wordBreaks(run);
        const std::vector<std::size_t> clusters = measure_.clusterBreaks(run);
        while (!fits(run.substr(start))) {
            std::size_t cut = longestFitting(run, start, words);
            if (cut == start)
                cut = longestFitting(run, start, clusters);
            if (cut == start)
                cut = firstAfter(start, clusters);
            if (cut == start)
                break;
            lines_.emplace_back(run.substr(start, cut - start));
            start = cut;
        }
        line_ = run.substr(start);
    }

    // The furthest break after start up to which the run fits, or start if none does.
    std::size_t longestFitting(std::string_view run, std::size_t start,
                               const std::vector<std::size_t>& breaks) const {
        std::size_t cut = start;
        for (std::size_t at : breaks) {
            if (at <= start)
                continue;
            if (!fits(run.substr(start, at - start)))
                break;
            cut = at;
        }
        return cut;
    }

    static std::size_t firstAfter(std::size_t start, const std::vector<std::size_t>& breaks) {
        for (std::size_t at : breaks)
            if (at > start)
                return at;
        return start;
    }

    double width_;
    const TextMeasure& measure_;
    std::vector<std::string> lines_;
    std::string line_;
    bool started_ = false;
};

// How far in from each side of a label's text area its lines keep their ink.
int innerMargin(double height, const TextMeasure& measure, double ownLineHeight) {
    return height >= 2 * ownLineHeight ? (measure.pixels() + 7) / 8 : 0;
}

} // namespace

std::vector<std::string> splitLines(std::string_view caption, double width,
                                    const TextMeasure& measure) {
    Splitter splitter(width, measure);
    for (std::size_t from = 0;;) {
        const std::size_t space = caption.find(' ', from);
        splitter.add(caption.substr(from, space - from));
        if (space == std::string_view::npos)
            break;
        from = space + 1;
    }
    return splitter.finish();
}

std::vector<PlacedLine> placeLines(std::string_view caption, double width, double height,
                                   const TextMeasure& measure, double lineHeight,
                                   double ownLineHeight) {
    std::vector<PlacedLine> placed;
    const bool smaller = lineHeight < ownLineHeight;
    const double room = width - 2 * innerMargin(height, measure, ownLineHeight);
    for (std::string& line : splitLines(caption, room, measure)) {
        const Ink ink = measure.ink(line);
        const double left = std::trunc((width - ink.width) / 2) - ink.left;
        const double top =
            smaller ? std::trunc((height - (ink.bottom - ink.top)) / 2) - ink.top - measure.ascent()
                    : double(placed.size()) * lineHeight;
        const double baseline = top + measure.ascent();
        placed.push_back({std::move(line), left, top, std::min(top, baseline + ink.top),
                          std::max(top + lineHeight, baseline + ink.bottom)});
    }
    return placed;
}

} // namespace form
