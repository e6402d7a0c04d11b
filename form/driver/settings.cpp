/*
 * Reads the settings file line by line and settles it with what was asked elsewhere.
 * readSettings() cuts the text into lines, readLine() looks each key up in Keys, and that row's
 * read function parses the value into the SettingsFile. A bad line adds to the problems and
 * reading goes on. settle() then picks each setting by itself, so the result can mix sources.
 */
#include "settings.h"

#include <algorithm>
#include <iterator>

namespace form {
namespace {

std::optional<bool> parseTruth(std::string_view text) {
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return {};
}

// A value as a problem names it: printable ASCII as it is, any other byte as \xNN, cut short.
std::string shown(std::string_view value) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (const char c : value.substr(0, 40)) {
        // A plain char may be negative, and shifting it would then index outside Hex. As unsigned,
        // byte 0xE0 becomes \xe0.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
            text += c;
        else
            text.append({'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]});
    }
    return value.size() > 40 ? text + "..." : text;
}

// Stores a value into what the file asks for; false when the value cannot be read.
template <typename T> bool store(std::optional<T> value, std::optional<T>& into) {
    // An unreadable value leaves an earlier one standing: "sounds = true" followed by "sounds =
    // maybe" keeps true. Of two readable lines the later wins.
    if (value)
        into = value;
    return value.has_value();
}

// One row for each key, matched exactly and with case. A new setting needs a row here, a field in
// Choices and Settings, and a line in settle().
const struct Key {
    std::string_view name;
    std::string_view takes; // the values it takes, as a problem names them
    bool (*read)(std::string_view value, SettingsFile& file);
} Keys[] = {
    {"counts", "A-B, 2 <= A <= B <= 10",
     [](std::string_view value, SettingsFile& file) {
         return store(game::parseCounts(value), file.choices.counts);
     }},
    {"sounds", "true or false",
     [](std::string_view value, SettingsFile& file) {
         return store(parseTruth(value), file.choices.sounds);
     }},
    {"digits", "thai or arabic",
     [](std::string_view value, SettingsFile& file) {
         return store(parseDigits(value), file.choices.digits);
     }},
    {"zoom", "fit or a factor from 0.5 to 4",
     [](std::string_view value, SettingsFile& file) {
         return store(parseZoom(value), file.choices.zoom);
     }},
    {"lock", "true or false",
     [](std::string_view value, SettingsFile& file) {
         const std::optional<bool> lock = parseTruth(value);
         // An unreadable lock keeps the state from the lines before it.
         file.lock = lock.value_or(file.lock);
         return lock.has_value();
     }},
};

std::string_view trimmed(std::string_view text) {
    // The \r lets files with Windows line ends read the same.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Why a line cannot be read, or nothing when it can (or says nothing).
std::string readLine(std::string_view line, SettingsFile& file) {
    line = trimmed(line);
    if (line.empty() || line.front() == '#')
        return {};
    // The first = divides the line, so a later one belongs to the value. A # after the value is
    // part of it too: "zoom = 2 # big" is refused.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return "not key = value: " + shown(line);
    const std::string_view name = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    const auto key = std::find_if(std::begin(Keys), std::end(Keys),
                                  [name](const Key& row) { return row.name == name; });
    if (key == std::end(Keys))
        return "unknown key " + shown(name);
    if (!key->read(value, file))
        return std::string(name) + " takes " + std::string(key->takes) + ", not " +
               (value.empty() ? std::string("an empty value") : shown(value));
    return {};
}

template <typename T>
T pick(const SettingsFile& file, const Choices& given, std::optional<T> Choices::*member,
       T fallback) {
    const std::optional<T>& inFile = file.choices.*member;
    const std::optional<T>& asked = given.*member;
    // The lock holds for the settings the file names. One it leaves out can still come from given,
    // even when the file is locked.
    if (file.lock && inFile)
        return *inFile;
    return asked ? *asked : inFile.value_or(fallback);
}

} // namespace

SettingsFile readSettings(std::string_view text) {
    SettingsFile file;
    int number = 0;
    while (!text.empty()) {
        // A last line without a newline ends at the end of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        // Blank lines and comments count too, so that the number matches the file.
        ++number;
        if (const std::string why = readLine(text.substr(0, end), file); !why.empty())
            file.problems += (file.problems.empty() ? "" : "; ") + std::string("line ") +
                             std::to_string(number) + ": " + why;
        // On that last line end + 1 would pass the end of the text, which remove_prefix does not
        // allow.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return file;
}

Settings settle(const SettingsFile& file, const Choices& given) {
    const Settings defaults;
    return {.counts = pick(file, given, &Choices::counts, defaults.counts),
            .sounds = pick(file, given, &Choices::sounds, defaults.sounds),
            .digits = pick(file, given, &Choices::digits, defaults.digits),
            .zoom = pick(file, given, &Choices::zoom, defaults.zoom),
            .locked = file.lock};
}

} // namespace form
