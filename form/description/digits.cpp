/*
 * Converts between ASCII and Thai digits byte by byte in UTF-8, and picks a caption's font by
 * whether that conversion changes it.
 */
#include "digits.h"

namespace form {

namespace {

// The Thai digits ๐ to ๙ are U+0E50 to U+0E59: in UTF-8, these two bytes and 0x90 to 0x99.
constexpr std::string_view ThaiDigitLead = "\xE0\xB9";
constexpr unsigned char ThaiZeroLast = 0x90;

} // namespace

std::optional<Digits> parseDigits(std::string_view text) {
    if (text == "arabic")
        return Digits::Arabic;
    if (text == "thai")
        return Digits::Thai;
    return {};
}

std::string inDigits(std::string_view text, Digits digits) {
    if (digits == Digits::Arabic)
        return std::string(text);
    std::string shown;
    for (const char c : text) {
        // Bytes of a multi-byte character are 0x80 or above, so they never match here. "10"
        // becomes E0 B9 91 E0 B9 90.
        if (c >= '0' && c <= '9')
            shown.append(ThaiDigitLead).push_back(char(ThaiZeroLast + (c - '0')));
        else
            shown.push_back(c);
    }
    return shown;
}

std::string inArabicDigits(std::string_view text) {
    std::string read;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // With fewer than three bytes left this is 0, which fails the range test below.
        const auto last = at + 2 < text.size() ? static_cast<unsigned char>(text[at + 2]) : 0;
        // The lead alone is not enough: the vowel เ is E0 B9 80 and has to be copied as it stands.
        if (text.substr(at, 2) == ThaiDigitLead && last >= ThaiZeroLast &&
            last <= ThaiZeroLast + 9) {
            read.push_back(char('0' + (last - ThaiZeroLast)));
            at += 2;
        } else {
            read.push_back(text[at]);
        }
    }
    return read;
}

// Returns one of its arguments by reference, so both fonts have to outlive the result.
const Font& shownFont(const Font& own, const Font& digits, std::string_view caption) {
    return !digits.face.empty() && inArabicDigits(caption) != caption ? digits : own;
}

} // namespace form
