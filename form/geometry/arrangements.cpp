#include "arrangements.h"

namespace form {

namespace {

// Upright: the board in one column, 300 x 648 pixels before it is stretched to the screen:
// "Exit" at the top right, beside the banner and far from "Start" at the bottom; the pictures
// and the tiles in two rows of five, "1" to "5" above "6" to "10" (member 0 is the tile
// showing "10").
constexpr Member UprightPictures[] = {{75, 120},    {960, 120},  {1845, 120}, {2730, 120},
                                      {3615, 120},  {75, 1050},  {960, 1050}, {1845, 1050},
                                      {2730, 1050}, {3615, 1050}};
constexpr Member UprightTiles[] = {{3688, 7980}, {0, 7050},    {922, 7050}, {1844, 7050},
                                   {2766, 7050}, {3688, 7050}, {0, 7980},   {922, 7980},
                                   {1844, 7980}, {2766, 7980}};

constexpr ControlPlace UprightPlaces[] = {
    {.name = "Image1", .left = 0, .top = 210, .width = 2790, .height = 372, .pictureScale = 0.42},
    {.name = "Label2", .left = 3090, .top = 0, .width = 1410, .height = 810, .points = 24},
    {.name = "LB4", .left = 0, .top = 930, .width = 960, .height = 960, .points = 36},
    {.name = "LB1", .left = 1080, .top = 930, .width = 960, .height = 960, .points = 36},
    {.name = "LB3", .left = 2160, .top = 930, .width = 2340, .height = 960},
    {.name = "Frame2", .left = 0, .top = 2010, .width = 4500, .height = 930},
    {.name = "Label1", .left = 60, .top = 60, .width = 2370, .height = 810, .points = 18},
    {.name = "Label3", .left = 2490, .top = 60, .width = 1950, .height = 810},
    {.name = "Frame1", .left = 0, .top = 3060, .width = 4500, .height = 1980},
    {.name = "Im1", .width = 810, .height = 810, .pictureScale = 1.625, .members = UprightPictures},
    {.name = "LB6", .left = 0, .top = 5160, .width = 4500, .height = 1770, .points = 13},
    {.name = "LB", .width = 810, .height = 810, .points = 32, .members = UprightTiles},
    {.name = "LB2", .left = 0, .top = 8910, .width = 4500, .height = 810, .points = 30},
};

// Sideways: as the form's own, the answer box at the top left with the tiles below it, 630 x
// 310 pixels before it is stretched: the answer box, the counter, the score, the toggle, the
// tiles and "Start" on the left; the banner and "Exit" in the far corner, and the pictures
// above the message panel, on the right.
constexpr Member SidewaysPictures[] = {{90, 120},    {990, 120},  {1890, 120}, {2790, 120},
                                       {3690, 120},  {90, 1050},  {990, 1050}, {1890, 1050},
                                       {2790, 1050}, {3690, 1050}};
constexpr Member SidewaysTiles[] = {{3568, 2940}, {0, 2040},    {892, 2040}, {1784, 2040},
                                    {2676, 2040}, {3568, 2040}, {0, 2940},   {892, 2940},
                                    {1784, 2940}, {2676, 2940}};

constexpr ControlPlace SidewaysPlaces[] = {
    {.name = "Image1", .left = 4830, .top = 225, .width = 2655, .height = 354, .pictureScale = 0.4},
    {.name = "Label2", .left = 7650, .top = 0, .width = 1800, .height = 810, .points = 24},
    {.name = "Frame1", .left = 4830, .top = 1080, .width = 4620, .height = 1980},
    {.name = "Im1",
     .width = 810,
     .height = 810,
     .pictureScale = 1.625,
     .members = SidewaysPictures},
    {.name = "LB6", .left = 4830, .top = 3180, .width = 4620, .height = 1470, .points = 13},
    {.name = "LB4", .left = 0, .top = 0, .width = 960, .height = 960, .points = 36},
    {.name = "LB1", .left = 1080, .top = 0, .width = 960, .height = 960, .points = 36},
    {.name = "LB3", .left = 2160, .top = 0, .width = 2220, .height = 960},
    {.name = "Frame2", .left = 0, .top = 1050, .width = 4380, .height = 900},
    {.name = "Label1", .left = 60, .top = 45, .width = 2250, .height = 810, .points = 18},
    {.name = "Label3", .left = 2370, .top = 45, .width = 1950, .height = 810},
    {.name = "LB", .width = 810, .height = 810, .points = 32, .members = SidewaysTiles},
    {.name = "LB2", .left = 0, .top = 3840, .width = 4380, .height = 810, .points = 30},
};

} // namespace

const Arrangement Upright{.name = "upright", .places = UprightPlaces, .freePart = "LB6"};
const Arrangement Sideways{.name = "sideways", .places = SidewaysPlaces, .freePart = "LB6"};

Arranged arrangeForScreen(const FormDescription& form, Size available, Zoom zoom, Pointer pointer,
                          Insets safe) {
    return arrange(form, available, zoom, pointer, {&Upright, &Sideways}, safe);
}

} // namespace form
