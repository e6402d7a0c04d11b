// The stored description a window is built from: places and sizes in twips, colours as
// 32-bit colour values (&H00BBGGRR& fixed, &H800000nn& system colour nn). It holds only the
// stored attributes; what the program adds for screen readers and the keyboard is in access.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace form {

enum class Kind { Frame, Label, Image };
enum class Border { None, Flat, Sunken };

struct Font {
    std::string_view face;
    int points = 0;
    int weight = 400; // 700 is bold
    int charset = 0;  // 222 Thai, 0 Western
};

// One member of a control array: its place and, for labels, its caption.
struct Member {
    int left = 0;
    int top = 0;
    std::string_view caption = {};
};

struct ControlDescription {
    std::string_view name;
    Kind kind = Kind::Label;
    std::string_view container = "Form1";
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view caption = {};
    std::uint32_t background = 0;
    bool transparent = false;
    std::uint32_t foreground = 0;
    Font font = {};
    // Where given (a face), the font a caption holding Thai digits is drawn in.
    Font digitsFont = {};
    bool visible = true;
    bool enabled = true;
    Border border = Border::None;
    std::string_view picture = {};        // a stored picture, by resource path
    std::span<const Member> members = {}; // a control array, member i at members[i]
};

struct FormDescription {
    std::string_view name;
    std::string_view caption;
    std::uint32_t background = 0;
    int clientWidth = 0; // twips, when restored
    int clientHeight = 0;
    std::string_view icon = {};
    std::span<const ControlDescription> controls;
    // The one control a box of the program's own may cover when the screen has no room for
    // it beside the controls.
    std::string_view coverable = {};
};

// The row of the named control; null for a name not in the form.
inline const ControlDescription* find(const FormDescription& form, std::string_view name) {
    const auto found =
        std::find_if(form.controls.begin(), form.controls.end(),
                     [name](const ControlDescription& row) { return row.name == name; });
    return found == form.controls.end() ? nullptr : &*found;
}

// The nearest whole number, halves away from zero.
constexpr int rounded(double value) {
    return value < 0 ? -int(-value + 0.5) : int(value + 0.5);
}

// At zoom 1, 15 twips are one logical pixel (96 dots per inch). A control's place and size are
// best taken from its edges, pixels(left) and pixels(left + width), so that controls that meet
// at one zoom meet at every zoom.
constexpr int pixels(int twips, double zoom = 1) {
    return rounded(twips * zoom / 15);
}
// A font of p points is p * 96 / 72 logical pixels at zoom 1, whatever the desktop's fonts.
constexpr int fontPixels(int points, double zoom = 1) {
    return rounded(points * 96 * zoom / 72);
}
// A line of a border or an edge, `width` pixels wide at zoom 1: never thinner than one pixel.
constexpr int linePixels(int width, double zoom = 1) {
    return rounded(width * zoom) < 1 ? 1 : rounded(width * zoom);
}

} // namespace form
