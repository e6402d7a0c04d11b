#include "problem_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>

namespace desktop {
namespace {

// The width of the window manager's frame on each side, once a window has been shown.
QMargins frame(const QWidget* widget) {
    const QRect outer = widget->frameGeometry(), inner = widget->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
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
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
}

QString ProblemBox::text() const {
    return text_->text();
}

void ProblemBox::report(const QString& text, const form::Rect& screen,
                        const form::Rect& controls, const form::Rect& coverable) {
    text_->setText(text);
    // Before the box is first shown its frame is not known: the form's is the same frame.
    QMargins margins = frame(this);
    if (margins.isNull())
        margins = frame(parentWidget());
    const int across = margins.left() + margins.right(), down = margins.top() + margins.bottom();
    QLayout* grid = layout();
    const form::BoxSize size{ClientWidth + across, grid->totalMinimumSize().width() + across,
                               [grid, across, down](int width) {
                                   return grid->totalHeightForWidth(width - across) + down;
                               }};
    const form::Rect place = form::placeBox(screen, controls, coverable, size);
    // Placed by the program, the box keeps its place: the window manager honours it.
    setGeometry(place.left + margins.left(), place.top + margins.top(), place.width - across,
                place.height - down);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

} // namespace desktop
