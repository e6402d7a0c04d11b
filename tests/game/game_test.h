// The rules and texts of the game, played through direct calls on a fake board.
#pragma once

#include <QObject>

class GameTest : public QObject {
    Q_OBJECT

private slots:
    // Rules of a question.
    void drawsScaleToTheirRanges_data();
    void drawsScaleToTheirRanges();
    void drawsComeInOrder();
    void windowLoadSeedsOnce();
    void startShowsPicturesThenTilesThenInstructions();
    void countingHidesEachPictureAndCounts();
    void grabStoresTheTileValueAfterTheDragBegins_data();
    void grabStoresTheTileValueAfterTheDragBegins();
    void releaseEndsTheDrag();
    void answerClosesJudgesThenClears_data();
    void answerClosesJudgesThenClears();
    void verdict_data();
    void verdict();
    void lastGrabbedTileIsJudged();
    void scoreStopsAtTheEndsOfItsRange_data();
    void scoreStopsAtTheEndsOfItsRange();
    void unloadablePictureLeavesAWaitingBoard();
    void descriptionToggleAlternatesInBothStates();
    void exitEndsTheProgram();

    // The range of counts.
    void countRangeIsDrawnWhole_data();
    void countRangeIsDrawnWhole();
    void newCountRangeWaitsForTheNextQuestion();

    // The session's record.
    void recordHoldsARowPerAnswer();

    // The texts.
    void textLengths_data();
    void textLengths();
    void textsKeepTheirPunctuation_data();
    void textsKeepTheirPunctuation();
    void verdictTablesHoldDistinctTexts();
    void catalogueHoldsEveryMessage();

    // The numbers.
    void numeralsReadAsNumbers_data();
    void numeralsReadAsNumbers();
    void numeralsReadToTheStreamsVeryBit();
};
