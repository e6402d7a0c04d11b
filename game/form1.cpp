#include "form1.h"

#include "messages.h"

namespace game {

void Form1::windowLoad() {
    random.randomize();
}

void Form1::start() {
    controls.setEnabled(LB2, false);
    LastPicture = scaled(random.rnd(), 9, 1);
    IconNumber = scaled(random.rnd(), 30, 1);
    IconPath = "\\icons\\" + decimal(IconNumber) + ".ico";
    const Integer last = LastPicture;
    for (Integer i = 0; i <= last; ++i) {
        controls.setVisible(Im1(i), true);
        if (!controls.setPicture(Im1(i), IconPath))
            return abandonStart(i);
    }
    for (Integer i = 0; i <= 9; ++i)
        controls.setEnabled(LB(i), true);
    controls.setCaption(LB6, InstructionText);
}

// A picture that cannot be loaded must not strand the board: it goes back to waiting, with
// the score and the message panel as they were, so that the next "Start" tries again.
void Form1::abandonStart(Integer shown) {
    for (Integer i = 0; i <= shown; ++i)
        controls.setVisible(Im1(i), false);
    controls.setEnabled(LB2, true);
}

void Form1::countPicture(Integer i) {
    add(TapCount, 1);
    controls.setCaption(LB1, decimal(TapCount));
    if (listener)
        listener->counted();
    controls.setVisible(Im1(i), false);
}

void Form1::grabTile(Integer k) {
    controls.beginDrag(LB(k));
    GrabbedValue = readInteger(controls.caption(LB(k)));
}

void Form1::releaseTile(Integer k) {
    controls.endDrag(LB(k));
}

// At either end of the score's range the score keeps its value and the answer completes.
void Form1::answer() {
    controls.setCaption(LB4, decimal(GrabbedValue));
    Things();
    if (readDouble(controls.caption(LB4)) == LastPicture + 1) {
        controls.setCaption(LB6, PraiseText);
        add(Score, 1);
        controls.setCaption(LB3, decimal(Score));
        if (listener)
            listener->answered(true);
    } else {
        add(Score, -1);
        controls.setCaption(LB3, decimal(Score));
        if (listener)
            listener->answered(false);
        controls.setCaption(LB6, EncourageText);
    }
    News();
}

// Closes the question and draws both verdict texts before the verdict is known.
void Form1::Things() {
    for (Integer i = 0; i <= 9; ++i)
        controls.setEnabled(LB(i), false);
    controls.setEnabled(LB2, true);
    PraiseIndex = scaled(random.rnd(), int(VerdictCount), 0);
    EncourageIndex = scaled(random.rnd(), int(VerdictCount), 0);
    PraiseText = PraiseMessages[PraiseIndex];
    EncourageText = EncourageMessages[EncourageIndex];
}

// Clears the board for the next question.
void Form1::News() {
    TapCount = 0;
    controls.setCaption(LB4, Placeholder);
    controls.setCaption(LB1, Placeholder);
    for (Integer i = 0; i <= LastPicture; ++i)
        controls.setVisible(Im1(i), false);
}

void Form1::toggleDescription() {
    add(DescriptionClicks, 1);
    if (DescriptionClicks == 1) {
        controls.setCaption(Label1, CloseDescriptionCaption);
        controls.setVisible(Label3, true);
    }
    if (DescriptionClicks == 2) {
        controls.setCaption(Label1, OpenDescriptionCaption);
        controls.setVisible(Label3, false);
        DescriptionClicks = 0;
    }
}

void Form1::exit() {
    controls.endProgram();
}

} // namespace game
