/*
 * Joins the header and the rows gathered so far into one text.
 */
#include "record.h"

namespace web {

std::string PageRecord::csv() const {
    return std::string(game::Record::Header) + "\n" + rows_;
}

} // namespace web
