// Sound cues for a child who cannot read yet: a picture counted, a right answer, a wrong one.
// The cue is told by the change the rules make, so the rules know nothing of sound.
#pragma once

#include "forwarded.h"

namespace form {

enum class Cue { Count, Right, Wrong };

// Plays the cues. play starts a cue and returns at once; a cue still playing is cut off by
// the next one.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(Cue cue) = 0;
};

// The controls the rules drive, forwarded unchanged, with each cue started in the same event
// right after the change it belongs to: Count after a number in the counter LB1, Right or
// Wrong after the score LB3. Without a sink nothing plays.
class Cues final : public ForwardedControls {
public:
    using ForwardedControls::ForwardedControls;

    // The sink may come once the window is up, or go (null), between two events.
    void playOn(SoundSink* sink) { sounds = sink; }

    void setCaption(game::ControlRef control, std::string_view text) override;

private:
    SoundSink* sounds = nullptr;
};

} // namespace form
