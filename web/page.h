// Every call between the program and the page's JavaScript, in one place.
//
// The page calls the program (main.cpp binds them on Module):
//   buildForm()            once the fonts and the form's own pictures are in: the form, hidden
//   startForm()            right after: Load, then the form shown, the question pictures still
//                          arriving
//   fit()                  at every change of the page's size or of the browser's zoom
//   pointerEvent(event)    pointerdown on the form; pointermove, pointerup and pointercancel
//                          anywhere on the page
//   keyEvent(event)        keydown anywhere; true when the key was the game's
//   pressEvent(event)      a click no pointer made: a screen reader's press
//   pageHidden()           the page was hidden, as a window minimized
//   measureAhead()         while the page is idle; false once nothing is left to measure
//   cueSamples(cue)        the samples of a sound cue, at cueSampleRate
//   recordText()           the session's record, as a .csv file's text
//   formPicturePaths(), picturePaths()   the pictures to have in memory before each of the two
//   pictureIn()            a picture the program found still arriving is in (awaitPicture)
// and settings.js gives Module.settingsLines (settings.json as a settings file's lines, or null),
// and index.html gives Module.picturesFile (the fetch of the pictures' pack), facesLoaded (the
// faces of the first board, loaded), stallSeconds (the loading board's watchdog) and loadFailed().
//
// The program calls the page (page.js), through the functions below alone.
#pragma once

#include <emscripten/val.h>

#include <string>

namespace web::page {

// Hands the form's pointer events and the page's keys to the program.
inline void listen(const emscripten::val& form) {
    emscripten::val::module_property("listen")(form);
}
// The box goes away when its button is clicked.
inline void hideOnClick(const emscripten::val& button, const emscripten::val& box) {
    emscripten::val::module_property("hideOnClick")(button, box);
}
// The button, clicked, visits the page afresh; a pointer's click counts only if its press
// began on the button.
inline void visitAgainOnClick(const emscripten::val& button) {
    emscripten::val::module_property("visitAgainOnClick")(button);
}
// Closes the window where the page may: an installed app's, or one a script opened.
inline void closeWindow() {
    emscripten::val::module_property("closeWindow")();
}
// Makes the page's audio for the sound cues, once: before it, there is no playCue.
inline void enableSound() {
    emscripten::val::module_property("enableSound")();
}
// Starts a sound cue (form::Cue's number), once the sound is enabled.
inline void playCue(int cue) {
    emscripten::val::module_property("playCue")(cue);
}
// Where the text may break, "word" or "grapheme": byte offsets into its UTF-8.
inline emscripten::val textBreaks(const std::string& text, const std::string& granularity) {
    return emscripten::val::module_property("textBreaks")(text, granularity);
}
// A picture fetched when the page loaded, by its path: { url, sharpUrl, width, height }, or
// { problem }, { unreadable } or { fileProblem } with the file that holds it; undefined for
// one still arriving.
inline emscripten::val picture(const std::string& path) {
    return emscripten::val::module_property("pictures").call<emscripten::val>("get", path);
}

// Has the picture in memory as soon as it arrives, then calls pictureIn(); returns at once.
inline void awaitPicture(const std::string& path) {
    emscripten::val::module_property("awaitPicture")(path);
}

// Fetches again, without waiting, what the page failed to have: a picture that comes is there
// for a later picture().
inline void fetchAgain() {
    emscripten::val::module_property("fetchAgain")();
}

} // namespace web::page
