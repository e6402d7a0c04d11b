// Sound cues for a child who cannot read yet: a picture counted, a right answer, a wrong one,
// as the rules tell them (game/listener.h), so the rules know nothing of sound.
#pragma once

#include "game/listener.h"

namespace form {

enum class Cue { Count, Right, Wrong };

// Plays the cues. play starts a cue and returns at once; a cue still playing is cut off by
// the next one.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(Cue cue) = 0;
};

// Each cue started in the event the rules tell of it. Without a sink nothing plays.
class Cues final : public game::Listener {
public:
    // The sink may come once the window is up, or go (null), between two events.
    void playOn(SoundSink* sink) { sounds_ = sink; }

    // A question begins without a cue: its pictures are its news.
    void asked(game::Integer) override {}
    void counted() override { play(Cue::Count); }
    void answered(const game::Verdict& verdict) override {
        play(verdict.right ? Cue::Right : Cue::Wrong);
    }

private:
    void play(Cue cue) {
        if (sounds_)
            sounds_->play(cue);
    }

    SoundSink* sounds_ = nullptr;
};

} // namespace form
