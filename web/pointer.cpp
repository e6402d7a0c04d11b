#include "pointer.h"

#include "dom.h"

using emscripten::val;

namespace web {

namespace {

form::Button buttonOf(const val& event) {
    switch (event["button"].as<int>()) {
    case 0:
        return form::Button::Left;
    case 2:
        return form::Button::Right;
    default:
        return form::Button::Middle;
    }
}

form::Device deviceOf(const val& event) {
    const std::string type = event["pointerType"].as<std::string>();
    return type == "touch" ? form::Device::Touch
           : type == "pen" ? form::Device::Pen
                           : form::Device::Mouse;
}

// A picture of a tile, to carry under the pointer: a screen reader finds the tile itself.
val carriedCopy(const val& tile) {
    val copy = tile.call<val>("cloneNode", true);
    for (const char* attribute : {"id", "data-control", "tabindex"})
        copy.call<void>("removeAttribute", std::string(attribute));
    copy["classList"].call<void>("add", std::string("dragged"));
    copy.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    return copy;
}

form::Point sizeOf(const val& element) {
    return {element["offsetWidth"].as<double>(), element["offsetHeight"].as<double>()};
}

} // namespace

// A pointer's buttons pressed or let go while another is held change nothing of its press, as
// the browser tells them: its last release lets go of all it holds. The mouse's and the pen's
// presses are held by the control pressed, so that a release beyond
// the page still comes. The browser may let go of the hold at once, so a lost hold ends
// nothing: the press's events are heard on the whole page, and a pointer that moves with no
// button held has been released where the page could not hear it. A finger cannot leave the
// page: its implicit capture is let go, and each of its events goes to the element the
// browser finds under it.
void pointerEvent(form::Driver& driver, const val& event, const PointerTargets& targets) {
    const std::string type = event["type"].as<std::string>();
    const int pointer = event["pointerId"].as<int>();
    const form::Point at{event["clientX"].as<double>(), event["clientY"].as<double>()};
    if (type == "pointerdown") {
        const bool began = !driver.pressing();
        driver.press(pointer, buttonOf(event), at, event["timeStamp"].as<double>(),
                     targets.owner(event["target"]), deviceOf(event));
        if (!began || !driver.pressing())
            return;
        if (event["pointerType"].as<std::string>() == "touch")
            event["target"].call<void>("releasePointerCapture", pointer);
        else
            event["target"]
                .call<val>("closest", std::string("[data-control]"))
                .call<void>("setPointerCapture", pointer);
    } else if (type == "pointermove" && event["buttons"].as<int>() == 0) {
        driver.cancel(pointer);
    } else if (type == "pointermove") {
        driver.move(pointer, at);
    } else if (type == "pointerup") {
        // Held by the control pressed, the mouse's release is found under the point as the
        // browser finds a target; a finger's, not held, has the browser's own target, which
        // allows for the finger's size.
        driver.releaseAll(pointer, at,
                          event["pointerType"].as<std::string>() == "touch"
                              ? targets.owner(event["target"])
                              : targets.under(at));
    } else if (type == "pointercancel") {
        driver.cancel(pointer);
    }
}

form::Point CarriedTile::inForm(form::Point page) const {
    const val origin = form_.call<val>("getBoundingClientRect");
    return {(page.x - origin["left"].as<double>()) / scale_,
            (page.y - origin["top"].as<double>()) / scale_};
}

void CarriedTile::carry(const val& tile, form::Point pressedAt, double scale) {
    putDown();
    tile_ = tile;
    scale_ = scale;
    pointer_ = pressedAt;
    const val box = tile.call<val>("getBoundingClientRect");
    const form::Point corner = inForm({box["left"].as<double>(), box["top"].as<double>()});
    const form::Point size = sizeOf(tile);
    grab_ =
        form::Grab({corner.x, corner.y, corner.x + size.x, corner.y + size.y}, inForm(pressedAt));
    copy_ = carriedCopy(tile);
    place();
    form_.call<void>("appendChild", copy_);
}

bool CarriedTile::carries(const val& tile) const {
    return !tile_.isNull() && tile_.strictlyEquals(tile);
}

void CarriedTile::follow(form::Point pointer) {
    pointer_ = pointer;
    if (!copy_.isNull())
        place();
}

void CarriedTile::putDown() {
    if (!copy_.isNull())
        copy_.call<void>("remove");
    copy_ = val::null();
    tile_ = val::null();
}

void CarriedTile::place() {
    const form::Point corner = grab_.copyAt(inForm(pointer_));
    setStyle(copy_, "left", px(int(corner.x)));
    setStyle(copy_, "top", px(int(corner.y)));
}

form::Point CarriedTile::size() const {
    return tile_.isNull() ? form::Point{} : sizeOf(tile_);
}

void CarriedTile::resized(form::Point before, double scale) {
    if (tile_.isNull() || copy_.isNull() || before.x <= 0 || before.y <= 0)
        return;
    scale_ = scale;
    grab_.rescale(before, sizeOf(tile_));
    copy_.call<void>("remove");
    copy_ = carriedCopy(tile_);
    form_.call<void>("appendChild", copy_);
    place();
}

} // namespace web
