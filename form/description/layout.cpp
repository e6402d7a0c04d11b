/*
 * Describes the game's window as constant data and hands it out in one of two forms. The colours,
 * fonts and member lists feed the Controls table; ThaiDigitControls is a copy of it with a second
 * font on the number controls, and layout picks the description that views one or the other. The
 * descriptions hold spans into these tables, not copies, so the tables need static storage. A
 * place counts from the control's container: Label3, at 120 in a Frame2 at 8520, starts at 8640 in
 * the window.
 */
#include "layout.h"

#include "game/messages.h"

#include <array>

namespace form {

namespace {

// Red is in the low byte, so this is red 192, green 192, blue 255.
constexpr std::uint32_t Lavender = 0x00FFC0C0;
// The top bit marks a system colour and the low byte is its number, which rgb looks up: 0x80000005
// is number 5, white. A number missing from that table comes out black, so a new one here needs a
// row there.
constexpr std::uint32_t SystemDesktop = 0x80000001, SystemActiveTitle = 0x80000002,
                        SystemWindow = 0x80000005, SystemWindowFrame = 0x80000006,
                        SystemMenuText = 0x80000007;

// The values are face, points, weight and charset, in the order Font declares them. At zoom 1, 12
// points are 16 pixels, 24 are 32, 36 are 48 and 48 are 64.
constexpr Font ThaiBold12{"MS Sans Serif", 12, 700, 222};
constexpr Font Thai24{"MS Sans Serif", 24, 400, 222};
constexpr Font ThaiBold24{"MS Sans Serif", 24, 700, 222};
constexpr Font SerifBold36{"Times New Roman", 36, 700, 0};
constexpr Font SerifBold48{"Times New Roman", 48, 700, 0};
// Serves only as digitsFont. The tiles and the counter have 48 points of their own, so in these
// rows a caption with Thai digits drops to 36 points, 48 pixels instead of 64, and changes face;
// the score has 36 either way.
constexpr Font ThaiBold36{"MS Sans Serif", 36, 700, 222};

// Places inside Frame1. The step of 600 twips is 40 pixels and a picture is 510 wide, 34 pixels,
// so 6 pixels lie between two. The last one ends at 5520 + 510 = 6030, inside the frame's 6135.
constexpr Member PictureRow[] = {{120, 360},  {720, 360},  {1320, 360}, {1920, 360}, {2520, 360},
                                 {3120, 360}, {3720, 360}, {4320, 360}, {4920, 360}, {5520, 360}};

// Two rows of five, "1" to "5" above "6" to "10"; member 0 is the tile showing "10".
constexpr Member Tiles[] = {
    {4440, 6240, "10"}, {120, 5040, "1"}, {1200, 5040, "2"}, {2280, 5040, "3"}, {3360, 5040, "4"},
    {4440, 5040, "5"},  {120, 6240, "6"}, {1200, 6240, "7"}, {2280, 6240, "8"}, {3360, 6240, "9"}};

// The window's controls as its stored description holds them, in its order and with only its
// attributes; the program's additions for screen readers and the keyboard are in access.cpp.
constexpr std::array Controls = {
    ControlDescription{.name = "Frame2",
                       .kind = Kind::Frame,
                       .left = 8520,
                       .top = 0,
                       .width = 3375,
                       .height = 7335,
                       .background = Lavender},
    ControlDescription{.name = "Label3",
                       .container = "Frame2",
                       .left = 120,
                       .top = 1080,
                       .width = 3135,
                       .height = 6135,
                       .caption = game::OpenDescriptionCaption,
                       .transparent = true,
                       .foreground = 0x00FF0000,
                       .font = ThaiBold12,
                       .visible = false,
                       .border = Border::Sunken},
    ControlDescription{.name = "Label1",
                       .container = "Frame2",
                       .left = 120,
                       .top = 240,
                       .width = 3135,
                       .height = 615,
                       .caption = game::OpenDescriptionCaption,
                       .transparent = true,
                       .foreground = 0x00FF0000,
                       .font = Thai24,
                       .border = Border::Sunken},
    ControlDescription{.name = "Frame1",
                       .kind = Kind::Frame,
                       .left = 1200,
                       .top = 1080,
                       .width = 6135,
                       .height = 1095,
                       .background = Lavender},
    ControlDescription{.name = "Im1",
                       .kind = Kind::Image,
                       .container = "Frame1",
                       .width = 510,
                       .height = 510,
                       .visible = false,
                       .border = Border::Flat,
                       .picture = ":/assets/placeholder.ico",
                       .members = PictureRow},
    ControlDescription{.name = "LB6",
                       .left = 120,
                       .top = 2280,
                       .width = 8295,
                       .height = 2655,
                       .caption = game::WelcomeText,
                       .background = 0x00000000,
                       .foreground = 0x0000FF00,
                       .font = ThaiBold24,
                       .border = Border::Flat},
    ControlDescription{.name = "LB3",
                       .left = 6840,
                       .top = 120,
                       .width = 1575,
                       .height = 855,
                       .caption = game::Placeholder,
                       .background = SystemWindow,
                       .foreground = 0x000080FF,
                       .font = SerifBold36,
                       .border = Border::Flat},
    ControlDescription{.name = "Label2",
                       .left = 5520,
                       .top = 6240,
                       .width = 2895,
                       .height = 1095,
                       .caption = game::ExitCaption,
                       .background = 0x00FF8080,
                       .foreground = Lavender,
                       .font = SerifBold48,
                       .border = Border::Flat},
    ControlDescription{.name = "LB",
                       .width = 975,
                       .height = 1095,
                       .background = SystemDesktop,
                       .foreground = 0x00C0FFC0,
                       .font = SerifBold48,
                       .enabled = false,
                       .border = Border::Flat,
                       .members = Tiles},
    ControlDescription{.name = "LB4",
                       .left = 120,
                       .top = 1080,
                       .width = 975,
                       .height = 1095,
                       .caption = game::Placeholder,
                       .background = SystemWindowFrame,
                       .foreground = 0x0000FFFF,
                       .font = SerifBold48,
                       .border = Border::Flat},
    ControlDescription{.name = "LB2",
                       .left = 5520,
                       .top = 5040,
                       .width = 2895,
                       .height = 1095,
                       .caption = game::StartCaption,
                       .background = Lavender,
                       .foreground = SystemActiveTitle,
                       .font = SerifBold48,
                       .border = Border::Flat},
    ControlDescription{.name = "LB1",
                       .left = 7440,
                       .top = 1080,
                       .width = 975,
                       .height = 1095,
                       .caption = game::Placeholder,
                       .background = SystemMenuText,
                       .foreground = 0x000000FF,
                       .font = SerifBold48,
                       .border = Border::Flat},
    ControlDescription{.name = "Image1",
                       .kind = Kind::Image,
                       .left = 120,
                       .top = 120,
                       .width = 6645,
                       .height = 885,
                       .picture = ":/assets/banner.gif"},
};

// Built at compile time from a copy, so the rows in Controls keep an empty digitsFont and
// shownFont keeps their own font. The test picks LB3, LB and LB1; only their font is set, and the
// tiles' captions stay "1" to "10".
constexpr auto ThaiDigitControls = [] {
    auto controls = Controls;
    for (ControlDescription& control : controls)
        if (showsNumber(control.name))
            control.digitsFont = ThaiBold36;
    return controls;
}();

} // namespace

// Designated initializers have to follow the order in which FormDescription declares its fields.
// The name is also the default container of a row, so a control that names no container lies
// directly in this window. The client area is 792 x 573 pixels at zoom 1.
const FormDescription Layout{.name = "Form1",
                             .caption = game::WindowTitle,
                             .background = Lavender,
                             .clientWidth = 11880,
                             .clientHeight = 8595,
                             .icon = ":/assets/window.ico",
                             .controls = Controls,
                             // The description panel, below its toggle: it only shows text.
                             .coverable = "Label3"};

// Both descriptions last until the program ends, so a caller may keep the reference, and repeated
// calls with the same digits return the same object.
const FormDescription& layout(Digits digits) {
    // Made once, on the first call, whichever digits that call asks for.
    static const FormDescription thai = [] {
        FormDescription changed = Layout;
        // Only the span is replaced: title, size, icon and coverable are copied from Layout, so an
        // edit there reaches both descriptions. The rows and their order are the same too, so find
        // gives the same control in either.
        changed.controls = ThaiDigitControls;
        return changed;
    }();
    return digits == Digits::Thai ? thai : Layout;
}

} // namespace form
