// The box that tells the adult of a problem without stopping the game: not modal, placed so
// that it covers none of the form's controls (form/placement.h), and shown again at every
// problem, however the last one was dismissed or minimized.
#pragma once

#include "form/placement.h"

#include <QDialog>

class QLabel;

namespace desktop {

class ProblemBox : public QDialog {
    Q_OBJECT

public:
    explicit ProblemBox(QWidget* form);

    QString text() const;
    void setText(const QString& text);

    // Places the box on the screen it is given (its free area) beside the controls, or over
    // the coverable control; every rectangle is on the screen.
    void place(const form::Rect& screen, const form::Rect& controls, const form::Rect& coverable);
    // The same where the box may cover no control: beside them, or in the free part, cut down
    // to the largest room if none holds it.
    void placeInFreeRoom(const form::Rect& screen, const form::Rect& controls,
                         const form::Rect& free);
    // Shows the box, even if it was dismissed or minimized.
    void showAgain();

private:
    form::BoxSize size() const;
    void setPlace(const form::Rect& place);

    QLabel* text_;
};

} // namespace desktop
