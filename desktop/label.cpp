/*
 * Draws a caption in the label's font, or a smaller one where a number must stay whole, then its
 * border and focus ring over it. Zoom and caption changes choose the font again, and a resize only
 * fits it again. Painting asks for shaped lines, which ask for laid-out lines; both keep their
 * results, so a repaint with nothing changed neither wraps nor shapes text.
 */
#include "label.h"

#include "borders.h"
#include "colours.h"
#include "fonts.h"
#include "text_measure.h"

#include "form/description/digits.h"
#include "form/geometry/number_fit.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace desktop {

Label::Label(const form::ControlDescription& description, QWidget* parent)
    : QFrame(parent), transparent_(description.transparent),
      keepsNumberWhole_(form::keepsNumberWhole(description.name)), border_(description.border) {
    // An opaque label paints every pixel of its own: what lies beneath is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
    QPalette palette;
    palette.setColor(QPalette::Window, colour(description.background));
    palette.setColor(QPalette::WindowText, colour(description.foreground));
    setPalette(palette);
    if (border_ == form::Border::Sunken)
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setZoom(1, description.font, description.digitsFont);
}

void Label::setZoom(double zoom, const form::Font& font, const form::Font& digitsFont) {
    zoom_ = zoom;
    // Kept because setCaption has to choose between the two fonts again, without a new zoom.
    font_ = font;
    digitsFont_ = digitsFont;
    if (border_ == form::Border::Sunken)
        setLineWidth(form::linePixels(2, zoom));
    if (border_ == form::Border::Flat) {
        flatBorder_ = form::linePixels(1, zoom);
        // Layout and clipping go by contentsRect, so the margins keep the text off the flat
        // border; for a sunken one QFrame takes its line width off by itself.
        setContentsMargins(flatBorder_, flatBorder_, flatBorder_, flatBorder_);
    }
    // After the borders: fitFont measures against the width they leave.
    chooseFont();
    update();
}

// The same caption again changes nothing on screen.
void Label::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    chooseFont();
    update();
}

// Starts from the full size for each caption, so a short number after a long one is drawn large
// again.
void Label::chooseFont() {
    ownFont_ = qfont(form::shownFont(font_, digitsFont_, caption_.toStdString()), zoom_);
    setFont(ownFont_);
    fitFont();
}

void Label::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    fitFont();
}

// The caption is measured at trial sizes of ownFont_, not of the last fitted font, so a label made
// wider can get its larger size back. ownFont_ must be sized in pixels: pixelSize() is -1 for a
// font sized in points.
void Label::fitFont() {
    if (!keepsNumberWhole_)
        return;
    const auto at = [this](int pixels) {
        QFont sized = ownFont_;
        sized.setPixelSize(pixels);
        return sized;
    };
    const std::string text = caption_.toStdString();
    setFont(at(form::fittedPixels(ownFont_.pixelSize(), contentsRect().width(), [&](int pixels) {
        return TextMeasure(at(pixels)).width(text);
    })));
}

QList<Label::Line> Label::lines() const {
    auto wanted = std::make_tuple(caption_, contentsRect(), font());
    if (wanted != laidOutFor_) {
        lines_ = layOut();
        laidOutFor_ = std::move(wanted);
    }
    return lines_;
}

QList<Label::Line> Label::layOut() const {
    const QRect area = contentsRect();
    const QFontMetrics metrics(font());
    QList<Line> lines;
    for (const form::PlacedLine& placed :
         form::placeLines(caption_.toStdString(), area.width(), area.height(), TextMeasure(font()),
                          metrics.height(), QFontMetrics(ownFont_).height())) {
        const QString line = QString::fromStdString(placed.text);
        // Rows touched in part count as reached: from 2.3 to 14.2 below the area's top gives 2 up
        // to 15.
        lines.append({line,
                      QRect(area.left() + int(placed.left), area.top() + int(placed.top),
                            metrics.horizontalAdvance(line.trimmed()), metrics.height()),
                      area.top() + int(std::floor(placed.reachTop)),
                      area.top() + int(std::ceil(placed.reachBottom))});
    }
    return lines;
}

// Shaping a line costs as much as drawing it: the lines of each caption are shaped once into
// glyph runs and drawn from them at every paint. The runs of the last few captions are kept, so
// that a label going back and forth between texts, as the message panel does, shapes each once.
const QList<Label::ShapedLine>& Label::shapedLines() const {
    constexpr qsizetype Kept = 32;
    const QList<Line> current = lines();
    const auto same = [](const Line& a, const Line& b) {
        return a.text == b.text && a.rect == b.rect;
    };
    const auto found = std::find_if(shaped_.begin(), shaped_.end(), [&](const Shaped& shaped) {
        return shaped.font == font() && std::equal(current.begin(), current.end(),
                                                   shaped.from.begin(), shaped.from.end(), same);
    });
    if (found != shaped_.end()) {
        // Moves the entry found to the front and keeps the others in order, 0 1 2 3 with 2 found
        // becoming 2 0 1 3, so the back is the one longest unused.
        std::rotate(shaped_.begin(), found, found + 1);
        return shaped_.front().lines;
    }
    const int ascent = QFontMetrics(font()).ascent();
    Shaped shaped{current, font(), {}};
    for (const Line& line : current) {
        QTextLayout layout(line.text, font(), this);
        layout.beginLayout();
        // Given no width, the line takes the whole text when the layout ends; the wrapping was
        // done by placeLines.
        const QTextLine shapedLine = layout.createLine();
        layout.endLayout();
        // Glyph positions relative to the baseline, where drawText puts them.
        const QPointF fromBaseline(0, -shapedLine.ascent());
        QList<QGlyphRun> runs = layout.glyphRuns();
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions)
                position += fromBaseline;
            run.setPositions(positions);
        }
        // With a rectangle top of 10 and an ascent of 12 the baseline is at 22, and a glyph
        // resting on it has y 0 in its run.
        shaped.lines.append({QPoint(line.rect.left(), line.rect.top() + ascent), std::move(runs)});
    }
    if (shaped_.size() == Kept)
        shaped_.pop_back();
    shaped_.push_front(std::move(shaped));
    return shaped_.front().lines;
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setClipRect(contentsRect());
    const auto draw = [&](const ShapedLine& line, QPoint offset, const QColor& colour) {
        painter.setPen(colour);
        for (const QGlyphRun& run : line.runs)
            painter.drawGlyphRun(line.baseline + offset, run);
    };
    for (const ShapedLine& line : shapedLines()) {
        if (isEnabled()) {
            draw(line, {}, palette().color(QPalette::WindowText));
        } else {
            // Embossed, as disabled text is drawn on the classic desktop.
            draw(line, {1, 1}, Qt::white);
            draw(line, {}, QColor(128, 128, 128));
        }
    }
    // The borders lie outside contentsRect and would be clipped away.
    painter.setClipping(false);
    if (flatBorder_)
        drawBorder(painter, rect(), flatBorder_, Qt::black);
    // This override replaces QFrame's own painting, so the frame is drawn by hand.
    if (frameShape() != QFrame::NoFrame)
        drawFrame(&painter);
    if (hasFocus())
        drawFocusRing(painter, rect(), zoom_);
}

} // namespace desktop
