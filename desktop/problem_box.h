// The box that tells the adult of a problem without stopping the game: not modal, placed whole
// so that it covers none of the form's controls but the one it may (form/geometry/placement.h),
// drawn smaller where it must, and shown again at every problem, however the last one was dismissed
// or minimized. The form's reportProblem and placeProblem are here too.
#pragma once

#include "form/geometry/placement.h"

#include <QDialog>
#include <QFont>
#include <QMargins>

class QLabel;

namespace desktop {

class ProblemBox : public QDialog {
    Q_OBJECT

public:
    explicit ProblemBox(QWidget* form);

    QString text() const;
    void setText(const QString& text);

    // Its outer size, frame included, at each scale the placement asks for (measured drawn at
    // that scale), and its outer place on the screen with the scale it is drawn at there.
    form::BoxSize size();
    void setPlace(const form::BoxPlace& place);
    // Shows the box, even if it was dismissed or minimized.
    void showAgain();

private:
    // The box drawn `scale` times its own size, but for its buttons' frames.
    void setScale(double scale);

    QLabel* icon_;
    QLabel* text_;
    // What is drawn at a scale, at the box's own size.
    struct Own {
        QFont font;
        int iconSide = 0;
        QMargins margins;
        int spacing = 0;
    } own_;
    double scale_ = 0; // none until the box is first drawn
};

} // namespace desktop
