// Random play: long seeded streams of mouse actions sent through the real window, the board
// checked after every action against a model of the rules worked out from the actions alone.
// Guards against faults only a sequence of events shows: a count that outruns the pictures,
// an answer lost or judged twice, a board half waiting and half asking, a mouse event that
// reaches a hidden or disabled control.
#include "desktop/game_window.h"
#include "desktop/text.h"
#include "form/description/digits.h"
#include "form/geometry/zoom.h"
#include "game/messages.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

using game::ControlRef;
using game::Im1;
using game::Label1;
using game::Label3;
using game::LB;
using game::LB1;
using game::LB2;
using game::LB3;
using game::LB4;
using game::LB6;

namespace {

// "Exit": no action ever touches it, since it ends every event loop of the test.
constexpr ControlRef Label2{"Label2"};
constexpr int ActionsPerSession = 2000;
constexpr std::uint32_t DefaultSeed = 20261222;

// Shrinking a failure stops after this long, with the shortest sequence found so far.
constexpr qint64 ShrinkBudgetMs = 120'000;
constexpr std::array Buttons = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

// The factor the window is drawn at: RANDOM_PLAY_ZOOM, 1 unless told otherwise.
form::Zoom zoom;
// The digits the numbers are shown in: RANDOM_PLAY_DIGITS, Arabic unless told otherwise.
form::Digits digits = form::Digits::Arabic;

const auto text = desktop::qtext;

// A number as the board shows it.
QString shown(int number) {
    return text(form::inDigits(std::to_string(number), digits));
}

QString name(ControlRef control) {
    const QString base = text(control.name);
    return control.index < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(control.index);
}

// The game's draws: first those the action drew when it was played before, so that a
// shortened replay still asks the same questions at the same Start, then a seeded stream.
class Draws : public game::RandomSource {
public:
    explicit Draws(std::uint32_t seed) : engine(seed) {}
    // Load's reseeding from the clock is ignored: a replay must draw what the run drew.
    void randomize() override {}
    float rnd() override {
        const float r = drawn.size() < script.size() ? script[drawn.size()]
                                                     : float(engine() >> 8) / 16777216.0f;
        drawn.push_back(r);
        return r;
    }
    void beginAction(std::vector<float> earlier) {
        script = std::move(earlier);
        drawn.clear();
    }

    std::vector<float> drawn; // by the action under way

private:
    std::mt19937 engine;
    std::vector<float> script;
};

enum class Gesture { Press, Release, Click, DoubleClick, Move };

// One call of QTest on the window, as plain data so that a failing run can be replayed.
struct Action {
    Gesture gesture;
    Qt::MouseButton button = Qt::NoButton;
    QPoint at; // window coordinates; never (0, 0), which QTest takes for the centre
    std::vector<float> draws = {}; // what the game drew during the action
};
using Actions = std::vector<Action>;

// What a control does with the mouse, as far as the rules go.
enum class Role { None, Tile, Picture, Start, Toggle };

struct Hit {
    Role role = Role::None;
    int index = -1;
};

enum class Message { Welcome, Instruction, Praise, Encouragement };

struct Problem {
    QString rule; // shrinking keeps only sequences that break the same one
    QString detail;
};

struct Tally {
    qint64 actions = 0, questions = 0, right = 0, wrong = 0, counted = 0, toggles = 0;
    std::array<qint64, 11> asked{}; // questions by the number of pictures shown
};

// The board as the rules have it, moved on by each action from which control the mouse
// events reach: a press with no button held goes to the visible control under the pointer,
// and every event goes there until the last button comes up; hidden and disabled controls do
// nothing with them. A tile that comes up over the answer box answers once, with its own
// value, before any later event. Every press that reaches a tile grabs it, a quick second
// one too: the second press of a left double click also raises DblClick, which nothing
// handles, and its release MouseUp without a Click.
struct Model {
    bool asking = false;
    int asked = 0; // pictures shown at the question's start, the right answer
    std::array<bool, 10> shown{};
    int counted = 0;
    int right = 0, wrong = 0;
    Message message = Message::Welcome;
    bool description = false;
    Qt::MouseButtons held;
    Qt::MouseButtons doubled; // held as the second press of a left double click
    Hit grabber;
    std::optional<int> dragged; // the tile whose drag is under way
    bool startedNow = false;    // the count of pictures is still to be read
    QString note;               // what the last action did, for the printed reproduction
};

constexpr int tileValue(int k) {
    return k == 0 ? 10 : k;
}

QString buttonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    default:
        return QStringLiteral("middle");
    }
}

// One fresh window, played an action at a time, with the model of its board.
class Session {
public:
    Session(std::uint32_t seed, Tally& tally)
        : tally(tally), random(seed), game(random, desktop::AppPath(), zoom, digits) {
        game.form.start();
        exposed = QTest::qWaitForWindowExposed(&game.form);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Lets go of the held buttons away from every control, so that the next window starts
    // with none held.
    ~Session() {
        for (Qt::MouseButton button : Buttons)
            if (model.held & button)
                QTest::mouseRelease(handle(), button, {}, QPoint(-10, -10));
    }

    QWindow* handle() const { return game.form.windowHandle(); }
    double factor() const { return game.form.zoom(); }
    QSize size() const { return handle()->size(); }
    QRect rect(ControlRef control) const {
        const QWidget* widget = game.form.control(control);
        return {widget->mapTo(&game.form, QPoint(0, 0)), widget->size()};
    }

    // Sends the action through the window and moves the model on; then the first rule the
    // board breaks, if any. The action keeps the draws it made.
    std::optional<Problem> act(Action& action) {
        model.note.clear();
        random.beginAction(std::move(action.draws));
        ++tally.actions;
        switch (action.gesture) {
        case Gesture::Press:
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
            for (bool second : {false, true}) {
                press(action.button, action.at, second);
                release(action.button, action.at);
            }
            break;
        case Gesture::Move:
            QTest::mouseMove(handle(), action.at);
            break;
        }
        action.draws = random.drawn;
        return check();
    }

    // The control whose place holds the point, shown or not; a frame only between pictures.
    std::optional<ControlRef> controlAt(QPoint at) const {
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
        if (!model.held)
            model.grabber = hit(at);
        model.held |= button;
        if (second && button == Qt::LeftButton)
            model.doubled |= button;
        if (model.grabber.role == Role::Tile && model.asking) {
            model.dragged = model.grabber.index;
            model.note = QStringLiteral("grabs the tile %1").arg(tileValue(model.grabber.index));
        }
    }

    void release(Qt::MouseButton button, QPoint at) {
        const bool grabbed = model.held != Qt::NoButton;
        const bool click = button == Qt::LeftButton && !(model.doubled & button);
        model.held &= ~Qt::MouseButtons(button);
        model.doubled &= ~Qt::MouseButtons(button);
        if (grabbed)
            releaseOnGrabber(click, at);
        if (!model.held)
            model.grabber = {};
    }

    // A click is a left button's release that ends no double click.
    void releaseOnGrabber(bool click, QPoint at) {
        const Hit grabber = model.grabber;
        switch (grabber.role) {
        case Role::Tile:
            if (model.asking && model.dragged == grabber.index) {
                model.dragged.reset();
                if (rect(LB4).contains(at))
                    answer(tileValue(grabber.index));
            }
            break;
        case Role::Start:
            if (!model.asking && click && rect(LB2).contains(at)) {
                model.asking = true;
                model.startedNow = true;
                model.message = Message::Instruction;
            }
            break;
        case Role::Picture:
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
        while (shown <= 9 && visible(Im1(shown)))
            ++shown;
        for (int i = shown; i <= 9; ++i)
            if (visible(Im1(i)))
                return Problem{"start", QStringLiteral("Start shows %1 without %2")
                                            .arg(name(Im1(i)), name(Im1(shown)))};
        if (shown < 2)
            return Problem{"start", QStringLiteral("Start shows %1 pictures").arg(shown)};
        model.asked = shown;
        for (int i = 0; i <= 9; ++i)
            model.shown[i] = i < shown;
        ++tally.questions;
        ++tally.asked[shown];
        model.note = QStringLiteral("starts a question with %1 pictures").arg(shown);
        return {};
    }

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
        static constexpr std::array<Due, 4> ByMessage = {{
            {"the welcome", Welcome},
            {"the instruction", Instruction},
            {"a praise", game::PraiseMessages},
            {"an encouragement", game::EncourageMessages},
        }};
        const Due& due = ByMessage[std::size_t(model.message)];
        const QString shown = caption(LB6);
        if (std::any_of(due.texts.begin(), due.texts.end(),
                        [&](std::string_view t) { return text(t) == shown; }))
            return {};
        return Problem{"message",
                       QStringLiteral("LB6 shows \"%1\" where %2 is due").arg(shown, due.what)};
    }

    Tally& tally;
    Draws random;
    desktop::GameWindow game;
};

// How often each gesture is made up, how often its points are aimed at a control, and how
// many of the clicks are double clicks.
struct Mix {
    int click = 0, drag = 0, press = 0, release = 0, stray = 0, move = 0; // weights
    int aimed = 0, doubled = 0;                                           // percentages
};

// Makes up the actions, a few at a time, for the board as the model has it.
class Player {
public:
    Player(std::uint32_t seed, const Mix& mix) : engine(seed), mix(mix) {}

    Actions next(const Session& session) {
        Actions actions;
        const Qt::MouseButtons held = session.model.held;
        std::discrete_distribution<int> gesture({double(mix.click), double(mix.drag),
                                                 double(mix.press), double(mix.release),
                                                 double(mix.stray), double(mix.move)});
        switch (gesture(engine)) {
        case 0: // a click or a double click, now and then the same one a few times over
            if (const auto button = freeButton(held, 70)) {
                const QPoint at = point(session);
                const Gesture click = chance(mix.doubled) ? Gesture::DoubleClick : Gesture::Click;
                for (int n = chance(20) ? 2 + below(4) : 1; n > 0; --n)
                    actions.push_back({click, *button, at});
            }
            break;
        case 1: // a drag, mostly from a tile, mostly ending on the answer box
            if (const auto button = freeButton(held, 50)) {
                const QPoint from = chance(85) ? inside(session, dragged(session)) : point(session);
                actions.push_back({Gesture::Press, *button, from});
                for (int n = below(3); n > 0; --n)
                    actions.push_back({Gesture::Move, Qt::NoButton, point(session)});
                const QPoint to = chance(60) ? inside(session, LB4) : point(session);
                actions.push_back({Gesture::Move, Qt::NoButton, to});
                actions.push_back({Gesture::Release, *button, to});
            }
            break;
        case 2:
            if (const auto button = freeButton(held, 50))
                actions.push_back({Gesture::Press, *button, point(session)});
            break;
        case 3: // a release of a held button, or else a stray one
            if (held) {
                Qt::MouseButton button;
                do
                    button = Buttons[below(3)];
                while (!(held & button));
                actions.push_back({Gesture::Release, button, point(session)});
                break;
            }
            [[fallthrough]];
        case 4: // a release of a button that is not held
            if (const auto button = freeButton(held, 34))
                actions.push_back({Gesture::Release, *button, point(session)});
            break;
        default:
            actions.push_back({Gesture::Move, Qt::NoButton, point(session)});
            break;
        }
        return actions;
    }

private:
    int below(int n) { return std::uniform_int_distribution(0, n - 1)(engine); }
    bool chance(int percent) { return below(100) < percent; }
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine); }

    // A button not held, the left one with the given chance when it is free.
    std::optional<Qt::MouseButton> freeButton(Qt::MouseButtons held, int leftPercent) {
        if (!(held & Qt::LeftButton) && chance(leftPercent))
            return Qt::LeftButton;
        std::vector<Qt::MouseButton> free;
        for (Qt::MouseButton button : Buttons)
            if (!(held & button))
                free.push_back(button);
        if (free.empty())
            return {};
        return free[below(int(free.size()))];
    }

    // A point of the control, a fifth of the time on its edge or one pixel beyond it.
    QPoint inside(const Session& session, ControlRef control) {
        const QRect r = session.rect(control);
        QPoint at(between(r.left(), r.right()), between(r.top(), r.bottom()));
        if (chance(20)) {
            const std::array xs = {r.left() - 1, r.left(), r.right(), r.right() + 1};
            const std::array ys = {r.top() - 1, r.top(), r.bottom(), r.bottom() + 1};
            if (chance(50))
                at.setX(xs[below(4)]);
            else
                at.setY(ys[below(4)]);
        }
        return at;
    }

    // Mostly what the board invites: Start while it waits, pictures and tiles while it asks.
    ControlRef aimedControl(const Session& session) {
        const Model& model = session.model;
        static constexpr std::array<std::array<double, 6>, 2> Weights = {{
            // Start, answer box, tiles, pictures, description, any other control
            {6, 1, 2, 1, 1, 1}, // waiting
            {1, 1, 3, 5, 1, 1}, // asking
        }};
        const auto& weights = Weights[model.asking];
        switch (std::discrete_distribution<int>(weights.begin(), weights.end())(engine)) {
        case 0:
            return LB2;
        case 1:
            return LB4;
        case 2:
            return LB(below(10));
        case 3: {
            std::vector<int> shown;
            for (int i = 0; i <= 9; ++i)
                if (model.shown[i])
                    shown.push_back(i);
            return Im1(shown.empty() ? below(10) : shown[below(int(shown.size()))]);
        }
        case 4:
            return Label1;
        default: {
            static constexpr ControlRef Others[] = {LB1,        LB3,        LB6,       Label3,
                                                    {"Image1"}, {"Frame1"}, {"Frame2"}};
            return Others[below(int(std::size(Others)))];
        }
        }
    }

    // While asking, half the drags take the tile of the right answer.
    ControlRef dragged(const Session& session) {
        if (session.model.asking && chance(50))
            return LB(session.model.asked % 10);
        return LB(below(10));
    }

    // Anywhere in the window, between controls, or outside the window on any side.
    QPoint loose(const Session& session) {
        const QSize size = session.size();
        const int kind = below(10);
        if (kind < 4)
            return {between(0, size.width() - 1), between(0, size.height() - 1)};
        if (kind < 7) {
            for (;;) {
                const QPoint at(between(0, size.width() - 1), between(0, size.height() - 1));
                if (!session.controlAt(at))
                    return at;
            }
        }
        const int x = chance(50) ? between(-60, -1) : between(size.width(), size.width() + 60);
        const int y = chance(50) ? between(-60, -1) : between(size.height(), size.height() + 60);
        if (chance(33))
            return {x, y};
        return chance(50) ? QPoint(x, between(0, size.height() - 1))
                          : QPoint(between(0, size.width() - 1), y);
    }

    QPoint point(const Session& session) {
        for (;;) {
            const QPoint at =
                chance(mix.aimed) ? inside(session, aimedControl(session)) : loose(session);
            if (!at.isNull() && !session.rect(Label2).contains(at))
                return at;
        }
    }

    std::mt19937 engine;
    Mix mix;
};

// A sequence QTest can send: no button is pressed while it is held.
bool playable(const Actions& actions) {
    Qt::MouseButtons held;
    for (const Action& action : actions) {
        if (action.gesture != Gesture::Release && action.gesture != Gesture::Move) {
            if (held & action.button)
                return false;
            if (action.gesture == Gesture::Press)
                held |= action.button;
        } else if (action.gesture == Gesture::Release) {
            held &= ~Qt::MouseButtons(action.button);
        }
    }
    return true;
}

struct Failure {
    std::size_t at = 0; // the action after which the rule broke
    Problem problem;
};

// Plays the actions on a fresh window; the first action after which the board breaks a rule.
std::optional<Failure> replay(Actions& actions, std::uint32_t seed, QStringList* lines = nullptr) {
    Tally ignored;
    Session session(seed, ignored);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        Action& action = actions[i];
        const auto problem = session.act(action);
        if (lines) {
            static constexpr std::array Verbs = {"press", "release", "click", "double-click",
                                                 "move to"};
            QString line = QStringLiteral("%1. %2").arg(i + 1, 4).arg(Verbs[int(action.gesture)]);
            if (action.gesture != Gesture::Move)
                line += u' ' + buttonName(action.button);
            line += QStringLiteral(" at (%1, %2) %3")
                        .arg(action.at.x())
                        .arg(action.at.y())
                        .arg(session.place(action.at));
            if (!session.model.note.isEmpty())
                line += QStringLiteral(": ") + session.model.note;
            if (!action.draws.empty()) {
                QStringList draws;
                for (float r : action.draws)
                    draws << QString::number(r, 'f', 4);
                line += QStringLiteral(" (draws %1)").arg(draws.join(", "));
            }
            *lines << line;
        }
        if (problem)
            return Failure{i, *problem};
    }
    return {};
}

// The failing prefix, shortened by removing ever smaller chunks of actions, single ones
// last, for as long as the rest still breaks the same rule.
Actions shrink(Actions actions, std::uint32_t seed, const QString& rule) {
    QElapsedTimer clock;
    clock.start();
    auto fails = [&](Actions& candidate) {
        if (!playable(candidate))
            return false;
        const auto failure = replay(candidate, seed);
        if (!failure || failure->problem.rule != rule)
            return false;
        candidate.resize(failure->at + 1);
        return true;
    };
    std::size_t chunk = std::max<std::size_t>(1, actions.size() / 2);
    while (clock.elapsed() < ShrinkBudgetMs) {
        bool removed = false;
        for (std::size_t from = 0; from < actions.size() && clock.elapsed() < ShrinkBudgetMs;) {
            Actions candidate(actions.begin(), actions.begin() + from);
            candidate.insert(candidate.end(),
                             actions.begin() + std::min(actions.size(), from + chunk),
                             actions.end());
            if (fails(candidate)) {
                actions = std::move(candidate);
                removed = true;
            } else {
                from += chunk;
            }
        }
        if (chunk > 1)
            chunk = std::min(chunk / 2, std::max<std::size_t>(1, actions.size() / 2));
        else if (!removed)
            break;
    }
    return actions;
}

// The shortest failing sequence found, one action a line, for the report of a failure.
QStringList reproduction(Actions run, std::uint32_t seed, const QString& rule) {
    Actions shortest = shrink(run, seed, rule);
    QStringList lines;
    if (const auto failure = replay(shortest, seed, &lines)) {
        lines.prepend(QStringLiteral("the shortest sequence found, %1 actions on a fresh window:")
                          .arg(shortest.size()));
        lines << QStringLiteral("then %1").arg(failure->problem.detail);
        return lines;
    }
    lines.clear();
    replay(run, seed, &lines);
    lines = lines.mid(std::max<qsizetype>(0, lines.size() - 40));
    lines.prepend(QStringLiteral("the failure does not repeat on a fresh window; the last "
                                 "actions of the run:"));
    return lines;
}

QtMessageHandler previousHandler = nullptr;

// QTest warns of every event beyond the window's size; here those points are meant.
void withoutOutsideWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type == QtWarningMsg && message.startsWith(u"Mouse event at ") &&
        message.contains(u"occurs outside target window"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

Q_DECLARE_METATYPE(Mix)

class RandomPlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playKeepsTheRules_data();
    void playKeepsTheRules();

private:
    std::uint32_t seed = 0;
};

void RandomPlayTest::initTestCase() {
    bool ok = true;
    const QString fromEnvironment = qEnvironmentVariable("RANDOM_PLAY_SEED");
    // A fixed seed unless told otherwise, so that every run of the suite plays the same.
    seed = fromEnvironment.isEmpty() ? DefaultSeed : fromEnvironment.toUInt(&ok);
    QVERIFY2(ok, "RANDOM_PLAY_SEED is not a number");
    qInfo("random play seed %u (RANDOM_PLAY_SEED=%u plays the same again)", seed, seed);
    if (const QString factor = qEnvironmentVariable("RANDOM_PLAY_ZOOM"); !factor.isEmpty()) {
        const auto asked = form::parseZoom(factor.toStdString());
        QVERIFY2(asked && !asked->fit, "RANDOM_PLAY_ZOOM is not a factor from 0.5 to 4");
        zoom = *asked;
    }
    qInfo("the window drawn at %g", zoom.factor);
    if (const QString named = qEnvironmentVariable("RANDOM_PLAY_DIGITS"); !named.isEmpty()) {
        const auto asked = form::parseDigits(named.toStdString());
        QVERIFY2(asked, "RANDOM_PLAY_DIGITS is neither thai nor arabic");
        digits = *asked;
    }
    for (int n = 1; n <= 30; ++n) {
        const QString file = QStringLiteral("%1/icons/%2.ico").arg(desktop::AppPath()).arg(n);
        QVERIFY2(!QImage(file).isNull(), qPrintable(file + " is not a picture beside the test"));
    }
    previousHandler = qInstallMessageHandler(withoutOutsideWarnings);
}

void RandomPlayTest::cleanupTestCase() {
    qInstallMessageHandler(previousHandler);
}

void RandomPlayTest::playKeepsTheRules_data() {
    QTest::addColumn<Mix>("mix");
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("answers");
    // Weights of click, drag, press, release, stray release and move, then the percentages of
    // points aimed at a control and of double clicks; sessions of ActionsPerSession actions;
    // the fewest right, and wrong, answers the mix must play, about half of what it does.
    QTest::newRow("whole questions") << Mix{40, 30, 3, 12, 1, 10, 70, 0} << 100 << 1000;
    QTest::newRow("chords and stray releases") << Mix{20, 20, 20, 25, 8, 15, 50, 0} << 50 << 150;
    QTest::newRow("anywhere, in and out") << Mix{30, 20, 10, 15, 3, 22, 20, 0} << 25 << 50;
    QTest::newRow("double clicks in bursts") << Mix{40, 25, 15, 12, 1, 7, 75, 50} << 100 << 200;
}

void RandomPlayTest::playKeepsTheRules() {
    QFETCH(Mix, mix);
    QFETCH(int, sessions);
    QFETCH(int, answers);
    QElapsedTimer clock;
    clock.start();
    const std::string tag = QTest::currentDataTag();
    Tally tally;
    QString failure;
    for (int s = 0; s < sessions; ++s) {
        std::vector<std::uint32_t> salt(tag.begin(), tag.end());
        salt.insert(salt.end(), {seed, std::uint32_t(s)});
        std::seed_seq sequence(salt.begin(), salt.end());
        std::array<std::uint32_t, 2> seeds;
        sequence.generate(seeds.begin(), seeds.end());

        Actions actions;
        std::optional<Problem> problem;
        {
            Session session(seeds[0], tally);
            QVERIFY(session.exposed);
            QVERIFY2(session.factor() == zoom.factor, "the screen has no room for the zoom");
            Player player(seeds[1], mix);
            while (!problem && actions.size() < ActionsPerSession) {
                for (Action& action : player.next(session)) {
                    actions.push_back(std::move(action));
                    if ((problem = session.act(actions.back())))
                        break;
                }
            }
        }
        if (!problem)
            continue;
        failure = QStringLiteral("random play broke the rule \"%1\" in session %2 after action "
                                 "%3 (seed %4): %5")
                      .arg(problem->rule)
                      .arg(s)
                      .arg(actions.size())
                      .arg(seed)
                      .arg(problem->detail);
        qWarning().noquote() << failure;
        for (const QString& line : reproduction(std::move(actions), seeds[0], problem->rule))
            qWarning().noquote() << line;
        break;
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("%lld actions in %.1f s: %lld questions, %lld right and %lld wrong answers, %lld "
          "pictures counted, %lld description toggles",
          tally.actions, double(clock.elapsed()) / 1000, tally.questions, tally.right, tally.wrong,
          tally.counted, tally.toggles);
    // Guards the mix itself: play that never finishes a question checks little.
    QVERIFY2(tally.right >= answers && tally.wrong >= answers, "too few questions were answered");
    for (int n = 2; n <= 10; ++n)
        QVERIFY2(tally.asked[n] > 0,
                 qPrintable(QStringLiteral("no question showed %1 pictures").arg(n)));
}

QTEST_MAIN(RandomPlayTest)

#include "random_play_test.moc"
