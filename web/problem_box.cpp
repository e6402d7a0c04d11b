#include "problem_box.h"

#include "form.h"

#include "dom.h"
#include "page.h"

#include "form/description/problems.h"
#include "form/geometry/placement.h"

#include <cmath>

using emscripten::val;

namespace web {

namespace {

// The box's width, and its font's size at its own scale, in CSS pixels.
constexpr int ProblemWidth = 360;
constexpr double ProblemFontSize = 14;

// The box drawn at a scale: its lengths are in em.
void drawAt(const val& box, double scale) {
    setStyle(box, "fontSize", cssNumber(ProblemFontSize * scale) + "px");
}

// The box's outer width or height at a scale, its width a length or "min-content" and its
// height its content's; rounded up, for rounded down its content would not fit.
int measured(const val& box, double scale, const std::string& width, const char* side) {
    drawAt(box, scale);
    setStyle(box, "width", width);
    setStyle(box, "height", "auto");
    return int(std::ceil(box.call<val>("getBoundingClientRect")[side].as<double>()));
}

} // namespace

void ProblemBox::show(const std::string& problem) {
    val::global("console").call<void>("warn", "mypabu: " + problem);
    if (box_.isNull()) {
        box_ = createElement(document()["body"], "div", "problem");
        createElement(box_, "div", "title").set("textContent", title_);
        text_ = createElement(box_, "div", "text");
        val close = createElement(box_, "button", "");
        close.set("textContent", std::string(form::CloseProblemCaption));
        page::hideOnClick(close, box_);
    }
    text_.set("textContent", problem + std::string(form::TryAgain));
    setStyle(box_, "display", "");
}

bool ProblemBox::shown() const {
    return !box_.isNull() && box_["style"]["display"].as<std::string>() != "none";
}

void ProblemBox::remove() {
    if (!box_.isNull())
        box_.call<void>("remove");
}

// The screen is the part of the page in view; the panel's inside and its lines' reach are
// rounded out.
void ProblemBox::place(const form::FormDescription& form, const form::Arrangement& arrangement,
                       double scale, const Label* panel) {
    const val view = val::global("window");
    const form::Rect screen{view["scrollX"].as<int>(), view["scrollY"].as<int>(),
                            view["innerWidth"].as<int>(), view["innerHeight"].as<int>()};
    const val box = box_;
    const form::BoxSize size{
        ProblemWidth, [box](double at) { return measured(box, at, "min-content", "width"); },
        [box](int width, double at) { return measured(box, at, px(width), "height"); }};
    const auto onScreen = [scale](const form::Rect& inForm) {
        return form::Rect{int(inForm.left * scale), int(inForm.top * scale),
                          int(std::ceil(inForm.width * scale)),
                          int(std::ceil(inForm.height * scale))};
    };
    const auto freeText = [&] {
        const form::Rect part = form::placeInForm(form, arrangement.freePart, arrangement);
        const int border = panel->border();
        const auto down = [scale](double y) { return int(std::floor(y * scale)); };
        const auto up = [scale](double y) { return int(std::ceil(y * scale)); };
        const int left = down(part.left + border), top = down(part.top + border);
        form::DrawnText text{
            {left, top, up(part.right() - border) - left, up(part.bottom() - border) - top}, {}};
        for (const auto& [reachTop, reachBottom] : panel->reaches())
            text.lines.push_back(
                {down(part.top + border + reachTop), up(part.top + border + reachBottom)});
        return text;
    };
    const form::BoxPlace place =
        form::placeProblemBox(form, arrangement, screen, onScreen, freeText, size);
    drawAt(box_, place.scale);
    web::place(box_, place.rect.left, place.rect.top, place.rect.width, place.rect.height);
}

// What failed is fetched again at once, for the next Start to find.
void Form::reportProblem(const std::string& problem) {
    page::fetchAgain();
    problem_.show(problem);
    placeProblem();
}

void Form::placeProblem() {
    const std::string_view free = arrangement_.freePart;
    problem_.place(description_, arrangement_, scale_,
                   free.empty() ? nullptr : control({free}).label.get());
}

} // namespace web
