#include "desktop_test.h"

#include "desktop/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace desktop;

namespace {

QByteArray iconBytes(QSize size, Qt::GlobalColor colour = Qt::blue) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "ico").write(image);
    return buffer.data();
}

// An icon file holding square images of these sizes and colours, in this order.
QByteArray multiIcon(const std::vector<std::pair<int, Qt::GlobalColor>>& images_) {
    QByteArray header, images;
    header.append("\0\0\1\0", 4).append(char(images_.size())).append('\0');
    const int dataStart = 6 + 16 * int(images_.size());
    for (const auto& [size, colour] : images_) {
        // Each single-image file is a 6-byte header, one 16-byte entry, then the image data.
        const QByteArray single = iconBytes(QSize(size, size), colour);
        QByteArray entry = single.mid(6, 16);
        const quint32 offset = quint32(dataStart + images.size());
        entry.replace(12, 4, QByteArray(reinterpret_cast<const char*>(&offset), 4));
        header.append(entry);
        images.append(single.mid(22));
    }
    return header + images;
}

// The same, every image in one colour.
QByteArray multiIcon(std::initializer_list<int> sizes, Qt::GlobalColor colour = Qt::blue) {
    std::vector<std::pair<int, Qt::GlobalColor>> images;
    for (int size : sizes)
        images.emplace_back(size, colour);
    return multiIcon(images);
}

} // namespace

void PlatformTest::unloadablePictureSaysWhy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    const QByteArray icon = iconBytes(QSize(32, 32));
    QTest::newRow("missing folder") << "nowhere\\1.ico" << QByteArray() << "does not exist";
    QTest::newRow("missing file") << "2.ico" << QByteArray() << "does not exist";
    QTest::newRow("empty file") << "3.ico" << QByteArray("") << "is empty";
    QTest::newRow("truncated icon") << "4.ico" << icon.left(100) << "not a picture";
    QTest::newRow("not a picture") << "5.ico" << QByteArray("just some text\n") << "not a picture";
    QTest::newRow("folder in its place") << "6.ico" << QByteArray("/") << "is a folder";
    QTest::newRow("unreadable") << "7.ico" << icon << "cannot be read";
    // Made by the test, by the first byte: "|" a named pipe, "=" a socket, "@" a link to the
    // path after it. Each was read at Start: a pipe held the window, /dev/zero was "empty".
    const QString special = ", not a regular file";
    QTest::newRow("a named pipe") << "8.ico" << QByteArray("|") << "it is a named pipe" + special;
    QTest::newRow("a socket") << "9.ico" << QByteArray("=") << "it is a socket" + special;
    QTest::newRow("a link to /dev/zero")
        << "10.ico" << QByteArray("@/dev/zero") << "it is a device" + special;
    QTest::newRow("a link to a pipe") << "11.ico" << QByteArray("@8.ico") << "a named pipe";
}

// Guards against a failed load that goes unexplained, or that passes for a picture.
void PlatformTest::unloadablePictureSaysWhy() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    QTemporaryDir folder;
    const QString file = folder.filePath(name);
    if (content == "/") {
        QVERIFY(QDir().mkdir(file));
    } else if (content == "|" || content == "@8.ico") {
        QVERIFY(mkfifo(QFile::encodeName(folder.filePath("8.ico")).constData(), 0600) == 0);
        if (content.startsWith('@'))
            QVERIFY(QFile::link(folder.filePath("8.ico"), file));
    } else if (content.startsWith('@')) {
        QVERIFY(QFile::link(QString::fromLatin1(content.mid(1)), file));
    } else if (content == "=") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(file);
        QVERIFY(std::size_t(path.size()) < sizeof address.sun_path);
        std::copy(path.begin(), path.end(), address.sun_path);
        const int bound = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        close(bound);
    } else if (!content.isNull()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    if (why == "cannot be read") {
        if (geteuid() == 0)
            QSKIP("every file is readable to root");
        QFile::setPermissions(file, QFileDevice::Permissions{});
    }
    const LoadedPicture loaded = LoadPicture(QDir::toNativeSeparators(folder.path()) + '\\' + name);
    QVERIFY(loaded.picture.isNull());
    QVERIFY2(loaded.error.contains(why), qPrintable(loaded.error));
}

// Guards against showing whichever image comes first in a file that holds several.
void PlatformTest::iconFileGivesIts32PixelImage() {
    QTemporaryDir folder;
    QFile out(folder.filePath("several.ico"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(multiIcon({16, 48, 32, 24}));
    out.close();
    const LoadedPicture loaded = LoadPicture(folder.path() + "\\several.ico");
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    QCOMPARE(loaded.picture.size(), QSize(32, 32));
}

void PlatformTest::renditionComesFromTheNextLargerImage_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("the main image's own size") << 32 << QColor(Qt::green);
    QTest::newRow("a smaller image's own size") << 16 << QColor(Qt::red);
    QTest::newRow("between two images") << 40 << QColor(Qt::blue);
    QTest::newRow("just above a smaller image") << 20 << QColor(Qt::green);
    QTest::newRow("beyond the largest") << 96 << QColor(Qt::blue);
    QTest::newRow("below the smallest") << 8 << QColor(Qt::red);
}

// Guards against a picture drawn from an image smaller than the pixels it covers, blown up,
// where the file holds a larger one; or from a larger image where one has the size itself.
void PlatformTest::renditionComesFromTheNextLargerImage() {
    QFETCH(int, pixels);
    QFETCH(QColor, colour);
    auto image = [](int side, Qt::GlobalColor colour) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    };
    const QImage main = image(32, Qt::green);
    const Picture picture(main, {image(48, Qt::blue), main, image(16, Qt::red)});
    QCOMPARE(picture.size(), QSize(32, 32));
    const QPixmap rendition = picture.rendition(QSize(pixels, pixels));
    QCOMPARE(rendition.size(), QSize(pixels, pixels));
    QCOMPARE(rendition.toImage().pixelColor(pixels / 2, pixels / 2), colour);
}

void PlatformTest::iconFileWithMoreAfterItDrawsAsTheIcon_data() {
    QTest::addColumn<int>("pixels");
    QTest::newRow("the main image") << 32;
    QTest::newRow("the image at twice the size") << 64;
    QTest::newRow("between two images") << 100;
    QTest::newRow("the largest image") << 128;
    QTest::newRow("beyond the largest") << 200;
}

// A file that is a whole icon followed by 50 MB: guards against a picture that keeps the file
// it was read from, or that reads it whole, drawing anything else than the icon itself.
void PlatformTest::iconFileWithMoreAfterItDrawsAsTheIcon() {
    QFETCH(int, pixels);
    const QString icon = AppPath() + "/icons/30.ico";
    QTemporaryDir folder;
    const QString huge = folder.filePath("30.ico");
    QVERIFY(QFile::copy(icon, huge));
    QFile out(huge);
    QVERIFY(out.open(QIODevice::Append));
    QCOMPARE(out.write(QByteArray(50 << 20, 0)), 50 << 20);
    out.close();
    const LoadedPicture loaded = LoadPicture(huge);
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    const QPixmap drawn = loaded.picture.rendition(QSize(pixels, pixels));
    QCOMPARE(drawn.size(), QSize(pixels, pixels));
    QCOMPARE(drawn.toImage(), LoadPicture(icon).picture.rendition(QSize(pixels, pixels)).toImage());
}

void PlatformTest::everyImageDrawsAsItsFileDecodesIt_data() {
    QTest::addColumn<QByteArray>("content"); // empty for a question picture
    QTest::newRow("a question picture") << QByteArray();
    QTest::newRow("each image in its own colour")
        << multiIcon({{16, Qt::red}, {64, Qt::blue}, {32, Qt::green}, {48, Qt::yellow}});
}

// Each image of a file, drawn at its own size, against Qt's reader decoding that image of the
// file at once. Guards against an image decoded later, when it is drawn, from another place
// in the file than its own: the main image or a neighbour, which a check of the lazy decoding
// against itself would not see.
void PlatformTest::everyImageDrawsAsItsFileDecodesIt() {
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QString file = AppPath() + "/icons/30.ico";
    if (!content.isEmpty()) {
        QFile out(file = folder.filePath("several.ico"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    const LoadedPicture loaded = LoadPicture(file);
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    QImageReader reader(file);
    QVERIFY(reader.imageCount() > 1);
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage reference = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!reference.isNull());
        QCOMPARE(loaded.picture.rendition(reference.size())
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 reference);
    }
}

void PlatformTest::pictureOutlivingItsFileStillDraws_data() {
    QTest::addColumn<QByteArray>("since");
    QTest::newRow("removed") << QByteArray();
    QTest::newRow("replaced by an icon of other sizes") << multiIcon({16, 24}, Qt::red);
}

// The images a picture draws beyond its main one are read from its file when they are drawn.
// Guards against nothing drawn, or another picture's image, when the file has changed since.
void PlatformTest::pictureOutlivingItsFileStillDraws() {
    QFETCH(QByteArray, since);
    QTemporaryDir folder;
    QFile file(folder.filePath("several.ico"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(multiIcon({32, 64}));
    file.close();
    const LoadedPicture loaded = LoadPicture(file.fileName());
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    QVERIFY(file.remove());
    if (!since.isNull()) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(since);
        file.close();
    }
    QCOMPARE(loaded.picture.rendition(QSize(64, 64)).toImage(),
             loaded.picture.main().toImage().scaled(64, 64, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation));
}

// Guards against looking for the pictures beside a link to the program instead of the program.
void PlatformTest::appPathResolvesLinks() {
    QTemporaryDir folder;
    const QString link = folder.filePath("linked_probe");
    QVERIFY(QFile::link(APP_PATH_PROBE, link));
    QProcess probe;
    probe.start(link);
    QVERIFY(probe.waitForFinished());
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()),
             QFileInfo(APP_PATH_PROBE).canonicalPath());
}
