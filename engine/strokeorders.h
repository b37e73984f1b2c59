#pragma once

#include <cstddef>
#include <vector>

namespace zk {

// Stroke orders a writer plausibly uses instead of the one a model learnt: two neighbouring
// strokes swapped, the last strokes written first (a component such as a radical moved to
// the front) and one stroke moved to the front.
class StrokeOrders
{
public:
    // Characters of more strokes are re-read in neighbour swaps only.
    static constexpr size_t maxMoved = 12;

    // Each order lists stroke indices; the written order itself is not among them.
    static std::vector<std::vector<size_t>> plausible(size_t strokes);
};

} // namespace zk
