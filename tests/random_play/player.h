// The player of random play: the actions made up, a few at a time, in a mix of gestures.
#pragma once

#include "model.h"
#include "session.h"

#include <random>

namespace random_play {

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

} // namespace random_play
