/*
 * Checks how a question's picture gets from an icon file to the controls, and what the player sees
 * when it cannot be loaded. The tests draw single-colour icons into a temporary folder, open a
 * window on that folder and start questions with scripted draws, so a pixel's colour tells which
 * file was shown. Changing a file between two questions shows whether it is read again.
 */
#include "open_window.h"
#include "window_test.h"

#include "game/messages.h"

#include "desktop/problem_box.h"
#include <QDir>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace game;

namespace {

// A folder with icons/3.ico and icons/7.ico, pictures of one colour.
struct PictureFolder {
    PictureFolder() {
        QDir(folder.path()).mkdir("icons");
        write(3, QSize(32, 32), Qt::blue);
        write(7, QSize(32, 32), Qt::red);
    }
    QString file(int number) const { return folder.filePath(QString("icons/%1.ico").arg(number)); }
    void write(int number, QSize size, QColor colour) const {
        // Removing the old file first lets a test call this again to replace a picture.
        QFile::remove(file(number));
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        QImageWriter(file(number), "ico").write(image);
    }
    // Deleted with its contents when this object goes, so each test declares it before the window
    // that reads from it.
    QTemporaryDir folder;
};

} // namespace

void WindowTest::questionShowsItsPictureInEveryMember() {
    PictureFolder pictures;
    OpenWindow window(pictures.folder.path());
    // Taken before any question starts, to tell the first picture from the one loaded later.
    const QImage placeholder = window.game.form.image(Im1(0))->picture().toImage();
    QVERIFY(!placeholder.isNull());
    window.start(10);
    QSet<qint64> pixmaps;
    for (int i = 0; i <= 9; ++i) {
        const QImage shown = window.game.form.image(Im1(i))->picture().toImage();
        QCOMPARE(shown.pixelColor(16, 16), QColor(Qt::red));
        QVERIFY(shown != placeholder);
        // Copies of one QPixmap share a cache key, so ten different keys mean that each control
        // holds a pixmap of its own.
        pixmaps.insert(window.game.form.image(Im1(i))->picture().cacheKey());
    }
    QCOMPARE(pixmaps.size(), 10);
}

// Guards against a picture kept from an earlier question instead of read from its file.
void WindowTest::pictureIsReadAgainForEveryQuestion() {
    PictureFolder pictures;
    OpenWindow window(pictures.folder.path());
    window.start(2);
    // The right answer ends the first question, which enables "Start" for the second.
    window.drag(2, window.centre(LB4));
    // Same name, new colour: a picture kept from the first question would still be red.
    pictures.write(7, QSize(32, 32), Qt::green);
    window.start(2);
    QCOMPARE(window.game.form.image(Im1(1))->picture().toImage().pixelColor(5, 5),
             QColor(Qt::green));
}

// Guards against a large picture scaled down to the box, or a box that moves.
void WindowTest::largerPictureIsShownUnscaledFromItsCorner() {
    PictureFolder pictures;
    pictures.write(7, QSize(48, 48), Qt::red);
    OpenWindow window(pictures.folder.path());
    window.start(2);
    // With a 48 by 48 picture loaded, the control still starts at (48, 24) and measures 50 by 50.
    QCOMPARE(window.widget(Im1(1))->geometry(), QRect(48, 24, 50, 50));
}

// Uses the default folder and starts no question, so these are the pictures the window opens with.
void WindowTest::storedPicturesAreInPlace() {
    OpenWindow window;
    QVERIFY(!window.game.form.windowIcon().isNull());
    QCOMPARE(window.game.form.image(Im1(4))->picture().size(), QSize(32, 32));
    QCOMPARE(window.game.form.image({"Image1"})->picture().size(), QSize(443, 59));
}

// The first column chooses how the icon is spoilt; the second is the reason expected both in the
// logged warning and in the problem box.
void WindowTest::unloadablePictureLeavesAPlayableBoard_data() {
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("why");
    QTest::newRow("no icons folder") << "no folder"
                                     << "does not exist";
    QTest::newRow("file missing") << "missing"
                                  << "does not exist";
    QTest::newRow("empty file") << "empty"
                                << "is empty";
    QTest::newRow("truncated file") << "truncated"
                                    << "not a picture";
    QTest::newRow("not a picture") << "text"
                                   << "not a picture";
    QTest::newRow("a folder in its place") << "folder"
                                           << "is a folder";
}

// Guards against a board stranded with neither "Start" nor the tiles, or a failure that
// goes unexplained: the adult is told which file and why, and the next "Start" tries again.
void WindowTest::unloadablePictureLeavesAPlayableBoard() {
    QFETCH(QString, broken);
    QFETCH(QString, why);
    PictureFolder pictures;
    OpenWindow window(pictures.folder.path());
    // A question answered right from icon 3 leaves score 1 and a praise message, so the failed
    // start below can be seen to change neither.
    window.start(2, 3);
    window.drag(2, window.centre(LB4));
    const QString message = window.caption(LB6);

    const QString file = pictures.file(7);
    QFile content(file);
    if (broken == "no folder") {
        QDir(pictures.folder.filePath("icons")).removeRecursively();
    } else if (broken == "folder") {
        // The file has to go first, as a folder cannot be made under a name already taken.
        QFile::remove(file);
        QDir().mkdir(file);
    } else {
        content.open(QIODevice::ReadOnly);
        // Read before the file is removed, since the truncated case writes back its first 60
        // bytes.
        const QByteArray whole = content.readAll();
        content.close();
        QFile::remove(file);
        if (broken != "missing") {
            // Opening for writing creates the file anew; the empty case then writes no bytes and
            // leaves it at length zero.
            content.open(QIODevice::WriteOnly);
            content.write(broken == "truncated" ? whole.left(60)
                          : broken == "text"    ? QByteArray("a note, not a picture\n")
                                                : QByteArray());
            content.close();
        }
    }
    // Has to be set before the start that logs the warning; the test also fails if no such warning
    // comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^mypabu: The picture .*/icons/7\\.ico could not be "
                                            "loaded: .*" +
                                            why));
    window.start(5, 7);
    QVERIFY(window.waiting());
    QCOMPARE(window.caption(LB3), "1");
    QCOMPARE(window.caption(LB6), message);
    // The box is a child of the form and is still open here, so the start returned without waiting
    // for it to be closed.
    const auto* box = window.game.form.findChild<desktop::ProblemBox*>();
    QVERIFY(box && box->isVisible());
    QVERIFY2(box->text().contains("icons/7.ico") && box->text().contains(why),
             qPrintable(box->text()));

    // Clears the folder standing in the icon's place; in the other cases there is no such folder
    // and this does nothing.
    QDir(file).removeRecursively();
    // Brings back the icons folder where it was removed, and succeeds as well where it still
    // exists.
    QDir(pictures.folder.path()).mkpath("icons");
    pictures.write(7, QSize(32, 32), Qt::red);
    // The test does not close the box itself: the same draws as in the failed start must now give
    // a full question, with five pictures shown and the tiles enabled.
    window.start(5, 7);
    QCOMPARE(window.shownPictures(), 5);
    QVERIFY(window.widget(LB(3))->isEnabled());
}
