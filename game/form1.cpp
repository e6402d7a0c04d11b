#include "form1.h"

#include "messages.h"

namespace game {

void Form1::windowLoad() {
    random_.randomize();
}

void Form1::start() {
    board_.setEnabled(LB2, false);
    // For the whole game, 2 to 10, this is floor(r * 9 + 1).
    LastPicture = scaled(random_.rnd(), counts_.most - counts_.least + 1, counts_.least - 1);
    IconNumber = scaled(random_.rnd(), 30, 1);
    IconPath = "\\icons\\" + decimal(IconNumber) + ".ico";
    const Integer last = LastPicture;
    for (Integer i = 0; i <= last; ++i) {
        board_.setVisible(Im1(i), true);
        if (!board_.setPicture(Im1(i), IconPath))
            return abandonStart(i);
    }
    for (Integer i = 0; i <= 9; ++i)
        board_.setEnabled(LB(i), true);
    board_.setCaption(LB6, InstructionText);
    tell([this](Listener& listener) { listener.asked(LastPicture + 1); });
}

// A picture that cannot be loaded must not strand the board: it goes back to waiting, with
// the score and the message panel as they were, so that the next "Start" tries again.
void Form1::abandonStart(Integer shown) {
    for (Integer i = 0; i <= shown; ++i)
        board_.setVisible(Im1(i), false);
    board_.setEnabled(LB2, true);
}

void Form1::countPicture(Integer i) {
    add(TapCount, 1);
    board_.setCaption(LB1, decimal(TapCount));
    tell([](Listener& listener) { listener.counted(); });
    board_.setVisible(Im1(i), false);
}

void Form1::grabTile(Integer k) {
    board_.beginDrag(LB(k));
    GrabbedValue = readInteger(board_.caption(LB(k)));
}

void Form1::releaseTile(Integer k) {
    board_.endDrag(LB(k));
}

// At either end of the score's range the score keeps its value and the answer completes.
void Form1::answer() {
    board_.setCaption(LB4, decimal(GrabbedValue));
    Things();
    if (readDouble(board_.caption(LB4)) == LastPicture + 1) {
        board_.setCaption(LB6, PraiseText);
        add(Score, 1);
        board_.setCaption(LB3, decimal(Score));
        tell([this](Listener& listener) { listener.answered({GrabbedValue, true, Score}); });
    } else {
        add(Score, -1);
        board_.setCaption(LB3, decimal(Score));
        tell([this](Listener& listener) { listener.answered({GrabbedValue, false, Score}); });
        board_.setCaption(LB6, EncourageText);
    }
    News();
}

// Closes the question and draws both verdict texts before the verdict is known.
void Form1::Things() {
    for (Integer i = 0; i <= 9; ++i)
        board_.setEnabled(LB(i), false);
    board_.setEnabled(LB2, true);
    PraiseIndex = scaled(random_.rnd(), int(VerdictCount), 0);
    EncourageIndex = scaled(random_.rnd(), int(VerdictCount), 0);
    PraiseText = PraiseMessages[PraiseIndex];
    EncourageText = EncourageMessages[EncourageIndex];
}

// Clears the board for the next question.
void Form1::News() {
    TapCount = 0;
    board_.setCaption(LB4, Placeholder);
    board_.setCaption(LB1, Placeholder);
    for (Integer i = 0; i <= LastPicture; ++i)
        board_.setVisible(Im1(i), false);
}

void Form1::toggleDescription() {
    add(DescriptionClicks, 1);
    if (DescriptionClicks == 1) {
        board_.setCaption(Label1, CloseDescriptionCaption);
        board_.setVisible(Label3, true);
    }
    if (DescriptionClicks == 2) {
        board_.setCaption(Label1, OpenDescriptionCaption);
        board_.setVisible(Label3, false);
        DescriptionClicks = 0;
    }
}

void Form1::exit() {
    board_.endProgram();
}

} // namespace game
