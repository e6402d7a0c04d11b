#include "pictures.h"

#include "page.h"

#include "form/description/layout.h"
#include "form/description/problems.h"

#include <algorithm>
#include <iterator>
#include <utility>

using emscripten::val;

namespace web {

namespace {

// The stored pictures the site holds in another format: the same pixels in fewer bytes.
constexpr std::pair<std::string_view, std::string_view> ServedAs[] = {
    {"assets/banner.gif", "assets/banner.png"},
};

// Backslashes are turned first, so that the leading separators can be stripped and the name then
// matched against ServedAs: "\icons\17.ico" becomes "icons/17.ico", and ":/assets/banner.gif" ends
// as "assets/banner.png". A path of nothing but separators gives an empty name.
std::string relative(std::string_view path) {
    std::string name(path);
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::size_t start = name.find_first_not_of(":/");
    name.erase(0, start == std::string::npos ? name.size() : start);
    const auto served = std::find_if(std::begin(ServedAs), std::end(ServedAs),
                                     [&](const auto& entry) { return entry.first == name; });
    return served == std::end(ServedAs) ? name : std::string(served->second);
}

std::function<void()> arriving;

} // namespace

void whenArriving(std::function<void()> call) {
    arriving = std::move(call);
}

// A picture used by two controls is listed twice.
std::vector<std::string> formPicturePaths() {
    std::vector<std::string> paths;
    for (const form::ControlDescription& control : form::Layout.controls)
        if (!control.picture.empty())
            paths.push_back(relative(control.picture));
    return paths;
}

std::vector<std::string> picturePaths() {
    std::vector<std::string> paths = formPicturePaths();
    // These names are written as relative() would leave them.
    for (int number = 1; number <= 30; ++number)
        paths.push_back("icons/" + std::to_string(number) + ".ico");
    return paths;
}

// A picture is named in the file that holds it; a file that could not be had, alone.
Picture LoadPicture(std::string_view path) {
    const std::string name = relative(path);
    const val loaded = page::picture(name);
    if (loaded.isUndefined()) {
        page::awaitPicture(name);
        if (arriving)
            arriving();
        return {.arriving = true};
    }
    const auto said = [&loaded](const char* key) {
        return loaded[key].isUndefined() ? std::string() : loaded[key].as<std::string>();
    };
    const std::string in = name + " in " + said("file");
    if (const std::string why = said("fileProblem"); !why.empty())
        return {.problem = form::fileProblem(said("file"), why)};
    if (const std::string why = said("problem"); !why.empty())
        return {.problem = form::pictureProblem(in, why)};
    if (const std::string why = said("unreadable"); !why.empty())
        return {.problem = form::pictureProblem(in, form::unreadablePicture(why))};
    return {.url = loaded["url"].as<std::string>(),
            .sharpUrl = loaded["sharpUrl"].isUndefined() ? std::string()
                                                         : loaded["sharpUrl"].as<std::string>(),
            .width = loaded["width"].as<int>(),
            .height = loaded["height"].as<int>()};
}

// Resolved against the document's base address, and for the name the picture is served under, not
// the stored one.
std::string pictureAddress(std::string_view path) {
    return val::global("URL")
        .new_(relative(path), val::global("document")["baseURI"])["href"]
        .as<std::string>();
}

} // namespace web
