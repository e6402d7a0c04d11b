// The game's window: its layout, and whole questions played with the mouse.
#pragma once

#include <QObject>

// Drives the game's window through Qt Test, which runs these private slots in the order they are
// declared. A slot whose name ends in _data is not a test: it runs first and fills a table, and
// the slot of the same name without the suffix then runs once for each row, reading its columns
// with QFETCH. The two names must therefore change together. The class has no fields, so no test
// hands state to a later one through it.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void panelOpensOnlyFromAHoldOnTheBanner_data();
    void panelOpensOnlyFromAHoldOnTheBanner();
    void panelOpensByItsKeyAndByAScreenReader_data();
    void panelOpensByItsKeyAndByAScreenReader();
    void panelChangesWaitForTheNextQuestion();
    void lockedPanelShowsItsValuesAndChangesNothing();
    // The window as it opens.
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void windowOpensMaximizedWithItsTitle();
    void noTwoControlsOverlap();
    void controlsReachTheEdgesOfTheRightColumn();
    void controlsShowTheirColours_data();
    void controlsShowTheirColours();
    void welcomeTextWrapsIntoCentredLines();
    void captionsKeepTheirInkInsideTheirLabel_data();
    void captionsKeepTheirInkInsideTheirLabel();
    void messageWithoutSpacesBreaksBetweenThaiWords();
    void fontsCoverEveryTextTheyShow();

    // Playing.
    void wholeQuestion_data();
    void wholeQuestion();
    void dropsElsewhereChangeOnlyTheGrabbedValue_data();
    void dropsElsewhereChangeOnlyTheGrabbedValue();
    void anyButtonDrags_data();
    void anyButtonDrags();
    void disabledTilesGetNoMouseEvents();
    void dropRunsOnceAfterTheReleaseHandlers();
    void inputRightAfterADropCannotChangeItsVerdict_data();
    void inputRightAfterADropCannotChangeItsVerdict();
    void touchPlaysLikeTheMouse();
    void descriptionToggleWorksInBothStates();
    void doubleClickOnTheToggleOpensTheDescriptionOnce();
    void doubleClickOnStartStartsOneQuestion();
    void doubleClickOnAPictureCountsOne();
    void tilePressedAgainAtOnceDrags_data();
    void tilePressedAgainAtOnceDrags();
    void onlyTheLeftButtonClicks_data();
    void onlyTheLeftButtonClicks();
    void keysDoNothing();
    void pointerSequences_data();
    void pointerSequences();
    void carriedTileFollowsThePointer();
    void carriedTileIsNeverTheDropTarget();
    void questionWithThaiDigits_data();
    void questionWithThaiDigits();
    void thaiDigitsStayOnOneLine_data();
    void thaiDigitsStayOnOneLine();
    void cuesFollowTheScoreInThaiDigits();
    void placeholdersKeepTheirFontWithThaiDigits();
    void numbersShowWholeInTheirBox_data();
    void numbersShowWholeInTheirBox();
    // Pictures.
    void questionShowsItsPictureInEveryMember();
    void pictureIsReadAgainForEveryQuestion();
    void largerPictureIsShownUnscaledFromItsCorner();
    void storedPicturesAreInPlace();
    void unloadablePictureLeavesAPlayableBoard_data();
    void unloadablePictureLeavesAPlayableBoard();
    // Screen readers and switch access.
    void controlsHaveARoleAndAName_data();
    void controlsHaveARoleAndAName();
    void everyControlIsReachedWithAName_data();
    void everyControlIsReachedWithAName();
    void statesFollowTheBoard();
    void namesFollowCaptions();
    void pressPlaysAsTheMouseDoes_data();
    void pressPlaysAsTheMouseDoes();
    void pressOnHiddenOrDisabledControlsDoesNothing_data();
    void pressOnHiddenOrDisabledControlsDoesNothing();
    void picturesAreNamedForTheirPlace_data();
    void picturesAreNamedForTheirPlace();
    void controlsAreReadInReadingOrder();
    void toggleIsPressedWhileTheDescriptionShows();
    // The keyboard.
    void keysMoveTheFocus_data();
    void keysMoveTheFocus();
    void focusFollowsTheGame_data();
    void focusFollowsTheGame();
    void wholeQuestionByTabAndSpace();
    void focusRingShowsOnlyOnTheFocusedControl();
    // Sound cues.
    void cuesFollowTheirChanges_data();
    void cuesFollowTheirChanges();
    void otherChangesPlayNothing();
    void verdictCueAtTheEndsOfTheScore_data();
    void verdictCueAtTheEndsOfTheScore();

    // On a phone's screen.
    void smallScreenArrangementPlays_data();
    // Skips unless the available screen is exactly 390x844 or 844x390. Sideways, the mouse keeps
    // form::Own and the test ends after one right drop; in the other cases each finger control
    // must measure at least 44x44 and lie inside the form before the question is played.
    void smallScreenArrangementPlays();
    void problemBoxFollowsTheWindow_data();
    void problemBoxFollowsTheWindow();
    void windowRearrangesMidDrag_data();
    // The tile is pressed and moved before the resize and released at the centre LB4 has
    // afterwards, so the drag itself has to survive the new arrangement.
    void windowRearrangesMidDrag();
    // On every screen of the table.
    void messagesKeepAMarginInThePanel_data();
    // The least margin is an eighth of the text's pixel size rounded up: 20 pixels need (20 + 7) /
    // 8 = 3. A pixel that is not pure black counts as ink.
    void messagesKeepAMarginInThePanel();
    // At every scale and zoom.
    void shownPictureFitsTheDevicePixels_data();
    void shownPictureFitsTheDevicePixels();
    void storedPicturesFitTheDevicePixels();
    void ownPicturesOfOneSizeStillShow();
    void zoomRule_data();
    // The tighter side of the room decides: 640x450 gives the smaller of 640/793 and 450/489,
    // which is 640/793.
    void zoomRule();
    void askedFactorInTheStoredWindow_data();
    // A room of 792x573 still gives factor 1 although the form is 793 wide, while 791 drops to
    // 791/793. Fit gets no such allowance and gives 792/793.
    void askedFactorInTheStoredWindow();
    void closingMidDragRaisesNoEvent();
    void zoomIsReadFromItsText_data();
    // Accepts 0.5 to 4 with both ends included. A refused text is checked only for having no
    // value, so the 0.0 in its row is never compared.
    void zoomIsReadFromItsText();
    void zoomScalesTheWholeForm_data();
    void zoomScalesTheWholeForm();
    void zoomedFormStillPlays_data();
    // The second drop lands one pixel right of the answer box, so the count stays at 1 and the
    // question stays open.
    void zoomedFormStillPlays();

    // The box that reports a problem.
    void problemBoxLeavesEveryControlFree_data();
    void problemBoxLeavesEveryControlFree();
    void problemBoxComesBackHoweverDismissed_data();
    void problemBoxComesBackHoweverDismissed();
    void problemBoxShowsItsWholeMessage();

    // Last: ending the program ends every event loop of the test too.
    void exitEndsTheProgram();
};
