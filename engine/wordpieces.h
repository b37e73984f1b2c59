#pragma once

#include "engine/inkpoint.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace zk {

// A word's strokes cut where joined letters may meet: at the turning points of the pen's
// height (the valleys and peaks of joined-up writing) and at sharp corners (where a straight
// join leaves one letter and enters the next). The pieces stand in the order the pen wrote
// them, so that a letter is a run of neighbouring pieces; a small stroke written later over
// earlier ink (an i's dot, a t's bar) stands after the piece it belongs over, also where it
// was written after a whole joined-up word; two late dots side by side over one letter (a
// diaeresis) both after the piece under their middle.
class WordPieces final
{
public:
    struct Piece {
        size_t stroke = 0; // index in the strokes given
        int first = 0;     // points first..last of the stroke
        int last = 0;
        InkBox box;
        float length = 0;  // the path's length, and a little more so that dots count
        bool late = false; // of a small stroke written later over earlier ink
        bool overJoined = false; // late, placed by the nearest ink of joined-up letters
        bool pairsNext = false; // a late dot, with the next stroke's one of its group beside it
    };

    static constexpr size_t maxPieces = 48;
    static constexpr size_t maxRun = 8; // pieces of one character

    // strokes in writing order; height: the line's typical character height; groupOf: the
    // character group of each stroke (none: every stroke its own).
    WordPieces(const InkStrokes &strokes, float height, const std::vector<size_t> &groupOf = {});

    // A character's strokes with a diaeresis's dots drawn together as in a word and, where the
    // pen only tapped, as small rings: dots set wide over a letter's arms, or mere taps, read
    // as the model learnt them.
    static InkStrokes marksTogether(const InkStrokes &strokes);

    // False when the word has too many pieces to read this way.
    bool usable() const { return !m_pieces.empty() && m_pieces.size() <= maxPieces; }
    size_t size() const { return m_pieces.size(); }
    const Piece &piece(size_t i) const { return m_pieces[i]; }

    // Whether the pieces [first, last) may be one character: few, and not too wide.
    bool fits(size_t first, size_t last) const;
    // Whether a character starting at this piece starts inside a stroke.
    bool startsInside(size_t piece) const;
    // The share of the word's ink in the pieces [first, last).
    float share(size_t first, size_t last) const;
    // The ink of the pieces [first, last) as strokes in writing order, pieces that follow
    // each other on a stroke joined again.
    InkStrokes ink(size_t first, size_t last) const;

private:
    std::vector<int> cuts(const InkStroke &points) const;
    void cutStroke(size_t index);
    bool isDelayed(size_t stroke, float rightSoFar) const;
    void placeDelayed(std::vector<Piece> delayed, const std::vector<size_t> &groupOf);
    // Whether the character group holds a stroke wider than a letter: letters joined up.
    bool joinsLetters(size_t group, const std::vector<size_t> &groupOf) const;
    // Where a late piece whose middle stands at (x, y) goes; joined: over joined-up letters.
    size_t placeOf(float x, float y, bool joined) const;
    // How near the piece's ink comes to (x, y), heights apart counting less (never near: a
    // late piece).
    float distance(const Piece &piece, float x, float y) const;
    bool isDot(const Piece &piece) const;
    // Whether two late dots stand side by side as the two of a diaeresis.
    bool pairs(const Piece &a, const Piece &b) const;
    // How far each of two paired dots moves to be read together.
    std::pair<float, float> together(const Piece &a, const Piece &b) const;

    InkStrokes m_strokes;
    float m_height;
    std::vector<Piece> m_pieces;
    float m_length = 0;
};

} // namespace zk
