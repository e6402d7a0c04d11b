// Picture files: every one the page may show is fetched and decoded when the page loads, so
// that a handler, which never waits, can set it at once.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

namespace web {

struct Picture {
    std::string url; // a data address of the image shown
    // A data address of the whole file, whose largest image is larger than the one shown;
    // empty when the file holds no larger image.
    std::string sharpUrl;
    int width = 0;
    int height = 0;
    std::string problem; // why the file cannot be shown; empty when it can
};

// The files fetched when the page loads, relative to the page: the stored pictures of the
// controls, which the form is built with, and the thirty question pictures, icons/1.ico to
// icons/30.ico. The window icon is the page's icon, which the browser fetches itself.
std::vector<std::string> formPicturePaths();
std::vector<std::string> picturePaths();

// A file fetched when the page loaded. A backslash is a folder separator, and a path from
// the description (":/assets/banner.gif") or from the rules ("\icons\17.ico") names a file
// relative to the page.
Picture LoadPicture(std::string_view path);

// The address the page reads a picture from, as the user is told it.
std::string pictureAddress(std::string_view path);

} // namespace web
