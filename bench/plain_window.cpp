/*
 * Builds the game's window out of plain widgets and makes each handler's visible change on them
 * directly. The constructor walks form::Layout and records each control in two maps, one for
 * finding a widget by name and index, the other for finding that name and index again from a
 * watched widget. Mouse input to a control reaches eventFilter, which picks the handler to run;
 * the handlers can also be called directly. A question runs from start, which enables the tiles,
 * to answer, which disables them and gives LB2 back; the count, the score and the panel flag live
 * between calls.
 */
#include "plain_window.h"

#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/text.h"
#include "form/description/layout.h"

#include "game/messages.h"

#include <QCoreApplication>
#include <QFrame>
#include <QImageReader>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleFactory>

#include <utility>

namespace bench {

namespace {

using desktop::qtext;
using game::ControlRef;
using game::Im1;
using game::LB;

// Disabled text is grey, embossed in white by the classic style. A plain frame is drawn in
// the text's colour where the game's is black: the same work in another colour.
QLabel* plainLabel(const form::ControlDescription& row, const form::Member& place, QStyle* style,
                   QWidget* parent) {
    auto* label = new QLabel(qtext(place.caption), parent);
    label->setStyle(style);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    // Left at its default, the indent of a framed label would be half the width of an x, shifting
    // the text.
    label->setIndent(0);
    label->setFont(desktop::qfont(row.font));
    QPalette palette;
    palette.setColor(QPalette::Window, desktop::colour(row.background));
    palette.setColor(QPalette::WindowText, desktop::colour(row.foreground));
    // Has to follow the plain WindowText call, which sets the colour for every group and would
    // overwrite the grey.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(!row.transparent);
    if (row.border == form::Border::Sunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(2);
    } else if (row.border == form::Border::Flat) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    return label;
}

// Kept at the left top and never scaled. The flat frame is drawn in WindowText, hence the black
// palette.
QLabel* plainImage(const form::ControlDescription& row, QWidget* parent) {
    auto* image = new QLabel(parent);
    image->setPixmap(QPixmap(qtext(row.picture)));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (row.border == form::Border::Flat) {
        QPalette palette;
        palette.setColor(QPalette::WindowText, Qt::black);
        image->setPalette(palette);
        image->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    return image;
}

// An etched box filled with its own background.
QFrame* plainFrame(const form::ControlDescription& row, QWidget* parent) {
    auto* frame = new QFrame(parent);
    QPalette palette;
    palette.setColor(QPalette::Window, desktop::colour(row.background));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return frame;
}

// One for every window, living as long as the application.
QStyle* classicStyle() {
    static QStyle* const style = [] {
        QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"));
        // The factory hands over ownership and QWidget::setStyle does not take it, so the
        // application is made the parent that deletes it.
        classic->setParent(QCoreApplication::instance());
        return classic;
    }();
    return style;
}

// Tile 0 stands for 10 and the others for their own index: tileValue(0) is 10, tileValue(3) is 3.
constexpr int tileValue(int k) {
    return k == 0 ? 10 : k;
}

} // namespace

PlainWindow::PlainWindow(QString pictureFile) : pictureFile_(std::move(pictureFile)) {
    const form::FormDescription& form = form::Layout;
    setWindowTitle(qtext(form.caption));
    setWindowIcon(QIcon(qtext(form.icon)));
    QPalette palette;
    palette.setColor(QPalette::Window, desktop::colour(form.background));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(form::pixels(form.clientWidth), form::pixels(form.clientHeight));
    for (const form::ControlDescription& row : form.controls) {
        // The container is looked up among the controls made so far, so its row must come before
        // the rows of its contents; otherwise at() throws.
        QWidget* container = row.container == form.name ? this : control({row.container});
        // A row without members makes one control, with index -1 and the row's own place and
        // caption. A row with ten members makes ten, with indices 0 to 9, sharing everything but
        // place and caption.
        const int members = row.members.empty() ? 1 : int(row.members.size());
        for (int i = 0; i < members; ++i) {
            const int index = row.members.empty() ? -1 : i;
            const form::Member place =
                index < 0 ? form::Member{row.left, row.top, row.caption} : row.members[i];
            QWidget* widget = nullptr;
            switch (row.kind) {
            case form::Kind::Frame:
                widget = plainFrame(row, container);
                break;
            case form::Kind::Label:
                widget = plainLabel(row, place, classicStyle(), container);
                break;
            case form::Kind::Image:
                widget = plainImage(row, container);
                break;
            }
            widget->setGeometry(form::pixels(place.left), form::pixels(place.top),
                                form::pixels(row.width), form::pixels(row.height));
            // An explicit hide here keeps the control hidden when the window itself is shown
            // later.
            widget->setVisible(row.visible);
            widget->setEnabled(row.enabled);
            widget->installEventFilter(this);
            controls_[{std::string(row.name), index}] = widget;
            refs_[widget] = {row.name, index};
        }
    }
}

QWidget* PlainWindow::control(ControlRef control) const {
    return controls_.at({std::string(control.name), control.index});
}

// The cast is unchecked: it holds for rows of kind Label and Image, which are made as QLabel, but
// not for a Frame.
QLabel* PlainWindow::label(ControlRef control) const {
    return static_cast<QLabel*>(this->control(control));
}

void PlainWindow::start() {
    control(game::LB2)->setEnabled(false);
    for (int i = 0; i <= 9; ++i) {
        QLabel* picture = label(Im1(i));
        picture->show();
        // The file is read and decoded anew for each picture. QPixmap's own loading by file name
        // would go through Qt's pixmap cache and skip most of that work after the first.
        picture->setPixmap(QPixmap::fromImage(QImageReader(pictureFile_).read()));
    }
    for (int k = 0; k <= 9; ++k)
        control(LB(k))->setEnabled(true);
    label(game::LB6)->setText(qtext(game::InstructionText));
}

// Hiding the picture keeps it from being clicked again before the next start.
void PlainWindow::countPicture(int i) {
    label(game::LB1)->setText(QString::number(++counted_));
    control(Im1(i))->hide();
}

void PlainWindow::grabTile(int k) {
    control(LB(k))->setCursor(Qt::DragMoveCursor);
}

// The point is in the window's coordinates, while geometry() is relative to the parent, so the
// test relies on LB4 lying directly on the window. A release elsewhere only restores the cursor
// and leaves the tile enabled.
void PlainWindow::releaseTile(int k, QPoint at) {
    control(LB(k))->unsetCursor();
    if (control(game::LB4)->geometry().contains(at))
        answer(tileValue(k));
}

void PlainWindow::answer(int value) {
    label(game::LB4)->setText(QString::number(value));
    for (int k = 0; k <= 9; ++k)
        control(LB(k))->setEnabled(false);
    control(game::LB2)->setEnabled(true);
    // Ten is the right answer because start shows ten pictures. From a score of 0, tile 0 gives 1
    // and tile 3 gives -1.
    const bool right = value == 10;
    score_ += right ? 1 : -1;
    label(game::LB6)->setText(
        qtext(right ? game::PraiseMessages.back() : game::EncourageMessages.back()));
    label(game::LB3)->setText(QString::number(score_));
    // Replaces the number set above within the same call, before a repaint can show it.
    label(game::LB4)->setText(QStringLiteral("?"));
    label(game::LB1)->setText(QStringLiteral("?"));
    counted_ = 0;
    for (int i = 0; i <= 9; ++i)
        control(Im1(i))->hide();
}

void PlainWindow::toggleDescription() {
    // Flipped first, so that the caption and the visibility of Label3 both follow the new state.
    panelShown_ = !panelShown_;
    label(game::Label1)
        ->setText(
            qtext(panelShown_ ? game::CloseDescriptionCaption : game::OpenDescriptionCaption));
    control(game::Label3)->setVisible(panelShown_);
}

void PlainWindow::exit() {
    setEnabled(false);
    hide();
    // Only asks the event loop to end; control still returns to the caller.
    QCoreApplication::exit(0);
}

// A press on a tile grabs it; a release ends it, and a click is a release over the control
// the button went down on.
bool PlainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!press && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isEnabled())
        return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const ControlRef ref = refs_.at(watched);
    if (ref.name == "LB") {
        // Qt sends the release to the control that took the press, so a tile gets it even when the
        // pointer is over LB4. The position is relative to the tile and is mapped first: for a
        // tile at (40, 300) on the window, a release at (10, -200) becomes (50, 100).
        if (press)
            grabTile(ref.index);
        else
            releaseTile(ref.index, widget->mapTo(this, at));
        return true;
    }
    // Dragging off the control before letting go cancels the click.
    if (press || !widget->rect().contains(at))
        return true;
    if (ref == game::LB2)
        start();
    else if (ref.name == "Im1")
        countPicture(ref.index);
    else if (ref == game::Label1)
        toggleDescription();
    else if (ref.name == "Label2")
        exit();
    return true;
}

} // namespace bench
