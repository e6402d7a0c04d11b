#include "arrangements.h"

namespace form {

namespace {

// Upright: the board in one column, 312 x 620 pixels; the pictures and the tiles in two rows
// of five, "1" to "5" above "6" to "10" (member 0 is the tile showing "10").
constexpr Member UprightPictures[] = {{135, 120},  {1020, 120}, {1905, 120}, {2790, 120},
                                      {3675, 120}, {135, 990},  {1020, 990}, {1905, 990},
                                      {2790, 990}, {3675, 990}};
constexpr Member UprightTiles[] = {{3840, 7590}, {120, 6690},  {1050, 6690}, {1980, 6690},
                                   {2910, 6690}, {3840, 6690}, {120, 7590},  {1050, 7590},
                                   {1980, 7590}, {2910, 7590}};

constexpr ControlPlace UprightPlaces[] = {
    {.name = "Image1", .left = 120, .top = 90, .width = 4515, .height = 600, .pictureScale = 0.68},
    {.name = "LB4", .left = 120, .top = 810, .width = 1080, .height = 1080},
    {.name = "LB1", .left = 1320, .top = 810, .width = 1080, .height = 1080},
    {.name = "LB3", .left = 2520, .top = 810, .width = 2160, .height = 1080},
    {.name = "Frame2", .left = 120, .top = 2010, .width = 4560, .height = 900},
    {.name = "Label1", .left = 60, .top = 75, .width = 2400, .height = 750, .points = 18},
    {.name = "Label3", .left = 2520, .top = 75, .width = 1980, .height = 750},
    {.name = "Frame1", .left = 120, .top = 3030, .width = 4560, .height = 1860},
    {.name = "Im1", .width = 750, .height = 750, .pictureScale = 1.5, .members = UprightPictures},
    {.name = "LB6", .left = 120, .top = 5010, .width = 4560, .height = 1560, .points = 13},
    {.name = "LB", .width = 810, .height = 810, .points = 32, .members = UprightTiles},
    {.name = "LB2", .left = 120, .top = 8520, .width = 2220, .height = 780, .points = 30},
    {.name = "Label2", .left = 2460, .top = 8520, .width = 2220, .height = 780, .points = 30},
};

// Sideways: as the form's own, the answer box at the top left with the tiles below it, 612 x
// 316 pixels: the answer box, the counter, the score, the toggle, the tiles, "Start" and "Exit"
// on the left; the banner, and the pictures above the message panel, on the right.
constexpr Member SidewaysPictures[] = {{105, 120},  {975, 120}, {1845, 120}, {2715, 120},
                                       {3585, 120}, {105, 960}, {975, 960},  {1845, 960},
                                       {2715, 960}, {3585, 960}};
constexpr Member SidewaysTiles[] = {{3780, 3060}, {120, 2190},  {1035, 2190}, {1950, 2190},
                                    {2865, 2190}, {3780, 2190}, {120, 3060},  {1035, 3060},
                                    {1950, 3060}, {2865, 3060}};

constexpr ControlPlace SidewaysPlaces[] = {
    {.name = "Image1", .left = 4740, .top = 90, .width = 4380, .height = 585, .pictureScale = 0.66},
    {.name = "Frame1", .left = 4740, .top = 780, .width = 4440, .height = 1830},
    {.name = "Im1", .width = 750, .height = 750, .pictureScale = 1.5, .members = SidewaysPictures},
    {.name = "LB6", .left = 4740, .top = 2730, .width = 4440, .height = 1950, .points = 13},
    {.name = "LB4", .left = 120, .top = 120, .width = 960, .height = 960, .points = 36},
    {.name = "LB1", .left = 1200, .top = 120, .width = 960, .height = 960, .points = 36},
    {.name = "LB3", .left = 2280, .top = 120, .width = 2340, .height = 960},
    {.name = "Frame2", .left = 120, .top = 1200, .width = 4500, .height = 870},
    {.name = "Label1", .left = 60, .top = 60, .width = 2250, .height = 750, .points = 18},
    {.name = "Label3", .left = 2400, .top = 60, .width = 2040, .height = 750},
    {.name = "LB", .width = 810, .height = 810, .points = 32, .members = SidewaysTiles},
    {.name = "LB2", .left = 120, .top = 3990, .width = 2190, .height = 750, .points = 30},
    {.name = "Label2", .left = 2430, .top = 3990, .width = 2190, .height = 750, .points = 30},
};

} // namespace

const Arrangement Upright{.name = "upright", .places = UprightPlaces, .freePart = "LB6"};
const Arrangement Sideways{.name = "sideways", .places = SidewaysPlaces, .freePart = "LB6"};

Arranged arrangeForScreen(const FormDescription& form, Size available, Zoom zoom,
                          Pointer pointer) {
    return arrange(form, available, zoom, pointer, {&Upright, &Sideways});
}

} // namespace form
