// The box that tells the adult of a problem without stopping the game: a box of the page,
// placed whole in the part of it in view where it covers none of the form's controls but the
// one it may (form/geometry/placement.h), drawn smaller where it must, shown again at every
// problem, and closed by its own button.
#pragma once

#include "label.h"

#include "form/description/description.h"
#include "form/geometry/arrangement.h"

#include <emscripten/val.h>

#include <string>

namespace web {

class ProblemBox {
public:
    // The box is made at the first problem, with the form's title over its text.
    explicit ProblemBox(std::string title) : title_(std::move(title)) {}

    // Shows the problem, and says it on the console.
    void show(const std::string& problem);
    bool shown() const;
    // Places the box for the form drawn at `scale` from the page's top left corner, in the
    // arrangement whose free part is the label `panel` (none in the form's own).
    void place(const form::FormDescription& form, const form::Arrangement& arrangement,
               double scale, const Label* panel);
    void remove();

private:
    std::string title_;
    emscripten::val box_ = emscripten::val::null();
    emscripten::val text_ = emscripten::val::null();
};

} // namespace web
