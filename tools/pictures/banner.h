// The title strip: a rainbow wash under a string of bunting, with balloons, stars and dots.
#pragma once

#include <QImage>

namespace pictures {

// The strip as drawn for 443x59 pixels, at `scale` times that size.
QImage drawBanner(int scale);

} // namespace pictures
