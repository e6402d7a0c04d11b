// The base of the controls that stand between the rules and a window to change some of the
// operations on the way (the digits): every operation forwarded unchanged.
#pragma once

#include "game/controls.h"

namespace form {

class ForwardedControls : public game::Controls {
public:
    explicit ForwardedControls(game::Controls& controls) : controls(controls) {}

    void setCaption(game::ControlRef control, std::string_view text) override {
        controls.setCaption(control, text);
    }
    std::string caption(game::ControlRef control) const override {
        return controls.caption(control);
    }
    void setVisible(game::ControlRef control, bool visible) override {
        controls.setVisible(control, visible);
    }
    void setEnabled(game::ControlRef control, bool enabled) override {
        controls.setEnabled(control, enabled);
    }
    bool setPicture(game::ControlRef image, std::string_view path) override {
        return controls.setPicture(image, path);
    }
    void beginDrag(game::ControlRef control) override { controls.beginDrag(control); }
    void endDrag(game::ControlRef control) override { controls.endDrag(control); }
    void endProgram() override { controls.endProgram(); }

protected:
    game::Controls& controls;
};

} // namespace form
