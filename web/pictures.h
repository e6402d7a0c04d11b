// Picture files: every one the page may show is fetched and decoded when the page loads, so
// that a handler, which never waits, can set it at once; the question pictures still arrive
// while the waiting board is shown.
#pragma once

#include <emscripten/val.h>

#include <functional>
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
    // What the adult is told when it cannot be shown, naming the file that failed: the
    // picture in the pack, or the pack; empty when it can.
    std::string problem;
    // Still arriving: the page is asked for it at once, and tells the program once it is in.
    bool arriving = false;
};

// The files fetched when the page loads, relative to the page: the stored pictures of the
// controls, which the form is built with, and the thirty question pictures, icons/1.ico to
// icons/30.ico. The window icon is the page's icon, which the browser fetches itself.
std::vector<std::string> formPicturePaths();
std::vector<std::string> picturePaths();

// A picture fetched when the page loaded. A backslash is a folder separator, and a path from
// the description (":/assets/banner.gif") or from the rules ("\icons\17.ico") names a file
// relative to the page.
Picture LoadPicture(std::string_view path);

// Called whenever LoadPicture finds its picture still arriving.
void whenArriving(std::function<void()> call);

// The address the page reads a picture from, as the user is told it.
std::string pictureAddress(std::string_view path);

} // namespace web
