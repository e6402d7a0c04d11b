// What the program adds to the window's stored description for screen readers and the keyboard,
// control by control: what each control is to a screen reader, the name it is read out by, where
// its press action releases, its place in the order of Tab and what a toggle follows.
#pragma once

#include <string_view>

namespace form {

// What a control is to a screen reader. A button and a toggle have a press action; a value is
// named by its spoken name and tells its caption as its value; a message is read out
// whenever its caption changes, without taking the focus.
enum class Role { Text, Button, Toggle, Value, Message, Group };

struct Access {
    std::string_view control; // the control's name in the stored description
    Role role = Role::Text;
    // The name a screen reader gives the control; a label without one is named by its caption.
    std::string_view spokenName = {};
    // A button's press action presses it and releases over this control, as a drag there
    // does; without one it releases over the button itself, as a click does.
    std::string_view releaseOver = {};
    // The control's place in the order of Tab, from 1; 0 for a control that takes no focus.
    // The members of an array take it one by one, in reading order.
    int tabIndex = 0;
    // A toggle is pressed while this control is shown.
    std::string_view pressedWhileShown = {};
};

// The additions of the named control; a control with none is plain text that takes no focus.
const Access& access(std::string_view control);

} // namespace form
