#include "engine/wordtrajectory.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zk {

namespace {

const float wideShare = 8.0f;     // writing this many sizes wide is a line: its slope counts
const float steepest = 0.25f;     // the steepest slope taken for a line's
const float heightShare = 0.25f;  // the size is at least this share of the ink's height
const size_t mostPoints = 4000;   // longer paths are resampled more coarsely
const float longestLift = 8.0f;   // pen lifts count up to this many sizes
const float highest = 3.0f;       // heights count up to this many sizes

struct Piece {
    float x, y, length;
};

// The height below which the given share of the pieces' length lies, of their heights less
// slope times x.
float quantile(std::vector<std::pair<float, float>> &heights, float total, float share)
{
    float sum = 0;
    for (const auto &[y, length] : heights) {
        sum += length;
        if (sum >= share * total)
            return y;
    }
    return heights.empty() ? 0.0f : heights.back().first;
}

// The heights (less slope times x) of the pieces, sorted, and their total length.
std::vector<std::pair<float, float>> heightsOf(const std::vector<Piece> &pieces, float slope,
                                               float &total)
{
    std::vector<std::pair<float, float>> out;
    total = 0;
    for (const Piece &p : pieces) {
        out.push_back({p.y - slope * p.x, p.length});
        total += p.length;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The slope of the pieces' heights over x, weighted by their length.
float slopeOf(const std::vector<Piece> &pieces)
{
    double w = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Piece &p : pieces) {
        w += p.length;
        sx += double(p.length) * p.x;
        sy += double(p.length) * p.y;
        sxx += double(p.length) * p.x * p.x;
        sxy += double(p.length) * p.x * p.y;
    }
    const double d = w * sxx - sx * sx;
    if (w <= 0 || d <= 1e-12)
        return 0;
    return float(std::clamp((w * sxy - sx * sy) / d, double(-steepest), double(steepest)));
}

float pathLength(const InkStrokes &ink)
{
    float length = 0;
    for (const InkStroke &stroke : ink)
        for (size_t i = 1; i < stroke.size(); ++i)
            length += std::hypot(stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y);
    return length;
}

} // namespace

WordTrajectory::WordTrajectory(const InkStrokes &ink, float sizeFactor)
{
    measure(ink);
    m_size *= sizeFactor;
    // A path too long for its size (a dash, a line of many words) is read more coarsely.
    m_size = std::max(m_size, pathLength(ink) * pointsPerSize / float(mostPoints));
    resample(ink);
    describe();
}

void WordTrajectory::measure(const InkStrokes &ink)
{
    std::vector<Piece> pieces;
    for (const InkStroke &stroke : ink)
        for (size_t i = 1; i < stroke.size(); ++i) {
            const InkPoint &a = stroke[i - 1], &b = stroke[i];
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            if (length > 0)
                pieces.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2, length});
        }
    const InkBox box = boundingBox(ink);
    float total = 0;
    auto heights = heightsOf(pieces, 0, total);
    float low = quantile(heights, total, 0.25f), high = quantile(heights, total, 0.75f);
    if (box.width() > wideShare * 2 * (high - low)) {
        m_slope = slopeOf(pieces);
        heights = heightsOf(pieces, m_slope, total);
        low = quantile(heights, total, 0.25f);
        high = quantile(heights, total, 0.75f);
    }
    m_middle = pieces.empty() ? (box.top + box.bottom) / 2 : quantile(heights, total, 0.5f);
    m_size = std::max({2 * (high - low), heightShare * box.height(), 1e-3f});
}

void WordTrajectory::resample(const InkStrokes &ink)
{
    const float step = m_size / pointsPerSize;
    auto emit = [&](const InkPoint &p, int stroke, int point, bool lifted) {
        m_points.push_back(p);
        m_sources.push_back({stroke, point});
        m_lifted.push_back(lifted);
    };
    for (size_t s = 0; s < ink.size(); ++s) {
        const InkStroke &stroke = ink[s];
        if (stroke.empty())
            continue;
        emit(stroke.front(), int(s), 0, true);
        float since = 0; // path since the last point emitted
        for (size_t i = 1; i < stroke.size(); ++i) {
            const InkPoint &a = stroke[i - 1], &b = stroke[i];
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            float at = 0;
            while (since + (length - at) >= step) {
                at += step - since;
                const float t = at / length;
                emit({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, int(s),
                     int(t < 0.5f ? i - 1 : i), false);
                since = 0;
            }
            since += length - at;
        }
        if (since > 0.5f * step)
            emit(stroke.back(), int(s), int(stroke.size() - 1), false);
    }
}

void WordTrajectory::describe()
{
    const float step = m_size / pointsPerSize;
    const size_t n = m_points.size();
    m_features.assign(n * featureCount, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        float *f = m_features.data() + i * featureCount;
        const InkPoint &p = m_points[i];
        if (i > 0) {
            const InkPoint &q = m_points[i - 1];
            const float unit = m_lifted[i] ? m_size : step;
            const float reach = m_lifted[i] ? longestLift : 2.0f;
            f[0] = std::clamp((p.x - q.x) / unit, -reach, reach);
            f[1] = std::clamp((p.y - q.y) / unit, -reach, reach);
        }
        f[2] = m_lifted[i] ? 1.0f : 0.0f;
        f[3] = std::clamp((p.y - m_slope * p.x - m_middle) / m_size, -highest, highest);
        f[4] = 1.0f;
        const bool inner = i > 0 && i + 1 < n && !m_lifted[i] && !m_lifted[i + 1];
        if (!inner)
            continue;
        const InkPoint &q = m_points[i - 1], &r = m_points[i + 1];
        const float ax = p.x - q.x, ay = p.y - q.y, bx = r.x - p.x, by = r.y - p.y;
        const float la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        if (la <= 0 || lb <= 0)
            continue;
        f[4] = (ax * bx + ay * by) / (la * lb);
        f[5] = (ax * by - ay * bx) / (la * lb);
    }
}

} // namespace zk
