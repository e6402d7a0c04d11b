/*
 * Works out the build order by sorting indexes, so the description itself stays as it is.
 */
#include "reading_order.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace form {

std::vector<int> readingOrder(const ControlDescription& array) {
    std::vector<int> order(array.members.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&array](int a, int b) {
        const Member &first = array.members[a], &second = array.members[b];
        // The index breaks ties, as std::sort is not stable: (top, left) of (10, 50), (10, 5),
        // (40, 5) give 1, 0, 2.
        return std::tie(first.top, first.left, a) < std::tie(second.top, second.left, b);
    });
    return order;
}

std::vector<ToBuild> buildOrder(const FormDescription& form) {
    std::vector<ToBuild> order;
    // Rows keep the form's order; the entries point into the form, which must outlive them.
    for (const ControlDescription& row : form.controls) {
        if (row.members.empty())
            order.push_back({&row, -1});
        for (const int i : readingOrder(row))
            order.push_back({&row, i});
    }
    return order;
}

} // namespace form
