// What Qt knows about text in a label's font: the measure captions are split into lines by.
#pragma once

#include "form/geometry/lines.h"

#include <QFontMetricsF>
#include <QRect>
#include <QString>

namespace desktop {

class TextMeasure : public form::TextMeasure {
public:
    explicit TextMeasure(const QFont& font) : metrics_(font), pixels_(font.pixelSize()) {}

    // The text's ink drawn from the origin on the baseline, rounded out to whole pixels; the
    // spaces at its end have none.
    QRect ink(const QString& text) const;
    form::Ink ink(std::string_view text) const override;
    double ascent() const override { return metrics_.ascent(); }
    int pixels() const override { return pixels_; }
    // Qt's line breaker finds Thai words through libthai, which it loads at run time.
    std::vector<std::size_t> wordBreaks(std::string_view run) const override;
    std::vector<std::size_t> clusterBreaks(std::string_view run) const override;

private:
    QFontMetricsF metrics_;
    int pixels_;
};

} // namespace desktop
