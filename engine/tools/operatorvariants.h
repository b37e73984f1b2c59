#pragma once

#include "engine/inkpoint.h"

#include <random>
#include <string>

namespace zk {

// The calculator's two-stroke operators as hands vary them: for + and × the order and
// direction of the strokes, slant, their lengths and where they cross; for = the lengths of
// the lines, how far apart and how offset they are and which is drawn first.
class OperatorVariants
{
public:
    explicit OperatorVariants(unsigned seed)
        : m_random(seed)
    {
    }

    // The labels drawn: "+", "×" and "=".
    static const char *const labels[3];
    InkStrokes draw(const std::string &label);

private:
    InkStrokes cross(float turn);
    InkStrokes equals();
    InkStroke line(InkPoint a, InkPoint b);
    float uniform(float low, float high);

    std::mt19937 m_random;
};

} // namespace zk
