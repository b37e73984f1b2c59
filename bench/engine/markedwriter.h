#pragma once

#include "engine/inkpoint.h"
#include "engine/tools/hersheyfont.h"

#include <string>

namespace zk {

// Words of the Latin languages in a stroke font's letters, slanted as hands slant them, each
// marked letter's mark drawn as a pen draws it (a late small stroke over, under or through its
// base letter) right after the letter or, marksLast, after the whole word; ß drawn, æ and œ
// joined from their two letters.
class MarkedWriter
{
public:
    explicit MarkedWriter(const HersheyFont &font);

    // dots: how far apart a diaeresis's dots stand, in font units (0: by the letter's size).
    // None for a word with a letter the font and the marks cannot write.
    InkStrokes write(const std::string &word, bool marksLast, float dots = 0) const;

private:
    bool letter(const std::string &label, InkStrokes &glyph, InkStrokes &marks, float dots) const;

    HersheyFont m_font;
};

} // namespace zk
