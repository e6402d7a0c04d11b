// The runtime behaviour every runtime shares, without a toolkit: how a caption splits into
// lines, which events the mouse raises in which order, which arrangement a screen is given,
// and where a problem box goes.
#pragma once

#include <QObject>

class RuntimeTest : public QObject {
    Q_OBJECT

private slots:
    void captionSplitsIntoLines_data();
    void captionSplitsIntoLines();

    void mouseRaisesEventsInTheRuntimesOrder_data();
    void mouseRaisesEventsInTheRuntimesOrder();

    void arrangementFollowsTheScreen_data();
    void arrangementFollowsTheScreen();
    void smallScreenArrangementsGiveAFingerRoom_data();
    void smallScreenArrangementsGiveAFingerRoom();
    void arrangementChangesOnlyPlacesSizesAndFonts_data();
    void arrangementChangesOnlyPlacesSizesAndFonts();

    void problemBoxGoesWhereThereIsRoom_data();
    void problemBoxGoesWhereThereIsRoom();
    void problemBoxOnASmallScreenCoversNoControl_data();
    void problemBoxOnASmallScreenCoversNoControl();
};
