// The forms layer: values, the controls' drawing, picture files, the command line, and which
// pointer the system's devices make.
#pragma once

#include <QObject>

// Qt Test runs the private slots as tests in the order they are declared here. A slot ending in
// _data is no test itself: it runs first and fills the table of rows for the slot of the same name
// without the ending, which then runs once for each row. The two names must therefore change
// together.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void drawsStayBelowOne_data();
    void drawsStayBelowOne();
    void colourValues_data();
    void colourValues();
    void captionWrapsAtSpacesCentredFromTheTop_data();
    void captionWrapsAtSpacesCentredFromTheTop();
    void captionIsNeverDrawnOutsideItsLabel();
    void captionIsDrawnAsTextAtItsLines_data();
    void captionIsDrawnAsTextAtItsLines();
    void borderCoversWhatAStrokeCovers_data();
    void borderCoversWhatAStrokeCovers();
    void imageTakesItsPictureSizeFromItsCorner();

    void unloadablePictureSaysWhy_data();
    void unloadablePictureSaysWhy();
    void iconFileGivesIts32PixelImage();
    void renditionComesFromTheNextLargerImage_data();
    void renditionComesFromTheNextLargerImage();
    void iconFileWithMoreAfterItDrawsAsTheIcon_data();
    void iconFileWithMoreAfterItDrawsAsTheIcon();
    void everyImageDrawsAsItsFileDecodesIt_data();
    void everyImageDrawsAsItsFileDecodesIt();
    void pictureOutlivingItsFileStillDraws_data();
    void pictureOutlivingItsFileStillDraws();
    void appPathResolvesLinks();

    void commandLineIsReadAsPeopleTypeIt_data();
    void commandLineIsReadAsPeopleTypeIt();
    void refusedArgumentIsShownOnOneShortLine_data();
    void refusedArgumentIsShownOnOneShortLine();
    // Has no _data partner, so it runs once and goes through the options in a loop of its own.
    void helpListsEveryOption();

    void pointerIsAFingerOnlyOnATouchScreenAlone_data();
    void pointerIsAFingerOnlyOnATouchScreenAlone();
};
