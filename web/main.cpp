// The game in the page: the form built from the layout, the rules, and their bindings. The
// page's glue calls startRuntime once the pictures and the fonts are in.
#include "fit.h"
#include "form.h"
#include "pictures.h"

#include "form/bindings.h"
#include "form/clock_random.h"
#include "form/cues.h"
#include "form/layout.h"

#include <emscripten/bind.h>

#include <charconv>
#include <memory>

using emscripten::val;

namespace {

// A seed in the page's address ("?seed=7") stands in for the clock, so that a test can
// replay a run; the game plays the same either way.
std::optional<std::uint32_t> seedFromAddress() {
    const val search = val::global("URLSearchParams").new_(val::global("location")["search"]);
    const val seed = search.call<val>("get", std::string("seed"));
    if (seed.isNull())
        return {};
    const std::string text = seed.as<std::string>();
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return {};
    return value;
}

// "?sound=1" in the page's address asks for the sound cues, as mypabu --sound does.
bool soundFromAddress() {
    const val search = val::global("URLSearchParams").new_(val::global("location")["search"]);
    const val sound = search.call<val>("get", std::string("sound"));
    return !sound.isNull() && sound.as<std::string>() == "1";
}

// The cues in the page's Web Audio (page.js): starting one returns at once.
class PageSounds final : public form::SoundSink {
public:
    void play(form::Cue cue) override { val::module_property("playCue")(int(cue)); }
};

struct Game {
    Game() : random(seedFromAddress()), form(form::Layout), cues(form), rules(cues, random) {
        if (soundFromAddress())
            cues.playOn(&sounds);
        form.onEvent([this](game::ControlRef control, form::Event event) {
            form::raise(rules, control, event);
        });
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    form::ClockRandom random;
    web::Form form;
    PageSounds sounds;
    form::Cues cues;
    game::Form1 rules;
};

// Lives as long as the page.
std::unique_ptr<Game> game;

void fit() {
    if (!game)
        return;
    if (const std::optional<double> factor = web::pageFactor(form::Layout))
        game->form.fit(*factor);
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
    emscripten::function("fit", &fit);
    emscripten::function("measureAhead", &measureAhead);
    emscripten::function("picturePaths", &picturePaths);
}
