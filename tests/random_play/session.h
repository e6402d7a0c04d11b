// The window of random play: one fresh window, played an action at a time, with the model of
// its board, which the board it shows is checked against after every action.
#pragma once

#include "model.h"

#include "desktop/game_window.h"
#include "form/description/digits.h"
#include "game/messages.h"

#include <QTest>

#include <algorithm>
#include <span>

namespace random_play {

// One fresh window, played an action at a time, with the model of its board.
class Session {
public:
    // Only a reference to the tally is kept, so it must outlive the session; replay therefore
    // declares its own tally first.
    Session(std::uint32_t seed, Tally& tally)
        : tally(tally), random(seed), game(random, desktop::AppPath(), zoom, digits) {
        game.form.start();
        // A window that is not exposed in time does not stop the constructor; the result is kept
        // for the caller to look at before it plays.
        exposed = QTest::qWaitForWindowExposed(&game.form);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Lets go of the held buttons away from every control, so that the next window starts
    // with none held.
    ~Session() {
        // The destructor's body runs before the members go, so the window can still take these
        // events. Only buttons the model counts as held are released, and the point lies outside
        // the window, where no control's place can hold it.
        for (Qt::MouseButton button : Buttons)
            if (model.held & button)
                QTest::mouseRelease(handle(), button, {}, QPoint(-10, -10));
    }

    // Events are sent to the native window and not to a widget, so Qt itself finds the widget
    // under the point and keeps the mouse grab.
    QWindow* handle() const { return game.form.windowHandle(); }
    double factor() const { return game.form.zoom(); }
    QSize size() const { return handle()->size(); }
    // The place in the form's coordinates, the same ones the points of actions use. It is worked
    // out for hidden controls too.
    QRect rect(ControlRef control) const {
        const QWidget* widget = game.form.control(control);
        return {widget->mapTo(&game.form, QPoint(0, 0)), widget->size()};
    }

    // Sends the action through the window and moves the model on; then the first rule the
    // board breaks, if any. The action keeps the draws it made.
    std::optional<Problem> act(Action& action) {
        model.note.clear();
        // The draws are handed over before the event is sent, because the game may draw while it
        // handles the event. The draws really made are put back into the action at the end, so a
        // later replay can feed them in again.
        random.beginAction(std::move(action.draws));
        ++tally.actions;
        switch (action.gesture) {
        case Gesture::Press:
            // In each case the window gets the event first and the model follows; nothing is
            // compared until both have moved.
            QTest::mousePress(handle(), action.button, {}, action.at);
            press(action.button, action.at);
            break;
        case Gesture::Release:
            QTest::mouseRelease(handle(), action.button, {}, action.at);
            release(action.button, action.at);
            break;
        case Gesture::Click:
            QTest::mouseClick(handle(), action.button, {}, action.at);
            press(action.button, action.at);
            release(action.button, action.at);
            break;
        // All four events arrive before the event loop runs again, as they do at a window
        // that has fallen behind; Qt reports the second press as a double click.
        case Gesture::DoubleClick:
            QTest::mouseDClick(handle(), action.button, {}, action.at);
            // The model takes the same four steps, with only the second press marked as the double
            // one. A double click on Label1 therefore toggles the description once: the first
            // release is a click, the second is not.
            for (bool second : {false, true}) {
                press(action.button, action.at, second);
                release(action.button, action.at);
            }
            break;
        case Gesture::Move:
            // A move alone leaves the model as it was. What a drag or a click comes to is settled
            // by the point of the release.
            QTest::mouseMove(handle(), action.at);
            break;
        }
        action.draws = random.drawn;
        return check();
    }

    // The control whose place holds the point, shown or not; a frame only between pictures.
    std::optional<ControlRef> controlAt(QPoint at) const {
        // The first match wins, so the order counts: the two frames stand last, or they would hide
        // the controls that lie within their area.
        static const std::vector<ControlRef> Controls = [] {
            std::vector<ControlRef> controls = {LB1, LB2, LB3, LB4, LB6, Label1, Label2, Label3};
            for (int i = 0; i <= 9; ++i)
                controls.insert(controls.end(), {LB(i), Im1(i)});
            controls.insert(controls.end(), {{"Image1"}, {"Frame1"}, {"Frame2"}});
            return controls;
        }();
        for (ControlRef control : Controls)
            if (rect(control).contains(at))
                return control;
        return {};
    }

    // Where the point is, for the printed reproduction.
    QString place(QPoint at) const {
        if (const auto control = controlAt(at))
            return QStringLiteral("on ") + name(*control);
        return QRect(QPoint(0, 0), size()).contains(at) ? QStringLiteral("between controls")
                                                        : QStringLiteral("outside the window");
    }

    bool exposed = false;
    Model model;

private:
    // What a press at this point takes hold of. Pictures are looked up in the model and not in the
    // window, because the window has already handled the event: a clicked picture is hidden there
    // by now, while the model still has the board as it was at the press. Tiles and Start are
    // matched even when disabled; the release decides whether they do anything.
    Hit hit(QPoint at) const {
        if (rect(LB2).contains(at))
            return {Role::Start};
        if (rect(Label1).contains(at))
            return {Role::Toggle};
        for (int i = 0; i <= 9; ++i) {
            if (rect(LB(i)).contains(at))
                return {Role::Tile, i};
            if (model.shown[i] && rect(Im1(i)).contains(at))
                return {Role::Picture, i};
        }
        return {};
    }

    void press(Qt::MouseButton button, QPoint at, bool second = false) {
        // Only the first button pressed chooses the control. Buttons pressed while another is held
        // go to that same control, wherever the pointer is, as with Qt's mouse grab.
        if (!model.held)
            model.grabber = hit(at);
        model.held |= button;
        if (second && button == Qt::LeftButton)
            model.doubled |= button;
        // Any button grabs a tile, not just the left one. A further button pressed during the drag
        // grabs the same tile again.
        if (model.grabber.role == Role::Tile && model.asking) {
            model.dragged = model.grabber.index;
            model.note = QStringLiteral("grabs the tile %1").arg(tileValue(model.grabber.index));
        }
    }

    void release(Qt::MouseButton button, QPoint at) {
        // Both answers are needed from before the button's bits are cleared. A release with no
        // button held does nothing, which happens when shrinking removes a press and leaves its
        // release.
        const bool grabbed = model.held != Qt::NoButton;
        const bool click = button == Qt::LeftButton && !(model.doubled & button);
        model.held &= ~Qt::MouseButtons(button);
        model.doubled &= ~Qt::MouseButtons(button);
        if (grabbed)
            releaseOnGrabber(click, at);
        // The control stays grabbed until the last button is up, so this must come after the
        // release has been handled.
        if (!model.held)
            model.grabber = {};
    }

    // A click is a left button's release that ends no double click.
    void releaseOnGrabber(bool click, QPoint at) {
        const Hit grabber = model.grabber;
        switch (grabber.role) {
        case Role::Tile:
            // The first release ends the drag, whichever button it is and wherever it happens. Off
            // the answer box the tile is just let go and the question stands.
            if (model.asking && model.dragged == grabber.index) {
                model.dragged.reset();
                if (rect(LB4).contains(at))
                    answer(tileValue(grabber.index));
            }
            break;
        case Role::Start:
            if (!model.asking && click && rect(LB2).contains(at)) {
                model.asking = true;
                // The number of pictures comes from the game's own draw, so the model cannot know
                // it here. The flag makes the next check read it from the window.
                model.startedNow = true;
                model.message = Message::Instruction;
            }
            break;
        case Role::Picture:
            // The picture must still be shown, or it could be counted twice: with the right button
            // held on it, a left click counts it, and a second left click still goes to the same
            // grabbed picture.
            if (model.shown[grabber.index] && click && rect(Im1(grabber.index)).contains(at)) {
                model.shown[grabber.index] = false;
                ++model.counted;
                ++tally.counted;
                model.note = QStringLiteral("counts %1").arg(name(Im1(grabber.index)));
            }
            break;
        case Role::Toggle:
            if (click && rect(Label1).contains(at)) {
                model.description = !model.description;
                ++tally.toggles;
                model.note = model.description ? QStringLiteral("opens the description")
                                               : QStringLiteral("closes the description");
            }
            break;
        case Role::None:
            break;
        }
    }

    // Ends the question whether the answer is right or wrong: the pictures go and the count
    // returns to zero. The model's score belongs to this window, while the tally adds up whatever
    // sessions share it.
    void answer(int value) {
        const bool right = value == model.asked;
        ++(right ? model.right : model.wrong);
        ++(right ? tally.right : tally.wrong);
        model.message = right ? Message::Praise : Message::Encouragement;
        model.asking = false;
        model.shown = {};
        model.counted = 0;
        model.note = QStringLiteral("answers %1 where %2 are asked: %3")
                         .arg(value)
                         .arg(model.asked)
                         .arg(right ? "right" : "wrong");
    }

    QString caption(ControlRef control) const { return game.form.label(control)->caption(); }
    bool visible(ControlRef control) const { return game.form.control(control)->isVisible(); }
    bool enabled(ControlRef control) const { return game.form.control(control)->isEnabled(); }

    // A Start that just happened shows its pictures from the first on: their number is the
    // question's right answer.
    std::optional<Problem> readQuestion() {
        model.startedNow = false;
        int shown = 0;
        // Counts the unbroken run from Im1(0), so the result is also the index of the first hidden
        // picture. With only Im1(0) and Im1(2) visible it is 1, and the loop below reports Im1(2)
        // without Im1(1).
        while (shown <= 9 && visible(Im1(shown)))
            ++shown;
        for (int i = shown; i <= 9; ++i)
            if (visible(Im1(i)))
                return Problem{"start", QStringLiteral("Start shows %1 without %2")
                                            .arg(name(Im1(i)), name(Im1(shown)))};
        if (shown < 2)
            return Problem{"start", QStringLiteral("Start shows %1 pictures").arg(shown)};
        // From here on the model decides which pictures are due; later checks hold the window to
        // it.
        model.asked = shown;
        for (int i = 0; i <= 9; ++i)
            model.shown[i] = i < shown;
        ++tally.questions;
        ++tally.asked[shown];
        model.note = QStringLiteral("starts a question with %1 pictures").arg(shown);
        return {};
    }

    // The first broken rule is returned, and shrinking compares its name, so the order of the
    // checks decides which rule a failure counts under. A new question is read first, since the
    // later checks need its pictures and its number.
    std::optional<Problem> check() {
        if (model.startedNow)
            if (auto problem = readQuestion())
                return problem;
        int tilesOn = 0;
        for (int k = 0; k <= 9; ++k)
            tilesOn += enabled(LB(k));
        if (enabled(LB2) && tilesOn > 0)
            return Problem{"state",
                           QStringLiteral("Start and %1 tiles are enabled together").arg(tilesOn)};
        if (!enabled(LB2) && tilesOn < 10)
            return Problem{"state", QStringLiteral("Start is disabled and only %1 tiles are "
                                                   "enabled")
                                        .arg(tilesOn)};
        // The two checks above leave only two boards: Start on with no tile, or Start off with all
        // ten. So Start alone now tells whether the window is in a question.
        if (enabled(LB2) == model.asking)
            return Problem{"state", model.asking
                                        ? QStringLiteral("Start is enabled during a question")
                                        : QStringLiteral("Start is disabled while waiting")};
        for (int i = 0; i <= 9; ++i)
            if (visible(Im1(i)) != model.shown[i])
                return Problem{"pictures",
                               QStringLiteral("%1 is %2 where it should be %3")
                                   .arg(name(Im1(i)), model.shown[i] ? "hidden" : "shown",
                                        model.shown[i] ? "shown" : "hidden")};
        // A caption that is no number, such as the placeholder, reads as 0. Digits are turned into
        // Arabic ones first, so the bound holds for either set.
        if (const int counter = text(form::inArabicDigits(caption(LB1).toStdString())).toInt();
            counter > model.asked)
            return Problem{
                "counter",
                QStringLiteral("LB1 counts %1 of %2 pictures").arg(counter).arg(model.asked)};
        struct Wanted {
            const char* rule;
            ControlRef control;
            QString caption;
        };
        const QString placeholder = text(game::Placeholder);
        // The score shows the placeholder only until the first answer: one right and one wrong
        // give 0, which is shown as a number.
        const Wanted captions[] = {
            {"answer box", LB4, placeholder},
            {"counter", LB1, model.counted ? shown(model.counted) : placeholder},
            {"score", LB3,
             model.right + model.wrong ? shown(model.right - model.wrong) : placeholder},
            {"description", Label1,
             text(model.description ? game::CloseDescriptionCaption
                                    : game::OpenDescriptionCaption)},
        };
        for (const Wanted& wanted : captions)
            if (caption(wanted.control) != wanted.caption)
                return Problem{wanted.rule, QStringLiteral("%1 shows \"%2\" where \"%3\" is due")
                                                .arg(name(wanted.control), caption(wanted.control),
                                                     wanted.caption)};
        if (visible(Label3) != model.description)
            return Problem{"description", QStringLiteral("Label3 is %1 where it should be %2")
                                              .arg(model.description ? "hidden" : "shown",
                                                   model.description ? "shown" : "hidden")};
        return checkMessage();
    }

    std::optional<Problem> checkMessage() const {
        struct Due {
            const char* what;
            std::span<const std::string_view> texts;
        };
        static constexpr std::string_view Welcome[] = {game::WelcomeText};
        static constexpr std::string_view Instruction[] = {game::InstructionText};
        // Indexed by the value of model.message, so the entries must keep the order of the Message
        // enumeration.
        static constexpr std::array<Due, 4> ByMessage = {{
            {"the welcome", Welcome},
            {"the instruction", Instruction},
            {"a praise", game::PraiseMessages},
            {"an encouragement", game::EncourageMessages},
        }};
        const Due& due = ByMessage[std::size_t(model.message)];
        const QString shown = caption(LB6);
        // The model knows only the kind of message, not which praise or encouragement was drawn,
        // so any text of that kind will do.
        if (std::any_of(due.texts.begin(), due.texts.end(),
                        [&](std::string_view t) { return text(t) == shown; }))
            return {};
        return Problem{"message",
                       QStringLiteral("LB6 shows \"%1\" where %2 is due").arg(shown, due.what)};
    }

    Tally& tally;
    // Declared before the window, which is built with it: members are made in this order and
    // destroyed in reverse, so the draws outlive the game.
    Draws random;
    desktop::GameWindow game;
};

} // namespace random_play
