/*
 * Connects the window's events to the game's rules. The lambdas hold rules by reference, so it
 * must outlive any event the form can still deliver; form is the context object, and Qt drops the
 * connections when it is destroyed.
 */
#include "bindings.h"

namespace window {

using game::Im1;
using game::Integer;
using game::LB;
using platform::Image;
using platform::Label;

void bind(platform::Form& form, game::Form1& rules) {
    constexpr game::ControlRef Label2{"Label2"};
    QObject::connect(&form, &platform::Form::load, &form, [&rules] { rules.windowLoad(); });
    QObject::connect(form.label(game::LB2), &Label::click, &form, [&rules] { rules.start(); });
    // One binding for each array; the member is told by its index.
    for (Integer i = 0; i <= 9; ++i) {
        // The index is captured by value, as the loop has ended by the time an event arrives.
        QObject::connect(form.image(Im1(i)), &Image::click, &form,
                         [&rules, i] { rules.countPicture(i); });
        QObject::connect(form.label(LB(i)), &Label::mouseDown, &form,
                         [&rules, i] { rules.grabTile(i); });
        QObject::connect(form.label(LB(i)), &Label::mouseUp, &form,
                         [&rules, i] { rules.releaseTile(i); });
    }
    QObject::connect(form.label(game::LB4), &Label::dragDrop, &form, [&rules] { rules.answer(); });
    QObject::connect(form.label(game::Label1), &Label::click, &form,
                     [&rules] { rules.toggleDescription(); });
    QObject::connect(form.label(Label2), &Label::click, &form, [&rules] { rules.exit(); });
}

} // namespace window
