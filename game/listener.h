// What the rules tell of a question beyond the board, for whatever reacts to it (the sound
// cues): each told in the same event, right after the change it belongs to.
#pragma once

namespace game {

class Listener {
public:
    virtual ~Listener() = default;
    // A picture was counted: the counter shows the new count.
    virtual void counted() = 0;
    // An answer was judged: the score shows its move (or, at an end of its range, stays).
    virtual void answered(bool right) = 0;
};

} // namespace game
