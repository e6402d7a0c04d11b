// Colour reduction: a picture's colours brought down to a small palette.
#pragma once

#include <QRgb>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace pictures {

// Red, green and blue as channels 0, 1 and 2.
int channel(QRgb colour, int which);
// The index of the palette's entry nearest to `colour`, by squared distance in RGB.
int nearest(std::span<const QRgb> palette, QRgb colour);

// The classic 16 VGA colours, the palette of the 4-bit icons.
constexpr std::array<QRgb, 16> Vga{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

// At most `count` colours that stand for `pixels`, the same on every run.
std::vector<QRgb> medianCut(std::vector<QRgb> pixels, std::size_t count);

} // namespace pictures
