// A board that keeps each control's state and logs every control operation, reads of a
// caption too ("LB(3).caption?").
#pragma once

#include "game/controls.h"
#include "scripted_random.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct ControlState {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    std::string picture;
};

class FakeBoard : public game::Board {
public:
    // Starts as the window does: the starting captions, tiles disabled, pictures hidden.
    FakeBoard();

    ControlState& at(game::ControlRef control);

    void setCaption(game::ControlRef control, std::string_view text) override;
    std::string caption(game::ControlRef control) const override;
    void setVisible(game::ControlRef control, bool visible) override;
    bool visible(game::ControlRef control) const override { return state(control).visible; }
    void setEnabled(game::ControlRef control, bool enabled) override;
    bool enabled(game::ControlRef control) const override { return state(control).enabled; }
    bool setPicture(game::ControlRef image, std::string_view path) override;
    void beginDrag(game::ControlRef control) override;
    void endDrag(game::ControlRef control) override;
    void endProgram() override;

    // Pictures shown at once, and whether the board is in its waiting state.
    int shownPictures() const;
    bool waiting() const;

    mutable std::vector<std::string> log;
    // Loads that fail once this many pictures have loaded.
    int failAfterLoads = -1;
    int loads = 0;
    bool ended = false;

private:
    const ControlState& state(game::ControlRef control) const;

    std::map<std::pair<std::string, int>, ControlState> controls;
};

// "Im1(3)" for an array member, "LB6" for a single control.
std::string nameOf(game::ControlRef control);
