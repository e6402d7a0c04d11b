// The stored pictures are what the picture tool makes, byte for byte: a drawing or a writer
// changed without the files written again, or a stored file edited by hand, shows here. That
// holds on every machine because the tool makes the same bytes on each: a translucent colour
// comes off its canvas as it was drawn, whatever the processor.
#include "drawing.h"
#include "picture_files.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

QByteArray stored(const QString& relative) {
    QFile file(QStringLiteral(SOURCE_ROOT "/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Made once: every row of the table below compares one of them.
const std::vector<pictures::PictureFile>& made() {
    static const std::vector<pictures::PictureFile> files = pictures::pictureFiles();
    return files;
}

// Premultiplied, each has one channel whose straight value falls on a half (green 19.5, red
// 42.5): Qt 6.4's own conversion to straight alpha rounds it down on some processors and up on
// others, as it did to the outline's edges in 19 of the question pictures.
const std::array<QColor, 2> Translucent{QColor(30, 20, 45, 170), QColor(43, 31, 45, 252)};

void halves(QPainter& p) {
    p.fillRect(QRectF(0, 0, 16, 32), Translucent[0]);
    p.fillRect(QRectF(16, 0, 16, 32), Translucent[1]);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void storedAsMade_data();
    void storedAsMade();
    void everyQuestionPictureMade();
    void translucentColoursKept();
};

void PicturesTest::storedAsMade_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    for (const pictures::PictureFile& file : made())
        QTest::newRow(qPrintable(file.path)) << file.path << file.bytes;
}

void PicturesTest::storedAsMade() {
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    const QByteArray kept = stored(path);
    QVERIFY2(!kept.isEmpty(), "the file is not stored");
    const auto [inMade, inKept] =
        std::mismatch(bytes.begin(), bytes.end(), kept.begin(), kept.end());
    QVERIFY2(inMade == bytes.end() && inKept == kept.end(),
             qPrintable(QStringLiteral("made %1 bytes, stored %2; they differ from byte %3 on")
                            .arg(bytes.size())
                            .arg(kept.size())
                            .arg(inMade - bytes.begin())));
}

// A question picture stored but no longer drawn would still be shown to the child.
void PicturesTest::everyQuestionPictureMade() {
    QSet<QString> paths;
    for (const pictures::PictureFile& file : made())
        paths.insert(file.path);
    const QStringList icons = QDir(QStringLiteral(SOURCE_ROOT "/icons")).entryList(QDir::Files);
    QVERIFY(!icons.isEmpty());
    for (const QString& name : icons)
        QVERIFY2(paths.contains("icons/" + name), qPrintable("icons/" + name + " is not made"));
}

void PicturesTest::translucentColoursKept() {
    const QImage picture = pictures::render(halves, 32, true);
    QCOMPARE(QColor::fromRgba(picture.pixel(8, 16)), Translucent[0]);
    QCOMPARE(QColor::fromRgba(picture.pixel(24, 16)), Translucent[1]);
}

QTEST_GUILESS_MAIN(PicturesTest)

#include "pictures_test.moc"
