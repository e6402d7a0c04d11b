// The game in the page: the form built from the layout, the rules, and their bindings. The
// page's glue calls startRuntime once the pictures and the fonts are in.
#include "fit.h"
#include "form.h"
#include "pictures.h"

#include "form/bindings.h"
#include "form/clock_random.h"
#include "form/cues.h"
#include "form/digits.h"
#include "form/layout.h"

#include <emscripten/bind.h>

#include <charconv>
#include <memory>

using emscripten::val;

namespace {

// The value of a parameter of the page's address ("?seed=7"), if it has one.
std::optional<std::string> fromAddress(const std::string& name) {
    const val search = val::global("URLSearchParams").new_(val::global("location")["search"]);
    const val value = search.call<val>("get", name);
    if (value.isNull())
        return {};
    return value.as<std::string>();
}

// A seed in the page's address ("?seed=7") stands in for the clock, so that a test can
// replay a run; the game plays the same either way.
std::optional<std::uint32_t> seedFromAddress() {
    const std::optional<std::string> text = fromAddress("seed");
    if (!text)
        return {};
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size())
        return {};
    return value;
}

// "?sound=1" in the page's address asks for the sound cues, as mypabu --sound does.
bool soundFromAddress() {
    return fromAddress("sound") == "1";
}

// "?digits=thai" shows the numbers in Thai digits, as mypabu --digits=thai does.
form::Digits digitsFromAddress() {
    const std::optional<std::string> name = fromAddress("digits");
    return name ? form::parseDigits(*name).value_or(form::Digits::Arabic) : form::Digits::Arabic;
}

// The cues in the page's Web Audio (page.js): starting one returns at once.
class PageSounds final : public form::SoundSink {
public:
    void play(form::Cue cue) override { val::module_property("playCue")(int(cue)); }
};

struct Game {
    Game()
        : random(seedFromAddress()), digits(digitsFromAddress()), description(form::layout(digits)),
          form(description), numbers(form, description, digits), cues(numbers),
          rules(cues, random) {
        if (soundFromAddress())
            cues.playOn(&sounds);
        form.onEvent([this](game::ControlRef control, form::Event event) {
            form::raise(rules, control, event);
        });
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    form::ClockRandom random;
    form::Digits digits;
    const form::FormDescription& description;
    web::Form form;
    form::NumberDisplay numbers;
    PageSounds sounds;
    form::Cues cues;
    game::Form1 rules;
};

// Lives as long as the page.
std::unique_ptr<Game> game;

void fit() {
    if (!game)
        return;
    if (const std::optional<form::Arranged> arranged = web::pageArrangement(game->description))
        game->form.fit(*arranged);
}

void startRuntime() {
    game = std::make_unique<Game>();
    fit();
    game->form.start();
}

bool measureAhead() {
    return game && game->form.measureAhead();
}

void pointerEvent(const val& event) {
    if (game)
        game->form.pointerEvent(event);
}

bool keyEvent(const val& event) {
    return game && game->form.keyEvent(event);
}

void pressEvent(const val& event) {
    if (game)
        game->form.pressEvent(event);
}

val picturePaths() {
    val paths = val::array();
    for (const std::string& path : web::picturePaths())
        paths.call<void>("push", path);
    return paths;
}

} // namespace

EMSCRIPTEN_BINDINGS(mypabu) {
    emscripten::function("startRuntime", &startRuntime);
    emscripten::function("pointerEvent", &pointerEvent);
    emscripten::function("keyEvent", &keyEvent);
    emscripten::function("pressEvent", &pressEvent);
    emscripten::function("fit", &fit);
    emscripten::function("measureAhead", &measureAhead);
    emscripten::function("picturePaths", &picturePaths);
}
