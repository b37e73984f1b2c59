/*
 * Draws random two-stroke ink for three operator labels from one seeded Mersenne Twister, so a
 * given seed repeats the same sequence of variants. draw picks cross, turned by 0 or pi/4, or
 * equals by the label, and every stroke comes from line.
 */
#include "engine/tools/operatorvariants.h"

#include <cmath>
#include <utility>

namespace zk {

namespace {

const float pi = 3.14159265f;
const int linePoints = 12;

} // namespace

const char *const OperatorVariants::labels[3] = {"+", "\xC3\x97", "="};

float OperatorVariants::uniform(float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(m_random);
}

// A pen line with a slight bow, drawn either way.
InkStroke OperatorVariants::line(InkPoint a, InkPoint b)
{
    // In 15% of lines the stroke runs from end to start.
    if (uniform(0, 1) < 0.15f)
        std::swap(a, b);
    const float dx = b.x - a.x, dy = b.y - a.y, bow = uniform(-0.05f, 0.05f);
    InkStroke s;
    for (int i = 0; i <= linePoints; ++i) {
        // bend is 0 at both ends and equals bow at the middle, offset across the line in
        // proportion to its length: a length of 100 and a bow of 0.05 push the midpoint 5 units
        // aside.
        const float t = float(i) / linePoints, bend = bow * 4 * t * (1 - t);
        s.push_back({a.x + dx * t - dy * bend, a.y + dy * t + dx * bend});
    }
    return s;
}

// Two strokes crossing near their middles; turn is 0 for a plus, a quarter turn for times.
InkStrokes OperatorVariants::cross(float turn)
{
    const float a1 = turn + uniform(-0.1f, 0.1f);
    const float a2 = turn + pi / 2 + uniform(-0.25f, 0.25f);
    const float l1 = 100 * uniform(0.75f, 1.25f), l2 = 100 * uniform(0.75f, 1.25f);
    // The origin lies a fraction t1 along the first stroke and t2 along the second, which is where
    // they cross.
    const float t1 = uniform(0.25f, 0.75f), t2 = uniform(0.25f, 0.75f);
    const float c1 = std::cos(a1), s1 = std::sin(a1), c2 = std::cos(a2), s2 = -std::sin(a2);
    InkStrokes out{line({-c1 * l1 * t1, -s1 * l1 * t1}, {c1 * l1 * (1 - t1), s1 * l1 * (1 - t1)}),
                   line({c2 * l2 * t2, s2 * l2 * t2}, {-c2 * l2 * (1 - t2), -s2 * l2 * (1 - t2)})};
    // Half the time the second stroke is drawn first.
    if (uniform(0, 1) < 0.5f)
        std::swap(out[0], out[1]);
    return out;
}

InkStrokes OperatorVariants::equals()
{
    const float length = 100, lower = length * uniform(0.7f, 1.3f);
    const float apart = length * uniform(0.2f, 0.8f), offset = length * uniform(-0.2f, 0.2f);
    auto tilted = [&](float x, float y, float l) {
        // Each line rises or falls by up to 8% of its length.
        return line({x, y}, {x + l, y + l * uniform(-0.08f, 0.08f)});
    };
    InkStrokes out{tilted(0, 0, length), tilted(offset, apart, lower)};
    if (uniform(0, 1) < 0.1f)
        std::swap(out[0], out[1]);
    return out;
}

InkStrokes OperatorVariants::draw(const std::string &label)
{
    if (label == labels[0])
        return cross(0);
    if (label == labels[1])
        return cross(pi / 4);
    if (label == labels[2])
        return equals();
    // An unknown label gets no strokes.
    return {};
}

} // namespace zk
