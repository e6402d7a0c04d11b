/*
 * Keeps the question pictures in one constant table that pairs each name with its drawing
 * function, and hands out a view of it. An entry's position decides its file number, so moving one
 * renumbers the icons.
 */
#include "question_pictures.h"

#include <iterator>

namespace pictures {

namespace {

// The question pictures, in the order of their file numbers.
constexpr Picture Pictures[] = {
    {"apple", apple},       {"banana", banana},
    {"cherries", cherries}, {"strawberry", strawberry},
    {"orange", orange},     {"grapes", grapes},
    {"carrot", carrot},     {"star", star},
    {"heart", heart},       {"sun", sun},
    {"moon", moon},         {"cloud", cloud},
    {"flower", flower},     {"tree", tree},
    {"leaf", leaf},         {"ball", ball},
    {"balloon", balloon},   {"car", car},
    {"boat", boat},         {"house", house},
    {"fish", fish},         {"cat face", catFace},
    {"duck", duck},         {"butterfly", butterfly},
    {"umbrella", umbrella}, {"cup", cup},
    {"kite", kite},         {"bell", bell},
    {"mushroom", mushroom}, {"ice cream", iceCream},
};
// Adding or removing an entry stops the build here until the count is settled.
static_assert(std::size(Pictures) == 30, "the game asks for icons/1.ico to icons/30.ico");

} // namespace

// The view stays valid throughout the run, as the table is static.
std::span<const Picture> questionPictures() {
    return Pictures;
}

} // namespace pictures
