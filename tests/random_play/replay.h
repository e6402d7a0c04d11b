// A failing run of random play played again on fresh windows, and shortened to the fewest
// actions that still break the same rule.
#pragma once

#include "model.h"
#include "session.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>

namespace random_play {

// Shrinking a failure stops after this long, with the shortest sequence found so far.
constexpr qint64 ShrinkBudgetMs = 120'000;

// A sequence QTest can send: no button is pressed while it is held.
inline bool playable(const Actions& actions) {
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
inline std::optional<Failure> replay(Actions& actions, std::uint32_t seed,
                                     QStringList* lines = nullptr) {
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
inline Actions shrink(Actions actions, std::uint32_t seed, const QString& rule) {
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
inline QStringList reproduction(Actions run, std::uint32_t seed, const QString& rule) {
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

} // namespace random_play
