/*
 * Draws a wrapped, centred caption with its border and turns mouse input into the window's events.
 * A new caption or zoom only asks for a repaint; painting takes its lines from lines(), which lays
 * them out again when the caption, the contents area or the font differs from last time.
 */
#include "label.h"

#include "borders.h"
#include "colours.h"
#include "fonts.h"
#include "text_measure.h"

#include <QAccessible>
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
    // Made from the described font, not the current one, so zooms do not add up: 2 followed by 1
    // gives the first size again.
    setFont(qfont(font_, zoom));
    if (border_ == window::Border::Sunken)
        setLineWidth(window::linePixels(2, zoom));
    if (border_ == window::Border::Flat) {
        flatBorder_ = window::linePixels(1, zoom);
        // The margins take the border out of contentsRect(), which keeps the text from being laid
        // out or drawn over it.
        setContentsMargins(flatBorder_, flatBorder_, flatBorder_, flatBorder_);
    }
    update();
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    update();
    // A label is named by its caption: a screen reader reads out the new one.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

QList<Label::Line> Label::lines() const {
    auto wanted = std::make_tuple(caption_, contentsRect(), font());
    if (wanted != laidOutFor_) {
        lines_ = layOut();
        laidOutFor_ = std::move(wanted);
    }
    return lines_;
}

// Each line's ink is centred, so that a line that fits keeps its ink inside the label whatever
// its side bearings.
QList<Label::Line> Label::layOut() const {
    const QRect area = contentsRect();
    const TextMeasure measure(font());
    const QFontMetrics metrics(font());
    QList<Line> lines;
    for (const std::string& split :
         window::splitLines(caption_.toStdString(), area.width(), measure)) {
        const QString line = QString::fromStdString(split);
        const QRect ink = measure.ink(line);
        // Subtracting the ink's own offset centres what is seen: in an area from 0 to 100, ink 40
        // wide that starts at 3 gives 30 - 3 = 27, so the ink begins at 30 and leaves 30 on both
        // sides.
        const int left = area.left() + (area.width() - ink.width()) / 2 - ink.left();
        const int top = area.top() + static_cast<int>(lines.size()) * metrics.height();
        lines.append(
            {line, QRect(left, top, metrics.horizontalAdvance(line.trimmed()), metrics.height())});
    }
    return lines;
}

void Label::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    // Lines are laid out past the bottom edge if need be, and the clip cuts them off there. It is
    // lifted again for the border, which lies outside this area.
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
    // Only one painter may be active on a widget at a time, and QFrame opens its own to draw the
    // sunken frame.
    painter.end();
    QFrame::paintEvent(event);
}

void Label::mousePressEvent(QMouseEvent* event) {
    event->accept();
    raise(mouse_.press(*event, false));
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    raise(mouse_.press(*event, true));
}

// The release goes to the label the button went down on, wherever the pointer is.
void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Stored before the events go out, because ending a drag in a MouseUp handler reads it.
    releasePosition_ = event->globalPosition();
    raise(mouse_.release(*event, rect()));
}

void Label::raise(const std::vector<window::Event>& events) {
    for (window::Event event : events) {
        emit mouse(event);
        // Sent between MouseUp and whatever event follows it in the list, so a drop is delivered
        // before that event.
        if (event == window::Event::MouseUp)
            emit mouseUpHandled();
    }
}

} // namespace platform
