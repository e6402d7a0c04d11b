// A window built from its stored description, and the control operations on it.
#pragma once

#include "form/arrangement.h"
#include "form/bindings.h"
#include "form/board.h"
#include "form/description.h"
#include "form/keyboard.h"
#include "form/zoom.h"
#include "image.h"
#include "label.h"
#include "pictures.h"
#include "problem_box.h"

#include "game/controls.h"

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QKeyEvent;
class QLabel;

namespace desktop {

class Form : public QWidget, public game::Controls, public form::Board {
    Q_OBJECT

public:
    // Picture files are read from the given folder, the program's own unless told otherwise.
    // The form is drawn at the zoom asked for, made smaller where it would not fit the window
    // maximized; asked to fit, in the arrangement form::arrange chooses for the window.
    explicit Form(const form::FormDescription& description, QString folder = AppPath(),
                  form::Zoom zoom = {});

    // Every event of every control goes to the handler, which decides what runs.
    using Handler = std::function<void(game::ControlRef, form::Event)>;
    void onEvent(Handler handler) { handler_ = std::move(handler); }

    // Raises Load, then shows the window maximized.
    void start();

    // A control by name, and for an array member by index; null for a name not in the window.
    QWidget* control(game::ControlRef control) const;
    Label* label(game::ControlRef control) const;
    Image* image(game::ControlRef control) const;
    // The factor every place, size, border, font and picture is drawn at.
    double zoom() const { return factor_; }
    // The arrangement the controls are laid out in.
    const form::Arrangement& arrangement() const { return *arrangement_; }
    // The box that tells of a problem with a picture; null until the first problem.
    ProblemBox* problemBox() const { return problem_; }
    // The row of the stored description a control was built from; null for any other widget.
    const form::ControlDescription* description(const QWidget* control) const;
    // The control a widget of the form is, by name and index; no name for any other widget.
    game::ControlRef reference(const QWidget* control) const;
    const form::FormDescription& layout() const { return description_; }

    bool shown(game::ControlRef control) const override;
    bool enabled(game::ControlRef control) const override;
    std::string text(game::ControlRef control) const override;

    void setCaption(game::ControlRef control, std::string_view text) override;
    std::string caption(game::ControlRef control) const override;
    void setVisible(game::ControlRef control, bool visible) override;
    void setEnabled(game::ControlRef control, bool enabled) override;
    bool setPicture(game::ControlRef image, std::string_view path) override;
    void beginDrag(game::ControlRef control) override;
    void endDrag(game::ControlRef control) override;
    void endProgram() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A control, member `index` of its row's array or -1.
    struct Placed {
        QWidget* widget;
        const form::ControlDescription* description;
        int index;
    };

    void raise(game::ControlRef control, form::Event event);
    void build(const form::ControlDescription& description, int index, QWidget* container,
               const Picture& picture);
    void place(const Placed& control);
    void zoomTo(form::Arranged arranged);
    void fitOnScreen();
    void reportProblem(const QString& text);
    void placeProblem();
    void deliverDrop();
    std::optional<game::ControlRef> focused() const;
    bool keyPress(QWidget* control, const QKeyEvent& event);
    void take(form::KeyAction action);

    form::Keyboard keyboard_;
    QString folder_;
    const form::FormDescription& description_;
    form::Zoom asked_;
    const form::Arrangement* arrangement_ = &form::Own;
    double factor_;
    std::vector<Placed> placed_;
    Handler handler_;
    std::map<std::pair<std::string, int>, QWidget*> controls_;
    struct Built {
        const form::ControlDescription* description;
        game::ControlRef reference;
    };
    std::map<const QWidget*, Built> built_;
    Label* dragged_ = nullptr;
    // The copy of the dragged tile that follows the pointer, which lets the mouse through.
    QLabel* carried_ = nullptr;
    QPoint pressedAt_;          // where a label was last pressed, in the form
    QPoint carriedFromPointer_; // the copy's top-left corner from the pointer
    struct Drop {
        Label* target = nullptr;
        Label* source = nullptr;
    };
    Drop drop_;
    ProblemBox* problem_ = nullptr;
};

} // namespace desktop
