// The box that tells the adult of a problem without stopping the game: not modal, placed so
// that it covers none of the form's controls (form/placement.h), and shown again at every
// problem, however the last one was dismissed or minimized. The form's reportProblem and
// placeProblem are here too.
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

    // Its outer size, frame included, and its outer place on the screen.
    form::BoxSize size() const;
    void setPlace(const form::Rect& place);
    // Shows the box, even if it was dismissed or minimized.
    void showAgain();

private:
    QLabel* text_;
};

} // namespace desktop
