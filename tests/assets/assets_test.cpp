// The stored pictures: the file formats the game relies on, checked byte by byte and through
// Qt's own readers, which are what the game loads them with.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

QString sourcePath(const QString& relative) {
    return QStringLiteral(SOURCE_ROOT "/") + relative;
}

QByteArray contents(const QString& relative) {
    QFile file(sourcePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads little-endian numbers; reading past the end marks the cursor bad instead of crashing.
class Cursor {
public:
    Cursor(const QByteArray& data, qsizetype at) : data_(data), at_(at) {}

    bool good() const { return good_; }
    qsizetype at() const { return at_; }
    int u8() {
        good_ = good_ && at_ < data_.size();
        return good_ ? static_cast<quint8>(data_[at_++]) : 0;
    }
    int u16() { return u8() | u8() << 8; }
    qint64 u32() { return u16() | qint64(u16()) << 16; }
    QByteArray take(qsizetype count) {
        good_ = good_ && at_ + count <= data_.size();
        const QByteArray taken = good_ ? data_.mid(at_, count) : QByteArray();
        at_ += count;
        return taken;
    }
    void skipSubBlocks() {
        for (int size = u8(); good_ && size > 0; size = u8())
            take(size);
    }

private:
    const QByteArray& data_;
    qsizetype at_;
    bool good_ = true;
};

struct IconEntry {
    int width;
    int height;
    int colours;
    int bitCount;
    qint64 size;
    qint64 offset;
    // From the entry's own BITMAPINFOHEADER.
    qint64 headerSize;
    qint64 bitmapWidth;
    qint64 bitmapHeight;
    int bitmapBitCount;
};

// The ICO directory with each entry's bitmap header; empty if the file is not an icon.
std::vector<IconEntry> iconEntries(const QByteArray& file) {
    Cursor header(file, 0);
    if (header.u16() != 0 || header.u16() != 1)
        return {};
    std::vector<IconEntry> entries(header.u16());
    for (IconEntry& entry : entries) {
        entry.width = header.u8();
        entry.height = header.u8();
        entry.colours = header.u8();
        header.u8();
        header.u16();
        entry.bitCount = header.u16();
        entry.size = header.u32();
        entry.offset = header.u32();
        Cursor bitmap(file, entry.offset);
        entry.headerSize = bitmap.u32();
        entry.bitmapWidth = bitmap.u32();
        entry.bitmapHeight = bitmap.u32();
        bitmap.u16();
        entry.bitmapBitCount = bitmap.u16();
        if (!bitmap.good())
            return {};
    }
    return header.good() ? entries : std::vector<IconEntry>();
}

// Every image of an icon file as Qt reads it. Qt's icon reader stays on the current image until
// told to jump to the next.
QList<QImage> iconImages(const QString& relative) {
    QImageReader reader(sourcePath(relative));
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        images.append(reader.read().convertToFormat(QImage::Format_ARGB32));
    return images;
}

qsizetype countPixels(const QImage& image, auto predicate) {
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += predicate(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// The mean difference of two images of one size, over the four channels of every pixel.
double meanDifference(const QImage& a, const QImage& b) {
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return double(sum) / (4.0 * a.width() * a.height());
}

qsizetype visiblePixels(const QImage& image) {
    return countPixels(image, [](QRgb pixel) { return qAlpha(pixel) > 0; });
}

struct GifBlocks {
    int images = 0;
    bool interlaced = false;
    bool localColourTable = false;
    bool transparencyFlag = false;
    int transparentIndex = -1;
    int loopCount = -1; // from the NETSCAPE2.0 extension; -1 without one
    bool endsWithTrailer = false;
};

// Walks the blocks after the header and the global colour table.
GifBlocks gifBlocks(const QByteArray& gif, qsizetype firstBlock) {
    GifBlocks found;
    Cursor cursor(gif, firstBlock);
    while (cursor.good()) {
        const int introducer = cursor.u8();
        if (introducer == 0x3b) {
            found.endsWithTrailer = cursor.good() && cursor.at() == gif.size();
            break;
        }
        if (introducer == 0x2c) {
            ++found.images;
            cursor.take(8);
            const int packed = cursor.u8();
            found.interlaced = found.interlaced || (packed & 0x40);
            found.localColourTable = found.localColourTable || (packed & 0x80);
            if (packed & 0x80)
                cursor.take(3 << ((packed & 7) + 1));
            cursor.u8();
            cursor.skipSubBlocks();
        } else if (introducer == 0x21) {
            const int label = cursor.u8();
            if (label == 0xf9 && cursor.u8() == 4) {
                found.transparencyFlag = cursor.u8() & 1;
                cursor.u16();
                found.transparentIndex = cursor.u8();
            } else if (label == 0xff && cursor.u8() == 11 && cursor.take(11) == "NETSCAPE2.0" &&
                       cursor.u8() == 3 && cursor.u8() == 1) {
                found.loopCount = cursor.u16();
            }
            cursor.skipSubBlocks();
        } else {
            break;
        }
    }
    return found;
}

constexpr int QuestionPictures = 30;
constexpr qsizetype StoredIconBytes = 1078;
const QString Banner = QStringLiteral("assets/banner.gif");
constexpr qsizetype BannerBytes = 20057;
constexpr int BannerWidth = 443;
constexpr int BannerHeight = 59;
constexpr int BannerColours = 128;
constexpr qsizetype BannerFirstBlock = 13 + 3 * BannerColours;

QString picturePath(int number) {
    return QStringLiteral("icons/%1.ico").arg(number);
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void questionPicture_data();
    void questionPicture();
    void questionPicturesDiffer();
    void storedIcon_data();
    void storedIcon();
    void storedIconsDiffer();
    void doubleSizeRendition_data();
    void doubleSizeRendition();
    void bannerHeader();
    void bannerBlocks();
    void bannerDecodes();
};

void AssetsTest::questionPicture_data() {
    QTest::addColumn<QString>("path");
    for (int number = 1; number <= QuestionPictures; ++number)
        QTest::newRow(qPrintable(picturePath(number))) << picturePath(number);
}

// A missing, unreadable, blank or flat picture leaves the child nothing to count; the 32x32
// image comes first, for readers that take the first, and the larger ones keep a screen of
// several device pixels to a pixel from blowing it up.
void AssetsTest::questionPicture() {
    QFETCH(QString, path);
    const std::vector<IconEntry> entries = iconEntries(contents(path));
    const int sides[] = {32, 64, 128};
    QCOMPARE(entries.size(), std::size(sides));
    const QList<QImage> images = iconImages(path);
    QCOMPARE(images.size(), qsizetype(std::size(sides)));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].width, sides[i]);
        QCOMPARE(entries[i].height, sides[i]);
        QCOMPARE(entries[i].bitCount, 32);
        QCOMPARE(entries[i].bitmapBitCount, 32);
        const QImage& image = images[qsizetype(i)];
        QCOMPARE(image.size(), QSize(sides[i], sides[i]));
        QVERIFY(visiblePixels(image) > 0);
        const QRgb first = image.pixel(0, 0);
        QVERIFY(countPixels(image, [first](QRgb pixel) { return pixel != first; }) > 0);
    }
    // The larger images are the same picture: scaled down, each is close to the 32x32 one.
    for (qsizetype i = 1; i < images.size(); ++i) {
        const QImage small =
            images[i].scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(meanDifference(small, images[0]) < 24,
                 qPrintable(QStringLiteral("image %1 is another picture").arg(i)));
    }
}

// Two identical pictures would make two questions look the same.
void AssetsTest::questionPicturesDiffer() {
    QList<QImage> images;
    for (int number = 1; number <= QuestionPictures; ++number)
        images.append(QImage(sourcePath(picturePath(number))));
    for (int a = 0; a < QuestionPictures; ++a)
        for (int b = a + 1; b < QuestionPictures; ++b)
            QVERIFY2(images[a] != images[b],
                     qPrintable(picturePath(a + 1) + " equals " + picturePath(b + 1)));
}

void AssetsTest::storedIcon_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("window icon") << QStringLiteral("assets/window.ico");
    QTest::newRow("placeholder") << QStringLiteral("assets/placeholder.ico");
}

// The two icons stored in the program: 16-colour, 32x32 then 16x16, the bitmap heights doubled
// for the AND mask, the images packed back to back after the directory.
void AssetsTest::storedIcon() {
    QFETCH(QString, path);
    const QByteArray file = contents(path);
    QCOMPARE(file.size(), StoredIconBytes);
    const std::vector<IconEntry> entries = iconEntries(file);
    QCOMPARE(entries.size(), 2u);
    qint64 end = 6 + 16 * 2;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IconEntry& entry = entries[i];
        const int side = i == 0 ? 32 : 16;
        QCOMPARE(entry.width, side);
        QCOMPARE(entry.height, side);
        QCOMPARE(entry.colours, 16);
        QCOMPARE(entry.bitCount, 4);
        QCOMPARE(entry.offset, end);
        QCOMPARE(entry.headerSize, 40);
        QCOMPARE(entry.bitmapWidth, side);
        QCOMPARE(entry.bitmapHeight, 2 * side);
        QCOMPARE(entry.bitmapBitCount, 4);
        end = entry.offset + entry.size;
    }
    QCOMPARE(end, file.size());

    const QList<QImage> images = iconImages(path);
    QCOMPARE(images.size(), 2);
    QCOMPARE(images[0].size(), QSize(32, 32));
    QCOMPARE(images[1].size(), QSize(16, 16));
    for (const QImage& image : images)
        QVERIFY(visiblePixels(image) > 0);
}

// The window icon standing in as the placeholder, or the other way round, would go unnoticed.
void AssetsTest::storedIconsDiffer() {
    QVERIFY(QImage(sourcePath("assets/window.ico")) !=
            QImage(sourcePath("assets/placeholder.ico")));
}

void AssetsTest::doubleSizeRendition_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("original");
    QTest::newRow("placeholder") << "assets/placeholder@2x.png"
                                 << "assets/placeholder.ico";
    QTest::newRow("banner") << "assets/banner@2x.png" << Banner;
}

// The pictures stored for screens of two device pixels to a pixel: twice the size, the same
// picture, and the banner still without a hole.
void AssetsTest::doubleSizeRendition() {
    QFETCH(QString, path);
    QFETCH(QString, original);
    const QImage twice = QImage(sourcePath(path)).convertToFormat(QImage::Format_ARGB32);
    const QImage once = QImage(sourcePath(original)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(twice.size(), 2 * once.size());
    const QImage halved =
        twice.scaled(once.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(meanDifference(halved, once) < 24, "another picture");
    if (original == Banner)
        QCOMPARE(countPixels(twice, [](QRgb pixel) { return qAlpha(pixel) != 255; }), 0);
}

void AssetsTest::bannerHeader() {
    const QByteArray gif = contents(Banner);
    QCOMPARE(gif.size(), BannerBytes);
    QVERIFY(gif.startsWith("GIF89a"));
    Cursor screen(gif, 6);
    QCOMPARE(screen.u16(), BannerWidth);
    QCOMPARE(screen.u16(), BannerHeight);
    const int packed = screen.u8();
    QVERIFY(packed & 0x80);
    QCOMPARE(packed & 7, 6);
}

// One plain frame that loops, with colour 0 kept for transparency.
void AssetsTest::bannerBlocks() {
    const GifBlocks blocks = gifBlocks(contents(Banner), BannerFirstBlock);
    QVERIFY(blocks.endsWithTrailer);
    QCOMPARE(blocks.images, 1);
    QVERIFY(!blocks.interlaced);
    QVERIFY(!blocks.localColourTable);
    QVERIFY(blocks.transparencyFlag);
    QCOMPARE(blocks.transparentIndex, 0);
    QCOMPARE(blocks.loopCount, 0);
}

// Colour 0 is transparent, so a pixel using it would show a hole in the title strip.
void AssetsTest::bannerDecodes() {
    QImageReader reader(sourcePath(Banner));
    QCOMPARE(reader.imageCount(), 1);
    const QImage frame = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(frame.size(), QSize(BannerWidth, BannerHeight));
    QCOMPARE(countPixels(frame, [](QRgb pixel) { return qAlpha(pixel) != 255; }), 0);
    QImage next;
    QVERIFY(!reader.read(&next));
}

QTEST_MAIN(AssetsTest)

#include "assets_test.moc"
