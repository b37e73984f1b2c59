#include "engine/wordlattice.h"

#include "engine/readpool.h"
#include "engine/utf8.h"
#include "engine/wordcase.h"
#include "engine/wordsearch.h"
#include "engine/wordtrie.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

namespace zk {

namespace {

// Character groups further apart than this share of the line's height are never one letter
// (as the segmenter's neighbours that may join).
const float apart = 0.12f;
// A run that is exactly one of the segmenter's character groups (strokes that overlap, apart
// from their neighbours) is one character at least this likely.
const float groupCharacter = 0.5f;
// Pieces read as one character: fewer than a piece may hold, as the characters of words
// rarely take more.
const size_t maxRun = 6;
const size_t pathsPerNode = 12;     // ways of cutting kept at each cut
const size_t lexiconRank = 3;       // a lexicon word's letters are among the first of their runs
const size_t wordsPerNode = 64;     // lexicon paths kept at each cut
const float leastScore = 1e-6f;
// The least weight of a run's candidates: a lone stem is one letter (l, I, 1) as often as it
// is part of one, which the network, taught more of the latter, does not believe.
const float leastCharacter = 0.05f;
// The least share of the word by which a run counts how likely it is one character: a sliver
// of ink that is no letter costs a path as much as a small letter that is none.
const float leastShare = 0.15f;
// How much less likely a run inside a word is a character where it reads as a mark.
const float markInside = 0.1f;

// Whether a run reads first as a mark of punctuation that small ink makes (a dot, a comma).
bool readsAsStop(const Guesses &guesses)
{
    return !guesses.empty() && (guesses[0].label == "." || guesses[0].label == ",");
}

// Whether a run reads first as a mark (not a letter or digit).
bool readsAsMark(const Guesses &guesses)
{
    return !guesses.empty() && guesses[0].label.size() == 1
           && std::ispunct(uint8_t(guesses[0].label[0]));
}

// How likely a marked letter is where the ink reads as its letter with another mark in the
// same place: marks over a letter are small and quickly written, and one is easily taken for
// another (two dots for a grave), so a word of the lexicon spelled so still beats a non-word.
const float otherMark = 0.3f;

// The letters a candidate spells in a lexicon word: itself, and after the run's candidates its
// letter with another mark over it that the candidates lack or rank below it.
Guesses spellings(const Guesses &guesses, size_t k)
{
    Guesses out{guesses[k]};
    for (const std::string &other : WordSearch::otherMarks(guesses[k].label)) {
        const float score = guesses[k].score * otherMark;
        auto it = std::find_if(guesses.begin(), guesses.end(),
                               [&](const Guess &g) { return g.label == other; });
        if (it == guesses.end() || it->score < score)
            out.push_back({other, score, guesses[k].margin});
    }
    return out;
}

bool writingOrder(const EntryRef &a, const EntryRef &b)
{
    return std::make_pair(a.unit, a.component) < std::make_pair(b.unit, b.component);
}

std::vector<EntryRef> strokeRefs(const WordGroup &word, bool &usable)
{
    std::vector<EntryRef> refs;
    for (const CharacterGroup &group : word)
        for (const EntryRef &e : group) {
            usable = usable && e.entry->kind == InkEntry::Stroke && !e.entry->points.empty();
            refs.push_back(e);
        }
    std::stable_sort(refs.begin(), refs.end(), writingOrder);
    return refs;
}

bool sameEntry(const EntryRef &a, const EntryRef &b)
{
    return a.entry == b.entry;
}

// A step of a search: a character read from a run, after an earlier step.
struct Step {
    size_t run0, run1;
    const std::string *letter; // a label of the run's guesses, or of their spellings
    int before; // index of the earlier step, -1 at the start
};

std::vector<Step> chain(const std::vector<Step> &steps, int last)
{
    std::vector<Step> out;
    for (int i = last; i >= 0; i = steps[size_t(i)].before)
        out.insert(out.begin(), steps[size_t(i)]);
    return out;
}

// Sorts a search's partial paths best first and keeps at most limit of them.
template <typename Partial>
void keepBest(std::vector<Partial> &partials, size_t limit)
{
    std::sort(partials.begin(), partials.end(),
              [](const Partial &a, const Partial &b) { return a.logSum > b.logSum; });
    if (partials.size() > limit)
        partials.resize(limit);
}

} // namespace

WordLattice::WordLattice(const WordGroup &word, float height)
    : m_refs(strokeRefs(word, m_usable))
    , m_groupOf(groupsOf(word, m_refs))
    , m_height(std::max(height, 1e-3f))
    , m_pieces(strokesOf(m_refs), height, m_groupOf)
{
    m_usable = m_usable && m_pieces.usable();
    for (const CharacterGroup &group : word)
        m_groups.push_back(groupBox(group));
}

std::vector<size_t> WordLattice::groupsOf(const WordGroup &word, const std::vector<EntryRef> &refs)
{
    std::vector<size_t> out;
    for (const EntryRef &ref : refs)
        for (size_t g = 0; g < word.size(); ++g)
            if (std::any_of(word[g].begin(), word[g].end(),
                            [&](const EntryRef &e) { return sameEntry(e, ref); }))
                out.push_back(g);
    return out;
}

bool WordLattice::isGroup(size_t first, size_t last) const
{
    const size_t group = m_groupOf[m_pieces.piece(first).stroke];
    size_t count = 0;
    for (size_t i = 0; i < m_pieces.size(); ++i)
        if (m_groupOf[m_pieces.piece(i).stroke] == group) {
            if (i < first || i >= last)
                return false;
            ++count;
        }
    return count == last - first;
}

bool WordLattice::together(size_t first, size_t last) const
{
    size_t lo = m_groups.size(), hi = 0;
    for (size_t i = first; i < last; ++i) {
        lo = std::min(lo, m_groupOf[m_pieces.piece(i).stroke]);
        hi = std::max(hi, m_groupOf[m_pieces.piece(i).stroke]);
    }
    float right = m_groups[lo].right;
    for (size_t g = lo + 1; g <= hi; ++g) {
        if (m_groups[g].left - right > apart * m_height)
            return false;
        right = std::max(right, m_groups[g].right);
    }
    return true;
}

bool WordLattice::standsBetweenLetters(size_t i) const
{
    if (!m_pieces.piece(i).late || m_pieces.piece(i).overJoined)
        return false;
    size_t before = i, after = i;
    while (before > 0 && m_pieces.piece(before).late)
        --before;
    while (after < m_pieces.size() && m_pieces.piece(after).late)
        ++after;
    const WordPieces::Piece &left = m_pieces.piece(before);
    if (left.late || size_t(left.last) + 1 != m_refs[left.stroke].entry->points.size())
        return false;
    if (after == m_pieces.size())
        return true;
    const WordPieces::Piece &right = m_pieces.piece(after);
    return right.first == 0
           && m_groups[m_groupOf[right.stroke]].left > m_groups[m_groupOf[left.stroke]].right;
}

bool WordLattice::marksOwnLetter(size_t first, size_t last) const
{
    if (first > 0 && standsBetweenLetters(first))
        return false;
    for (size_t i = first + 1; i < last; ++i)
        if (!m_pieces.piece(i).late && standsBetweenLetters(i - 1))
            return false;
    return true;
}

InkStrokes WordLattice::strokesOf(const std::vector<EntryRef> &refs)
{
    InkStrokes out;
    for (const EntryRef &e : refs)
        out.push_back(e.entry->kind == InkEntry::Stroke ? e.entry->points : InkStroke());
    return out;
}

std::vector<zkInkRecord> WordLattice::records(size_t first, size_t last) const
{
    std::vector<zkInkRecord> out;
    for (size_t i = first; i < last; ++i) {
        const WordPieces::Piece &p = m_pieces.piece(i);
        const EntryRef &ref = m_refs[p.stroke];
        out.push_back({int16_t(ref.unit), int16_t(ref.component), int16_t(p.first),
                       int16_t(ref.unit), int16_t(ref.component), int16_t(p.last)});
    }
    std::sort(out.begin(), out.end(), [](const zkInkRecord &a, const zkInkRecord &b) {
        return std::make_tuple(a.firstUnit, a.firstComponent, a.firstPoint)
               < std::make_tuple(b.firstUnit, b.firstComponent, b.firstPoint);
    });
    // Pieces that follow each other on a stroke are one record.
    std::vector<zkInkRecord> joined;
    for (const zkInkRecord &r : out) {
        zkInkRecord *last = joined.empty() ? nullptr : &joined.back();
        if (last && last->lastUnit == r.firstUnit && last->lastComponent == r.firstComponent
            && last->lastPoint == r.firstPoint)
            last->lastPoint = r.lastPoint;
        else
            joined.push_back(r);
    }
    return joined;
}

const Guesses &WordLattice::guesses(size_t first, size_t last) const
{
    static const Guesses none;
    auto it = m_runs.find({first, last});
    return it == m_runs.end() ? none : it->second.guesses;
}

float WordLattice::characterWeight(float character)
{
    return std::max(character, leastCharacter);
}

float WordLattice::character(size_t first, size_t last) const
{
    auto it = m_runs.find({first, last});
    return it == m_runs.end() ? 0.0f : it->second.character;
}

float WordLattice::weight(size_t first, size_t last) const
{
    auto it = m_runs.find({first, last});
    return it == m_runs.end() ? 0.0f : characterWeight(it->second.character) * it->second.prior;
}

void WordLattice::read(const Reader &reader)
{
    m_runs.clear();
    m_spellings.clear();
    if (!m_usable)
        return;
    std::vector<Run> runs;
    for (size_t first = 0; first < m_pieces.size(); ++first)
        for (size_t last = first + 1; last <= std::min(m_pieces.size(), first + maxRun);
             ++last)
            if (m_pieces.fits(first, last) && together(first, last) && marksOwnLetter(first, last))
                runs.push_back({first, last});
    // Each run reads alone: together on the pool's threads, kept in order.
    std::vector<RunRead> reads(runs.size());
    ReadPool::shared().run(runs.size(), [&](size_t k) {
        const auto [first, last] = runs[k];
        reads[k].guesses = reader(m_pieces.ink(first, last),
                                  isGroup(first, last) ? CharacterClassifier::Whole
                                                       : CharacterClassifier::Piece,
                                  reads[k].character);
    });
    for (size_t k = 0; k < runs.size(); ++k) {
        const auto [first, last] = runs[k];
        RunRead &r = reads[k];
        if (isGroup(first, last))
            r.character = std::max(r.character, groupCharacter);
        // A stop ends a word: inside one, small ink is a piece of a letter (the dot of an i,
        // a pen's slip), read with its neighbours.
        if (last < m_pieces.size() && readsAsStop(r.guesses))
            continue;
        // Marks are rare inside words: a piece of a letter far more often.
        if (first > 0 && last < m_pieces.size() && readsAsMark(r.guesses))
            r.prior = markInside;
        const Guesses &guesses = (m_runs[runs[k]] = std::move(r)).guesses;
        m_spellings[runs[k]] = spellingsOf(runs[k], guesses);
    }
}

float WordLattice::logWeight(const Run &run, const Guess &guess) const
{
    const float share = m_pieces.share(run.first, run.second);
    const float letter = std::log(std::max(guess.score, leastScore));
    const float one = std::log(std::max(weight(run.first, run.second), leastScore));
    return share * letter + std::max(share, leastShare) * one;
}

std::vector<WordLattice::Path> WordLattice::cuts(int count) const
{
    std::vector<Path> out;
    struct Partial {
        float logSum;
        int step;
    };
    const size_t n = m_pieces.size();
    std::vector<Step> steps;
    std::vector<std::vector<Partial>> at(n + 1);
    at[0].push_back({0, -1});
    for (size_t from = 0; from < n; ++from) {
        auto &here = at[from];
        keepBest(here, pathsPerNode);
        for (size_t to = from + 1; to <= std::min(n, from + maxRun); ++to) {
            auto it = m_runs.find({from, to});
            if (it == m_runs.end())
                continue;
            const Guesses &g = it->second.guesses;
            if (g.empty())
                continue;
            const float w = logWeight({from, to}, g.front());
            for (const Partial &p : here) {
                steps.push_back({from, to, &g.front().label, p.step});
                at[to].push_back({p.logSum + w, int(steps.size()) - 1});
            }
        }
    }
    auto &last = at[n];
    keepBest(last, size_t(std::max(count, 0)));
    for (size_t i = 0; i < last.size(); ++i) {
        Path path;
        for (const Step &s : chain(steps, last[i].step)) {
            path.runs.push_back({s.run0, s.run1});
            path.letters.push_back(*s.letter);
        }
        path.score = std::exp(last[i].logSum);
        out.push_back(std::move(path));
    }
    return out;
}

std::vector<WordLattice::Spelling> WordLattice::spellingsOf(const Run &run,
                                                           const Guesses &guesses) const
{
    std::vector<Spelling> out;
    for (size_t k = 0; k < std::min(guesses.size(), lexiconRank)
                       && WordSearch::withinReach(guesses, guesses[k]);
         ++k)
        for (Guess &letter : spellings(guesses, k)) {
            const uint32_t shape = WordTrie::shapeCodeOf(WordSearch::shapeOf(letter.label));
            const float w = logWeight(run, letter);
            out.push_back({std::move(letter.label), shape, w});
        }
    return out;
}

std::vector<WordLattice::Path> WordLattice::words(const WordTrie &lexicon, int count) const
{
    std::vector<Path> out;
    struct Partial {
        float logSum;
        int node; // in the lexicon
        int step;
    };
    const size_t n = m_pieces.size();
    std::vector<Step> steps;
    std::vector<std::vector<Partial>> at(n + 1);
    at[0].push_back({0, WordTrie::root, -1});
    std::vector<int> taken;
    for (size_t from = 0; from < n; ++from) {
        auto &here = at[from];
        keepBest(here, wordsPerNode);
        for (size_t to = from + 1; to <= std::min(n, from + maxRun); ++to) {
            auto it = m_spellings.find({from, to});
            if (it == m_spellings.end())
                continue;
            for (const Partial &p : here) {
                // Each child letter once, by its best candidate among the first.
                taken.clear();
                for (const Spelling &letter : it->second) {
                    const int child = lexicon.child(p.node, letter.shape);
                    if (child < 0 || std::find(taken.begin(), taken.end(), child) != taken.end())
                        continue;
                    taken.push_back(child);
                    steps.push_back({from, to, &letter.label, p.step});
                    at[to].push_back({p.logSum + letter.logWeight, child, int(steps.size()) - 1});
                }
            }
        }
    }
    auto &last = at[n];
    keepBest(last, last.size());
    std::vector<std::string> found;
    for (const Partial &p : last) {
        if (int(found.size()) >= count)
            break;
        const std::vector<Step> read = chain(steps, p.step);
        for (const std::string &word : lexicon.words(p.node)) {
            if (std::find(found.begin(), found.end(), word) != found.end())
                continue;
            found.push_back(word);
            const std::vector<std::string> letters = Utf8::characters(word);
            Path path;
            path.known = true;
            path.word = word;
            path.score = std::exp(p.logSum);
            bool capitals = true; // the letters so far are capitals, or could be
            for (size_t i = 0; i < read.size(); ++i) {
                path.runs.push_back({read[i].run0, read[i].run1});
                // The letter as written where it is the word's own (a capital stays one), but
                // no capital after a small letter where the word has none. A letter that only
                // its size tells from its capital (o, u, s) is no small letter there: a word in
                // capitals keeps them (WordCase).
                const std::string &ink = *read[i].letter;
                const bool same = Utf8::lowered(ink) == Utf8::lowered(letters[i])
                                  && (capitals || !Utf8::isCapital(ink));
                path.letters.push_back(same ? ink : letters[i]);
                capitals = capitals
                           && (Utf8::isCapital(path.letters.back())
                               || WordCase::sizeOnly(path.letters.back()));
            }
            out.push_back(std::move(path));
        }
    }
    return out;
}

} // namespace zk
