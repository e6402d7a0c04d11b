// The cues played with Qt Multimedia. Built as a module of its own, loaded only when the game
// is started with sound, so that a silent game loads no audio library.
#include "form/driver/cues.h"
#include "sound/cues.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <array>
#include <cstdio>

namespace {

// The shared table names a file for every cue, in the order of form::Cue.
static_assert(std::size(sounds::Sounds) == std::size_t(form::Cue::Wrong) + 1);

class SoundEffects final : public form::SoundSink {
public:
    // Loading starts here, off the window's thread, so that a cue is ready when it is needed.
    SoundEffects() {
        for (std::size_t i = 0; i < effects.size(); ++i)
            effects[i].setSource(
                QUrl(QString("qrc:/sounds/") + QLatin1String(sounds::Sounds[i].file)));
    }

    // The cue still playing stops where it is; the new one starts from its beginning.
    void play(form::Cue cue) override {
        for (QSoundEffect& effect : effects)
            effect.stop();
        effects[std::size_t(cue)].play();
    }

private:
    std::array<QSoundEffect, std::size(sounds::Sounds)> effects; // by form::Cue
};

} // namespace

// Null when there is nowhere to play: the game then plays on silently.
extern "C" Q_DECL_EXPORT form::SoundSink* mypabuSoundEffects() {
    // Qt's sound layer has its own warnings when it finds no sound server; the one line below
    // says all the player needs to know.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool none = QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previous);
    if (none) {
        std::fputs("mypabu: no audio device; playing without sound\n", stderr);
        return nullptr;
    }
    return new SoundEffects;
}
