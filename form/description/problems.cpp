#include "problems.h"

namespace form {

std::string pictureProblem(std::string_view file, std::string_view reason) {
    return "The picture " + std::string(file) + " could not be loaded: " + std::string(reason) +
           ".";
}

std::string unreadablePicture(std::string_view readerSays) {
    return "it is not a picture this program can read (" + std::string(readerSays) + ")";
}

} // namespace form
