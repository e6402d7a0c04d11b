// What a runtime does to host the game: the porter's whole checklist. Everything else, the
// rules, the texts, the layout, the double click, the drag and the drop, the keys and the
// focus, is shared and decided once.
//
// Build the window
//   [ ] from form::layout(digits)                          form/description/layout.h
//       each control once, in form::buildOrder              form/description/reading_order.h
//       in the arrangement form::arrange gives the screen   form/geometry/arrangement.h
//       and its pointer (a mouse, or a finger), at its factor; form::geometry places each
//       control, form::pixels turns twips into pixels       form/description/description.h
//   [ ] colours resolved by form::rgb                        form/description/colours.h
//   [ ] captions split into lines and each line placed as form::placeLines says, with a
//       TextMeasure of the runtime's own                    form/geometry/lines.h
//   [ ] a number kept whole in its box: form::fittedPixels form/geometry/number_fit.h
//   [ ] the focus ring of FocusRing*, inside the control    form/driver/keyboard.h
//   [ ] a screen reader told each control's role, name, value and pressed state as
//       form::spokenName and its neighbours say             form/driver/speech.h
//   [ ] the problem box: its words from form::pictureProblem, its place from
//       form::placeProblemBox given the free part's lines as drawn (form::DrawnText, from
//       each PlacedLine's reach), placed again when a caption makes it make way
//       (form::makesWay)                                    form/description/problems.h,
//                                                           form/geometry/placement.h
//   [ ] the adult's panel: a dialog over the board (focus kept inside it, Escape closes it)
//       with the texts of form/description/panel.h, its choices kept by a form::PanelChoices
//       and applied at each question asked (nextQuestion), the command line or address of
//       form::commandLine / form::addressQuery shown in it; opened by a form::Hold on the
//       banner (a timer of the runtime's own, HoldMilliseconds, calls Hold::fire; no nested
//       event loop), by the key form::opensPanel(letter, modifiers) heard before
//       driver.key, and by a screen reader's press of form::PanelOpener
//                                                           form/driver/panel.h
// Implement form::Runtime, below: the control operations of game::Controls, where a control
// is shown, the carried copy of a tile (its grab from form::CarriedTile,
// form/geometry/carry.h), the focus, and handled().
// Make a form::Game on it (form/game.h), and play the cues on a form::SoundSink if the
// runtime has sound (form/driver/cues.h).
// Hand the driver the toolkit's input, as the runtime's hit test finds the control on top
// under the pointer (none over the window's background or anything not the form's):
//   driver.press(pointer, button, at, milliseconds, control under the pointer, device)
//   driver.move(pointer, at)              while a button is held
//   driver.release(pointer, button, at, control under the pointer)
//                                         wherever the pointer is, the window's edge passed
//   driver.releaseAll(pointer, at, control under the pointer)
//                                         the same, for every button the pointer holds
//   driver.cancel(pointer)                the toolkit took the pointer away
//   driver.cancelAll()                    the window was hidden or minimized
//   driver.forgetAll()                    the window is closing (no event runs)
//   driver.key(key, modifiers)            true when the key was the game's
//   driver.pressAsTheMouseDoes(control)   a screen reader's press
//   driver.load()                         once, before the window is shown
#pragma once

#include "form/geometry/point.h"

#include "game/controls.h"

#include <optional>

namespace form {

class Runtime : public game::Controls {
public:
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
