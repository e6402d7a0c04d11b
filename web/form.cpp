#include "form.h"

#include "dom.h"
#include "frame.h"
#include "pictures.h"

#include "form/access.h"
#include "form/placement.h"
#include "form/problems.h"
#include "game/integer.h"
#include "game/messages.h"

#include <cmath>
#include <utility>

using emscripten::val;

namespace web {

namespace {

std::string idOf(game::ControlRef control) {
    return control.index < 0
               ? std::string(control.name)
               : std::string(control.name) + "(" + std::to_string(control.index) + ")";
}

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

// Two presses of a button on one control make a double click when they come this close, as
// the classic desktop has it by default.
constexpr double DoubleClickMilliseconds = 500;
constexpr double DoubleClickPixels = 4;

// The problem box's width, and the narrowest it may be made to fit beside the form.
constexpr int ProblemWidth = 360, ProblemMinimumWidth = 240;

// The attributes of each role.
void setRole(const val& element, const form::ControlDescription& row) {
    const auto set = [&element](const char* name, const char* value) {
        element.call<void>("setAttribute", std::string(name), std::string(value));
    };
    switch (form::access(row.name).role) {
    case form::Role::Text:
        break;
    case form::Role::Button:
    case form::Role::Toggle:
        set("role", "button");
        break;
    case form::Role::Value:
    case form::Role::Group:
        set("role", "group");
        break;
    case form::Role::Message:
        set("aria-live", "polite");
        break;
    case form::Role::Graphic:
        set("role", "img");
        break;
    }
}

// The ring of the control with the focus, as the desktop draws it: inside its edges, the
// inner line under the control's text and picture.
void addFocusRing() {
    val style = createElement(document()["head"], "style", "");
    const int width = form::FocusRingWidth;
    style.set("textContent", ".form [data-control]:focus { outline: " + px(width) + " solid " +
                                 cssColour(form::FocusRingColour) +
                                 "; outline-offset: " + px(-width) + "; box-shadow: inset 0 0 0 " +
                                 px(width + form::FocusRingInnerWidth) + " " +
                                 cssColour(form::FocusRingInnerColour) + "; }");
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

} // namespace

Form::Form(const form::FormDescription& description, const form::Arrangement& arrangement)
    : description_(description), keyboard_(description), title_(description.caption),
      root_(createElement(document()["body"], "div", "form")), arrangement_(&arrangement) {
    root_.set("id", std::string(description.name));
    document().set("title", title_);
    if (!description.icon.empty())
        document()
            .call<val>("getElementById", std::string("icon"))
            .set("href", pictureAddress(description.icon));
    setStyle(document()["body"], "background", cssColour(description.background));
    setStyle(root_, "background", cssColour(description.background));
    setStyle(root_, "display", "none");
    addFocusRing();
    for (const form::ControlDescription& row : description.controls) {
        const val container =
            row.container == description.name ? root_ : control({row.container}).element;
        if (row.members.empty()) {
            build(row, -1, container);
            continue;
        }
        // In reading order: the page's order is the order a screen reader reads.
        for (int i : form::readingOrder(row))
            build(row, i, container);
    }
    describe();
    val::module_property("listen")(root_);
    listAhead();
}

// What the handlers may show, to be measured ahead: in every label of a Western font the
// numbers the first answers make of the score and the counter, which are short and wanted
// first, then every text of the catalogue in every label of a Thai font.
void Form::listAhead() {
    for (const bool thai : {false, true})
        for (const auto& [id, control] : controls_) {
            if (!control.label || control.thai != thai)
                continue;
            if (thai)
                for (const std::string_view text : game::Catalogue)
                    ahead_.push_back({control.label.get(), std::string(text)});
            else
                for (int number = -10; number <= 10; ++number)
                    ahead_.push_back({control.label.get(), game::decimal(game::Integer(number))});
        }
}

void Form::build(const form::ControlDescription& row, int index, const val& container) {
    const form::Geometry at = form::geometry(row, index, *arrangement_);
    const game::ControlRef ref{row.name, index};
    Control built{.ref = ref, .row = &row, .kind = row.kind, .element = val::null()};
    built.element = row.kind == form::Kind::Frame ? buildFrame(row, container)
                                                  : createElement(container, "div", "");
    const std::string id = idOf(ref);
    built.element.set("id", id);
    built.element.call<void>("setAttribute", std::string("data-control"), id);
    setRole(built.element, row);
    if (row.kind == form::Kind::Label) {
        built.label = std::make_unique<Label>(row, built.element, form::pixels(at.width), at.font);
        built.label->setCaption(index < 0 ? row.caption : row.members[index].caption);
        built.label->setEnabled(row.enabled);
    }
    if (row.kind == form::Kind::Image) {
        built.image = std::make_unique<Image>(row, built.element);
        if (!row.picture.empty())
            if (const Picture picture = LoadPicture(row.picture); picture.problem.empty())
                built.image->setPicture(picture);
    }
    placeControl(built, at);
    built.style = built.element["style"];
    built.thai = row.font.charset == 222;
    built.visible = row.visible;
    built.enabled = row.enabled;
    if (!row.visible)
        setStyle(built.element, "display", "none");
    controls_.emplace(id, std::move(built));
}

// A control that had the focus and can no longer take it, as Start once pressed or a tile
// once the question is answered, hands it to the first control that can.
void Form::raise(game::ControlRef control, form::Event event) {
    if (!handler_ || ended_)
        return;
    const Control* before = focused();
    handler_(control, event);
    if (ended_)
        return;
    describe();
    if (before && !available(before->ref))
        if (const std::optional<game::ControlRef> next = keyboard_.refocus(*this))
            take({form::KeyAction::Kind::Focus, *next});
}

void Form::start() {
    raise({description_.name}, form::Event::Load);
    setStyle(root_, "display", "");
}

// The form covers the whole page, its background showing wherever the controls do not reach.
// Pictures come from the largest image of their file once a pixel of the picture covers more
// than one pixel of the screen.
void Form::fit(form::Arranged arranged) {
    const bool moved = arranged.arrangement != arrangement_;
    arrangement_ = arranged.arrangement;
    const double factor = scale_ = arranged.factor;
    setStyle(root_, "transform", "scale(" + std::to_string(factor) + ")");
    setStyle(root_, "width",
             std::to_string(val::global("innerWidth").as<double>() / factor) + "px");
    setStyle(root_, "height",
             std::to_string(val::global("innerHeight").as<double>() / factor) + "px");
    if (moved)
        placeControls();
    // A zoom of the browser's own (a pinch) magnifies the page by the visual viewport's scale.
    const val viewport = val::global("visualViewport");
    const double zoomed = viewport.isUndefined() ? 1 : viewport["scale"].as<double>();
    const double ratio = factor * val::global("devicePixelRatio").as<double>() * zoomed;
    for (auto& [id, control] : controls_)
        if (control.image)
            control.image->setSharp(ratio * control.image->scale() > 1);
    if (!problem_.isNull() && problem_["style"]["display"].as<std::string>() != "none")
        placeProblem();
}

// Every control at its place in the arrangement, labels split again for their new width. The
// copy of a tile being carried is taken again at the tile's new size, under the pointer at the
// same place on it in proportion.
void Form::placeControls() {
    const auto size = [](const val& element) {
        return Point{element["offsetWidth"].as<double>(), element["offsetHeight"].as<double>()};
    };
    const Point before = dragged_ ? size(dragged_->element) : Point{};
    for (auto& [id, control] : controls_) {
        const form::Geometry at = form::geometry(*control.row, control.ref.index, *arrangement_);
        placeControl(control, at);
        if (control.label)
            control.label->relayout(form::pixels(at.width), at.font);
    }
    if (dragged_ && !copy_.isNull() && before.x > 0 && before.y > 0) {
        const Point after = size(dragged_->element);
        grabOffset_ = {grabOffset_.x * after.x / before.x, grabOffset_.y * after.y / before.y};
        copy_.call<void>("remove");
        copy_ = carriedCopy(dragged_->element);
        root_.call<void>("appendChild", copy_);
        followPointer();
    }
}

// A control's box at its place in the arrangement, a frame's lines and a picture's scale with it.
void Form::placeControl(Control& control, const form::Geometry& at) {
    const int width = form::pixels(at.width), height = form::pixels(at.height);
    place(control.element, form::pixels(at.left), form::pixels(at.top), width, height);
    if (control.kind == form::Kind::Frame)
        sizeFrame(control.element, width, height);
    if (control.image)
        control.image->setScale(at.pictureScale);
}

// The copy of the carried tile, with the pointer where it held the tile.
void Form::followPointer() {
    const val origin = root_.call<val>("getBoundingClientRect");
    setStyle(copy_, "left",
             px(int((pointerAt_.x - origin["left"].as<double>()) / scale_ - grabOffset_.x)));
    setStyle(copy_, "top",
             px(int((pointerAt_.y - origin["top"].as<double>()) / scale_ - grabOffset_.y)));
}

Form::Control& Form::control(game::ControlRef control) {
    return controls_.at(idOf(control));
}

const Form::Control& Form::control(game::ControlRef control) const {
    return controls_.at(idOf(control));
}

Form::Control* Form::controlOf(val element) {
    if (element.isNull() || element.isUndefined() || element["closest"].isUndefined())
        return nullptr;
    const val owner = element.call<val>("closest", std::string("[data-control]"));
    if (owner.isNull())
        return nullptr;
    const auto found = controls_.find(owner["id"].as<std::string>());
    return found == controls_.end() ? nullptr : &found->second;
}

// The browser's own hit test, as it finds an event's target, so that every pixel a control
// shows is that control's, its edge rows and columns too: the topmost element there. The copy
// of a dragged tile takes no pointer, and whatever is not a control's (the form's own
// background, the problem box) lies over no control.
Form::Control* Form::controlAt(Point at) {
    return controlOf(document().call<val>("elementFromPoint", at.x, at.y));
}

bool Form::measureAhead() {
    if (measuredAhead_ >= ahead_.size())
        return false;
    const auto& [label, text] = ahead_[measuredAhead_++];
    label->measureAhead(text);
    return true;
}

// Only visible, enabled controls get mouse events, and one press at a time: a second pointer
// going down during a press is ignored.
void Form::pointerEvent(const val& event) {
    if (ended_)
        return;
    const std::string type = event["type"].as<std::string>();
    const int pointerId = event["pointerId"].as<int>();
    const Point at{event["clientX"].as<double>(), event["clientY"].as<double>()};
    if (type == "pointerdown") {
        Control* target = controlOf(event["target"]);
        if (!pressed_ && target && target->kind != form::Kind::Frame && target->visible &&
            target->enabled)
            press(*target, event);
    } else if (!pressed_ || pointerId != pointerId_) {
        return;
    } else if (type == "pointermove") {
        pointerAt_ = at;
        if (!copy_.isNull()) {
            // Found before the copy moves, while the page is laid out: a release where the
            // pointer last moved then needs no layout.
            under_ = Under{at, controlAt(at)};
            followPointer();
        }
    } else if (type == "pointerup") {
        // Held by the control pressed, the mouse's release is found under the point as the
        // browser finds a target, which for a whole pixel is exact; a finger's release is not
        // held, and its target is the browser's own.
        const bool lastMove = under_ && under_->at.x == at.x && under_->at.y == at.y;
        release(!captured_ ? controlOf(event["target"])
                : lastMove ? under_->control
                           : controlAt(at));
    } else if (type == "pointercancel") {
        release(std::nullopt);
    }
}

// The release goes to the control the pointer went down on, wherever the pointer is: the
// mouse's and the pen's are held by it, so that a release beyond the page still comes. A
// finger cannot leave the page: its implicit capture is let go, and each of its events goes to
// the element the browser finds under it.
void Form::press(Control& control, const val& event) {
    pressed_ = &control;
    pointerId_ = event["pointerId"].as<int>();
    button_ = buttonOf(event);
    pressPoint_ = pointerAt_ = {event["clientX"].as<double>(), event["clientY"].as<double>()};
    captured_ = event["pointerType"].as<std::string>() != "touch";
    if (captured_)
        control.element.call<void>("setPointerCapture", pointerId_);
    else
        event["target"].call<void>("releasePointerCapture", pointerId_);
    const bool second = secondPress(control, button_, event["timeStamp"].as<double>(), pressPoint_);
    raise(control, control.mouse.press(button_, second));
}

// A third quick press is a first press again.
bool Form::secondPress(const Control& control, form::Button button, double time, Point at) {
    const bool second = !lastPress_.second && lastPress_.control == &control &&
                        lastPress_.button == button &&
                        time - lastPress_.time <= DoubleClickMilliseconds &&
                        std::abs(at.x - lastPress_.at.x) <= DoubleClickPixels &&
                        std::abs(at.y - lastPress_.at.y) <= DoubleClickPixels;
    lastPress_ = {&control, button, time, at, second};
    return second;
}

// A cancelled press (the browser took the pointer away) is released outside every control.
void Form::release(std::optional<Control*> over) {
    Control& control = *std::exchange(pressed_, nullptr);
    releasedOver_ = over.value_or(nullptr);
    raise(control, control.mouse.release(button_, releasedOver_ == &control));
}

// The drop is delivered once the handlers of MouseUp have returned.
void Form::raise(Control& control, const std::vector<form::Event>& events) {
    for (const form::Event event : events) {
        raise(control.ref, event);
        if (event == form::Event::MouseUp)
            deliverDrop();
    }
}

// A box over the empty part of the message panel makes way for a longer message.
void Form::setCaption(game::ControlRef control, std::string_view text) {
    this->control(control).label->setCaption(text);
    if (control.name == arrangement_->freePart && !problem_.isNull() &&
        problem_["style"]["display"].as<std::string>() != "none")
        placeProblem();
}

std::string Form::caption(game::ControlRef control) const {
    return this->control(control).label->caption();
}

void Form::setVisible(game::ControlRef control, bool visible) {
    Control& shown = this->control(control);
    if (shown.visible == visible)
        return;
    shown.visible = visible;
    shown.style.set("display", std::string(visible ? "" : "none"));
}

void Form::setEnabled(game::ControlRef control, bool enabled) {
    Control& changed = this->control(control);
    changed.enabled = enabled;
    if (changed.label)
        changed.label->setEnabled(enabled);
}

bool Form::setPicture(game::ControlRef control, std::string_view path) {
    const Picture picture = LoadPicture(path);
    if (!picture.problem.empty()) {
        reportProblem(form::pictureProblem(pictureAddress(path), picture.problem));
        return false;
    }
    this->control(control).image->setPicture(picture);
    return true;
}

// The adult is told without blocking the game: one box, kept up to date, where it covers no
// control, and a line on the console.
void Form::reportProblem(const std::string& problem) {
    val::global("console").call<void>("warn", "mypabu: " + problem);
    if (problem_.isNull()) {
        problem_ = createElement(document()["body"], "div", "problem");
        createElement(problem_, "div", "title").set("textContent", title_);
        problemText_ = createElement(problem_, "div", "text");
        val close = createElement(problem_, "button", "");
        close.set("textContent", std::string(form::CloseProblemCaption));
        val::module_property("hideOnClick")(close, problem_);
    }
    problemText_.set("textContent", problem + std::string(form::TryAgain));
    setStyle(problem_, "display", "");
    placeProblem();
}

// In the form's own arrangement the box may lie over the coverable control; in the others
// over no control, at worst cut down to the largest free room, or to the message panel's
// empty part below its text.
void Form::placeProblem() {
    // The form stands at the page's top-left corner; the screen is the part of the page in
    // view.
    const val view = val::global("window");
    const form::Rect screen{view["scrollX"].as<int>(), view["scrollY"].as<int>(),
                            view["innerWidth"].as<int>(), view["innerHeight"].as<int>()};
    const val box = problem_;
    const form::BoxSize size{ProblemWidth, ProblemMinimumWidth, [box](int width) {
                                 setStyle(box, "width", px(width));
                                 setStyle(box, "height", "auto");
                                 return box["offsetHeight"].as<int>();
                             }};
    // The form is drawn scaled, the box at its own size.
    const auto onScreen = [this](const form::Rect& inForm) {
        return form::Rect{int(inForm.left * scale_), int(inForm.top * scale_),
                          int(std::ceil(inForm.width * scale_)),
                          int(std::ceil(inForm.height * scale_))};
    };
    const form::Rect controls = onScreen(form::controlsArea(description_, *arrangement_));
    form::Rect place;
    if (arrangement_ == &form::Own) {
        place =
            form::placeBox(screen, controls,
                           onScreen(form::placeInForm(description_, description_.coverable)), size);
    } else {
        const Label& panel = *control({arrangement_->freePart}).label;
        form::Rect free = form::placeInForm(description_, arrangement_->freePart, *arrangement_);
        const int textBottom = panel.border() + panel.textHeight();
        free = {free.left + panel.border(), free.top + textBottom, free.width - 2 * panel.border(),
                free.height - textBottom - panel.border()};
        // Inside the free part, on the screen: rounded in.
        const form::Rect outer = onScreen(free);
        place = form::placeBoxInFreeRoom(
            screen, controls, {outer.left + 1, outer.top + 1, outer.width - 2, outer.height - 2},
            size);
    }
    web::place(problem_, place.left, place.top, place.width, place.height);
}

void Form::beginDrag(game::ControlRef control) {
    if (!copy_.isNull())
        copy_.call<void>("remove");
    dragged_ = &this->control(control);
    under_.reset();
    const val box = dragged_->element.call<val>("getBoundingClientRect");
    const val origin = root_.call<val>("getBoundingClientRect");
    pointerAt_ = pressPoint_;
    grabOffset_ = {(pressPoint_.x - box["left"].as<double>()) / scale_,
                   (pressPoint_.y - box["top"].as<double>()) / scale_};
    copy_ = carriedCopy(dragged_->element);
    setStyle(copy_, "left",
             px(int((box["left"].as<double>() - origin["left"].as<double>()) / scale_)));
    setStyle(copy_, "top",
             px(int((box["top"].as<double>() - origin["top"].as<double>()) / scale_)));
    root_.call<void>("appendChild", copy_);
    setStyle(root_, "cursor", "move");
}

// The drop goes to the label under the release point: the copy of the tile lets the pointer
// through, and a hidden control is not on the page to be found.
void Form::endDrag(game::ControlRef control) {
    if (&this->control(control) != dragged_)
        return;
    dragged_ = nullptr;
    copy_.call<void>("remove");
    copy_ = val::null();
    setStyle(root_, "cursor", "");
    if (releasedOver_ && releasedOver_->kind == form::Kind::Label)
        dropTarget_ = releasedOver_;
}

// The drop is an event of its own: it runs once the handlers of the release have returned,
// and before any later input, which could otherwise press another tile first or drop twice.
void Form::deliverDrop() {
    if (Control* target = std::exchange(dropTarget_, nullptr))
        raise(target->ref, form::Event::DragDrop);
}

// The form goes away and takes no more input. A page may close only a window it was opened
// in as an app; elsewhere it is left with one way back to the game.
void Form::endProgram() {
    ended_ = true;
    root_.call<void>("remove");
    if (!problem_.isNull())
        problem_.call<void>("remove");
    val again = createElement(document()["body"], "a", "ended");
    again.set("href", val::global("location")["href"]);
    again.set("textContent", title_);
    val::module_property("closeWindow")();
}

} // namespace web
