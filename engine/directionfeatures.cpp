#include "engine/directionfeatures.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

const float pi = 3.14159265f;
const float step = 0.02f; // of the box's side: the path is spread over the grid in such steps
const int mostStrokes = 4;
// A stroke shorter than this (of the box's side) is a dot: its path says little, so it counts
// as this much ink in every direction where it stands (the dot of an i or a question mark).
const float dotLength = 0.08f;
const float dotMass = 0.08f;

struct Frame {
    float cx = 0, cy = 0, scale = 1;
    InkPoint map(const InkPoint &p) const
    {
        return {(p.x - cx) * scale + 0.5f, (p.y - cy) * scale + 0.5f};
    }
};

class Maps
{
public:
    explicit Maps(std::vector<float> &values)
        : m_values(values)
    {
    }

    // A dot at p (in the unit square): weight spread over every direction.
    void addDot(const InkPoint &p, float weight)
    {
        for (int d = 0; d < DirectionFeatures::directions; ++d)
            spread(p.x * DirectionFeatures::grid - 0.5f, p.y * DirectionFeatures::grid - 0.5f, d,
                   weight / DirectionFeatures::directions);
    }

    // Adds a piece of the path from a to b (in the unit square), split between the two
    // directions either side of its own and between the four cells around each step; the
    // piece's length.
    float add(const InkPoint &a, const InkPoint &b)
    {
        const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        if (!(length > 0))
            return length;
        float turn = std::atan2(dy, dx) / (2 * pi / DirectionFeatures::directions);
        if (turn < 0)
            turn += DirectionFeatures::directions;
        const int d0 = int(turn) % DirectionFeatures::directions;
        const int d1 = (d0 + 1) % DirectionFeatures::directions;
        const float share = turn - std::floor(turn);
        const int steps = std::max(1, int(std::ceil(length / step)));
        const float weight = length / float(steps);
        const float w0 = weight * (1 - share), w1 = weight * share;
        for (int k = 0; k < steps; ++k) {
            const float t = (float(k) + 0.5f) / float(steps);
            spread((a.x + dx * t) * DirectionFeatures::grid - 0.5f,
                   (a.y + dy * t) * DirectionFeatures::grid - 0.5f, d0, w0, d1, w1);
        }
        return length;
    }

private:
    void spread(float gx, float gy, int direction, float weight)
    {
        spread(gx, gy, direction, weight, direction, 0.0f);
    }

    // Weight a and b in two directions, each between the four cells around the point.
    void spread(float gx, float gy, int da, float a, int db, float b)
    {
        const int g = DirectionFeatures::grid;
        const int ix = int(std::floor(gx)), iy = int(std::floor(gy));
        const float fx = gx - float(ix), fy = gy - float(iy);
        float *planeA = m_values.data() + size_t(da * g * g);
        float *planeB = m_values.data() + size_t(db * g * g);
        for (int oy = 0; oy < 2; ++oy)
            for (int ox = 0; ox < 2; ++ox) {
                const int x = std::clamp(ix + ox, 0, g - 1), y = std::clamp(iy + oy, 0, g - 1);
                const float w = (ox ? fx : 1 - fx) * (oy ? fy : 1 - fy);
                planeA[y * g + x] += w * a;
                planeB[y * g + x] += w * b;
            }
    }

    std::vector<float> &m_values;
};

} // namespace

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// Eight lanes and rounding instructions where the processor has them.
__attribute__((target_clones("avx2", "default")))
#endif
std::vector<float> DirectionFeatures::of(const InkStrokes &ink)
{
    std::vector<float> values(size_t(size), 0.0f);
    const InkStroke *first = nullptr, *last = nullptr;
    int strokes = 0;
    for (const InkStroke &s : ink)
        if (!s.empty()) {
            first = first ? first : &s;
            last = &s;
            ++strokes;
        }
    if (!first)
        return values;
    const InkBox box = boundingBox(ink);
    const float extent = std::max({box.width(), box.height(), 1e-3f});
    if (!std::isfinite(extent))
        return values;
    const Frame frame{(box.left + box.right) / 2, (box.top + box.bottom) / 2, 1.0f / extent};
    Maps maps(values);
    float total = 0;
    for (const InkStroke &s : ink) {
        float length = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            length += maps.add(frame.map(s[i - 1]), frame.map(s[i]));
        }
        if (!s.empty() && length < dotLength) {
            const InkBox b = boundingBox(s);
            maps.addDot(frame.map({(b.left + b.right) / 2, (b.top + b.bottom) / 2}), dotMass);
            length += dotMass;
        }
        total += length;
    }
    const float norm = total > 0 ? float(grid) / total : 0.0f;
    for (int i = 0; i < grid * grid * directions; ++i)
        values[size_t(i)] = std::sqrt(values[size_t(i)] * norm);
    float *g = values.data() + grid * grid * directions;
    const float aspect =
        std::log(std::max(box.height(), 1e-3f * extent) / std::max(box.width(), 1e-3f * extent));
    g[0] = std::clamp(aspect, -3.0f, 3.0f) / 2;
    const InkPoint start = frame.map(first->front()), end = frame.map(last->back());
    g[1] = start.x - 0.5f;
    g[2] = start.y - 0.5f;
    g[3] = end.x - 0.5f;
    g[4] = end.y - 0.5f;
    g[5] = float(std::min(strokes, mostStrokes)) / mostStrokes;
    return values;
}

} // namespace zk
