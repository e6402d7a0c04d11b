// The control operations the rules drive the window with, and the names of the controls.
#pragma once

#include <string>
#include <string_view>

namespace game {

// A control of the window by its name; members of the LB and Im1 arrays also carry an index.
struct ControlRef {
    std::string_view name;
    int index = -1;
    bool operator==(const ControlRef& other) const {
        return name == other.name && index == other.index;
    }
};

inline constexpr ControlRef LB1{"LB1"}, LB2{"LB2"}, LB3{"LB3"}, LB4{"LB4"}, LB6{"LB6"};
inline constexpr ControlRef Label1{"Label1"}, Label3{"Label3"};
constexpr ControlRef LB(int k) {
    return {"LB", k};
}
constexpr ControlRef Im1(int i) {
    return {"Im1", i};
}

// The operations on the window's controls, one name each: the rules write the board through
// them, and the keyboard and a screen reader read it. Every layer between the rules and a
// window implements or forwards these, and declares them nowhere else.
class Controls {
public:
    virtual ~Controls() = default;

    // A read gives the text last written, also within one handler; a control without a
    // caption reads as empty.
    virtual void setCaption(ControlRef control, std::string_view text) = 0;
    virtual std::string caption(ControlRef control) const = 0;
    // A hidden control neither shows nor gets mouse events; nor does a disabled one. A control
    // reads as visible when it is shown, its containers too.
    virtual void setVisible(ControlRef control, bool visible) = 0;
    virtual bool visible(ControlRef control) const = 0;
    virtual void setEnabled(ControlRef control, bool enabled) = 0;
    virtual bool enabled(ControlRef control) const = 0;
    // Loads the file at the program's folder followed by path (which starts with a backslash)
    // and gives it to the image. False when it cannot be loaded: the user has been told why,
    // and the image keeps the picture it had.
    virtual bool setPicture(ControlRef image, std::string_view path) = 0;
    // Ends the program: no further event runs.
    virtual void endProgram() = 0;

    // Whether the control gets input: visible and enabled.
    bool available(ControlRef control) const { return visible(control) && enabled(control); }
};

// What the rules drive: the controls, and a manual drag of one of them.
class Board : public Controls {
public:
    // Begins a manual drag of the control and returns at once.
    virtual void beginDrag(ControlRef control) = 0;
    // Ends the drag, dropping the control where the pointer is; a drop on the answer box
    // arrives later as an event of its own.
    virtual void endDrag(ControlRef control) = 0;
};

} // namespace game
