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
    if (error != std::errc() || end != text.data() + text.size())
        return {};
    return value;
}

} // namespace

Address readAddress() {
    const val search = val::global("URLSearchParams").new_(val::global("location")["search"]);
    const auto read = [&search](const char* name) -> std::optional<std::string> {
        const val value = search.call<val>("get", std::string(name));
        return value.isNull() ? std::nullopt : std::optional(value.as<std::string>());
    };
    Address address;
    if (const auto seed = read("seed"))
        address.seed = parseSeed(*seed);
    address.sound = read("sound") == "1";
    if (const auto digits = read("digits"))
        address.digits = form::parseDigits(*digits).value_or(form::Digits::Arabic);
    if (const auto zoom = read("zoom"))
        address.zoom = form::parseZoom(*zoom).value_or(form::Zoom{.fit = true});
    return address;
}

} // namespace web
