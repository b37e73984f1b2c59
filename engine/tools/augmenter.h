#pragma once

#include "engine/inkpoint.h"

#include <random>

namespace zk {

// Makes handwriting-like variants of a template: scale, slant, rotation, wobbly and
// jittered points, and now and then joined, reversed or reordered strokes.
class Augmenter
{
public:
    explicit Augmenter(unsigned seed)
        : m_random(seed)
    {
    }

    // orderChanges: also join, reverse and reorder strokes now and then.
    InkStrokes variant(const InkStrokes &glyph, bool orderChanges = true);
    // A light change of real ink: a little scale, slant, rotation and point jitter.
    InkStrokes jittered(const InkStrokes &ink);
    // A stronger change of real ink, as another writer might make the same letter: scale,
    // slant and rotation, a wobble along the path, jitter and strokes shifted a little.
    InkStrokes distorted(const InkStrokes &ink);

private:
    // The ranges a change draws from: scale in x and y, slant, rotation (low and high), and the
    // largest wobble and the jitter (of the ink's extent).
    struct WarpRanges {
        float sx[2], sy[2], slant[2], angle[2];
        float wobble, jitter;
    };
    // One change drawn from its ranges, the same for every point of the ink.
    struct Warp {
        float extent, sx, sy, slant, wobble, phase, jitter, c, s;
    };

    Warp warp(float extent, const WarpRanges &ranges);
    // A point changed: scaled, slanted, wobbled, jittered, moved by (dx, dy) and rotated.
    InkPoint warped(const Warp &w, const InkPoint &p, float dx, float dy);
    float uniform(float low, float high);
    InkStroke densified(const InkStroke &stroke, float step) const;

    std::mt19937 m_random;
};

} // namespace zk
