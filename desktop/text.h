// The game keeps its texts as UTF-8; Qt takes them as QString.
#pragma once

#include <QString>

#include <string_view>

namespace desktop {

inline QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace desktop
