// What the rules tell of a question beyond the board, for whatever reacts to it (the sound
// cues, the session's record): each told in the same event, right after the change it belongs
// to, so that nothing learns of a question by reading a caption back.
#pragma once

#include "integer.h"

namespace game {

// An answer as judged: the value of the tile dropped, whether it was right, the score after.
struct Verdict {
    Integer answer = 0;
    bool right = false;
    Integer score = 0;
};

class Listener {
public:
    virtual ~Listener() = default;
    // A question was asked: its pictures are shown, count of them, and the tiles enabled.
    virtual void asked(Integer count) = 0;
    // A picture was counted: the counter shows the new count.
    virtual void counted() = 0;
    // An answer was judged: the score shows its move (or, at an end of its range, stays).
    virtual void answered(const Verdict& verdict) = 0;
};

} // namespace game
