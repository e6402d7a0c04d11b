// What the page's loading board needs to stand where the form will: for each arrangement, the
// form's own first, its extent, the board it fills a screen with (the others), its smallest
// finger target, and the places of the right-hand frame and the message panel, in pixels at
// factor 1 before any stretch; the factor down to which a mouse keeps the form's own, and the
// margin and the largest stretch of a filled board. Written as JSON by node at build time,
// into the page.
#include "form/description/layout.h"
#include "form/geometry/arrangements.h"
#include "form/geometry/placement.h"

#include <cstdio>

namespace {

void printRect(const char* name, const form::Rect& r) {
    std::printf("\"%s\": [%d, %d, %d, %d]", name, r.left, r.top, r.width, r.height);
}

} // namespace

int main() {
    const form::FormDescription& form = form::Layout;
    std::printf("{\"mouseFactor\": %g, \"margin\": %d, \"stretch\": %g, \"boards\": [",
                form::SmallestMouseFactor, form::FillMargin, form::LargestStretch);
    const char* separator = "";
    for (const form::Arrangement* arrangement : {&form::Own, &form::Upright, &form::Sideways}) {
        const form::Rect extent = form::controlsArea(form, *arrangement);
        std::printf("%s{\"name\": \"%.*s\", \"extent\": [%d, %d], \"target\": %d, ", separator,
                    int(arrangement->name.size()), arrangement->name.data(), extent.right(),
                    extent.bottom(), form::smallestTarget(form, *arrangement));
        if (arrangement != &form::Own) {
            printRect("board", extent);
            std::printf(", ");
        }
        printRect("frame", form::placeInForm(form, "Frame2", *arrangement));
        std::printf(", ");
        printRect("panel", form::placeInForm(form, "LB6", *arrangement));
        std::printf("}");
        separator = ", ";
    }
    std::printf("]}\n");
}
