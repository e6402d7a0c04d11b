// The box that tells the adult of a problem without stopping the game: a box of the page,
// placed in the part of it in view where it covers none of the form's controls
// (form/placement.h), shown again at every problem, and closed by its own button.
#include "form.h"

#include "dom.h"
#include "page.h"

#include "form/placement.h"
#include "form/problems.h"

#include <cmath>

using emscripten::val;

namespace web {

namespace {

// The box's width, and the narrowest it may be made to fit beside the form.
constexpr int ProblemWidth = 360, ProblemMinimumWidth = 240;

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

// The form stands at the page's top-left corner, drawn scaled, the box at its own size; the
// screen is the part of the page in view; the free room is the message panel's inside below
// its text, rounded in.
void Form::placeProblem() {
    const val view = val::global("window");
    const form::Rect screen{view["scrollX"].as<int>(), view["scrollY"].as<int>(),
                            view["innerWidth"].as<int>(), view["innerHeight"].as<int>()};
    const val box = problem_;
    const form::BoxSize size{ProblemWidth, ProblemMinimumWidth, [box](int width) {
                                 setStyle(box, "width", px(width));
                                 setStyle(box, "height", "auto");
                                 return box["offsetHeight"].as<int>();
                             }};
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
    const form::Rect place =
        form::placeProblemBox(description_, *arrangement_, screen, onScreen, freeRoom, size);
    web::place(problem_, place.left, place.top, place.width, place.height);
}

} // namespace web
