/*
 * Turns window events into calls on the game's rules through one table that both functions search:
 * run carries an event out, while takesPointer only asks whether the control has a pointer event
 * in it.
 */
#include "bindings.h"

namespace form {

namespace {

using game::Form1;
using game::Integer;

struct Binding {
    std::string_view control;
    Event event;
    // A lambda without captures converts to a plain function pointer, so the table can be
    // constexpr.
    void (*run)(Form1& rules, Integer index);
};

// One binding serves all ten members of an array; the member is told by its index.
constexpr Binding Bindings[] = {
    {"Form1", Event::Load, [](Form1& rules, Integer) { rules.windowLoad(); }},
    {"LB2", Event::Click, [](Form1& rules, Integer) { rules.start(); }},
    {"Im1", Event::Click, [](Form1& rules, Integer i) { rules.countPicture(i); }},
    {"LB", Event::MouseDown, [](Form1& rules, Integer k) { rules.grabTile(k); }},
    {"LB", Event::MouseUp, [](Form1& rules, Integer k) { rules.releaseTile(k); }},
    {"LB4", Event::DragDrop, [](Form1& rules, Integer) { rules.answer(); }},
    {"Label1", Event::Click, [](Form1& rules, Integer) { rules.toggleDescription(); }},
    {"Label2", Event::Click, [](Form1& rules, Integer) { rules.exit(); }},
};

} // namespace

// The search goes on after a match, so a pair entered twice would run twice.
void run(Form1& rules, game::ControlRef control, Event event) {
    for (const Binding& binding : Bindings)
        if (binding.control == control.name && binding.event == event)
            binding.run(rules, Integer(control.index));
}

// Load is passed over because no pointer causes it: Form1 gives false, LB4 gives true through its
// DragDrop.
bool takesPointer(std::string_view control) {
    for (const Binding& binding : Bindings)
        if (binding.control == control && binding.event != Event::Load)
            return true;
    return false;
}

} // namespace form
