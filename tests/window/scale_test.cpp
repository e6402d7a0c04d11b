#include "open_window.h"
#include "window_test.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

using namespace game;

namespace {

// Every image of a picture file, in the file's order.
QList<QImage> imagesOf(const QString& file) {
    QImageReader reader(file);
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        images.append(reader.read());
    return images;
}

// An image as a control shows it, one pixel for each of its pixels: over the given background,
// on the control's pixel format.
QImage over(QImage image, const QColor& background) {
    image.setDevicePixelRatio(1); // a file named name@2x.png is read as two pixels to a pixel
    QImage shown(image.size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(background);
    QPainter(&shown).drawImage(0, 0, image);
    return shown.convertToFormat(QImage::Format_RGB32);
}

// The picture as the image control draws it, without its border, in device pixels.
QImage drawn(desktop::Image* image, int border) {
    const QImage shot = image->grab().toImage();
    const int inset = border * int(shot.devicePixelRatio());
    QImage picture = shot.copy(shot.rect().adjusted(inset, inset, -inset, -inset))
                         .convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1);
    return picture;
}

// How many of the 2 x 2 blocks of device pixels, from the top-left corner, hold more than one
// colour: none in a picture blown up from one of half the size.
int mixedBlocks(const QImage& image) {
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                     image.pixel(x + 1, y + 1) != p;
        }
    return mixed;
}

// The scale the tests run at: one device pixel to a pixel, or two (QT_SCALE_FACTOR=2).
int deviceRatio(const QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    if (ratio != 1 && ratio != 2)
        QTest::qFail("these tests run at one or two device pixels to a pixel", __FILE__, __LINE__);
    return int(ratio);
}

} // namespace

void WindowTest::shownPictureFitsTheDevicePixels_data() {
    QTest::addColumn<int>("icon");
    QTest::newRow("balloon") << 17;
    QTest::newRow("cat face") << 22;
    QTest::newRow("ice cream") << 30;
}

// Guards against a picture blown up from its 32 x 32 image where the screen has two device
// pixels to a pixel, and against any change to it where the screen has one.
void WindowTest::shownPictureFitsTheDevicePixels() {
    QFETCH(int, icon);
    OpenWindow window;
    window.start(3, icon);
    auto* image = window.game.form.image(Im1(2));
    QCOMPARE(image->size(), QSize(34, 34));
    const int ratio = deviceRatio(image);
    const QList<QImage> images =
        imagesOf(QString("%1/icons/%2.ico").arg(desktop::AppPath()).arg(icon));
    QCOMPARE(images.size(), 3);
    const QImage shown = drawn(image, 1);
    QCOMPARE(shown.size(), QSize(32, 32) * ratio);
    QCOMPARE(shown, over(images[ratio - 1], image->palette().color(QPalette::Window)));
    if (ratio == 2)
        QVERIFY2(mixedBlocks(shown) > 32 * 32 / 8, "the picture is blown up from 32 x 32");
}

// The banner and the placeholder: the stored pictures as they are at one device pixel to a
// pixel, and their renditions at twice the size at two.
void WindowTest::storedPicturesFitTheDevicePixels() {
    OpenWindow window;
    struct Stored {
        desktop::Image* image;
        const char* once;
        const char* twice;
        int border;
    };
    const Stored stored[] = {
        {window.game.form.image({"Image1"}), ":/assets/banner.gif", ":/assets/banner@2x.png", 0},
        {window.game.form.image(Im1(0)), ":/assets/placeholder.ico", ":/assets/placeholder@2x.png",
         1},
    };
    for (const Stored& picture : stored) {
        const int ratio = deviceRatio(picture.image);
        const QImage expected(ratio == 1 ? picture.once : picture.twice);
        QVERIFY(!expected.isNull());
        QCOMPARE(drawn(picture.image, picture.border),
                 over(expected, picture.image->palette().color(QPalette::Window)));
    }
}

// Guards against a folder of someone's own pictures, one 32 x 32 image each, that no longer
// shows: at two device pixels to a pixel it is scaled up smoothly, the best it can be.
void WindowTest::ownPicturesOfOneSizeStillShow() {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("icons");
    QImage picture(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, qRgb(8 * x, 8 * y, (x + y) % 2 ? 255 : 0));
    QVERIFY(picture.save(folder.filePath("icons/7.ico"), "ico"));
    OpenWindow window(folder.path());
    window.start(2, 7);
    auto* image = window.game.form.image(Im1(1));
    QCOMPARE(image->size(), QSize(34, 34));
    const int ratio = deviceRatio(image);
    const QImage shown = drawn(image, 1);
    const QImage stored(folder.filePath("icons/7.ico"));
    QCOMPARE(shown, over(stored.scaled(stored.size() * ratio, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation),
                         Qt::black));
}
