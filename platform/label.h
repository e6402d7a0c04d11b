// A label: its caption centred left to right, laid out from the top edge down, wrapped
// between words and cut off at its edges; it never changes its size to fit.
#pragma once

#include "window/description.h"

#include <QFrame>
#include <QGlyphRun>
#include <QPointF>

#include <deque>
#include <tuple>

namespace platform {

class Label : public QFrame {
    Q_OBJECT

public:
    struct Line {
        QString text;
        QRect rect;
    };

    Label(const window::ControlDescription& description, QWidget* parent);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // The caption's lines as they are drawn, in the label's coordinates.
    QList<Line> lines() const;
    // Where the button last came up, in global coordinates.
    QPointF releasePosition() const { return releasePosition_; }

signals:
    void mouseDown();
    void mouseUp();
    // Once every handler of mouseUp has returned.
    void mouseUpHandled();
    void click();
    void dragDrop(QWidget* source);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A line as drawn: its glyphs placed from its baseline.
    struct ShapedLine {
        QPoint baseline;
        QList<QGlyphRun> runs;
    };
    // The lines of one caption as drawn, and the lines and font they were shaped from.
    struct Shaped {
        QList<Line> from;
        QFont font;
        QList<ShapedLine> lines;
    };

    QList<Line> layOut() const;
    const QList<ShapedLine>& shapedLines() const;

    QString caption_;
    // The lines as last laid out, and what they were laid out for: wrapping shapes the text,
    // which costs as much as drawing it.
    mutable QList<Line> lines_;
    mutable std::tuple<QString, QRect, QFont> laidOutFor_;
    // Most recently drawn first.
    mutable std::deque<Shaped> shaped_;
    bool transparent_;
    bool flatBorder_;
    QPointF releasePosition_;
};

} // namespace platform
