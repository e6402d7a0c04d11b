/*
 * Holds the two small-screen layouts as constant tables in twips, 15 to a pixel at zoom 1. Each
 * Arrangement views a table of places, and the rows for the arrays Im1 and LB view a table of
 * members in turn. geometry finds a place by name, so a name that matches no control is passed
 * over silently and the control meant keeps its own place. Places inside Frame1 and Frame2 count
 * from the frame's corner.
 */
#include "arrangements.h"

namespace form {

namespace {

// Upright: the board in one column, 312 x 620 pixels; the pictures and the tiles in two rows
// of five, "1" to "5" above "6" to "10" (member 0 is the tile showing "10").
constexpr Member UprightPictures[] = {{135, 120},  {1020, 120}, {1905, 120}, {2790, 120},
                                      {3675, 120}, {135, 990},  {1020, 990}, {1905, 990},
                                      {2790, 990}, {3675, 990}};
// Columns are 930 twips apart and a tile is 810 wide, which leaves 120 twips, 8 pixels, between
// tiles. The list follows the index, not the screen: index 0 is the last tile of the lower row.
constexpr Member UprightTiles[] = {{3840, 7590}, {120, 6690},  {1050, 6690}, {1980, 6690},
                                   {2910, 6690}, {3840, 6690}, {120, 7590},  {1050, 7590},
                                   {1980, 7590}, {2910, 7590}};

// An array's row gives the size of one member and leaves out left and top, since geometry reads
// them from members. Without points the form's font stays: LB4 is 72 pixels square and keeps its
// 48 points, 64 pixels, while a tile of 54 pixels takes 32 points, about 43.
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

// Sideways: the pictures above the message panel on the left, 612 x 316 pixels; the answer
// box, the counter, the score, the toggle, the tiles, "Start" and "Exit" on the right.
constexpr Member SidewaysPictures[] = {{105, 120},  {975, 120}, {1845, 120}, {2715, 120},
                                       {3585, 120}, {105, 960}, {975, 960},  {1845, 960},
                                       {2715, 960}, {3585, 960}};
// Columns are 915 twips apart here, leaving 7 pixels between tiles; the last one ends at 8340 +
// 810 = 9150, inside the right edge at 9180.
constexpr Member SidewaysTiles[] = {{8340, 3060}, {4680, 2190}, {5595, 2190}, {6510, 2190},
                                    {7425, 2190}, {8340, 2190}, {4680, 3060}, {5595, 3060},
                                    {6510, 3060}, {7425, 3060}};

// Image1's scale follows its box: the form's width 6645 x 0.66 is about 4386, against 4380 here,
// so the two change together. LB4 and LB1 are only 64 pixels square, so they name 36 points, 48
// pixels.
constexpr ControlPlace SidewaysPlaces[] = {
    {.name = "Image1", .left = 120, .top = 90, .width = 4380, .height = 585, .pictureScale = 0.66},
    {.name = "Frame1", .left = 120, .top = 780, .width = 4440, .height = 1830},
    {.name = "Im1", .width = 750, .height = 750, .pictureScale = 1.5, .members = SidewaysPictures},
    {.name = "LB6", .left = 120, .top = 2730, .width = 4440, .height = 1950, .points = 13},
    {.name = "LB4", .left = 4680, .top = 120, .width = 960, .height = 960, .points = 36},
    {.name = "LB1", .left = 5760, .top = 120, .width = 960, .height = 960, .points = 36},
    {.name = "LB3", .left = 6840, .top = 120, .width = 2340, .height = 960},
    {.name = "Frame2", .left = 4680, .top = 1200, .width = 4500, .height = 870},
    {.name = "Label1", .left = 60, .top = 60, .width = 2250, .height = 750, .points = 18},
    {.name = "Label3", .left = 2400, .top = 60, .width = 2040, .height = 750},
    {.name = "LB", .width = 810, .height = 810, .points = 32, .members = SidewaysTiles},
    {.name = "LB2", .left = 4680, .top = 3990, .width = 2190, .height = 750, .points = 30},
    {.name = "Label2", .left = 6990, .top = 3990, .width = 2190, .height = 750, .points = 30},
};

} // namespace

// The header's extern declaration gives these const objects external linkage; without that include
// they would be local to this unit.
const Arrangement Upright{.name = "upright", .places = UprightPlaces, .freePart = "LB6"};
const Arrangement Sideways{.name = "sideways", .places = SidewaysPlaces, .freePart = "LB6"};

} // namespace form
