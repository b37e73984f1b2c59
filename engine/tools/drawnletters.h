#pragma once

#include "engine/inkpoint.h"

#include <map>
#include <string>

namespace zk {

// Greek and Cyrillic small letters as people print them with a pen or a mouse: plain single
// lines in the strokes and orders commonly written, which the alphabets' stroke fonts (one
// serif style each for most letters) do not show. A letter may have several ways.
class DrawnLetters
{
public:
    // Of the alphabet "greek" or "cyrillic", in font units (x-height 20, y down); none for
    // another.
    static std::multimap<std::string, InkStrokes> of(const std::string &alphabet);
};

} // namespace zk
