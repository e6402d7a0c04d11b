#include "problem_box.h"

#include "form.h"
#include "text.h"

#include "form/description/problems.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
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
      icon_(new QLabel(this)), text_(new QLabel(this)) {
    setWindowTitle(form->windowTitle());
    setModal(false);
    icon_->setAlignment(Qt::AlignTop);
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(qtext(form::CloseProblemCaption));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon_, 0, 0);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    // The box takes the height it is placed at: its minimum height, its narrowest's, would
    // make it taller than its text needs at a wider width.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    own_ = {font(), style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this),
            layout->contentsMargins(), layout->spacing()};
    setScale(1);
}

QString ProblemBox::text() const {
    return text_->text();
}

void ProblemBox::setText(const QString& text) {
    text_->setText(text);
}

form::BoxSize ProblemBox::size() {
    const QMargins margins = frameOf(this);
    const int across = margins.left() + margins.right(), down = margins.top() + margins.bottom();
    return {ClientWidth + across,
            [this, across](double scale) {
                setScale(scale);
                return layout()->totalMinimumSize().width() + across;
            },
            [this, across, down](int width, double scale) {
                setScale(scale);
                return layout()->totalHeightForWidth(width - across) + down;
            }};
}

// Placed by the program, the box keeps its place: the window manager honours it.
void ProblemBox::setPlace(const form::BoxPlace& place) {
    setScale(place.scale);
    const QMargins margins = frameOf(this);
    setGeometry(place.rect.left + margins.left(), place.rect.top + margins.top(),
                place.rect.width - margins.left() - margins.right(),
                place.rect.height - margins.top() - margins.bottom());
}

// The layout is measured afresh: before the box is first shown, its children do not tell it
// of their new fonts.
void ProblemBox::setScale(double scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    const auto scaled = [scale](int length) { return form::rounded(length * scale); };
    QFont font = own_.font;
    font.setPointSizeF(own_.font.pointSizeF() * scale);
    setFont(font);
    const int side = scaled(own_.iconSide);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setContentsMargins(scaled(own_.margins.left()), scaled(own_.margins.top()),
                             scaled(own_.margins.right()), scaled(own_.margins.bottom()));
    grid->setSpacing(scaled(own_.spacing));
    grid->invalidate();
}

void ProblemBox::showAgain() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

// The adult is told without blocking the game: one box, kept up to date, and a line on
// standard error.
void Form::reportProblem(const QString& problem) {
    qWarning().noquote() << "mypabu:" << problem;
    if (!problem_)
        problem_ = new ProblemBox(this);
    problem_->setText(problem + qtext(form::TryAgain));
    placeProblem();
    problem_->showAgain();
}

// The box on the screen, the form drawn at its factor from its top-left corner, with the text
// of the message panel it may lie over.
void Form::placeProblem() {
    if (!problem_)
        return;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // The areas are kept at factor 1: drawn at another, their edges move with the factor.
    const auto onScreen = [origin, this](const form::Rect& r) {
        const int left = form::rounded(r.left * factor_);
        const int top = form::rounded(r.top * factor_);
        return form::Rect{origin.x() + left, origin.y() + top,
                          form::rounded(r.right() * factor_) - left,
                          form::rounded(r.bottom() * factor_) - top};
    };
    const auto freeText = [this] {
        const Label* panel = label({arrangement_.freePart});
        const QPoint at = panel->mapToGlobal(QPoint(0, 0));
        const QRect inside = panel->contentsRect().translated(at);
        form::DrawnText text{{inside.left(), inside.top(), inside.width(), inside.height()}, {}};
        for (const Label::Line& line : panel->lines())
            text.lines.push_back({at.y() + line.reachTop, at.y() + line.reachBottom});
        return text;
    };
    const QRect available = screen()->availableGeometry();
    problem_->setPlace(form::placeProblemBox(
        description_, arrangement_,
        {available.left(), available.top(), available.width(), available.height()}, onScreen,
        freeText, problem_->size()));
}

} // namespace desktop
