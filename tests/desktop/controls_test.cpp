/*
 * Checks how the desktop controls turn form descriptions into pixels, along with the draw and
 * colour conversions beside them. Qt Test runs each function once for every row of its _data
 * partner, so a new case is usually just a new row. The label tests share labelOf for their
 * description, then set size and caption themselves. The drawing tests grab a widget or paint an
 * image, then compare it with a reference painted by plain QPainter calls or with single pixels
 * worked out by hand.
 */
#include "desktop_test.h"

#include "desktop/borders.h"
#include "desktop/colours.h"
#include "desktop/image.h"
#include "desktop/label.h"
#include "form/description/description.h"
#include "form/driver/clock_random.h"

#include <QPainter>
#include <QTest>

#include <cmath>

using namespace desktop;
using namespace form;

void PlatformTest::drawsStayBelowOne_data() {
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<float>("r");
    QTest::newRow("no bits") << 0u << 0.0f;
    QTest::newRow("top bit") << 0x80000000u << 0.5f;
    // The largest float below 1, that is 1 - 2^-24. Converted to float, 0xFFFFFFFF rounds up to
    // 2^32, so a plain division by 2^32 would give 1 here.
    QTest::newRow("every bit") << 0xFFFFFFFFu << std::nextafter(1.0f, 0.0f);
}

// Guards against a draw of exactly 1, which would push every scaled draw out of its range.
void PlatformTest::drawsStayBelowOne() {
    QFETCH(quint32, bits);
    QFETCH(float, r);
    QCOMPARE(unitInterval(bits), r);
}

void PlatformTest::colourValues_data() {
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("lavender, red in the low byte") << 0x00FFC0C0u << QColor(192, 192, 255);
    // Read from the low byte up: FF is red 255, 80 is green 128, 00 is blue 0.
    QTest::newRow("orange") << 0x000080FFu << QColor(255, 128, 0);
    // With the top bit set, the value names a system colour by its low number instead of holding
    // one. The expected colours are constants, so the result may not follow the host's theme.
    QTest::newRow("system desktop") << 0x80000001u << QColor(0, 128, 128);
    QTest::newRow("system active title") << 0x80000002u << QColor(0, 0, 128);
    QTest::newRow("system window") << 0x80000005u << QColor(255, 255, 255);
    QTest::newRow("system window frame") << 0x80000006u << QColor(0, 0, 0);
    QTest::newRow("system menu text") << 0x80000007u << QColor(0, 0, 0);
}

void PlatformTest::colourValues() {
    QFETCH(quint32, value);
    QFETCH(QColor, expected);
    QCOMPARE(colour(value), expected);
}

namespace {

// Takes pixels and stores them at 15 description units to a pixel: a width of 80 becomes 1200.
// White bold text on black, with a flat border unless told otherwise.
ControlDescription labelOf(int width, int height, Border border = Border::Flat) {
    return {.name = "Test",
            .width = width * 15,
            .height = height * 15,
            .background = 0,
            .foreground = 0x00FFFFFF,
            .font = {"Times New Roman", 24, 700, 0},
            .border = border};
}

} // namespace

// The widths are pixels, and the line counts hold for the font labelOf sets; another face, size or
// weight can change them.
void PlatformTest::captionWrapsAtSpacesCentredFromTheTop_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");
    QTest::newRow("fits on one line") << "one two" << 400 << 1;
    QTest::newRow("a word a line") << "one two three" << 90 << 3;
    QTest::newRow("a word wider than the label breaks between letters")
        << "unbreakable words" << 60 << 6;
    QTest::newRow("several words a line")
        << "the quick brown fox jumps over the lazy dog" << 200 << 4;
}

// Guards against breaks inside words that fit, ink out of the label or not centred, or lines
// not stacked from the top.
void PlatformTest::captionWrapsAtSpacesCentredFromTheTop() {
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, lines);
    Label label(labelOf(width, 100), nullptr);
    label.resize(width, 100);
    label.setCaption(caption);
    const QList<Label::Line> laidOut = label.lines();
    QCOMPARE(laidOut.size(), lines);
    const QFontMetricsF metrics(label.font());
    const QRect area = label.contentsRect();
    QString joined;
    int top = area.top();
    for (const Label::Line& line : laidOut) {
        joined += line.text;
        QCOMPARE(line.rect.top(), top);
        // QRect's bottom is the last row inside it, so the next line must start one below, with
        // neither gap nor overlap.
        top = line.rect.bottom() + 1;
        // Centring is judged by the ink, not the advance width, so a space kept at the end of a
        // wrapped line does not count towards it.
        const QRectF ink = metrics.tightBoundingRect(line.text).translated(line.rect.left(), 0);
        const double left = ink.left() - area.left();
        const double right = area.right() + 1 - ink.right();
        QVERIFY2(left >= 0 && right >= 0 && std::abs(left - right) <= 1, qPrintable(line.text));
    }
    // The lines together give back the whole caption, so the spaces at the breaks must stay in the
    // lines' text.
    QCOMPARE(joined, caption);
}

// Guards against text spilling over a label's edges into its neighbours.
void PlatformTest::captionIsNeverDrawnOutsideItsLabel() {
    QWidget container;
    container.resize(300, 300);
    container.setAutoFillBackground(true);
    container.setPalette(QPalette(Qt::white));
    // No border, no background and black text on a white container: whatever is not white in the
    // shot is caption ink.
    ControlDescription description = labelOf(80, 40, Border::None);
    description.transparent = true;
    description.foreground = 0;
    Label label(description, &container);
    label.setGeometry(100, 100, 80, 40);
    label.setCaption("WWWWWWWW WWWWWWWWWWWW WWWWWWWWW WWWWWWWW");
    const QImage shot = container.grab().toImage();
    bool inked = false;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const bool white = shot.pixelColor(x, y) == QColor(Qt::white);
            if (label.geometry().contains(x, y))
                inked = inked || !white;
            else
                QVERIFY2(white, qPrintable(QString("ink at %1, %2").arg(x).arg(y)));
        }
    // Without this, a label that draws nothing would pass.
    QVERIFY(inked);
}

void PlatformTest::captionIsDrawnAsTextAtItsLines_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("width");
    QTest::newRow("one line") << QStringList{"10"} << true << 65;
    QTest::newRow("disabled, embossed") << QStringList{"10"} << false << 65;
    QTest::newRow("wrapped Thai") << QStringList{QString::fromUtf8(
                                         "คลิก ที่รูปเพื่อนับ หรือ ลากตัวเลขข้างล่าง")}
                                  << true << 200;
    QTest::newRow("a new caption") << QStringList{"7", "-12"} << true << 65;
    QTest::newRow("back to an earlier caption") << QStringList{"7", "-12", "7"} << true << 65;
    QTest::newRow("disabled after enabled") << QStringList{"4"} << false << 65;
}

// Guards against text drawn from stale or misplaced glyphs: the label must show exactly what
// drawing each of its lines as text at its baseline shows, with a one-pixel black outline.
void PlatformTest::captionIsDrawnAsTextAtItsLines() {
    QFETCH(QStringList, captions);
    QFETCH(bool, enabled);
    QFETCH(int, width);
    ControlDescription description = labelOf(width, 140);
    description.background = 0x00FF0000;
    description.font.charset = 222;
    Label label(description, nullptr);
    label.resize(width, 140);
    for (const QString& caption : captions) {
        label.setCaption(caption);
        // The shot is thrown away; grabbing makes the label paint each caption, so anything it
        // keeps from one is there to go stale when the next is set.
        label.grab();
    }
    label.setEnabled(enabled);
    const QImage shot = label.grab().toImage();

    // Same size and format as the shot, since images of different formats never compare equal. The
    // new image holds undefined pixels until the fill below covers it.
    QImage expected(shot.size(), shot.format());
    QPainter painter(&expected);
    // Blue, because the description's 0x00FF0000 has its blue in the third byte.
    painter.fillRect(expected.rect(), QColor(0, 0, 255));
    painter.setFont(label.font());
    // Cuts the text where the label does, at its contents; the clip is lifted again for the
    // outline, which lies outside them.
    painter.setClipRect(label.contentsRect());
    const int ascent = QFontMetrics(label.font()).ascent();
    for (const Label::Line& line : label.lines()) {
        const QPoint baseline(line.rect.left(), line.rect.top() + ascent);
        // The white copy, one pixel down and right, goes first so that the grey text covers it
        // where they overlap.
        if (!enabled) {
            painter.setPen(Qt::white);
            painter.drawText(baseline + QPoint(1, 1), line.text);
        }
        painter.setPen(enabled ? Qt::white : QColor(128, 128, 128));
        painter.drawText(baseline, line.text);
    }
    painter.setClipping(false);
    painter.setPen(Qt::black);
    // A one-pixel stroke covers one column and row more than its rectangle: for a 65 x 140 label,
    // 64 x 139 reaches exactly the last pixels.
    painter.drawRect(expected.rect().adjusted(0, 0, -1, -1));
    painter.end();
    QCOMPARE(shot, expected);
}

void PlatformTest::borderCoversWhatAStrokeCovers_data() {
    QTest::addColumn<QRect>("outline");
    QTest::newRow("a label's border") << QRect(0, 0, 64, 72);
    QTest::newRow("inset by a pixel") << QRect(1, 1, 30, 20);
    QTest::newRow("one pixel high") << QRect(3, 8, 20, 0);
    QTest::newRow("two pixels square") << QRect(10, 10, 1, 1);
}

// Guards against edges one pixel off, or corners left out or drawn twice.
void PlatformTest::borderCoversWhatAStrokeCovers() {
    QFETCH(QRect, outline);
    QImage filled(80, 80, QImage::Format_RGB32), stroked(80, 80, QImage::Format_RGB32);
    filled.fill(Qt::white);
    stroked.fill(Qt::white);
    QPainter painter(&filled);
    // drawBorder takes the box of covered pixels, drawRect the line through them, one smaller each
    // way. The outline (3, 8, 20, 0) thus becomes a box of 21 x 1.
    drawBorder(painter, outline.adjusted(0, 0, 1, 1), 1, Qt::red);
    painter.end();
    painter.begin(&stroked);
    painter.setPen(Qt::red);
    painter.drawRect(outline);
    painter.end();
    QCOMPARE(filled, stroked);
}

// Guards against a picture scaled to its box, or a box that grows from its centre.
void PlatformTest::imageTakesItsPictureSizeFromItsCorner() {
    QWidget container;
    Image image({.name = "Test", .kind = Kind::Image, .border = Border::Flat}, &container);
    image.setGeometry(20, 30, 34, 34);
    QPixmap picture(48, 40);
    picture.fill(Qt::red);
    image.setPicture(picture);
    // The 48 x 40 picture plus one pixel of border on each side gives 50 x 42, and the corner
    // stays at (20, 30).
    QCOMPARE(image.geometry(), QRect(20, 30, 50, 42));
    const QImage shot = image.grab().toImage();
    QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::black));
    // The picture starts inside the border, covering columns 1 to 48 and rows 1 to 40; its first
    // and last pixels are probed, then the border's far corner at (49, 41).
    QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(48, 40), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(49, 41), QColor(Qt::black));
}
