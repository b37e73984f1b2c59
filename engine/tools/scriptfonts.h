#pragma once

#include <map>
#include <string>
#include <vector>

namespace zk {

// The Hershey fonts of Greek and Cyrillic letters hold them at the places of ASCII
// characters, each font in an order of its own: greek and timesg as the Latin letters sound
// (C is Χ, Q is Θ), greekc and greeks and cyrilc_1 in alphabetical order, cyrillic as the
// letters sound, with the rest at punctuation places. Their other places hold the same digits
// and punctuation as the Latin fonts. θ is drawn as ϑ in these fonts.
class ScriptFonts
{
public:
    // The letters of the font file by its places; none for a font of Latin letters.
    static std::map<char, std::string> lettersOf(const std::string &path);

    // A Latin character whose glyphs and real ink, mirrored left to right where marked, are
    // also shapes of letters of another alphabet as people write them.
    struct Lookalike {
        char latin;
        bool mirrored;
        std::vector<std::string> letters;
    };
    // Of the alphabet "greek" or "cyrillic"; none for another.
    static const std::vector<Lookalike> &lookalikesOf(const std::string &alphabet);
};

} // namespace zk
