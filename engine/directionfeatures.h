#pragma once

#include "engine/inkpoint.h"

#include <vector>

namespace zk {

// A character's shape as numbers for the shape network: how much of the pen's path runs in
// each of eight directions in each cell of a coarse grid over the ink's box (aspect kept,
// centred), a dot counting as a little ink in every direction, with the box's aspect, where the
// pen starts and ends, and how many strokes it takes. The order and direction of the strokes matter
// little, the number of strokes not at all except through its own value, so writers who build a
// letter their own way still meet.
class DirectionFeatures final
{
public:
    static constexpr int grid = 6;
    static constexpr int directions = 8;
    static constexpr int globals = 6;
    static constexpr int size = grid * grid * directions + globals;

    // size values; all zero for ink without a stroke of two points.
    static std::vector<float> of(const InkStrokes &ink);
};

} // namespace zk
