/*
 * Builds the sentence that tells which picture failed to load and why.
 */
#include "problems.h"

namespace window {

std::string pictureProblem(std::string_view file, std::string_view reason) {
    return "The picture " + std::string(file) + " could not be loaded: " + std::string(reason) +
           ".";
}

} // namespace window
