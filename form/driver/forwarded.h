// The control operations passed on unchanged, for a layer between the rules and the window that
// changes a few of them on the way: it overrides those alone.
#pragma once

#include "game/controls.h"

namespace form {

template <class Interface, class Target = game::Controls> class Forwarded : public Interface {
public:
    explicit Forwarded(Target& to) : to_(to) {}

    void setCaption(game::ControlRef control, std::string_view text) override {
        to_.setCaption(control, text);
    }
    std::string caption(game::ControlRef control) const override { return to_.caption(control); }
    void setVisible(game::ControlRef control, bool visible) override {
        to_.setVisible(control, visible);
    }
    bool visible(game::ControlRef control) const override { return to_.visible(control); }
    void setEnabled(game::ControlRef control, bool enabled) override {
        to_.setEnabled(control, enabled);
    }
    bool enabled(game::ControlRef control) const override { return to_.enabled(control); }
    bool setPicture(game::ControlRef image, std::string_view path) override {
        return to_.setPicture(image, path);
    }
    void endProgram() override { to_.endProgram(); }

protected:
    Target& to_;
};

} // namespace form
