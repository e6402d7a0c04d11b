// The session's record on the page: kept in memory for the visit, and nothing of it leaves
// the page unless the adult downloads it.
#pragma once

#include "form/driver/wall_clock.h"
#include "game/record.h"

#include <string>

namespace web {

class PageRecord {
public:
    game::Listener& listener() { return record_; }
    // The record's text: the header, then a row for each answer of the visit. (A byte order
    // mark would not reach the page's script: its UTF-8 decoder drops one that leads.)
    std::string csv() const;

private:
    form::WallClock clock_;
    std::string rows_;
    game::Record record_{clock_, [this](const std::string& row) { rows_ += row; }};
};

} // namespace web
