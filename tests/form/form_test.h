// The runtime behaviour every runtime shares, without a toolkit: how a caption splits into
// lines, how a number keeps to one line, which events the mouse raises in which order, which
// arrangement a screen is given, where a problem box goes, the digits numbers are shown in, what
// the keys do, what a screen reader is told, which settings the game plays with and how
// the adult's panel opens and changes them.
#pragma once

#include <QObject>

class SharedBehaviourTest : public QObject {
    Q_OBJECT

private slots:
    void settingsTakeTheirPrecedence_data();
    void settingsTakeTheirPrecedence();
    void damagedSettingsKeepWhatIsValid_data();
    void damagedSettingsKeepWhatIsValid();
    void holdOnTheBannerOpensThePanel_data();
    void holdOnTheBannerOpensThePanel();
    void panelKeyIsCtrlAltS_data();
    void panelKeyIsCtrlAltS();
    void panelChoicesWaitForTheNextQuestion();
    void lockedPanelShowsAndRefuses();
    void panelShowsHowToStartWithItsChoices_data();
    void panelShowsHowToStartWithItsChoices();

    void captionSplitsIntoLines_data();
    void captionSplitsIntoLines();
    void linesArePlacedOnTheirInk_data();
    void linesArePlacedOnTheirInk();
    void numberShrinksJustEnoughToFit_data();
    void numberShrinksJustEnoughToFit();

    void mouseRaisesEventsInTheRuntimesOrder_data();
    void mouseRaisesEventsInTheRuntimesOrder();
    void secondPressIsCloseInTimeAndPlace_data();
    void secondPressIsCloseInTimeAndPlace();
    void driverRaisesTheEventsOfAPress_data();
    void driverRaisesTheEventsOfAPress();
    void driverHandsTheFocusOnAfterAHandler();

    void numbersAreWrittenInTheDigitsAskedFor_data();
    void numbersAreWrittenInTheDigitsAskedFor();
    void digitsAreNamedOnTheCommandLineAndInTheAddress_data();
    void digitsAreNamedOnTheCommandLineAndInTheAddress();
    void thaiDisplayShowsTheNumbersAndReadsThemBack_data();
    void thaiDisplayShowsTheNumbersAndReadsThemBack();
    void tilesShowTheirDigitsFromTheStart();
    void tabOrderFollowsTheLayout();
    void keysActOnTheBoard_data();
    void keysActOnTheBoard();
    void focusLostGoesToTheFirstAvailable_data();
    void focusLostGoesToTheFirstAvailable();
    void controlsAreSpokenByRoleAndPlace_data();
    void controlsAreSpokenByRoleAndPlace();

    void arrangementFollowsTheScreen_data();
    void arrangementFollowsTheScreen();
    void smallScreenArrangementsGiveAFingerRoom_data();
    void smallScreenArrangementsGiveAFingerRoom();
    void arrangementChangesOnlyPlacesSizesAndFonts_data();
    void arrangementChangesOnlyPlacesSizesAndFonts();

    void problemBoxGoesWhereThereIsRoom_data();
    void problemBoxGoesWhereThereIsRoom();
    void problemBoxOnASmallScreenShowsItsWholeText_data();
    void problemBoxOnASmallScreenShowsItsWholeText();
    void problemBoxOnASmallScreenWidensOverThePanel_data();
    void problemBoxOnASmallScreenWidensOverThePanel();
};
