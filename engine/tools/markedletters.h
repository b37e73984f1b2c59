#pragma once

#include "engine/inkpoint.h"

#include <map>
#include <random>
#include <string>
#include <vector>

namespace zk {

class HersheyFont;

// Letters beyond an alphabet's plain letters, made from the ink of their base letters: of the
// Latin languages, a mark (acute, grave, circumflex, diaeresis, tilde, ring, cedilla, ogonek,
// caron, double acute, stroke, dot above, breve) written as a late small stroke over, under or
// through the letter; an i without its dot; ligatures of two letters (æ, œ); and ß, drawn. Of
// Greek, the tonos (as an acute) and dialytika over its vowels, and the final sigma and a
// θ with its bar, drawn; of Russian, й and ё.
// The marks' shapes come from the stroke fonts where they have them, else are drawn; each
// mark is varied in size, place, slant and direction as hands vary it.
class MarkedLetters
{
public:
    enum Mark {
        Acute,
        Grave,
        Circumflex,
        Diaeresis,
        Tilde,
        Ring,
        Cedilla,
        Ogonek,
        Caron,
        DoubleAcute,
        Slash,
        DotAbove,
        Breve,
        NoDot,     // the base letter without its dot (ı)
        Ligature,  // the base letter joined by a second one (æ, œ)
        Drawn,     // no base letter: drawn templates (ß, ς; θ beside the fonts' ϑ)
    };
    struct Letter {
        const char *label;
        const char *base; // its label, or none
        Mark mark;
        const char *second = nullptr; // of a ligature
    };
    enum Alphabet { Latin, Greek, Cyrillic };

    explicit MarkedLetters(unsigned seed);

    static const std::vector<Letter> &letters(Alphabet alphabet = Latin);

    // Takes the marks' shapes that the font has (tilde, circumflex, grave, comma, dot).
    void addFontMarks(const HersheyFont &font);

    // The letter written over the base letter's ink (and, for a ligature, the second's).
    InkStrokes write(const Letter &letter, const InkStrokes &base, const InkStrokes &second = {});
    // Drawn templates of a letter that has no base letter.
    static std::vector<InkStrokes> drawn(const Letter &letter);
    // The glyph without the small strokes high over its stem (an i's dot).
    static InkStrokes withoutDot(InkStrokes glyph);

private:
    InkStroke shape(Mark mark);
    InkStrokes markStrokes(Mark mark, const InkBox &letter);
    InkStrokes placedOver(Mark mark, const InkBox &letter, float size);
    InkStroke placed(const InkStroke &shape, const InkBox &into);
    InkStroke line(InkPoint a, InkPoint b);
    float uniform(float low, float high);

    std::map<Mark, std::vector<InkStroke>> m_fontShapes; // in a unit box
    std::mt19937 m_random;
};

} // namespace zk
