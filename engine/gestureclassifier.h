#pragma once

#include "engine/inkpoint.h"

#include <string>

namespace zk {

// Edit gestures of one stroke, by shape:
//   straight left to right "-" (strike), straight right to left U+F0002 (backspace),
//   down-right-up U+F0003 (space), down then left with no turn back U+F0004 (return),
//   zig-zag of five or more legs "W" (scribble), vertical "|", diagonals "/" "\", bows "(" ")" (insert marks).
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
};

} // namespace zk
