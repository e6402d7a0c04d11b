#include "label.h"

#include "borders.h"
#include "colours.h"
#include "fonts.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Label::Label(const window::ControlDescription& description, QWidget* parent)
    : QFrame(parent), transparent_(description.transparent), font_(description.font),
      border_(description.border) {
    QPalette palette;
    palette.setColor(QPalette::Window, colour(description.background));
    palette.setColor(QPalette::WindowText, colour(description.foreground));
    setPalette(palette);
    if (border_ == window::Border::Sunken)
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setZoom(1);
}

void Label::setZoom(double zoom) {
    setFont(qfont(font_, zoom));
    if (border_ == window::Border::Sunken)
        setLineWidth(window::linePixels(2, zoom));
    if (border_ == window::Border::Flat) {
        flatBorder_ = window::linePixels(1, zoom);
        setContentsMargins(flatBorder_, flatBorder_, flatBorder_, flatBorder_);
    }
    update();
}

void Label::setCaption(const QString& caption) {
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

void Label::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setClipRect(contentsRect());
    const QFontMetrics metrics(font());
    for (const Line& line : lines()) {
        const QPoint baseline(line.rect.left(), line.rect.top() + metrics.ascent());
        if (isEnabled()) {
            painter.setPen(palette().color(QPalette::WindowText));
        } else {
            // Embossed, as disabled text is drawn on the classic desktop.
            painter.setPen(Qt::white);
            painter.drawText(baseline + QPoint(1, 1), line.text);
            painter.setPen(QColor(128, 128, 128));
        }
        painter.drawText(baseline, line.text);
    }
    painter.setClipping(false);
    if (flatBorder_)
        drawBorder(painter, rect(), flatBorder_, Qt::black);
    painter.end();
    QFrame::paintEvent(event);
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
