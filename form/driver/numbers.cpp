/*
 * Translates the digits of number captions in both directions between the rules and the board,
 * passing other captions through as they are.
 */
#include "numbers.h"

namespace form {

NumberDisplay::NumberDisplay(game::Board& board, const FormDescription& description, Digits digits)
    : Forwarded(board), digits_(digits) {
    // Captions already on the board need no rewriting in Arabic digits.
    if (digits_ == Digits::Arabic)
        return;
    for (const ControlDescription& row : description.controls) {
        if (!showsNumber(row.name))
            continue;
        // The base has set to_ and digits_ is initialised by now, so the override can be called
        // here.
        if (row.members.empty())
            setCaption({row.name}, row.caption);
        for (int i = 0; i < int(row.members.size()); ++i)
            setCaption({row.name, i}, row.members[i].caption);
    }
}

void NumberDisplay::setCaption(game::ControlRef control, std::string_view text) {
    to_.setCaption(control,
                   showsNumber(control.name) ? inDigits(text, digits_) : std::string(text));
}

std::string NumberDisplay::caption(game::ControlRef control) const {
    const std::string shown = to_.caption(control);
    return showsNumber(control.name) ? inArabicDigits(shown) : shown;
}

} // namespace form
