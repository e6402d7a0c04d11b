/*
 * Builds a heading and one button, ties the button to a new visit, and focuses it last.
 */
#include "way_back.h"

#include "dom.h"
#include "page.h"

using emscripten::val;

namespace web {

void showWayBack(const std::string& title) {
    val ended = createElement(document()["body"], "main", "ended");
    createElement(ended, "h1", "").set("textContent", title);
    val again = createElement(ended, "button", "");
    again.set("textContent", std::string(WayBackCaption));
    // Lets a screen reader choose a Thai voice for the caption.
    again.call<void>("setAttribute", std::string("lang"), std::string("th"));
    page::visitAgainOnClick(again);
    again.call<void>("focus");
}

} // namespace web
