// What a runtime implements to host the game, and what it is given. A runtime builds the
// window from the description (form/description/layout.h) in the arrangement and zoom it is told
// (form/geometry/arrangement.h, form/geometry/zoom.h), splits captions into lines with a TextMeasure of its
// own (form/geometry/lines.h), and puts the problem box where form/geometry/placement.h says. Everything
// else that follows from input is the driver's (form/driver/driver.h): the runtime hands it raw
// presses, moves, releases and keys, and does what it is asked below. With a press and a
// release goes the control under the pointer, as the runtime's hit test finds it at that
// moment: the shown control on top there, none over the window's own background or anything
// not the form's.
//
// What it is given, in form::Game (form/game.h):
//   driver.press(pointer, button, at, milliseconds, control under the pointer, device)
//   driver.move(pointer, at)              while a button is held
//   driver.release(pointer, button, at, control under the pointer)
//                                         wherever the pointer is, the window's edge passed
//   driver.releaseAll(pointer, at, control under the pointer)
//                                         the same, for every button the pointer holds
//   driver.cancel(pointer)                the toolkit took the pointer away
//   driver.cancelAll()                    the window was hidden or minimized
//   driver.key(key)                       true when the key was the game's
//   driver.pressAsTheMouseDoes(control)   a screen reader's press
//   driver.load()                         once, before the window is shown
#pragma once

#include "form/driver/board.h"
#include "form/driver/mouse.h"

#include "game/controls.h"

#include <optional>
#include <string>
#include <string_view>

namespace form {

class Runtime : public Board {
public:
    // The control primitives the rules change the window through, in game::Controls' words;
    // a drag is the driver's.
    virtual void setCaption(game::ControlRef control, std::string_view text) = 0;
    virtual std::string caption(game::ControlRef control) const = 0;
    virtual void setVisible(game::ControlRef control, bool visible) = 0;
    virtual void setEnabled(game::ControlRef control, bool enabled) = 0;
    virtual bool setPicture(game::ControlRef image, std::string_view path) = 0;
    virtual void endProgram() = 0;

    // Where the control is shown: a key presses it at its centre, and a finger's drop near it
    // is a drop on it.
    virtual Box box(game::ControlRef control) const = 0;

    // The copy of a tile that follows the pointer while it is dragged, the pointer holding it
    // where it was pressed; carry again for the same tile carries it on from where it is.
    virtual void carry(game::ControlRef tile, Point pressedAt) = 0;
    virtual void follow(Point pointer) = 0;
    virtual void putDown() = 0;

    // The control that has the focus, and giving it.
    virtual std::optional<game::ControlRef> focused() const = 0;
    virtual void focus(game::ControlRef control) = 0;

    // After each handler, as the window repaints between events: a runtime that tells screen
    // readers of changes in a batch tells them now.
    virtual void handled() {}
};

} // namespace form
