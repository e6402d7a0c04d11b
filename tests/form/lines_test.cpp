#include "form_test.h"

#include "form/geometry/lines.h"

#include <QTest>

namespace {

// Every code point is 10 pixels of ink, the spaces at either end of a text none; a text that
// begins with "j" reaches 3 pixels left of its origin. Words begin at capital letters; a Thai
// tone mark (U+0E48) belongs to the cluster before it.
class FakeMeasure : public form::TextMeasure {
public:
    form::Ink ink(std::string_view text) const override {
        const QString points = QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed();
        return {points.startsWith('j') ? -3.0 : 0.0, 10.0 * double(points.toUcs4().size()), -12, 0};
    }
    double ascent() const override { return 15; }
    int pixels() const override { return 16; }
    std::vector<std::size_t> wordBreaks(std::string_view run) const override {
        return breaksBefore(run, [](char32_t c) { return c >= U'A' && c <= U'Z'; });
    }
    std::vector<std::size_t> clusterBreaks(std::string_view run) const override {
        return breaksBefore(run, [](char32_t c) { return c != U'\u0E48'; });
    }

private:
    // The byte offsets, past 0, of the code points that pass the test.
    template <typename Test>
    static std::vector<std::size_t> breaksBefore(std::string_view run, Test test) {
        std::vector<std::size_t> breaks;
        std::size_t at = 0;
        for (char32_t c : QString::fromUtf8(run.data(), qsizetype(run.size())).toUcs4()) {
            if (at > 0 && test(c))
                breaks.push_back(at);
            at += QString::fromUcs4(&c, 1).toUtf8().size();
        }
        return breaks;
    }
};

} // namespace

void SharedBehaviourTest::captionSplitsIntoLines_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits on one line") << "one two" << 100.0 << QStringList{"one two"};
    QTest::newRow("greedy at spaces, a full line fits")
        << "aa bb cc" << 50.0 << QStringList{"aa bb ", "cc"};
    QTest::newRow("a word that fits a line moves down whole")
        << "aa bbbbb" << 50.0 << QStringList{"aa ", "bbbbb"};
    QTest::newRow("a space-free run breaks between words")
        << "OneTwoThree" << 60.0 << QStringList{"OneTwo", "Three"};
    QTest::newRow("between words, not at the last cluster that fits")
        << "OneTwo" << 50.0 << QStringList{"One", "Two"};
    QTest::newRow("the run's last piece takes the next word")
        << "OneTwoThree xy" << 80.0 << QStringList{"OneTwo", "Three xy"};
    QTest::newRow("a run after a word starts its own line")
        << "xx OneTwoThree" << 60.0 << QStringList{"xx ", "OneTwo", "Three"};
    QTest::newRow("between clusters only where no word fits")
        << "Abcdefgh" << 50.0 << QStringList{"Abcde", "fgh"};
    QTest::newRow("back to word boundaries after a cut between clusters")
        << "AbcdefghIj" << 40.0 << QStringList{"Abcd", "efgh", "Ij"};
    QTest::newRow("a mark stays with its base")
        << QString::fromUcs4(U"ก\u0E48ก\u0E48ก\u0E48") << 30.0
        << QStringList{QString::fromUcs4(U"ก\u0E48"), QString::fromUcs4(U"ก\u0E48"),
                       QString::fromUcs4(U"ก\u0E48")};
    QTest::newRow("a cluster wider than the label stands alone")
        << QString::fromUcs4(U"xก\u0E48") << 5.0 << QStringList{"x", QString::fromUcs4(U"ก\u0E48")};
    QTest::newRow("two spaces, the line ends with both")
        << "aa  bb" << 30.0 << QStringList{"aa  ", "bb"};
    QTest::newRow("a leading space is kept") << " aa" << 100.0 << QStringList{" aa"};
    QTest::newRow("empty caption, one empty line") << "" << 100.0 << QStringList{""};
}

// Guards against a line wider than its label where a break would fit, a break inside a word
// where a word boundary fits, a mark cut from its base, and lines that lose or gain a space.
void SharedBehaviourTest::captionSplitsIntoLines() {
    QFETCH(QString, caption);
    QFETCH(double, width);
    QFETCH(QStringList, lines);
    const QByteArray utf8 = caption.toUtf8();
    QStringList split;
    for (const std::string& line :
         form::splitLines({utf8.data(), std::size_t(utf8.size())}, width, FakeMeasure()))
        split << QString::fromStdString(line);
    QCOMPARE(split, lines);
    QCOMPARE(split.join(QString()), caption);
}

void SharedBehaviourTest::linesArePlacedOnTheirInk_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("ownLineHeight"); // the label's own font; its lines here are 20,
    // the ink 12 above the baseline, 15 below the line's top, the font 16 pixels
    QTest::addColumn<QString>("placed"); // each line's left,top
    QTest::newRow("one line centred") << "abc" << 50.0 << 30.0 << 20.0 << "10,0";
    QTest::newRow("an odd room left over goes to the right")
        << "abc" << 51.0 << 30.0 << 20.0 << "10,0";
    QTest::newRow("ink left of the origin is centred too")
        << "jab" << 50.0 << 30.0 << 20.0 << "13,0";
    QTest::newRow("lines one below the other") << "aa bbb" << 40.0 << 30.0 << 20.0 << "10,0 5,20";
    QTest::newRow("a smaller number's ink centred in the label's height")
        << "12" << 40.0 << 30.0 << 27.0 << "10,6";
    QTest::newRow("a line wider than the label reaches out both sides")
        << "x" << 6.0 << 30.0 << 20.0 << "-2,0";
    // A label of two lines keeps 2 pixels, an eighth of its font, on each side of its lines.
    QTest::newRow("one line's label: a line as wide as it")
        << "aa bb" << 50.0 << 39.0 << 20.0 << "0,0";
    QTest::newRow("two lines' label: a line as wide as it splits")
        << "aa bb" << 50.0 << 40.0 << 20.0 << "15,0 15,20";
    QTest::newRow("two lines' label: a line that keeps its margins")
        << "aa bb" << 54.0 << 40.0 << 20.0 << "2,0";
    QTest::newRow("two lines' label: one pixel short of its margins")
        << "aa bb" << 53.0 << 40.0 << 20.0 << "16,0 16,20";
}

// Guards against a runtime of its own placing lines: ink not centred whatever its side
// bearings, a smaller number sitting high in its box, lines that overlap, and a panel's line
// split to reach its sides.
void SharedBehaviourTest::linesArePlacedOnTheirInk() {
    QFETCH(QString, caption);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, ownLineHeight);
    QFETCH(QString, placed);
    const QByteArray utf8 = caption.toUtf8();
    QStringList got;
    for (const form::PlacedLine& line :
         form::placeLines({utf8.data(), std::size_t(utf8.size())}, width, height, FakeMeasure(), 20,
                          ownLineHeight))
        got << QStringLiteral("%1,%2").arg(line.left).arg(line.top);
    QCOMPARE(got.join(' '), placed);
}
