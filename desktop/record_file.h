// The session's record in a file (--record): each row added to its end and on the disk before
// the next event, so that a program killed mid-session loses no answer.
#pragma once

#include "game/record.h"

#include <memory>
#include <string>

namespace desktop {

class RecordFile {
public:
    // Opens the file to add to, and writes the header if it is empty. problem is one line for
    // the user when it cannot be written to: the game then plays without a record.
    RecordFile(const std::string& path, game::Clock& clock, std::string& problem);
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    // What the rules tell, when the file could be opened; null when it could not.
    game::Listener* listener() { return record_.get(); }

private:
    // The whole line, then synced; a failure is told once, and the file given up.
    void add(const std::string& line);

    std::string path_;
    int file_ = -1;
    std::unique_ptr<game::Record> record_;
};

} // namespace desktop
