#pragma once

#include "engine/inkpoint.h"
#include "engine/tools/handword.h"

#include <string>
#include <vector>

namespace zk {

// Labelled runs of the pieces of a hand-written word, cut as the word lattice cuts words: a
// run that holds one letter whole (with the joins that lead into and out of it) under that
// letter's label, and a run that holds no letter nearly whole, or much of two, under "" (no
// character). Runs between the two are left out.
class PieceSamples final
{
public:
    struct Sample {
        std::string label;
        InkStrokes ink;
    };

    // labels: the word's letters; height: the line's typical character height.
    static std::vector<Sample> of(const HandWord &word, const std::vector<std::string> &labels,
                                  float height);
};

} // namespace zk
