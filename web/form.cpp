#include "form.h"

#include "dom.h"
#include "frame.h"
#include "page.h"
#include "pictures.h"

#include "form/access.h"
#include "form/keyboard.h"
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

} // namespace

Form::Form(const form::FormDescription& description, const form::Arrangement& arrangement)
    : description_(description), title_(description.caption),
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
    const bool moved = arranged.arrangement != arrangement_;
    arrangement_ = arranged.arrangement;
    const double factor = scale_ = arranged.factor;
    // Which arrangement is drawn, said on the form for whoever inspects the page.
    root_["dataset"].set("arrangement", std::string(arrangement_->name));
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
    if (problemShown())
        placeProblem();
}

// Every control at its place in the arrangement, labels split again for their new width and
// font, and what the handlers may show measured again; a tile being carried goes on being
// carried.
void Form::placeControls() {
    measuredAhead_ = 0;
    const form::Point before = carriedSize();
    for (auto& [id, control] : controls_) {
        const form::Geometry at = form::geometry(*control.row, control.ref.index, *arrangement_);
        placeControl(control, at);
        if (control.label)
            control.label->relayout(form::pixels(at.width), at.font);
    }
    carryAtNewSize(before);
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

// A box over the empty part of the message panel makes way for a longer message.
void Form::setCaption(game::ControlRef control, std::string_view text) {
    this->control(control).label->setCaption(text);
    if (control.name == arrangement_->freePart && problemShown())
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
    if (!problem_.isNull())
        problem_.call<void>("remove");
    val again = createElement(document()["body"], "a", "ended");
    again.set("href", val::global("location")["href"]);
    again.set("textContent", title_);
    page::closeWindow();
}

} // namespace web
