// The adult's panel on the desktop (form/description/panel.h, form/driver/panel.h): a dialog
// over the window, modal to it and shown without a loop of its own, Escape closing it; and
// what opens it: a press held on the banner, timed by a QTimer, Ctrl+Alt+S, and a screen
// reader's press of the banner.
#pragma once

#include "game_window.h"

#include "form/driver/panel.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace desktop {

class Panel : public QDialog {
    Q_OBJECT

public:
    // Over the window `over`; the record's file is empty when none was asked for. A range
    // chosen goes to countsChosen at once, for the rules to draw from at the next Start.
    Panel(QWidget* over, form::PanelChoices& choices, const QString& recordFile,
          std::function<void(game::Counts)> countsChosen);

    // Shows the panel as the choices are now, over the window, with the focus on it.
    void showOver();

private:
    void choose();
    void showChoices();

    form::PanelChoices& choices_;
    std::function<void(game::Counts)> countsChosen_;
    std::vector<QRadioButton*> presets_;
    QRadioButton* ownRange_;
    QCheckBox* sounds_;
    QCheckBox* thaiDigits_;
    QRadioButton* fill_;
    QRadioButton* ownSize_;
    QLineEdit* commandLine_;
    QLabel* locked_;
    std::vector<QWidget*> choosers_;
};

// Hears the window's input for what opens the panel, before the driver does.
class PanelOpening {
public:
    PanelOpening(form::DoubleClick rule, std::function<void()> open);

    // A mouse event of the window (a finger's and a pen's come as the mouse's), with the
    // control under the pointer as the window finds it.
    void pointer(QEvent* event,
                 const std::function<std::optional<game::ControlRef>(form::Point)>& under);
    // Whether the key opened the panel.
    bool key(const QKeyEvent& event);
    // Whether a screen reader's press of the control opened the panel.
    bool press(game::ControlRef control);
    // Whether a hold is under way, its timer running.
    bool holding() const { return timer_.isActive(); }

private:
    form::Hold hold_;
    QTimer timer_;
    std::function<void()> open_;
};

// The panel on a game's window: the choices heard at each question asked, and the rest of
// them (sounds, size) applied there; sounds(true) gives the window its sounds, sounds(false)
// takes them away.
struct WindowPanel {
    WindowPanel(GameWindow& game, const form::Settings& settled, const QString& recordFile,
                std::function<void(bool)> sounds);
    WindowPanel(const WindowPanel&) = delete;
    WindowPanel& operator=(const WindowPanel&) = delete;
    ~WindowPanel();

    form::PanelChoices choices;
    Panel panel;
    PanelOpening opening;
    GameWindow& game;
};

} // namespace desktop
