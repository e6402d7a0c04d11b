/*
 * Builds the messages for a picture or file that failed to load from one template, so both share
 * their wording.
 */
#include "problems.h"

namespace form {

namespace {

std::string problem(std::string_view what, std::string_view file, std::string_view reason) {
    return std::string(what) + " " + std::string(file) +
           " could not be loaded: " + std::string(reason) + ".";
}

} // namespace

std::string pictureProblem(std::string_view file, std::string_view reason) {
    return problem("The picture", file, reason);
}

std::string fileProblem(std::string_view file, std::string_view reason) {
    return problem("The file", file, reason);
}

// Returns a clause without a full stop, to fit as the reason above, which adds its own.
std::string unreadablePicture(std::string_view readerSays) {
    return "it is not a picture this program can read (" + std::string(readerSays) + ")";
}

} // namespace form
