// The sound cues of the desktop program, played through the sound server from a module beside
// the program that is loaded only when sound is asked for: a silent game loads no audio library.
#pragma once

#include "game_window.h"

#include <QObject>

#include <memory>

namespace desktop {

// Loads the cues once the game's first frame is on the screen, so that linking the audio
// libraries never delays the window, and gives them to the game. When the module or an audio
// device is missing, one line on standard error says so and the game stays silent.
class Sounds : public QObject {
public:
    explicit Sounds(GameWindow& game);
    ~Sounds() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();

    GameWindow& game;
    std::unique_ptr<form::SoundSink> sink;
};

} // namespace desktop
