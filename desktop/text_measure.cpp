/*
 * Measures text through Qt for form's line splitting, turning UTF-8 into QString on the way in and
 * QString positions back into byte offsets on the way out.
 */
#include "text_measure.h"

#include "text.h"

#include <QTextBoundaryFinder>

#include <cmath>

namespace desktop {

namespace {

// The finder's boundaries inside the run, as byte offsets into its UTF-8.
std::vector<std::size_t> boundaries(QTextBoundaryFinder::BoundaryType type, std::string_view run) {
    const QString text = qtext(run);
    QTextBoundaryFinder finder(type, text);
    std::vector<std::size_t> offsets;
    // Both ends of the run are left out, and the finder's -1 ends the loop. Positions count UTF-16
    // units: in "aé b" the line break at 3 becomes byte 4, as é takes two bytes.
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary())
        offsets.push_back(std::size_t(QStringView(text).left(at).toUtf8().size()));
    return offsets;
}

} // namespace

QRect TextMeasure::ink(const QString& text) const {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    if (end == 0)
        return {};
    // Edges are rounded, not the width: from -0.4 to 10.2 gives left -1 and width 12.
    const QRectF box = metrics_.boundingRect(text.left(end));
    const int left = int(std::floor(box.left()));
    const int top = int(std::floor(box.top()));
    return {left, top, int(std::ceil(box.right())) - left, int(std::ceil(box.bottom())) - top};
}

form::Ink TextMeasure::ink(std::string_view text) const {
    const QString shown = qtext(text);
    const QRect drawn = ink(shown);
    // Only the height is taken from here, so trimming leading spaces too does not shift the ink
    // sideways.
    const QRectF tight = metrics_.tightBoundingRect(shown.trimmed());
    return {double(drawn.left()), double(drawn.width()), tight.top(), tight.bottom()};
}

std::vector<std::size_t> TextMeasure::wordBreaks(std::string_view run) const {
    return boundaries(QTextBoundaryFinder::Line, run);
}

std::vector<std::size_t> TextMeasure::clusterBreaks(std::string_view run) const {
    return boundaries(QTextBoundaryFinder::Grapheme, run);
}

} // namespace desktop
