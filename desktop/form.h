// The forms runtime on Qt Widgets, the reference the page is held to: a window built from its
// stored description, the control operations on it, its hit test and focus, and the form fitted
// to the room the window has. Input goes to the driver (pointer.h, access.h), which raises the
// controls' events.
//
// Supported: everything the game needs, with the mouse, and a finger and a pen as the mouse
// events Qt makes of them; a copy of a dragged tile that follows the pointer; the form laid out
// afresh in another arrangement when the window's size changes, a press or a drag going on.
// Different from the page: the window opens maximized, and takes the screen's available area
// itself where no window manager runs; the question pictures are read from the folder icons
// when a question shows them; the double click follows the platform's setting; the problem box
// is a dialog of its own beside the form, not modal (problem_box.h); ending the program closes
// the window. Screen readers find each control through AT-SPI with the role, name and state
// form/driver/speech.h gives it, and the keyboard plays as form/driver/keyboard.h has it.
#pragma once

#include "image.h"
#include "label.h"
#include "pictures.h"
#include "pointer.h"
#include "problem_box.h"

#include "form/description/description.h"
#include "form/driver/driver.h"
#include "form/geometry/arrangement.h"
#include "form/geometry/zoom.h"
#include "form/port.h"

#include <QWidget>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

class PanelOpening;

class Form : public QWidget, public form::Runtime {
    Q_OBJECT

public:
    // Picture files are read from the given folder, the program's own unless told otherwise.
    // The form is drawn at the zoom asked for, made smaller where it would not fit the window
    // maximized; asked to fit, in the arrangement form::arrange chooses for the window.
    explicit Form(const form::FormDescription& description, QString folder = AppPath(),
                  form::Zoom zoom = {});

    // The driver the form's input goes to, from now on.
    void driveWith(form::Driver& driver) { driver_ = &driver; }
    form::Driver* driver() const { return driver_; }
    // What opens the adult's panel hears the form's input before the driver, from now on.
    void openPanelWith(PanelOpening* opening) { opening_ = opening; }
    // Draws the form at another zoom, as if asked for it at the start.
    void setZoom(form::Zoom zoom);

    // Raises Load, then shows the window maximized.
    void start();
    // A screen reader's press of a control.
    void pressAsTheMouseDoes(const QWidget* control) const;

    // A control by name, and for an array member by index; null for a name not in the window.
    QWidget* control(game::ControlRef control) const;
    Label* label(game::ControlRef control) const;
    Image* image(game::ControlRef control) const;
    // The factor every place, size, border, font and picture is drawn at.
    double zoom() const { return factor_; }
    // The arrangement the controls are laid out in.
    const form::Arrangement& arrangement() const { return arrangement_; }
    // The box that tells of a problem with a picture; null until the first problem.
    ProblemBox* problemBox() const { return problem_; }
    // The row of the stored description a control was built from; null for any other widget.
    const form::ControlDescription* description(const QWidget* control) const;
    // The control a widget of the form is, by name and index; no name for any other widget.
    game::ControlRef reference(const QWidget* control) const;
    const form::FormDescription& layout() const { return description_; }

    // The control operations: what the rules write, each change told to screen readers, and
    // what the rules, the keyboard and screen readers read back, as the widgets show it.
    void setCaption(game::ControlRef control, std::string_view text) override;
    void setVisible(game::ControlRef control, bool visible) override;
    void setEnabled(game::ControlRef control, bool enabled) override;
    bool setPicture(game::ControlRef image, std::string_view path) override;
    void endProgram() override;
    std::string caption(game::ControlRef control) const override;
    bool visible(game::ControlRef control) const override;
    bool enabled(game::ControlRef control) const override;
    // Points are on the screen, in global coordinates. The control shown on top at a point,
    // as the window is laid out now.
    std::optional<game::ControlRef> controlAt(form::Point at) const;
    form::Box box(game::ControlRef control) const override;
    std::optional<game::ControlRef> focused() const override;
    void focus(game::ControlRef control) override;
    // The carried copy of a tile is the CarriedTile's (pointer.h).
    void carry(game::ControlRef tile, form::Point pressedAt) override;
    void follow(form::Point pointer) override;
    void putDown() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A control, member `index` of its row's array or -1.
    struct Placed {
        QWidget* widget;
        const form::ControlDescription* description;
        int index;
    };

    void build(const form::ControlDescription& description, int index, QWidget* container,
               const Picture& picture);
    void place(const Placed& control);
    void zoomTo(form::Arranged arranged);
    void fitOnScreen();
    void reportProblem(const QString& text);
    void placeProblem();
    QPoint inForm(form::Point global) const;

    QString folder_;
    const form::FormDescription& description_;
    form::Zoom asked_;
    form::Arrangement arrangement_ = form::Own;
    double factor_;
    std::vector<Placed> placed_;
    form::Driver* driver_ = nullptr;
    PanelOpening* opening_ = nullptr;
    std::map<std::pair<std::string, int>, QWidget*> controls_;
    struct Built {
        const form::ControlDescription* description;
        game::ControlRef reference;
    };
    std::map<const QWidget*, Built> built_;
    CarriedTile carried_;
    ProblemBox* problem_ = nullptr;
};

} // namespace desktop
