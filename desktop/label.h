// A label: its caption centred left to right, laid out from the top edge down, split into lines
// as form/geometry/lines.h has it and cut off at its edges; it never changes its size to fit. A
// label that keeps its number whole draws it in a smaller font where it needs to
// (form/geometry/number_fit.h).
#pragma once

#include "form/description/description.h"

#include <QFrame>
#include <QGlyphRun>

#include <deque>
#include <tuple>

namespace desktop {

class Label : public QFrame {
    Q_OBJECT

public:
    struct Line {
        QString text; // as split: a line that broke at a space ends with it
        QRect rect;   // drawn from its left, as wide as its advance without that space
        // How far down it reaches (form::PlacedLine): its first row and one past its last.
        int reachTop = 0;
        int reachBottom = 0;
    };

    Label(const form::ControlDescription& description, QWidget* parent);

    // The fonts, at the size an arrangement gives them (the own and the one for Thai digits),
    // and the border as large as the zoom makes them. font() is the font the caption is drawn
    // in.
    void setZoom(double zoom, const form::Font& font, const form::Font& digitsFont);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // The caption's lines as they are drawn, in the label's coordinates.
    QList<Line> lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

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

    // The font the caption asks for (form::shownFont), then fitFont.
    void chooseFont();
    // For a label that keeps its number whole, the font the caption is drawn in: the label's
    // own, or where the number does not fit at its size, the same font smaller.
    void fitFont();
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
    bool keepsNumberWhole_;
    QFont ownFont_; // at the size the arrangement and the zoom give it
    form::Font font_;
    form::Font digitsFont_;
    form::Border border_;
    int flatBorder_ = 0; // its width in pixels, 0 without one
    double zoom_ = 1;
};

} // namespace desktop
