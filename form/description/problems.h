// What the adult is told when a question picture cannot be shown: the same words in every
// runtime.
#pragma once

#include <string>
#include <string_view>

namespace form {

// The file as the user knows it (a path, an address), and why it cannot be shown ("the file
// does not exist").
std::string pictureProblem(std::string_view file, std::string_view reason);
// The same for a file that holds pictures (the page's pack of them).
std::string fileProblem(std::string_view file, std::string_view reason);

// Why a file that is there cannot be shown: in the words of the reader that tried it ("Unable
// to read image data").
std::string unreadablePicture(std::string_view readerSays);

// What the box adds to every problem it shows: the way on.
inline constexpr std::string_view TryAgain = "\n\nPress Start to try again.";

// The box's one button, in Thai and English: it closes the box, and nothing else.
inline constexpr std::string_view CloseProblemCaption = "ปิดกล่องนี้ / Close this box";

} // namespace form
