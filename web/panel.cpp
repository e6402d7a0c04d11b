#include "panel.h"

#include "access.h"
#include "dom.h"

#include "form/description/panel.h"

#include <emscripten/bind.h>
#include <emscripten/eventloop.h>

using emscripten::val;

namespace web {

namespace {

// The panel the page's events in it go to; the page has one at a time.
Panel* current = nullptr;

void panelEvent(const val& event) {
    if (current)
        current->event(event);
}

val text(const val& parent, const char* tag, const char* className, std::string_view words) {
    val element = createElement(parent, tag, className);
    element.set("textContent", std::string(words));
    return element;
}

val fieldset(const val& parent, std::string_view legend) {
    val set = createElement(parent, "fieldset", "");
    text(set, "legend", "", legend);
    return set;
}

// An input in a label of its own, with its words after it.
val input(const val& parent, const char* type, const char* name, std::string_view words) {
    val label = createElement(parent, "label", "");
    val box = createElement(label, "input", "");
    box.set("type", std::string(type));
    box.set("name", std::string(name));
    text(label, "span", "", words);
    return box;
}

// The record as a .csv file a spreadsheet opens as UTF-8: a byte order mark before its text.
std::string csvAddress(const std::string& record) {
    const val marked =
        val::global("String").call<val>("fromCharCode", 0xFEFF).call<val>("concat", val(record));
    return "data:text/csv;charset=utf-8," +
           val::global("encodeURIComponent")(marked).as<std::string>();
}

} // namespace

Panel::Panel(form::PanelChoices& choices, Ways ways) : choices_(choices), ways_(std::move(ways)) {
    current = this;
}

Panel::~Panel() {
    if (current == this)
        current = nullptr;
    if (!backdrop_.isNull())
        backdrop_.call<void>("remove");
}

void Panel::build() {
    backdrop_ = createElement(document()["body"], "div", "panel-backdrop");
    setStyle(backdrop_, "display", "none");
    dialog_ = createElement(backdrop_, "div", "panel");
    dialog_.set("id", std::string("panel"));
    dialog_.call<void>("setAttribute", std::string("role"), std::string("dialog"));
    dialog_.call<void>("setAttribute", std::string("aria-modal"), std::string("true"));
    dialog_.call<void>("setAttribute", std::string("aria-labelledby"), std::string("panel-title"));
    text(dialog_, "h2", "", form::PanelTitle).set("id", std::string("panel-title"));
    text(dialog_, "p", "", form::PanelNextQuestion);
    locked_ = text(dialog_, "p", "locked", form::PanelLocked);
    const val counts = fieldset(dialog_, form::PanelCounts);
    for (const form::CountsPreset& preset : form::CountsPresets)
        presets_.push_back(input(counts, "radio", "counts", preset.caption));
    // A range given by the address or the file that is none of the presets.
    ownRange_ = input(counts, "radio", "counts", "");
    sounds_ = input(fieldset(dialog_, form::PanelSounds), "checkbox", "sounds", form::PanelSounds);
    const val digits = fieldset(dialog_, form::PanelThaiDigits);
    thaiDigits_ = input(digits, "checkbox", "digits", form::PanelThaiDigits);
    text(digits, "span", "note", form::PanelDigitsAtStart);
    const val size = fieldset(dialog_, form::PanelSize);
    fill_ = input(size, "radio", "size", form::PanelFill);
    ownSize_ = input(size, "radio", "size", form::PanelOwnSize);
    const val record = fieldset(dialog_, form::PanelRecord);
    download_ = text(record, "a", "", form::PanelDownload);
    download_.set("download", std::string(form::RecordDownloadName));
    text(dialog_, "p", "", form::PanelStartsWith);
    address_ = createElement(dialog_, "input", "address");
    address_.set("readOnly", true);
    address_.call<void>("setAttribute", std::string("aria-label"),
                        std::string(form::PanelStartsWith));
    close_ = text(dialog_, "button", "close", form::PanelClose);
    close_.set("type", std::string("button"));
    for (const char* type : {"change", "click", "keydown"})
        dialog_.call<void>("addEventListener", std::string(type),
                           val::module_property("panelEvent"));
}

void Panel::open() {
    if (backdrop_.isNull())
        build();
    if (shown())
        return;
    returnFocus_ = document()["activeElement"];
    showChoices();
    download_.set("href", csvAddress(ways_.record()));
    setStyle(backdrop_, "display", "");
    // The range chosen, or where nothing can be chosen, the close button.
    val first = close_;
    if (!choices_.locked())
        for (const val& range : presets_)
            if (range["checked"].as<bool>())
                first = range;
    if (!choices_.locked() && ownRange_["checked"].as<bool>())
        first = ownRange_;
    first.call<void>("focus");
}

void Panel::close() {
    if (!shown())
        return;
    setStyle(backdrop_, "display", "none");
    if (!returnFocus_.isNull() && !returnFocus_.isUndefined())
        returnFocus_.call<void>("focus");
}

bool Panel::shown() const {
    return !backdrop_.isNull() && backdrop_["style"]["display"].as<std::string>() != "none";
}

void Panel::showChoices() {
    const form::Settings& now = choices_.chosen();
    bool preset = false;
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        const bool is = form::CountsPresets[i].counts == now.counts;
        presets_[i].set("checked", is);
        preset = preset || is;
    }
    ownRange_.set("checked", !preset);
    ownRange_["parentNode"].set("hidden", preset);
    ownRange_["nextSibling"].set("textContent", game::countsText(now.counts));
    sounds_.set("checked", now.sounds);
    thaiDigits_.set("checked", now.digits == form::Digits::Thai);
    fill_.set("checked", now.zoom.fit);
    ownSize_.set("checked", !now.zoom.fit);
    for (val* chooser : {&ownRange_, &sounds_, &thaiDigits_, &fill_, &ownSize_})
        chooser->set("disabled", choices_.locked());
    for (val& chooser : presets_)
        chooser.set("disabled", choices_.locked());
    locked_.set("hidden", !choices_.locked());
    const val location = val::global("location");
    address_.set("value", location["origin"].as<std::string>() +
                              location["pathname"].as<std::string>() + form::addressQuery(now));
}

void Panel::choose() {
    form::Settings chosen = choices_.chosen();
    for (std::size_t i = 0; i < presets_.size(); ++i)
        if (presets_[i]["checked"].as<bool>())
            chosen.counts = form::CountsPresets[i].counts;
    chosen.sounds = sounds_["checked"].as<bool>();
    chosen.digits = thaiDigits_["checked"].as<bool>() ? form::Digits::Thai : form::Digits::Arabic;
    if (fill_["checked"].as<bool>())
        chosen.zoom = {.fit = true};
    else if (chosen.zoom.fit)
        chosen.zoom = {.fit = false, .factor = 1};
    if (choices_.choose(chosen))
        ways_.countsChosen(chosen.counts);
    showChoices();
}

// Tab and Shift+Tab go round the panel's own controls, a group of radio buttons one stop at
// its checked button, as the browser's own order has it.
void Panel::keepFocus(const val& event) {
    const auto checkedOf = [](const std::vector<val>& group) {
        for (const val& button : group)
            if (button["checked"].as<bool>())
                return button;
        return group.front();
    };
    std::vector<val> ranges = presets_;
    ranges.push_back(ownRange_);
    const std::vector<std::vector<val>> stops = {
        ranges, {sounds_}, {thaiDigits_}, {fill_, ownSize_}, {download_}, {address_}, {close_}};
    const val active = document()["activeElement"];
    std::vector<val> order;
    int at = -1;
    for (const std::vector<val>& group : stops) {
        if (group.front()["disabled"].as<bool>())
            continue;
        for (const val& member : group)
            if (member.strictlyEquals(active))
                at = int(order.size());
        order.push_back(checkedOf(group));
    }
    event.call<void>("preventDefault");
    const int count = int(order.size());
    const int next = at < 0 ? 0 : (at + (event["shiftKey"].as<bool>() ? count - 1 : 1)) % count;
    order[std::size_t(next)].call<void>("focus");
}

void Panel::event(const val& event) {
    const std::string type = event["type"].as<std::string>();
    if (type == "change") {
        choose();
    } else if (type == "click" && event["target"].strictlyEquals(close_)) {
        close();
    } else if (type == "keydown" && event["key"].as<std::string>() == "Escape") {
        event.call<void>("preventDefault");
        close();
    } else if (type == "keydown" && event["key"].as<std::string>() == "Tab") {
        keepFocus(event);
    }
}

PanelOpening::~PanelOpening() {
    stop();
}

void PanelOpening::stop() {
    if (timer_)
        emscripten_clear_timeout(*timer_);
    timer_.reset();
}

void PanelOpening::pointer(const val& event, std::optional<game::ControlRef> on) {
    const std::string type = event["type"].as<std::string>();
    const int pointer = event["pointerId"].as<int>();
    const form::Point at{event["clientX"].as<double>(), event["clientY"].as<double>()};
    if (type == "pointerdown" && hold_.press(pointer, on, at)) {
        stop();
        timer_ = emscripten_set_timeout(
            [](void* opening) {
                auto& self = *static_cast<PanelOpening*>(opening);
                self.timer_.reset();
                if (self.hold_.fire())
                    self.open_();
            },
            form::HoldMilliseconds, this);
        return;
    }
    if (type == "pointermove")
        hold_.move(pointer, at);
    else if (type == "pointerup" || type == "pointercancel")
        hold_.release(pointer);
    if (!hold_.holding())
        stop();
}

// The key by its place, "KeyS", whatever the keyboard's layout.
bool PanelOpening::key(const val& event) {
    const std::string code = event["code"].isString() ? event["code"].as<std::string>() : "";
    const char letter = code.size() == 4 && code.rfind("Key", 0) == 0 ? code[3] : 0;
    return form::openPanelIf(form::opensPanel(letter, modifiersOf(event)), open_);
}

bool PanelOpening::press(game::ControlRef control) {
    return form::openPanelIf(form::opensPanel(control), open_);
}

} // namespace web

EMSCRIPTEN_BINDINGS(panel) {
    emscripten::function("panelEvent", &web::panelEvent);
}
