#include "label.h"

#include "colours.h"
#include "fonts.h"
#include "outline.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace platform {

Label::Label(const window::ControlDescription& description, QWidget* parent)
    : QFrame(parent), transparent_(description.transparent),
      flatBorder_(description.border == window::Border::Flat) {
    // An opaque label paints every pixel of its own: what lies beneath is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
    QPalette palette;
    palette.setColor(QPalette::Window, colour(description.background));
    palette.setColor(QPalette::WindowText, colour(description.foreground));
    setPalette(palette);
    setFont(qfont(description.font));
    if (description.border == window::Border::Sunken) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else if (description.border == window::Border::Flat) {
        setContentsMargins(1, 1, 1, 1);
    }
}

// The same caption again changes nothing on screen.
void Label::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

QList<Label::Line> Label::lines() const {
    auto wanted = std::make_tuple(caption_, contentsRect(), font());
    if (wanted != laidOutFor_) {
        lines_ = layOut();
        laidOutFor_ = std::move(wanted);
    }
    return lines_;
}

// Greedy wrapping at spaces only: Thai has no spaces inside a phrase, and a break inside
// one would split its words.
QList<Label::Line> Label::layOut() const {
    const QRect area = contentsRect();
    const QFontMetrics metrics(font());
    QList<Line> lines;
    QString line;
    auto close = [&] {
        const int width = metrics.horizontalAdvance(line);
        const int top = area.top() + static_cast<int>(lines.size()) * metrics.height();
        lines.append(
            {line, QRect(area.left() + (area.width() - width) / 2, top, width, metrics.height())});
    };
    for (const QString& word : caption_.split(u' ')) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > area.width()) {
            close();
            line = word;
        } else {
            line = longer;
        }
    }
    close();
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
        std::rotate(shaped_.begin(), found, found + 1);
        return shaped_.front().lines;
    }
    const int ascent = QFontMetrics(font()).ascent();
    Shaped shaped{current, font(), {}};
    for (const Line& line : current) {
        QTextLayout layout(line.text, font(), this);
        layout.beginLayout();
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
    painter.setClipping(false);
    if (flatBorder_)
        drawOutline(painter, rect().adjusted(0, 0, -1, -1), Qt::black);
    if (frameShape() != QFrame::NoFrame)
        drawFrame(&painter);
}

void Label::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown();
}

// The release goes to the label the button went down on, wherever the pointer is.
void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    releasePosition_ = event->globalPosition();
    emit mouseUp();
    emit mouseUpHandled();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit click();
}

} // namespace platform
