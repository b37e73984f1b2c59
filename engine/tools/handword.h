#pragma once

#include "engine/inkpoint.h"

#include <vector>

namespace zk {

// A word written with one writer's letters as a hand lays them out: each letter at the height
// the writer put it (the samples of one writer share a frame, and so a baseline), a fifth of
// the x-height after the one before; joined up, each letter's last stroke runs on into the
// next letter's first.
struct HandWord
{
    InkStrokes ink;
    std::vector<std::vector<int>> letterOf; // per stroke and point, the index of its letter

    // Empty when a letter has no ink.
    static HandWord write(const std::vector<const InkStrokes *> &letters, float xHeight,
                          bool joined);
};

} // namespace zk
