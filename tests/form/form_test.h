// The runtime behaviour every runtime shares, without a toolkit: how a caption splits into
// lines, which events the mouse raises in which order, and the digits numbers are shown in.
#pragma once

#include <QObject>

class RuntimeTest : public QObject {
    Q_OBJECT

private slots:
    void captionSplitsIntoLines_data();
    void captionSplitsIntoLines();

    void mouseRaisesEventsInTheRuntimesOrder_data();
    void mouseRaisesEventsInTheRuntimesOrder();

    void numbersAreWrittenInTheDigitsAskedFor_data();
    void numbersAreWrittenInTheDigitsAskedFor();
    void digitsAreNamedOnTheCommandLineAndInTheAddress_data();
    void digitsAreNamedOnTheCommandLineAndInTheAddress();
    void thaiDisplayShowsTheNumbersAndReadsThemBack_data();
    void thaiDisplayShowsTheNumbersAndReadsThemBack();
    void tilesShowTheirDigitsFromTheStart();
};
