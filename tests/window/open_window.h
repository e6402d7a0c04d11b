// The game's window, shown, with scripted draws and mouse input in window coordinates.
#pragma once

#include "scripted_random.h"

#include "desktop/game_window.h"

#include <QTest>

// Every text the message panel can show, by name.
QList<QPair<QString, QString>> panelTexts();

struct OpenWindow {
    // Pictures come from the folder icons in the given folder; the form is drawn at the zoom,
    // its numbers in the digits.
    explicit OpenWindow(const QString& folder = desktop::AppPath(), form::Zoom zoom = {},
                        form::Digits digits = form::Digits::Arabic);

    QWindow* handle() const { return game.form.windowHandle(); }
    QWidget* widget(game::ControlRef control) const { return game.form.control(control); }
    QString caption(game::ControlRef control) const;
    // The centre of a control, in the window's coordinates.
    QPoint centre(game::ControlRef control) const;

    void click(game::ControlRef control);
    // Starts a question showing this many pictures from this picture file.
    void start(int pictures, int icon = 7);
    // Presses on a tile, moves to a point and releases there; the answer draws both messages
    // at their index 5.
    void drag(int tile, QPoint to, Qt::MouseButton button = Qt::LeftButton);
    // Whether the board waits for "Start": tiles off, pictures hidden, boxes showing "?".
    bool waiting() const;
    int shownPictures() const;

    ScriptedRandom random;
    desktop::GameWindow game;
};
