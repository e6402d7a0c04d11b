#include "problem_box.h"

#include "text.h"

#include "form/problems.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace desktop {
namespace {

// The width of the window manager's frame on each side, once a window has been shown.
QMargins frame(const QWidget* widget) {
    const QRect outer = widget->frameGeometry(), inner = widget->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Before the box is first shown its frame is not known: the form's is the same frame.
QMargins frameOf(const QWidget* box) {
    const QMargins margins = frame(box);
    return margins.isNull() ? frame(box->parentWidget()) : margins;
}

// The width the box takes when the screen has room, text wrapped.
constexpr int ClientWidth = 420;

} // namespace

ProblemBox::ProblemBox(QWidget* form)
    : QDialog(form, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      text_(new QLabel(this)) {
    setWindowTitle(form->windowTitle());
    setModal(false);
    auto* icon = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(qtext(form::CloseProblemCaption));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    // Where no room holds the whole box, it is cut down rather than laid over a control.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
}

QString ProblemBox::text() const {
    return text_->text();
}

void ProblemBox::setText(const QString& text) {
    text_->setText(text);
}

void ProblemBox::place(const form::Rect& screen, const form::Rect& controls,
                       const form::Rect& coverable) {
    setPlace(form::placeBox(screen, controls, coverable, size()));
}

void ProblemBox::placeInFreeRoom(const form::Rect& screen, const form::Rect& controls,
                                 const form::Rect& free) {
    setPlace(form::placeBoxInFreeRoom(screen, controls, free, size()));
}

form::BoxSize ProblemBox::size() const {
    const QMargins margins = frameOf(this);
    const int across = margins.left() + margins.right(), down = margins.top() + margins.bottom();
    QLayout* grid = layout();
    return {ClientWidth + across, grid->totalMinimumSize().width() + across,
            [grid, across, down](int width) {
                return grid->totalHeightForWidth(width - across) + down;
            }};
}

// Placed by the program, the box keeps its place: the window manager honours it.
void ProblemBox::setPlace(const form::Rect& place) {
    const QMargins margins = frameOf(this);
    setGeometry(place.left + margins.left(), place.top + margins.top(),
                place.width - margins.left() - margins.right(),
                place.height - margins.top() - margins.bottom());
}

void ProblemBox::showAgain() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

} // namespace desktop
