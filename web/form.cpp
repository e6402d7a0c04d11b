#include "form.h"

#include "access.h"
#include "dom.h"
#include "frame.h"
#include "page.h"
#include "pictures.h"
#include "way_back.h"

#include "form/description/access.h"
#include "form/description/reading_order.h"
#include "form/driver/keyboard.h"
#include "form/geometry/placement.h"
#include "game/integer.h"
#include "game/messages.h"

#include <utility>

using emscripten::val;

namespace web {

namespace {

std::string idOf(game::ControlRef control) {
    return control.index < 0
               ? std::string(control.name)
               : std::string(control.name) + "(" + std::to_string(control.index) + ")";
}

} // namespace

Form::Form(const form::FormDescription& description, const form::Arrangement& arrangement)
    : description_(description), title_(description.caption),
      root_(createElement(document()["body"], "div", "form")), arrangement_(arrangement),
      carried_(root_), problem_(title_) {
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
    for (const auto [row, index] : form::buildOrder(description))
        build(*row, index,
              row->container == description.name ? root_ : control({row->container}).element);
    showFormPictures(false);
    describe();
    page::listen(root_);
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
    const form::Geometry at = form::geometry(row, index, arrangement_);
    const game::ControlRef ref{row.name, index};
    Control built{.ref = ref, .row = &row, .kind = row.kind, .element = val::null()};
    built.element = row.kind == form::Kind::Frame ? buildFrame(row, container)
                                                  : createElement(container, "div", "");
    const std::string id = idOf(ref);
    built.element.set("id", id);
    built.element.call<void>("setAttribute", std::string("data-control"), id);
    setRole(built.element, row);
    if (row.kind == form::Kind::Label) {
        built.label = std::make_unique<Label>(row, built.element, form::pixels(at.width),
                                              form::pixels(at.height), at.font, at.digitsFont);
        built.label->setCaption(index < 0 ? row.caption : row.members[index].caption);
        built.label->setEnabled(row.enabled);
    }
    if (row.kind == form::Kind::Image) {
        built.image = std::make_unique<Image>(row, built.element);
        if (!row.picture.empty())
            unshownPictures_.emplace_back(ref, row.picture);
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

void Form::start() {
    if (driver_)
        driver_->load();
    setStyle(root_, "display", "");
    showFormPictures(true);
}

// The form covers the whole page, its background showing wherever the controls do not reach.
// Pictures come from the largest image of their file once a pixel of the picture covers more
// than one pixel of the screen.
void Form::fit(form::Arranged arranged) {
    const bool moved = !(arranged.arrangement == arrangement_);
    arrangement_ = arranged.arrangement;
    const double factor = scale_ = arranged.factor;
    // Which arrangement is drawn, said on the form for whoever inspects the page.
    root_["dataset"].set("arrangement", std::string(arrangement_.name));
    setStyle(root_, "transform", "scale(" + cssNumber(factor) + ")");
    setStyle(root_, "width", cssNumber(val::global("innerWidth").as<double>() / factor) + "px");
    setStyle(root_, "height", cssNumber(val::global("innerHeight").as<double>() / factor) + "px");
    if (moved)
        placeControls();
    // A zoom of the browser's own (a pinch) magnifies the page by the visual viewport's scale.
    const val viewport = val::global("visualViewport");
    const double zoomed = viewport.isUndefined() ? 1 : viewport["scale"].as<double>();
    const double ratio = factor * val::global("devicePixelRatio").as<double>() * zoomed;
    for (auto& [id, control] : controls_)
        if (control.image)
            control.image->setSharp(ratio * control.image->scale() > 1);
    if (problem_.shown())
        placeProblem();
}

// Every control at its place in the arrangement, labels split again for their new width and
// font, and what the handlers may show measured again; a tile being carried goes on being
// carried.
void Form::placeControls() {
    measuredAhead_ = 0;
    const form::Point before = carried_.size();
    for (auto& [id, control] : controls_) {
        const form::Geometry at = form::geometry(*control.row, control.ref.index, arrangement_);
        placeControl(control, at);
        if (control.label)
            control.label->relayout(form::pixels(at.width), form::pixels(at.height), at.font,
                                    at.digitsFont);
    }
    under_.reset();
    carried_.resized(before, scale_);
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

Form::Control& Form::control(game::ControlRef control) {
    return controls_.at(idOf(control));
}

const Form::Control& Form::control(game::ControlRef control) const {
    return controls_.at(idOf(control));
}

Form::Control* Form::controlOf(val element) const {
    if (element.isNull() || element.isUndefined() || element["closest"].isUndefined())
        return nullptr;
    const val owner = element.call<val>("closest", std::string("[data-control]"));
    if (owner.isNull())
        return nullptr;
    const auto found = controls_.find(owner["id"].as<std::string>());
    return found == controls_.end() ? nullptr : const_cast<Control*>(&found->second);
}

bool Form::measureAhead() {
    if (measuredAhead_ >= ahead_.size())
        return false;
    const auto& [label, text] = ahead_[measuredAhead_++];
    label->measureAhead(text);
    return true;
}

void Form::setCaption(game::ControlRef control, std::string_view text) {
    this->control(control).label->setCaption(text);
    if (form::makesWay(arrangement_, control) && problem_.shown())
        placeProblem();
}

std::string Form::caption(game::ControlRef control) const {
    const Control& read = this->control(control);
    return read.label ? read.label->caption() : std::string();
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

// A form's picture that failed is said once the form is shown, when what failed is fetched
// again, and is tried again with every picture a handler sets.
void Form::showFormPictures(bool report) {
    std::erase_if(unshownPictures_, [this, report](const auto& unshown) {
        const Picture picture = LoadPicture(unshown.second);
        if (picture.problem.empty())
            control(unshown.first).image->setPicture(picture);
        else if (report)
            reportProblem(picture.problem);
        return picture.problem.empty();
    });
}

bool Form::setPicture(game::ControlRef control, std::string_view path) {
    showFormPictures(false);
    const Picture picture = LoadPicture(path);
    if (picture.arriving)
        return false; // the board waits again, unchanged, for Start to be pressed again
    if (!picture.problem.empty()) {
        reportProblem(picture.problem);
        return false;
    }
    this->control(control).image->setPicture(picture);
    return true;
}

// The form goes away and takes no more input. A page may close only a window it was opened
// in as an app; elsewhere it is left with one way back to the game.
void Form::endProgram() {
    root_.call<void>("remove");
    problem_.remove();
    showWayBack(title_);
    page::closeWindow();
}

bool Form::visible(game::ControlRef control) const {
    return this->control(control).visible;
}

bool Form::enabled(game::ControlRef control) const {
    return this->control(control).enabled;
}

// Only what changed is written: the page's accessibility tree is rebuilt for each change.
void Form::describe() {
    for (auto& [id, control] : controls_)
        control.spoken.tell(control.element, *control.row, control.ref, *this);
    if (focusable_ && controlOf(document()["activeElement"]) != focusable_) {
        focusable_->element.call<void>("removeAttribute", std::string("tabindex"));
        focusable_ = nullptr;
    }
}

void Form::handled() {
    describe();
}

// Only the control with the focus can take it: a control that could would be the target of
// a finger that touches near it (the browser's touch adjustment), and the mouse and touch
// play as they did without a keyboard.
void Form::focus(game::ControlRef control) {
    Control& focused = this->control(control);
    if (focusable_ && focusable_ != &focused)
        focusable_->element.call<void>("removeAttribute", std::string("tabindex"));
    focusable_ = &focused;
    focused.element.call<void>("setAttribute", std::string("tabindex"), std::string("-1"));
    val options = val::object();
    options.set("preventScroll", true);
    focused.element.call<void>("focus", options);
}

std::optional<game::ControlRef> Form::focused() const {
    const Control* on = controlOf(document()["activeElement"]);
    return on ? std::optional(on->ref) : std::nullopt;
}

form::Box Form::box(game::ControlRef control) const {
    const val box = this->control(control).element.call<val>("getBoundingClientRect");
    return {box["left"].as<double>(), box["top"].as<double>(), box["right"].as<double>(),
            box["bottom"].as<double>()};
}

// The page's own elements, the problem box's button, keep their keys.
bool Form::keyEvent(const val& event) {
    if (opening_ && opening_->key(event))
        return true;
    const std::optional<form::Key> key = keyOf(event);
    if (!driver_ || !key)
        return false;
    const val active = document()["activeElement"];
    if (!focused() && !active.isNull() && !active.equals(document()["body"]))
        return false;
    return driver_->key(*key, modifiersOf(event));
}

void Form::pressEvent(const val& event) {
    const Control* target = controlOf(event["target"]);
    if (target && opening_ && opening_->press(target->ref))
        return;
    if (target && driver_)
        driver_->pressAsTheMouseDoes(target->ref);
}

// A press's later events are heard on the whole page, so that a finger let go over the
// problem box, or a pointer beyond the page's edge, still ends it.
void Form::pointerEvent(const val& event) {
    if (!driver_)
        return;
    const auto ref = [](const Control* control) {
        return control ? std::optional(control->ref) : std::nullopt;
    };
    if (opening_)
        opening_->pointer(event, event["type"].as<std::string>() == "pointerdown"
                                     ? ref(controlOf(event["target"]))
                                     : std::nullopt);
    web::pointerEvent(*driver_, event,
                      {[&](const val& element) { return ref(controlOf(element)); },
                       [&](form::Point at) {
                           return ref(under_ && under_->at == at ? under_->control : hitTest(at));
                       }});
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

} // namespace web
