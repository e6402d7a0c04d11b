#include "palette.h"

#include <algorithm>
#include <utility>

namespace pictures {

namespace {

int distance(QRgb a, QRgb b) {
    int sum = 0;
    for (int c = 0; c < 3; ++c)
        sum += (channel(a, c) - channel(b, c)) * (channel(a, c) - channel(b, c));
    return sum;
}

} // namespace

int channel(QRgb colour, int which) {
    return (colour >> (16 - 8 * which)) & 0xff;
}

int nearest(std::span<const QRgb> palette, QRgb colour) {
    const auto closest = std::min_element(palette.begin(), palette.end(), [&](QRgb a, QRgb b) {
        return distance(a, colour) < distance(b, colour);
    });
    return static_cast<int>(closest - palette.begin());
}

// Median cut: splits a colour box at its median along its widest channel until there are `count`
// boxes; each box's mean colour is one palette entry. The box split next is the one whose spread
// times its pixel count is largest, so the wide wash gets fine steps and thin edges few colours.
std::vector<QRgb> medianCut(std::vector<QRgb> pixels, std::size_t count) {
    struct Spread {
        int range;
        int channel;
    };
    auto spread = [](std::span<const QRgb> box) {
        Spread widest{-1, 0};
        for (int c = 0; c < 3; ++c) {
            const auto [low, high] =
                std::minmax_element(box.begin(), box.end(),
                                    [c](QRgb a, QRgb b) { return channel(a, c) < channel(b, c); });
            widest = std::max(widest, Spread{channel(*high, c) - channel(*low, c), c},
                              [](Spread a, Spread b) { return a.range < b.range; });
        }
        return widest;
    };
    std::vector<std::span<QRgb>> boxes{pixels};
    while (boxes.size() < count) {
        const auto box = std::max_element(boxes.begin(), boxes.end(), [&](auto a, auto b) {
            return spread(a).range * a.size() < spread(b).range * b.size();
        });
        const Spread widest = spread(*box);
        if (widest.range == 0)
            break;
        const int c = widest.channel;
        // Sorting on the whole colour too keeps the split the same on every run.
        std::sort(box->begin(), box->end(), [c](QRgb a, QRgb b) {
            return std::pair(channel(a, c), a) < std::pair(channel(b, c), b);
        });
        // Cut where the channel changes, next to the median, so both halves keep their colours.
        const int median = channel((*box)[box->size() / 2], c);
        auto cut = std::partition_point(box->begin(), box->end(),
                                        [&](QRgb a) { return channel(a, c) < median; });
        if (cut == box->begin())
            cut = std::partition_point(box->begin(), box->end(),
                                       [&](QRgb a) { return channel(a, c) <= median; });
        const std::span<QRgb> whole = *box;
        const auto half = static_cast<std::size_t>(cut - whole.begin());
        *box = whole.first(half);
        boxes.push_back(whole.subspan(half));
    }
    std::vector<QRgb> palette;
    for (std::span<const QRgb> box : boxes) {
        std::array<long, 3> sum{};
        for (QRgb colour : box)
            for (int c = 0; c < 3; ++c)
                sum[c] += channel(colour, c);
        const auto mean = [&](int c) { return static_cast<int>(sum[c] / long(box.size())); };
        palette.push_back(qRgb(mean(0), mean(1), mean(2)));
    }
    return palette;
}

} // namespace pictures
