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

    // Shows the text, the box placed on the screen it is given (its free area) beside the
    // controls, or over the coverable control; both rectangles are on the screen.
    void report(const QString& text, const form::Rect& screen, const form::Rect& controls,
                const form::Rect& coverable);

private:
    QLabel* text_;
};

} // namespace desktop
