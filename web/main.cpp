// The game in the page: the form built from the layout, the rules, and their bindings. The
// page's glue builds the form once the fonts and the form's own pictures are in, and starts
// it, showing it, at once: the question pictures are still arriving. A Start whose picture
// has not arrived goes back to waiting and is pressed again, with the same draws, once it is
// in.
#include "fit.h"
#include "form.h"
#include "page.h"
#include "pictures.h"
#include "replayed_draws.h"

#include "form/clock_random.h"
#include "form/game.h"
#include "form/layout.h"

#include "sound/cues.h"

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
    void play(form::Cue cue) override { web::page::playCue(int(cue)); }
};

// The arrangement the form is first drawn in, as the page's size gives it.
const form::Arrangement& firstArrangement(const form::FormDescription& description) {
    const std::optional<form::Arranged> arranged = web::pageArrangement(description);
    return arranged ? *arranged->arrangement : form::Own;
}

// What the game is made of before the form: the draws, the digits and the description.
struct Setting {
    form::ClockRandom clock{seedFromAddress()};
    web::ReplayedDraws random{clock};
    form::Digits digits = digitsFromAddress();
    const form::FormDescription& description = form::layout(digits);
};

// The form is made before the game that drives it.
struct PageForm : Setting {
    web::Form form{description, firstArrangement(description)};
};

struct Game : PageForm, form::Game {
    Game() : form::Game(form, description, digits, random) {
        form.driveWith(driver);
        if (soundFromAddress())
            cues.playOn(&sounds);
        web::whenArriving([this] { random.replay(); });
    }

    PageSounds sounds;
};

// Lives as long as the page; the page's events reach it once it is started.
std::unique_ptr<Game> game;
bool started = false;

void fit() {
    if (!game)
        return;
    if (const std::optional<form::Arranged> arranged = web::pageArrangement(game->description))
        game->form.fit(*arranged);
}

void buildForm() {
    game = std::make_unique<Game>();
    fit();
}

void startForm() {
    game->form.start();
    started = true;
}

bool measureAhead() {
    return game && game->form.measureAhead();
}

void pointerEvent(const val& event) {
    if (started) {
        game->random.mark();
        game->form.pointerEvent(event);
    }
}

bool keyEvent(const val& event) {
    if (!started)
        return false;
    game->random.mark();
    return game->form.keyEvent(event);
}

void pressEvent(const val& event) {
    if (started) {
        game->random.mark();
        game->form.pressEvent(event);
    }
}

// The Start that waited for its picture, pressed again.
void pictureIn() {
    if (started) {
        game->random.mark();
        game->driver.pressAsTheMouseDoes(game::LB2);
    }
}

void pageHidden() {
    if (started)
        game->form.hidden();
}

val array(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

// The samples of a sound cue (as form::Cue numbers them), made as the desktop's file of it was
// made: the page needs no file for them, and plays them offline too.
val cueSamples(int cue) {
    static std::vector<std::int16_t> made[std::size(sounds::Sounds)];
    std::vector<std::int16_t>& samples = made[cue];
    if (samples.empty())
        samples = sounds::Sounds[cue].synthesize();
    return val(emscripten::typed_memory_view(samples.size(), samples.data()));
}

val formPicturePaths() {
    return array(web::formPicturePaths());
}

val picturePaths() {
    return array(web::picturePaths());
}

} // namespace

// The calls the page makes, as web/page.h lists them.
EMSCRIPTEN_BINDINGS(mypabu) {
    emscripten::function("buildForm", &buildForm);
    emscripten::function("startForm", &startForm);
    emscripten::function("pointerEvent", &pointerEvent);
    emscripten::function("keyEvent", &keyEvent);
    emscripten::function("pressEvent", &pressEvent);
    emscripten::function("pageHidden", &pageHidden);
    emscripten::function("fit", &fit);
    emscripten::function("measureAhead", &measureAhead);
    emscripten::function("cueSamples", &cueSamples);
    emscripten::constant("cueSampleRate", sounds::SampleRate);
    emscripten::function("formPicturePaths", &formPicturePaths);
    emscripten::function("picturePaths", &picturePaths);
    emscripten::function("pictureIn", &pictureIn);
}
