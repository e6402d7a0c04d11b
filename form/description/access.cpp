#include "access.h"

#include "panel.h"

#include <algorithm>
#include <array>

namespace form {

namespace {

// The spoken names are the program's own, in Thai as the game's texts are.
constexpr std::array Additions = {
    Access{.control = "Frame2", .role = Role::Group, .spokenName = "คำอธิบาย"},
    Access{.control = "Label1", .role = Role::Toggle, .tabIndex = 4, .pressedWhileShown = "Label3"},
    Access{.control = "Frame1", .role = Role::Group, .spokenName = "รูปภาพ"},
    Access{.control = "Im1", .role = Role::Button, .tabIndex = 2},
    Access{.control = "LB6", .role = Role::Message},
    Access{.control = "LB3", .role = Role::Value, .spokenName = "คะแนน"},
    Access{.control = "Label2", .role = Role::Button, .tabIndex = 5},
    Access{.control = "LB", .role = Role::Button, .releaseOver = "LB4", .tabIndex = 3},
    Access{.control = "LB4", .role = Role::Value, .spokenName = "ช่องคำตอบ"},
    Access{.control = "LB2", .role = Role::Button, .tabIndex = 1},
    Access{.control = "LB1", .role = Role::Value, .spokenName = "นับได้"},
    // The banner opens the adult's panel for a screen reader; it takes no focus, and a
    // click on it does nothing.
    Access{.control = "Image1", .role = Role::Button, .spokenName = PanelOpenerName},
};

constexpr Access None{};

} // namespace

const Access& access(std::string_view control) {
    const auto found = std::find_if(Additions.begin(), Additions.end(),
                                    [control](const Access& a) { return a.control == control; });
    return found == Additions.end() ? None : *found;
}

} // namespace form
