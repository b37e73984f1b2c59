#pragma once

#include "engine/inkpoint.h"

#include <string>
#include <utility>

namespace zk {

// Edit gestures of one stroke, by shape:
//   straight left to right "-" (strike), straight right to left U+F0002 (backspace),
//   down-right-up with a flat floor and square corners U+F0003 (space), down then left with no
//   turn back U+F0004 (return), zig-zag of five or more legs, each across most of the stroke,
//   "W" (scribble), vertical "|", diagonals "/" "\", bows "(" ")" (insert marks).
// Anything else gives the empty label.
class GestureClassifier
{
public:
    static std::string classify(const InkStrokes &ink);
    // The key a stroke written among words stands for: the space (down, across, up) or the
    // backspace (straight from right to left), drawn at least twice the line's height wide;
    // null for any other stroke, such as a letter u or a dash.
    static const char *keyInLine(const InkStroke &stroke, float lineHeight);

    static const char *backspace; // UTF-8 of U+F0002
    static const char *space;     // U+F0003
    static const char *newline;   // U+F0004

private:
    static int reversals(const InkStroke &s, bool horizontal, float hysteresis);
    // Five or more legs, each across most of the stroke's box.
    static bool isScribble(const InkStroke &s, const InkBox &b);
    // One dip with a wide floor between two corners, and no cusp.
    static bool isTrough(const InkStroke &s, const InkBox &b);
    // The share of the stroke's extent along the chord between its ends that its deepest
    // points below the chord span.
    static float floorShare(const InkStroke &s);
    // The turns of the two sharpest corners, in radians, apart along the stroke.
    static std::pair<float, float> corners(const InkStroke &s, const InkBox &b);
    // The farthest point from the chord lies at the box's bottom right corner.
    static bool turnsLowRight(const InkStroke &s, const InkBox &b);
};

} // namespace zk
