#pragma once

#include "engine/characterclassifier.h"

#include <string>
#include <vector>

namespace zk {

class Lexicon;
class WordTrie;

struct WordGuess {
    std::vector<std::string> letters; // one label per character
    float score = 0;
};

// Word candidates from the candidates of their characters: a beam over the characters,
// plus the lexicon's words that the characters can spell (they get a bonus).
class WordSearch
{
public:
    // Alphabetic: a lone letter may stand for itself, so the lexicon's one-letter words ("a",
    // "I") only break near ties; in ideographic scripts one character is a word, and a
    // listed one gets no bonus (its candidates were ranked with the list already).
    enum Script { Alphabetic, Ideographic };

    explicit WordSearch(const Lexicon &lexicon, Script script = Alphabetic)
        : m_lexicon(lexicon)
        , m_script(script)
    {
    }

    // weights: each character's share of the word (its ink), the same for all when empty.
    std::vector<WordGuess> search(const std::vector<Guesses> &characters, int count,
                                  const std::vector<float> &weights = {}) const;

    // A word's score from the weighted geometric mean of its letters' scores: known words
    // (the lexicon's, by how common they are, and numbers: prior above 0) well ahead of
    // unknown ones (prior 0), which must read far better to pass them.
    float rank(float mean, float prior, size_t letters) const;
    // The letter a shape stands for where it does not tell look-alikes apart (1 and I for l).
    static std::string shapeOf(const std::string &label);
    // The letters written as the label's letter with another mark in the same place (ü, ú,
    // û for ù), in the label's case; none for a letter without a mark over it.
    static std::vector<std::string> otherMarks(const std::string &label);

    // A lexicon's word spells a character only by a candidate at least this share as likely as
    // the character's first: a word is not to be read into ink plainly written otherwise.
    static constexpr float lexiconReach = 0.03f;
    static bool withinReach(const Guesses &guesses, const Guess &guess);
    static bool withinReach(const std::vector<Guesses> &characters,
                            const std::vector<std::string> &letters);

private:
    // Scores of the characters raised to their weight (times the number of characters), so
    // that a word's score is a plain product.
    using Exponents = std::vector<float>;
    std::vector<WordGuess> beam(const std::vector<Guesses> &characters, const Exponents &e,
                                size_t width) const;
    void addLexiconWords(const std::vector<Guesses> &characters, const Exponents &e,
                         std::vector<WordGuess> &out) const;
    // The words of one tree that the characters spell: shapes, those each character offers.
    static void walkTrie(const WordTrie &trie, const std::vector<Guesses> &characters,
                         const std::vector<std::vector<std::string>> &shapes, const Exponents &e,
                         std::vector<WordGuess> &out);
    // The lexicon's word spelt by the characters: each letter by its best candidate of the
    // same letter or shape, the missing ones counted (a missing letter with a mark apart as
    // more than a word may miss).
    static WordGuess spelt(const std::string &word, const std::vector<Guesses> &characters,
                           const Exponents &e, int &missing);
    // Where most characters read first as digits, the number they spell: each character's
    // best digit or digit look-alike (o for 0, l for 1, s for 5). False when there is none.
    static bool addNumber(const std::vector<Guesses> &characters, const Exponents &e,
                          std::vector<WordGuess> &out);

    const Lexicon &m_lexicon;
    Script m_script;
};

} // namespace zk
