#pragma once

#include "engine/inkpoint.h"

#include <cstddef>
#include <vector>

namespace zk {

// The pen's path through a word or a line as the word network reads it: the strokes in
// writing order, brought to the writing's own size (its core zone, the band that holds the
// middle half of the ink, whatever units the ink comes in), resampled at equal steps along
// the path, and a few features of each point.
class WordTrajectory final
{
public:
    // Per point: the step from the point before (in steps along a stroke; in sizes across a
    // pen lift), whether the pen was lifted before it, its height over the writing's middle
    // line (in sizes) and the turn of the path at it (cosine and sine).
    static constexpr int featureCount = 6;
    // Resampled points per size of the writing.
    static constexpr float pointsPerSize = 6.0f;

    // Where a resampled point comes from: its stroke and the nearest of that stroke's points.
    struct Source {
        int stroke = 0;
        int point = 0;
    };

    // sizeFactor scales the writing's size as measured (training varies it).
    explicit WordTrajectory(const InkStrokes &ink, float sizeFactor = 1.0f);

    size_t size() const { return m_sources.size(); }
    // featureCount values per point, point after point.
    const std::vector<float> &features() const { return m_features; }
    const std::vector<Source> &sources() const { return m_sources; }
    // The writing's size in the ink's units, and the slope of its middle line.
    float writingSize() const { return m_size; }
    float slope() const { return m_slope; }

private:
    void measure(const InkStrokes &ink);
    void resample(const InkStrokes &ink);
    void describe();

    float m_size = 1;
    float m_slope = 0;
    float m_middle = 0; // the middle line's height at x = 0
    std::vector<InkPoint> m_points;
    std::vector<bool> m_lifted;
    std::vector<Source> m_sources;
    std::vector<float> m_features;
};

} // namespace zk
