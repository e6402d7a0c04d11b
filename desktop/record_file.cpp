/*
 * Appends rows to a file descriptor and syncs each one. The constructor writes any header through
 * add(), then builds a game::Record whose callback sends every row there too. file_ is the shared
 * state: once it is -1, add() returns at once.
 */
#include "record_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

RecordFile::RecordFile(const std::string& path, game::Clock& clock, std::string& problem)
    : path_(path), file_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) {
    struct stat status {};
    if (file_ < 0 || ::fstat(file_, &status) != 0) {
        problem = "the record cannot be written to " + path + " (" + std::strerror(errno) +
                  "): the game plays without it";
        return;
    }
    if (status.st_size == 0)
        add(std::string(game::Record::Header) + "\n");
    // The header's add() may just have given the file up; record_ then stays null, and so does
    // listener().
    if (file_ >= 0)
        record_ =
            std::make_unique<game::Record>(clock, [this](const std::string& row) { add(row); });
}

RecordFile::~RecordFile() {
    if (file_ >= 0)
        ::close(file_);
}

void RecordFile::add(const std::string& line) {
    if (file_ < 0)
        return;
    std::size_t written = 0;
    // A write may take part of the line: after 25 of 40 bytes, the next starts at offset 25.
    while (written < line.size()) {
        const ssize_t wrote = ::write(file_, line.data() + written, line.size() - written);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            break;
        written += std::size_t(wrote);
    }
    if (written == line.size() && ::fsync(file_) == 0)
        return;
    std::fprintf(stderr, "mypabu: the record can no longer be written to %s (%s)\n", path_.c_str(),
                 std::strerror(errno));
    ::close(file_);
    // Keeps the destructor from closing the descriptor twice.
    file_ = -1;
}

} // namespace desktop
