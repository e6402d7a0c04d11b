// The stored pictures are what the picture tool makes, byte for byte: a drawing or a writer
// changed without the files written again, or a stored file edited by hand, shows here.
#include "picture_files.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <algorithm>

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

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void storedAsMade_data();
    void storedAsMade();
    void everyQuestionPictureMade();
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

QTEST_GUILESS_MAIN(PicturesTest)

#include "pictures_test.moc"
