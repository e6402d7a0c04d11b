// The mouse, the pen and the finger on the page, as Pointer Events: each handed to the driver,
// and the copy of a dragged tile that follows the pointer. A press's later events are heard on
// the whole page, so that a finger let go over the problem box, or a pointer beyond the
// page's edge, still ends it.
#include "pointer.h"

#include "form.h"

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
void Form::pointerEvent(const val& event) {
    if (!driver_)
        return;
    const std::string type = event["type"].as<std::string>();
    const int pointer = event["pointerId"].as<int>();
    const form::Point at{event["clientX"].as<double>(), event["clientY"].as<double>()};
    const Control* target = type == "pointerdown" ? controlOf(event["target"]) : nullptr;
    if (opening_)
        opening_->pointer(event, target ? std::optional(target->ref) : std::nullopt);
    if (type == "pointerdown") {
        const bool began = !driver_->pressing();
        driver_->press(pointer, buttonOf(event), at, event["timeStamp"].as<double>(),
                       target ? std::optional(target->ref) : std::nullopt, deviceOf(event));
        if (!began || !driver_->pressing())
            return;
        if (event["pointerType"].as<std::string>() == "touch")
            event["target"].call<void>("releasePointerCapture", pointer);
        else
            target->element.call<void>("setPointerCapture", pointer);
    } else if (type == "pointermove" && event["buttons"].as<int>() == 0) {
        driver_->cancel(pointer);
    } else if (type == "pointermove") {
        driver_->move(pointer, at);
    } else if (type == "pointerup") {
        // Held by the control pressed, the mouse's release is found under the point as the
        // browser finds a target; a finger's, not held, has the browser's own target, which
        // allows for the finger's size.
        const Control* over = event["pointerType"].as<std::string>() == "touch"
                                  ? controlOf(event["target"])
                              : under_ && under_->at == at ? under_->control
                                                           : hitTest(at);
        driver_->releaseAll(pointer, at, over ? std::optional(over->ref) : std::nullopt);
    } else if (type == "pointercancel") {
        driver_->cancel(pointer);
    }
}

void Form::hidden() {
    if (driver_)
        driver_->cancelAll();
}

// The browser's own hit test, as it finds an event's target, so that every pixel a control
// shows is that control's, its edge rows and columns too: the topmost element there. The copy
// of a dragged tile takes no pointer, and whatever is not a control's (the form's own
// background, the problem box) lies over no control.
Form::Control* Form::hitTest(form::Point at) const {
    return controlOf(document().call<val>("elementFromPoint", at.x, at.y));
}

void Form::carry(game::ControlRef tile, form::Point pressedAt) {
    if (carried_.carries(control(tile).element))
        return;
    under_.reset();
    carried_.carry(control(tile).element, pressedAt, scale_);
    setStyle(root_, "cursor", "move");
}

// The control under the pointer is found before the copy moves, while the page is laid out: a
// release where the pointer last moved then needs no layout.
void Form::follow(form::Point pointer) {
    if (!carried_.carrying())
        return;
    under_ = Under{pointer, hitTest(pointer)};
    carried_.follow(pointer);
}

void Form::putDown() {
    under_.reset();
    carried_.putDown();
    setStyle(root_, "cursor", "");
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
