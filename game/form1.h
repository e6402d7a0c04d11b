// The game's state and the rules of a question, from "Start" to the verdict.
#pragma once

#include "controls.h"
#include "counts.h"
#include "integer.h"
#include "listener.h"
#include "random_source.h"

#include <string>
#include <vector>

namespace game {

// Each operation runs for exactly one event of the window. The board is either waiting
// ("Start" enabled, tiles disabled, pictures hidden) or asking (the reverse); the window
// keeps it so by not delivering mouse events to hidden or disabled controls.
class Form1 {
public:
    Form1(Board& board, RandomSource& random) : board_(board), random_(random) {}

    // Each listener is told from the next event on; it may come between two events.
    void listen(Listener* to) { listeners_.push_back(to); }
    // The counts the next question draws from; the question in play keeps its own.
    void drawFrom(Counts range) { counts_ = range; }

    void windowLoad();
    void start();
    void countPicture(Integer i);
    void grabTile(Integer k);
    void releaseTile(Integer k);
    void answer();
    void toggleDescription();
    void exit();

    Integer GrabbedValue = 0;
    Integer TapCount = 0;
    Integer Score = 0;
    std::string PraiseText;
    std::string EncourageText;
    Integer PraiseIndex = 0;
    Integer EncourageIndex = 0;
    Integer LastPicture = 0;
    Integer IconNumber = 0;
    std::string IconPath;
    Integer DescriptionClicks = 0;

private:
    void Things();
    void News();
    void abandonStart(Integer shown);

    template <typename Telling> void tell(Telling telling) {
        for (Listener* each : listeners_)
            telling(*each);
    }

    Board& board_;
    RandomSource& random_;
    std::vector<Listener*> listeners_;
    Counts counts_;
};

} // namespace game
