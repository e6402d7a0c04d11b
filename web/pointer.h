// The mouse, the pen and the finger on the page, as Pointer Events handed to the driver, and
// the copy of a dragged tile that follows the pointer.
#pragma once

#include "form/driver/driver.h"
#include "form/geometry/carry.h"
#include "form/geometry/point.h"

#include "game/controls.h"

#include <emscripten/val.h>

#include <functional>
#include <optional>

namespace web {

// Where a pointer event is on the form: the control an element of the page belongs to, and
// the control under a point as the browser finds a target; none over the form's background or
// anything not the form's.
struct PointerTargets {
    std::function<std::optional<game::ControlRef>(const emscripten::val& element)> owner;
    std::function<std::optional<game::ControlRef>(form::Point at)> under;
};

// Hands a pointer event of the page (down, move, up, cancel) to the driver.
void pointerEvent(form::Driver& driver, const emscripten::val& event,
                  const PointerTargets& targets);

// The copy of the tile being dragged, over the form's controls; it takes no pointer, so the
// browser finds what lies under it. Points are in the page's viewport; the copy is placed in
// the form, drawn `scale` times its size from its top left corner.
class CarriedTile {
public:
    explicit CarriedTile(emscripten::val form) : form_(std::move(form)) {}

    // The pointer holds the tile's element where it pressed it.
    void carry(const emscripten::val& tile, form::Point pressedAt, double scale);
    bool carries(const emscripten::val& tile) const;
    bool carrying() const { return !tile_.isNull(); }
    void follow(form::Point pointer);
    void putDown();
    // The form was laid out afresh at `scale`, the tile `before` its old size: the copy is taken
    // again at its new size, under the pointer at the same place on it in proportion.
    void resized(form::Point before, double scale);
    // The carried tile's size; none without one.
    form::Point size() const;

private:
    form::Point inForm(form::Point page) const;
    void place();

    emscripten::val form_;
    emscripten::val tile_ = emscripten::val::null();
    emscripten::val copy_ = emscripten::val::null();
    form::Point pointer_;
    form::Grab grab_; // in the form's pixels
    double scale_ = 1;
};

} // namespace web
