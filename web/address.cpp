/*
 * Gathers the settings of a page load from the query string and from the settingsLines property of
 * the Emscripten module, and lets form::settle combine them. Bad counts and problems in the
 * settings lines are also warned about in the console. The property must be set before readAddress
 * runs, or a default SettingsFile is used.
 */
#include "address.h"

#include <emscripten/val.h>

#include <charconv>
#include <string>

using emscripten::val;

namespace web {

namespace {

std::optional<std::uint32_t> parseSeed(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits 32 bits: "7" gives 7, while "", "7x", "-1" and
    // "4294967296" give none.
    if (error != std::errc() || end != text.data() + text.size())
        return {};
    return value;
}

void warn(const std::string& line) {
    val::global("console").call<void>("warn", "mypabu: " + line);
}

} // namespace

Address readAddress() {
    const val search = val::global("URLSearchParams").new_(val::global("location")["search"]);
    // URLSearchParams gives null for an absent name but an empty string for "?seed=", so only the
    // former becomes nullopt.
    const auto read = [&search](const char* name) -> std::optional<std::string> {
        const val value = search.call<val>("get", std::string(name));
        return value.isNull() ? std::nullopt : std::optional(value.as<std::string>());
    };
    Address address;
    if (const auto seed = read("seed"))
        address.seed = parseSeed(*seed);
    form::Choices asked;
    if (const auto counts = read("counts")) {
        asked.counts = game::parseCounts(*counts);
        if (!asked.counts)
            warn("?counts takes A-B with 2 <= A <= B <= 10, not \"" + *counts +
                 "\": the game shows 2 to 10 pictures");
    }
    if (read("sound") == "1")
        asked.sounds = true;
    if (const auto digits = read("digits"))
        asked.digits = form::parseDigits(*digits);
    if (const auto zoom = read("zoom"))
        asked.zoom = form::parseZoom(*zoom);
    const val lines = val::module_property("settingsLines");
    const form::SettingsFile file =
        lines.isString() ? form::readSettings(lines.as<std::string>()) : form::SettingsFile{};
    if (!file.problems.empty())
        warn("settings.json: " + file.problems);
    address.settings = form::settle(file, asked);
    return address;
}

} // namespace web
