#pragma once

#include "engine/characterclassifier.h"
#include "engine/segmenter.h"
#include "engine/wordpieces.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class WordTrie;

// A free word read as a lattice: its strokes cut where joined letters may meet (WordPieces),
// a character being a run of neighbouring pieces. The runs are read by the letter classifier,
// which also tells how likely a run is one character at all; the best paths through them are
// found along the lexicon's words and, letter by letter, without it. Every path weighs each
// character by its share of the word's ink, so that paths of more and of fewer characters
// compare fairly.
class WordLattice
{
public:
    // A run's candidates, best first, and the likelihood that its ink is one character; kind
    // tells whether the run is one of the segmenter's character groups, whole, or pieces.
    // Called from several threads at once.
    using Reader =
        std::function<Guesses(const InkStrokes &, CharacterClassifier::Ink kind, float &character)>;

    struct Path {
        std::vector<std::pair<size_t, size_t>> runs; // pieces [first, second) per character
        std::vector<std::string> letters;
        float score = 0; // weighted geometric mean of the characters' scores
        bool known = false;
        std::string word; // the lexicon's word, as the lexicon spells it
    };

    // height: the line's typical character height.
    WordLattice(const WordGroup &word, float height);

    // How much a run's candidates count for the likelihood that it is one character.
    static float characterWeight(float character);

    // False when the word cannot be cut (typed text, too many pieces).
    bool usable() const { return m_usable; }
    size_t pieceCount() const { return m_pieces.size(); }

    // Reads every run that may be one character.
    void read(const Reader &reader);
    // The lexicon's words that the runs can spell, each letter among the first candidates of
    // its run, best first.
    std::vector<Path> words(const WordTrie &lexicon, int count) const;
    // The best ways to cut the word into characters, each character read as its first
    // candidate, best first.
    std::vector<Path> cuts(int count) const;

    std::vector<zkInkRecord> records(size_t first, size_t last) const;
    const Guesses &guesses(size_t first, size_t last) const;
    // The likelihood that the run is one character.
    float character(size_t first, size_t last) const;
    // How much the run's candidates count: by that likelihood, and less for a mark inside
    // the word.
    float weight(size_t first, size_t last) const;
    // The run's share of the word's ink.
    float share(size_t first, size_t last) const { return m_pieces.share(first, last); }

private:
    using Run = std::pair<size_t, size_t>;
    struct RunRead {
        Guesses guesses;
        float character = 1;
        float prior = 1; // how likely such a character stands where the run does
    };

    static InkStrokes strokesOf(const std::vector<EntryRef> &refs);
    // Of each stroke, its character group.
    static std::vector<size_t> groupsOf(const WordGroup &word, const std::vector<EntryRef> &refs);
    // Whether the run's pieces may be one letter: the segmenter's character groups they come
    // from stand close enough to be the parts of one (a d written as bowl and stem).
    bool together(size_t first, size_t last) const;
    // Whether the piece is of a late stroke (a mark, a dot, a bar) placed between two
    // character groups that stand apart, after the one it stands over. Where the groups
    // overlap (a letter's stroke begun in one and ended in the next) or the letters are joined
    // up, it is placed by ink that may be its neighbour's, and the runs decide.
    bool standsBetweenLetters(size_t piece) const;
    // Whether the run's late strokes that stand between letters go with the letter before
    // them: a run neither starts with one nor goes on past one.
    bool marksOwnLetter(size_t first, size_t last) const;
    // Whether the run's pieces are those of one character group, all of them.
    bool isGroup(size_t first, size_t last) const;
    // The log-likelihood that the run reads as the guess, weighted by the run's share; that it
    // is one character at all by at least a small letter's.
    float logWeight(const Run &run, const Guess &guess) const;
    // A letter that a lexicon word may spell a run with, its shape as the lexicon's tree
    // numbers it, and its log-likelihood.
    struct Spelling {
        std::string label;
        uint32_t shape;
        float logWeight;
    };
    // The run's spellings: its first candidates within reach, with their other marks.
    std::vector<Spelling> spellingsOf(const Run &run, const Guesses &guesses) const;

    bool m_usable = true; // before m_refs, which may clear it
    std::vector<EntryRef> m_refs; // the word's strokes in writing order
    std::vector<size_t> m_groupOf; // of each stroke, its character group
    std::vector<InkBox> m_groups;  // the character groups' boxes, left to right
    float m_height;
    WordPieces m_pieces;
    std::map<Run, RunRead> m_runs;
    std::map<Run, std::vector<Spelling>> m_spellings;
};

} // namespace zk
