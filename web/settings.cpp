/*
 * Turns the address's query parameters into choices, one lookup and one parser at a time, and
 * settles them at the first call into settings that every later call shares.
 */
#include "settings.h"

#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace web {
namespace {

void warn(const std::string& line) {
    val::global("console").call<void>("warn", "mypabu: " + line);
}

// What the address asks for; a value it cannot read asks for nothing.
form::Choices fromAddress() {
    const val search = val::global("URLSearchParams").new_(val::global("location")["search"]);
    // An absent name gives null and so nothing, while a bare ?counts= gives an empty string, which
    // still goes to its parser.
    const auto get = [&search](const char* name) -> std::optional<std::string> {
        const val value = search.call<val>("get", std::string(name));
        return value.isNull() ? std::nullopt : std::optional(value.as<std::string>());
    };
    form::Choices choices;
    if (const auto counts = get("counts")) {
        choices.counts = game::parseCounts(*counts);
        if (!choices.counts)
            warn("?counts takes A-B with 2 <= A <= B <= 10, not \"" + *counts +
                 "\": the game shows 2 to 10 pictures");
    }
    // Just the exact text 1 counts: ?sound=true leaves the choice untouched.
    if (get("sound") == "1")
        choices.sounds = true;
    if (const auto digits = get("digits"))
        choices.digits = form::parseDigits(*digits);
    if (const auto zoom = get("zoom"))
        choices.zoom = form::parseZoom(*zoom);
    return choices;
}

} // namespace

const form::Settings& pageSettings() {
    // Built at the first call and then kept, so a later change of the address without a reload is
    // not seen.
    static const form::Settings settings = form::settle({}, fromAddress());
    return settings;
}

} // namespace web
