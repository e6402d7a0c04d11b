// The game in the page: the form built from the layout, the rules, and their bindings. The
// page's glue builds the form once the fonts and the form's own pictures are in, and starts
// it, showing it, at once: the question pictures are still arriving. A Start whose picture
// has not arrived goes back to waiting and is pressed again, with the same draws, once it is
// in.
#include "address.h"
#include "fit.h"
#include "form.h"
#include "page.h"
#include "pictures.h"
#include "record.h"
#include "replayed_draws.h"

#include "form/description/layout.h"
#include "form/driver/clock_random.h"
#include "form/game.h"

#include "sound/cues.h"

#include <emscripten/bind.h>

#include <memory>

using emscripten::val;

namespace {

// The cues in the page's Web Audio (page.js): starting one returns at once.
class PageSounds final : public form::SoundSink {
public:
    void play(form::Cue cue) override { web::page::playCue(int(cue)); }
};

// The arrangement the form is first drawn in, as the page's size gives it.
form::Arrangement firstArrangement(const form::FormDescription& description, form::Zoom zoom) {
    const std::optional<form::Arranged> arranged = web::pageArrangement(description, zoom);
    return arranged ? arranged->arrangement : form::Own;
}

// What the game is made of before the form: the address, the draws and the description.
struct Setting {
    web::Address address = web::readAddress();
    form::ClockRandom clock{address.seed};
    web::ReplayedDraws random{clock};
    const form::FormDescription& description = form::layout(address.settings.digits);
};

struct Game : Setting, form::Played<web::Form> {
    Game()
        : Played(description, address.settings.digits, random, {},
                 firstArrangement(description, address.settings.zoom)) {
        rules.drawFrom(address.settings.counts);
        rules.listen(&record.listener());
        rules.listen(&choices);
        soundsOn(address.settings.sounds);
        choices.applyWith([this](const form::Settings& settings) {
            soundsOn(settings.sounds);
            address.settings.zoom = settings.zoom;
            if (const std::optional<form::Arranged> arranged =
                    web::pageArrangement(description, settings.zoom))
                form.fit(*arranged);
        });
        form.openPanelWith(&opening);
        web::whenArriving([this] { random.replay(); });
    }

    void soundsOn(bool on) {
        if (on)
            web::page::enableSound();
        cues.playOn(on ? &sounds : nullptr);
    }

    PageSounds sounds;
    web::PageRecord record;
    form::PanelChoices choices{address.settings};
    web::Panel panel{
        choices,
        {[this](game::Counts counts) { rules.drawFrom(counts); }, [this] { return record.csv(); }}};
    web::PanelOpening opening{[this] { panel.open(); }};
};

// Lives as long as the page; the page's events reach it once it is started.
std::unique_ptr<Game> game;
bool started = false;

void fit() {
    if (!game)
        return;
    if (const std::optional<form::Arranged> arranged =
            web::pageArrangement(game->description, game->address.settings.zoom))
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

std::string recordText() {
    return game ? game->record.csv() : std::string();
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
    emscripten::function("recordText", &recordText);
    emscripten::function("formPicturePaths", &formPicturePaths);
    emscripten::function("picturePaths", &picturePaths);
    emscripten::function("pictureIn", &pictureIn);
}
