// The box that tells the adult of a problem without stopping the game: a box of the page,
// placed whole in the part of it in view where it covers none of the form's controls but the
// one it may (form/placement.h), drawn smaller where it must, shown again at every problem,
// and closed by its own button.
#include "form.h"

#include "dom.h"
#include "page.h"

#include "form/placement.h"
#include "form/problems.h"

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

// One box, kept up to date, and a line on the console. What failed is fetched again at once,
// for the next Start to find.
void Form::reportProblem(const std::string& problem) {
    val::global("console").call<void>("warn", "mypabu: " + problem);
    page::fetchAgain();
    if (problem_.isNull()) {
        problem_ = createElement(document()["body"], "div", "problem");
        createElement(problem_, "div", "title").set("textContent", title_);
        problemText_ = createElement(problem_, "div", "text");
        val close = createElement(problem_, "button", "");
        close.set("textContent", std::string(form::CloseProblemCaption));
        page::hideOnClick(close, problem_);
    }
    problemText_.set("textContent", problem + std::string(form::TryAgain));
    setStyle(problem_, "display", "");
    placeProblem();
}

bool Form::problemShown() const {
    return !problem_.isNull() && problem_["style"]["display"].as<std::string>() != "none";
}

// The form stands at the page's top-left corner, drawn scaled, the box at the scale its place
// asks for; the screen is the part of the page in view; the free room is the message panel's
// inside below its text, rounded in.
void Form::placeProblem() {
    const val view = val::global("window");
    const form::Rect screen{view["scrollX"].as<int>(), view["scrollY"].as<int>(),
                            view["innerWidth"].as<int>(), view["innerHeight"].as<int>()};
    const val box = problem_;
    const form::BoxSize size{
        ProblemWidth, [box](double scale) { return measured(box, scale, "min-content", "width"); },
        [box](int width, double scale) { return measured(box, scale, px(width), "height"); }};
    const auto onScreen = [this](const form::Rect& inForm) {
        return form::Rect{int(inForm.left * scale_), int(inForm.top * scale_),
                          int(std::ceil(inForm.width * scale_)),
                          int(std::ceil(inForm.height * scale_))};
    };
    const auto freeRoom = [this, &onScreen] {
        const Label& panel = *control({arrangement_->freePart}).label;
        const form::Rect part =
            form::placeInForm(description_, arrangement_->freePart, *arrangement_);
        const int textBottom = panel.border() + panel.textHeight();
        const form::Rect free =
            onScreen({part.left + panel.border(), part.top + textBottom,
                      part.width - 2 * panel.border(), part.height - textBottom - panel.border()});
        return form::Rect{free.left + 1, free.top + 1, free.width - 2, free.height - 2};
    };
    const form::BoxPlace place =
        form::placeProblemBox(description_, *arrangement_, screen, onScreen, freeRoom, size);
    drawAt(problem_, place.scale);
    web::place(problem_, place.rect.left, place.rect.top, place.rect.width, place.rect.height);
}

} // namespace web
