/*
 * Builds alternative stroke orders from the written order 0, 1, 2 and so on: neighbour swaps for
 * any stroke count, then, up to maxMoved strokes, rotations and single strokes moved to the front.
 * A set drops repeats, and the written order is never returned.
 */
#include "engine/strokeorders.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace zk {

std::vector<std::vector<size_t>> StrokeOrders::plausible(size_t strokes)
{
    std::vector<size_t> written(strokes);
    std::iota(written.begin(), written.end(), size_t(0));
    // Seeding the set with the written order keeps it out of the result.
    std::set<std::vector<size_t>> seen{written};
    std::vector<std::vector<size_t>> orders;
    auto add = [&](const std::vector<size_t> &order) {
        if (seen.insert(order).second)
            orders.push_back(order);
    };
    for (size_t i = 0; i + 1 < strokes; ++i) {
        std::vector<size_t> order = written;
        std::swap(order[i], order[i + 1]);
        add(order);
    }
    if (strokes > maxMoved)
        return orders;
    for (size_t k = 1; k < strokes; ++k) {
        std::vector<size_t> order = written;
        std::rotate(order.begin(), order.begin() + long(k), order.end());
        add(order);
    }
    // Moves stroke i to the front; i starts at 2 because moving stroke 1 forward is the first
    // swap, already added.
    for (size_t i = 2; i < strokes; ++i) {
        std::vector<size_t> order = written;
        std::rotate(order.begin(), order.begin() + long(i), order.begin() + long(i) + 1);
        add(order);
    }
    return orders;
}

} // namespace zk
