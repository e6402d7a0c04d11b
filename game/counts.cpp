/*
 * Reads a range of counts from text and writes one back; parseCounts splits at the dash and count
 * vets each side.
 */
#include "counts.h"

#include <charconv>

namespace game {
namespace {

// A plain decimal numeral that is all of text, within the counts a question can show.
std::optional<Integer> count(std::string_view text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "5x" is refused because end
    // falls short.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < AllCounts.least || value > AllCounts.most)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Counts> parseCounts(std::string_view text) {
    // With "2-5-7" the second part is "5-7", which count refuses.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::optional<Integer> least = count(text.substr(0, dash));
    const std::optional<Integer> most = count(text.substr(dash + 1));
    if (!least || !most || *least > *most)
        return std::nullopt;
    return Counts{*least, *most};
}

std::string countsText(Counts counts) {
    return decimal(counts.least) + "-" + decimal(counts.most);
}

} // namespace game
