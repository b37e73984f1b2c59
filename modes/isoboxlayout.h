#pragma once

#include "model/recognitionresult.h"

// Layout flag of a result laid out in boxes.
constexpr int LaidOutInBoxes = 1;

// The row of boxes a result is laid out in: the box size mode, the direction, where the
// first box stands (its left edge, or its right edge negated right to left) and the gap
// between boxes.
struct BoxRow
{
    int mode;
    bool leftToRight;
    double x;
    double y;
    double gap;
};

// The result with every character in a box of its own in the row, each carrying a box stroke
// (East Asian characters in double-size boxes); the pen ink is kept when asked.
RecognitionResult boxedResult(const RecognitionResult &source, const BoxRow &row, bool keepInk);

// The result with each ASCII graphic character in its other width.
RecognitionResult widenedCharacters(const RecognitionResult &source);
