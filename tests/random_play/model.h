// The plain data of random play: the actions, as data so that a failing run can be replayed,
// the game's draws during each, and the board as the rules have it.
#pragma once

#include "desktop/text.h"
#include "form/description/digits.h"
#include "form/geometry/zoom.h"
#include "game/controls.h"
#include "game/random_source.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace random_play {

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

// "Exit": no action ever touches it, since it ends every event loop of the test.
constexpr ControlRef Label2{"Label2"};
constexpr std::array Buttons = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

// The factor the window is drawn at: RANDOM_PLAY_ZOOM, 1 unless told otherwise.
inline form::Zoom zoom;
// The digits the numbers are shown in: RANDOM_PLAY_DIGITS, Arabic unless told otherwise.
inline form::Digits digits = form::Digits::Arabic;

const auto text = desktop::qtext;

// A number as the board shows it.
inline QString shown(int number) {
    return text(form::inDigits(std::to_string(number), digits));
}

inline QString name(ControlRef control) {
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

inline QString buttonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    default:
        return QStringLiteral("middle");
    }
}

} // namespace random_play
