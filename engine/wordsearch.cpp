#include "engine/wordsearch.h"

#include "engine/lexicon.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// A word outside the lexicon goes first only where its letters read this many times better.
const float unknownPenalty = 8.0f;
const float letterWordBonus = 1.2f; // alphabetic words of one letter: a near tie only
const float missingLetter = 0.01f; // score of a letter no candidate offered
const size_t maxWordLength = 40;

std::string joined(const std::vector<std::string> &letters)
{
    std::string s;
    for (const std::string &l : letters)
        s += l;
    return s;
}

bool isDigit(const std::string &label)
{
    return label.size() == 1 && label[0] >= '0' && label[0] <= '9';
}

// The digit that a candidate stands for in a number: itself, or the digit its letter's
// shape also writes ("" for none).
std::string digitOf(const std::string &label)
{
    if (isDigit(label))
        return label;
    static const std::pair<const char *, const char *> lookAlikes[] = {
        {"o", "0"}, {"O", "0"}, {"l", "1"}, {"I", "1"}, {"|", "1"}, {"z", "2"}, {"Z", "2"},
        {"s", "5"}, {"S", "5"}, {"b", "6"}, {"B", "8"}, {"g", "9"}, {"q", "9"}};
    for (const auto &[letter, digit] : lookAlikes)
        if (label == letter)
            return digit;
    return {};
}

// Letters whose mark stands apart from them, over them or beside their stem: the pen lifts
// to write it.
bool hasMarkApart(const std::string &letter)
{
    static const std::vector<std::string> letters =
        Utf8::characters("àáâãäåāăèéêëēėěìíîïīòóôõöőōùúûüűūůñńňćčśšźżžýÿğďťľ"
                         "άέήίόύώϊϋΐΰ" "йё");
    return std::find(letters.begin(), letters.end(), Utf8::lowered(letter)) != letters.end();
}

// How many letters a word misses where no candidate offers its letter: one, or more than any
// word may miss where the letter has a mark apart, as the mark is ink of its own that would
// read.
int missingCount(const std::string &letter)
{
    return hasMarkApart(letter) ? 2 : 1;
}

float wordScore(float product, size_t length)
{
    return length ? std::pow(product, 1.0f / float(length)) : 0;
}

} // namespace

std::string WordSearch::shapeOf(const std::string &label)
{
    if (label == "I" || label == "1" || label == "|")
        return "l";
    if (label == "0" || label == "O")
        return "o";
    return Utf8::lowered(label);
}

std::vector<std::string> WordSearch::otherMarks(const std::string &label)
{
    // Small letters with their marks over them, by base letter.
    static const char *const over[] = {"àáâãäåāă", "èéêëēėě", "ìíîïī", "òóôõöőō",
                                       "ùúûüűūů", "ñńň",     "ćč",    "śš",
                                       "źżž",     "ýÿ"};
    if (label.size() < 2) // ASCII: no mark
        return {};
    const std::string small = Utf8::lowered(label);
    const bool capital = small != label;
    for (const char *letters : over) {
        const std::vector<std::string> all = Utf8::characters(letters);
        if (std::find(all.begin(), all.end(), small) == all.end())
            continue;
        std::vector<std::string> out;
        for (const std::string &l : all)
            if (l != small)
                out.push_back(capital ? Utf8::raised(l) : l);
        return out;
    }
    return {};
}

bool WordSearch::withinReach(const Guesses &guesses, const Guess &guess)
{
    return !guesses.empty() && guess.score >= lexiconReach * guesses.front().score;
}

bool WordSearch::withinReach(const std::vector<Guesses> &characters,
                             const std::vector<std::string> &letters)
{
    for (size_t i = 0; i < characters.size() && i < letters.size(); ++i) {
        auto it = std::find_if(characters[i].begin(), characters[i].end(),
                               [&](const Guess &g) { return g.label == letters[i]; });
        if (it == characters[i].end() || !withinReach(characters[i], *it))
            return false;
    }
    return true;
}

float WordSearch::rank(float mean, float prior, size_t letters) const
{
    const bool known = prior > 0;
    // An ideographic character alone: its listing has broken near ties in its candidates
    // already, and must not outvote a clearly better shape here.
    if (m_script == Ideographic && letters == 1)
        return mean;
    if (letters == 1)
        return known ? std::min(1.0f, mean * letterWordBonus) : mean;
    return known ? mean * prior : mean / unknownPenalty;
}

std::vector<WordGuess> WordSearch::beam(const std::vector<Guesses> &characters, const Exponents &e,
                                        size_t width) const
{
    std::vector<WordGuess> beam{WordGuess{{}, 1.0f}};
    // The ways on by score, and in the order they come where scores tie; only the kept ones
    // are spelt out.
    struct Next {
        float score;
        size_t from, guess;
    };
    std::vector<Next> next;
    std::vector<float> weighed;
    for (size_t i = 0; i < characters.size(); ++i) {
        weighed.clear();
        for (const Guess &g : characters[i])
            weighed.push_back(std::pow(g.score, e[i]));
        next.clear();
        for (size_t b = 0; b < beam.size(); ++b)
            for (size_t k = 0; k < weighed.size(); ++k)
                next.push_back({beam[b].score * weighed[k], b, k});
        const size_t kept = std::min(next.size(), width);
        std::partial_sort(next.begin(), next.begin() + long(kept), next.end(),
                          [](const Next &a, const Next &b) {
                              return a.score > b.score
                                     || (a.score == b.score
                                         && std::make_pair(a.from, a.guess)
                                                < std::make_pair(b.from, b.guess));
                          });
        std::vector<WordGuess> on;
        for (size_t n = 0; n < kept; ++n) {
            on.push_back({beam[next[n].from].letters, next[n].score});
            on.back().letters.push_back(characters[i][next[n].guess].label);
        }
        beam = std::move(on);
    }
    return beam;
}

WordGuess WordSearch::spelt(const std::string &word, const std::vector<Guesses> &characters,
                            const Exponents &e, int &missing)
{
    WordGuess w;
    w.score = 1.0f;
    missing = 0;
    const std::vector<std::string> letters = Utf8::characters(word);
    for (size_t i = 0; i < letters.size() && i < characters.size(); ++i) {
        const std::string &want = letters[i];
        const std::string letter = Utf8::lowered(want), shape = shapeOf(want);
        // The word's own letter where only a look-alike was offered (a 0 for an o).
        const Guess *best = nullptr;
        bool sameLetter = false;
        for (const Guess &g : characters[i]) {
            if (!withinReach(characters[i], g))
                break;
            const bool same = Utf8::lowered(g.label) == letter;
            if ((same || shapeOf(g.label) == shape) && (!best || g.score > best->score)) {
                best = &g;
                sameLetter = same;
            }
        }
        missing += best ? 0 : missingCount(want);
        w.letters.push_back(best && sameLetter ? best->label : want);
        w.score *= std::pow(best ? best->score : missingLetter, e[i]);
    }
    return w;
}

void WordSearch::addLexiconWords(const std::vector<Guesses> &characters, const Exponents &e,
                                 std::vector<WordGuess> &out) const
{
    const size_t n = characters.size();
    if (n == 0 || n > maxWordLength)
        return;
    // The shapes each character offers within reach, worked out once for all words.
    std::vector<std::vector<std::string>> shapes(n);
    for (size_t i = 0; i < n; ++i)
        for (const Guess &g : characters[i]) {
            if (!withinReach(characters[i], g))
                break;
            shapes[i].push_back(shapeOf(g.label));
        }
    // Down each tree along the shapes offered, one letter of a long word missing at most.
    for (const auto &trie : m_lexicon.tries())
        walkTrie(*trie, characters, shapes, e, out);
}

void WordSearch::walkTrie(const WordTrie &trie, const std::vector<Guesses> &characters,
                          const std::vector<std::vector<std::string>> &shapes, const Exponents &e,
                          std::vector<WordGuess> &out)
{
    const size_t n = characters.size();
    const int mayMiss = n >= 4 ? 1 : 0;
    auto walk = [&](auto &&self, int node, size_t i, int missed) -> void {
        if (i == n) {
            for (const std::string &word : trie.words(node)) {
                int missing = 0;
                WordGuess w = spelt(word, characters, e, missing);
                if (missing <= mayMiss)
                    out.push_back(std::move(w));
            }
            return;
        }
        std::vector<int> taken;
        for (const std::string &shape : shapes[i]) {
            const int next = trie.child(node, shape);
            if (next < 0 || !trie.reaches(next, n - i - 1)
                || std::find(taken.begin(), taken.end(), next) != taken.end())
                continue;
            taken.push_back(next);
            self(self, next, i + 1, missed);
        }
        if (missed >= mayMiss)
            return;
        for (const int next : trie.children(node))
            if (std::find(taken.begin(), taken.end(), next) == taken.end()
                && trie.reaches(next, n - i - 1))
                self(self, next, i + 1, missed + 1);
    };
    if (trie.reaches(WordTrie::root, n))
        walk(walk, WordTrie::root, 0, 0);
}

bool WordSearch::addNumber(const std::vector<Guesses> &characters, const Exponents &e,
                           std::vector<WordGuess> &out)
{
    size_t digits = 0;
    for (const Guesses &guesses : characters)
        digits += !guesses.empty() && isDigit(guesses.front().label);
    if (characters.size() < 2 || 2 * digits <= characters.size())
        return false;
    WordGuess number{{}, 1.0f};
    for (size_t i = 0; i < characters.size(); ++i) {
        const Guesses &guesses = characters[i];
        auto it = std::find_if(guesses.begin(), guesses.end(),
                               [](const Guess &g) { return !digitOf(g.label).empty(); });
        if (it == guesses.end())
            return false;
        number.letters.push_back(digitOf(it->label));
        number.score *= std::pow(it->score, e[i]);
    }
    out.push_back(std::move(number));
    return true;
}

std::vector<WordGuess> WordSearch::search(const std::vector<Guesses> &characters, int count,
                                          const std::vector<float> &weights) const
{
    Exponents e(characters.size(), 1.0f);
    if (weights.size() == characters.size())
        for (size_t i = 0; i < e.size(); ++i)
            e[i] = weights[i] * float(characters.size());
    std::vector<WordGuess> all = beam(characters, e, size_t(std::max(count, 1)) * 4);
    const size_t lexiconAt = all.size();
    addLexiconWords(characters, e, all);
    const size_t numberAt = all.size();
    const bool number = m_script == Alphabetic && addNumber(characters, e, all);
    for (size_t i = 0; i < all.size(); ++i) {
        WordGuess &w = all[i];
        std::string text = joined(w.letters);
        // Mostly digits: the whole reads as a number, as sure as a known word. A reading
        // that spells a word by a letter far behind its character's best is not known.
        const bool spelled = i >= lexiconAt || withinReach(characters, w.letters);
        const float prior = number && i == numberAt ? 1.0f
                            : spelled                ? m_lexicon.prior(text)
                                                     : 0.0f;
        w.score = rank(wordScore(w.score, w.letters.size()), prior, w.letters.size());
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const WordGuess &a, const WordGuess &b) { return a.score > b.score; });
    std::vector<WordGuess> out;
    for (WordGuess &w : all) {
        bool seen = std::any_of(out.begin(), out.end(),
                                [&](const WordGuess &o) { return o.letters == w.letters; });
        if (!seen && !w.letters.empty())
            out.push_back(std::move(w));
        if (out.size() >= size_t(std::max(count, 1)))
            break;
    }
    return out;
}

} // namespace zk
