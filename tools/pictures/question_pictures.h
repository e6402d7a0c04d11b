// The thirty question pictures, icons/1.ico to icons/30.ico, each drawn from code.
#pragma once

#include "drawing.h"

#include <span>

namespace pictures {

struct Picture {
    const char* name;
    Drawing draw;
};

// In the order of their file numbers.
std::span<const Picture> questionPictures();

// Things to eat and drink.
void apple(QPainter& p);
void banana(QPainter& p);
void cherries(QPainter& p);
void strawberry(QPainter& p);
void orange(QPainter& p);
void grapes(QPainter& p);
void carrot(QPainter& p);
void cup(QPainter& p);
void mushroom(QPainter& p);
void iceCream(QPainter& p);

// The sky, plants and animals.
void star(QPainter& p);
void heart(QPainter& p);
void sun(QPainter& p);
void moon(QPainter& p);
void cloud(QPainter& p);
void flower(QPainter& p);
void tree(QPainter& p);
void leaf(QPainter& p);
void fish(QPainter& p);
void catFace(QPainter& p);
void duck(QPainter& p);
void butterfly(QPainter& p);

// Toys and things around the house.
void ball(QPainter& p);
void balloon(QPainter& p);
void car(QPainter& p);
void boat(QPainter& p);
void house(QPainter& p);
void umbrella(QPainter& p);
void kite(QPainter& p);
void bell(QPainter& p);

} // namespace pictures
