/*
 * Keeps each control's state in memory and logs what the game does to it, so a test can check the
 * outcome and the order of steps. The constructor and at() change state without logging, which
 * leaves a new board's log empty. shownPictures() and waiting() read the state directly, so
 * checking a board adds no caption reads to its log.
 */
#include "fake_board.h"

#include "game/messages.h"

using namespace game;

std::string nameOf(ControlRef control) {
    std::string name(control.name);
    return control.index < 0 ? name : name + "(" + std::to_string(control.index) + ")";
}

FakeBoard::FakeBoard() {
    for (ControlRef c : {LB1, LB3, LB4})
        at(c).caption = std::string(Placeholder);
    at(LB2).caption = StartCaption;
    at(LB6).caption = WelcomeText;
    at(Label1).caption = OpenDescriptionCaption;
    at(Label3).caption = OpenDescriptionCaption;
    at(Label3).visible = false;
    for (int i = 0; i <= 9; ++i) {
        at(LB(i)).caption = std::to_string(i == 0 ? 10 : i);
        at(LB(i)).enabled = false;
        at(Im1(i)).visible = false;
        at(Im1(i)).picture = "placeholder";
    }
}

// Creates a control on first use, visible and enabled with an empty caption; state() throws for
// one never created.
ControlState& FakeBoard::at(ControlRef control) {
    return controls[{std::string(control.name), control.index}];
}

void FakeBoard::setCaption(ControlRef control, std::string_view text) {
    at(control).caption = text;
    log.push_back(nameOf(control) + ".caption=" + std::string(text));
}

const ControlState& FakeBoard::state(ControlRef control) const {
    return controls.at({std::string(control.name), control.index});
}

std::string FakeBoard::caption(ControlRef control) const {
    log.push_back(nameOf(control) + ".caption?");
    return state(control).caption;
}

void FakeBoard::setVisible(ControlRef control, bool visible) {
    at(control).visible = visible;
    log.push_back(nameOf(control) + (visible ? ".show" : ".hide"));
}

void FakeBoard::setEnabled(ControlRef control, bool enabled) {
    at(control).enabled = enabled;
    log.push_back(nameOf(control) + (enabled ? ".enable" : ".disable"));
}

bool FakeBoard::setPicture(ControlRef image, std::string_view path) {
    log.push_back(nameOf(image) + ".picture=" + std::string(path));
    // The attempt is logged even when it fails. A failed load leaves the old picture and the
    // count, so later loads fail too until the limit changes; -1 never matches.
    if (loads == failAfterLoads)
        return false;
    ++loads;
    at(image).picture = path;
    return true;
}

void FakeBoard::beginDrag(ControlRef control) {
    log.push_back(nameOf(control) + ".drag=begin");
}

void FakeBoard::endDrag(ControlRef control) {
    log.push_back(nameOf(control) + ".drag=end");
}

void FakeBoard::endProgram() {
    ended = true;
    log.push_back("end");
}

int FakeBoard::shownPictures() const {
    int shown = 0;
    for (int i = 0; i <= 9; ++i)
        shown += state(Im1(i)).visible;
    return shown;
}

bool FakeBoard::waiting() const {
    bool tilesDisabled = true;
    for (int k = 0; k <= 9; ++k)
        tilesDisabled = tilesDisabled && !state(LB(k)).enabled;
    // LB3 is left out because the score stays on show between questions.
    return state(LB2).enabled && tilesDisabled && shownPictures() == 0 &&
           state(LB4).caption == Placeholder && state(LB1).caption == Placeholder;
}
