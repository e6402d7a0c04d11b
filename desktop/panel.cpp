/*
 * Builds a dialog of choices about the game, keeps its widgets in step with the stored choices,
 * and turns held presses, a key combination or a control's press into its opening. The stored
 * choices are the one source of truth: a toggled widget leads to choose(), which reads the
 * widgets, hands the result to the choices, passes on an accepted range of counts, and then sets
 * the widgets again from what was stored. The opener runs beside this, with a hold tracker and a
 * timer that must agree before the dialog shows. The last class ties both to a game's window and
 * unhooks the opener when it goes.
 */
#include "panel.h"

#include "access.h"
#include "text.h"

#include "form/description/panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace desktop {

namespace {

// The layout given the box as its parent becomes the box's own, which is what addButton and the
// constructor later reach through box->layout().
QGroupBox* group(std::string_view title, QWidget* parent) {
    auto* box = new QGroupBox(qtext(title), parent);
    new QHBoxLayout(box);
    return box;
}

// The box must already have a layout, as one from group() has; the button belongs to the box, so
// Qt deletes it with the box.
template <typename Button> Button* addButton(QGroupBox* box, const QString& caption) {
    auto* button = new Button(caption, box);
    box->layout()->addWidget(button);
    return button;
}

} // namespace

// The choices are held by reference and must outlive the panel. The widgets are built without
// their values: showOver() sets them, so the panel is to be shown through it.
Panel::Panel(QWidget* over, form::PanelChoices& choices, const QString& recordFile,
             std::function<void(game::Counts)> countsChosen)
    : QDialog(over), choices_(choices), countsChosen_(std::move(countsChosen)) {
    setWindowTitle(qtext(form::PanelTitle));
    setObjectName("panel");
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(qtext(form::PanelTitle), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(new QLabel(qtext(form::PanelNextQuestion), this));
    locked_ = new QLabel(qtext(form::PanelLocked), this);
    layout->addWidget(locked_);

    QGroupBox* counts = group(form::PanelCounts, this);
    auto* rangeGroup = new QButtonGroup(this);
    for (const form::CountsPreset& preset : form::CountsPresets) {
        // The buttons are added in the order of CountsPresets, so an index into presets_ is also
        // an index into that table; showChoices() and choose() both rely on it.
        presets_.push_back(addButton<QRadioButton>(counts, qtext(preset.caption)));
        rangeGroup->addButton(presets_.back());
    }
    // A range given by the command line or the file that is none of the presets.
    ownRange_ = addButton<QRadioButton>(counts, QString());
    // In the same exclusive group as the presets, so that checking one of them unchecks this one
    // and the other way round.
    rangeGroup->addButton(ownRange_);
    layout->addWidget(counts);

    QGroupBox* sounds = group(form::PanelSounds, this);
    sounds_ = addButton<QCheckBox>(sounds, qtext(form::PanelSounds));
    layout->addWidget(sounds);
    QGroupBox* digits = group(form::PanelThaiDigits, this);
    thaiDigits_ = addButton<QCheckBox>(digits, qtext(form::PanelThaiDigits));
    digits->layout()->addWidget(new QLabel(qtext(form::PanelDigitsAtStart), digits));
    layout->addWidget(digits);
    QGroupBox* size = group(form::PanelSize, this);
    fill_ = addButton<QRadioButton>(size, qtext(form::PanelFill));
    ownSize_ = addButton<QRadioButton>(size, qtext(form::PanelOwnSize));
    layout->addWidget(size);

    QGroupBox* record = group(form::PanelRecord, this);
    auto* recordText = new QLabel(recordFile.isEmpty() ? qtext(form::PanelNoRecord)
                                                       : qtext(form::PanelRecordFile) + recordFile,
                                  record);
    recordText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    record->layout()->addWidget(recordText);
    layout->addWidget(record);

    layout->addWidget(new QLabel(qtext(form::PanelStartsWith), this));
    commandLine_ = new QLineEdit(this);
    commandLine_->setReadOnly(true);
    commandLine_->setAccessibleName(qtext(form::PanelStartsWith));
    layout->addWidget(commandLine_);
    auto* close = new QPushButton(qtext(form::PanelClose), this);
    // In a dialog a push button is an automatic default unless told otherwise, and Enter would
    // then press it and close the panel.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);

    choosers_ = {presets_.begin(), presets_.end()};
    choosers_.insert(choosers_.end(), {ownRange_, sounds_, thaiDigits_, fill_, ownSize_});
    // Every chooser is a radio button or a check box, so the cast to their common base holds. A
    // widget left out of choosers_ would neither report its changes nor be blocked and disabled
    // with the rest in showChoices().
    for (QWidget* chooser : choosers_)
        connect(static_cast<QAbstractButton*>(chooser), &QAbstractButton::toggled, this,
                [this](bool) { choose(); });
    // Modal to the game's window, shown without a loop of its own.
    setWindowModality(Qt::WindowModal);
}

void Panel::showOver() {
    // The choices may have changed since the panel was last open, so the widgets are set before
    // they are seen.
    showChoices();
    show();
    raise();
    activateWindow();
}

// The widgets say the choices; while they are being set, their signals change nothing.
void Panel::showChoices() {
    const form::Settings& now = choices_.chosen();
    // Without this block, setting a widget would emit toggled and call choose() halfway through,
    // reading some widgets as new and others as old.
    for (QWidget* chooser : choosers_)
        chooser->blockSignals(true);
    bool preset = false;
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        const bool is = form::CountsPresets[i].counts == now.counts;
        // An exclusive group refuses to uncheck its checked button directly. The old one goes off
        // when the new one is checked, here or at ownRange_ below, since one of them is set to
        // true unless two presets are equal.
        presets_[i]->setChecked(is);
        preset = preset || is;
    }
    // The extra button is there just while the range in force matches no preset, and its caption
    // is then that range.
    ownRange_->setVisible(!preset);
    ownRange_->setText(qtext(game::countsText(now.counts)));
    ownRange_->setChecked(!preset);
    sounds_->setChecked(now.sounds);
    thaiDigits_->setChecked(now.digits == form::Digits::Thai);
    fill_->setChecked(now.zoom.fit);
    ownSize_->setChecked(!now.zoom.fit);
    if (!now.zoom.fit && now.zoom.factor != 1)
        ownSize_->setText(qtext(form::PanelOwnSize) +
                          QString(" x%1").arg(QString::number(now.zoom.factor)));
    for (QWidget* chooser : choosers_) {
        chooser->setEnabled(!choices_.locked());
        chooser->blockSignals(false);
    }
    locked_->setVisible(choices_.locked());
    commandLine_->setText(qtext(form::commandLine(now)));
}

// Starts from the stored choices and overwrites what the widgets can express, so the rest is kept.
// With ownRange_ checked no preset matches and the counts stay as they were. Changing a radio
// button toggles two of them, the one going off and the one coming on, so this can run twice for
// one click.
void Panel::choose() {
    form::Settings chosen = choices_.chosen();
    for (std::size_t i = 0; i < presets_.size(); ++i)
        if (presets_[i]->isChecked())
            chosen.counts = form::CountsPresets[i].counts;
    chosen.sounds = sounds_->isChecked();
    chosen.digits = thaiDigits_->isChecked() ? form::Digits::Thai : form::Digits::Arabic;
    // The own size keeps its factor: at factor 2 without fit, a change of sounds leaves 2. Coming
    // from fit there is no own factor to keep, so it starts at 1.
    if (fill_->isChecked())
        chosen.zoom = {.fit = true};
    else if (chosen.zoom.fit)
        chosen.zoom = {.fit = false, .factor = 1};
    if (choices_.choose(chosen))
        countsChosen_(chosen.counts);
    // Done whether or not the choice was taken, so that the widgets and the command line show what
    // is stored, not what was clicked.
    showChoices();
}

// The timer's handler captures this, so the object has to stay where it was built.
PanelOpening::PanelOpening(form::DoubleClick rule, std::function<void()> open)
    : hold_(rule), open_(std::move(open)) {
    timer_.setSingleShot(true);
    timer_.setInterval(form::HoldMilliseconds);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The timeout alone does not open the panel; the hold must confirm that it still stands.
        if (hold_.fire())
            open_();
    });
}

// The mouse is one pointer.
void PanelOpening::pointer(
    QEvent* event, const std::function<std::optional<game::ControlRef>(form::Point)>& under) {
    constexpr int Mouse = 0;
    // The cast is valid for mouse events alone, so this is called within the mouse cases and not
    // before the switch.
    const auto at = [event] {
        const QPointF global = static_cast<QMouseEvent*>(event)->globalPosition();
        return form::Point{global.x(), global.y()};
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (hold_.press(Mouse, under(at()), at()))
            timer_.start();
        break;
    case QEvent::MouseMove:
        hold_.move(Mouse, at());
        break;
    case QEvent::MouseButtonRelease:
        hold_.release(Mouse);
        break;
    default:
        // Leaves at once, so that an unrelated event, such as a repaint, does not touch a running
        // hold.
        return;
    }
    // A move or a release may have ended the hold, and its timer must not run on into a later
    // press.
    if (!hold_.holding())
        timer_.stop();
}

bool PanelOpening::key(const QKeyEvent& event) {
    const int key = event.key();
    // Qt numbers the letter keys in a row, so Key_S, 18 after Key_A, gives 'a' + 18, which is 's'.
    // Other keys give 0, no letter.
    const char letter = key >= Qt::Key_A && key <= Qt::Key_Z ? char('a' + (key - Qt::Key_A)) : 0;
    return form::openPanelIf(form::opensPanel(letter, modifiersOf(event)), open_);
}

bool PanelOpening::press(game::ControlRef control) {
    return form::openPanelIf(form::opensPanel(control), open_);
}

// The members are built in the order of their declaration: the panel takes a reference to choices,
// which must therefore come first and go last. The panel is also a Qt child of the form while
// being a member here, so this object must be destroyed before the form, which would otherwise
// delete it.
WindowPanel::WindowPanel(GameWindow& game, const form::Settings& settled, const QString& recordFile,
                         std::function<void(bool)> sounds)
    : choices(settled), panel(&game.form, choices, recordFile,
                              [&game](game::Counts counts) { game.rules.drawFrom(counts); }),
      opening(platformDoubleClick(), [this] { panel.showOver(); }), game(game) {
    choices.applyWith([&game, sounds = std::move(sounds)](const form::Settings& settings) {
        sounds(settings.sounds);
        game.form.setZoom(settings.zoom);
    });
    game.rules.listen(&choices);
    game.form.openPanelWith(&opening);
}

WindowPanel::~WindowPanel() {
    // The form holds a plain pointer to opening, which is destroyed right after this body.
    game.form.openPanelWith(nullptr);
}

} // namespace desktop
