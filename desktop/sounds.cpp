#include "sounds.h"

#include "pictures.h"

#include <QEvent>
#include <QLibrary>
#include <QTimer>

#include <cstdio>

namespace desktop {

Sounds::Sounds(GameWindow& game) : game(game) {
    game.form.installEventFilter(this);
}

Sounds::~Sounds() {
    game.cues.playOn(nullptr);
}

// The frame reaches the screen once its paint event has been handled.
bool Sounds::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        game.form.removeEventFilter(this);
        QTimer::singleShot(0, this, &Sounds::load);
    }
    return false;
}

void Sounds::load() {
    QLibrary module(AppPath() + "/sound/libmypabu_sounds.so");
    using Make = form::SoundSink* (*)();
    const auto make = reinterpret_cast<Make>(module.resolve("mypabuSoundEffects"));
    if (!make) {
        std::fprintf(stderr, "mypabu: playing without sound: %s\n",
                     qPrintable(module.errorString()));
        return;
    }
    sink.reset(make());
    game.cues.playOn(sink.get());
}

} // namespace desktop
