#include "engine/textbuilder.h"

#include "engine/ctcdecoder.h"
#include "engine/gestureclassifier.h"
#include "engine/inkinput.h"
#include "engine/lexicon.h"
#include "engine/lookalikes.h"
#include "engine/networkwords.h"
#include "engine/utf8.h"
#include "engine/wordcache.h"
#include "engine/wordcase.h"
#include "engine/wordlattice.h"
#include "engine/wordpieces.h"
#include "engine/wordsearch.h"
#include "engine/wordtrie.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace zk {

namespace {

const int searchWidth = 8;       // character candidates looked at by the word search
const int cutsRead = 3;          // ways of cutting a free word read through the word search
const float capitalShare = 1.25f; // capitals stand at least this many typical characters tall
const float hugging = 0.03f;      // a guide box this close to the ink's top and bottom wraps it
const float capitalInBox = 0.7f;  // of a box's side: how tall a capital stands in it
const float nearGap = 0.12f;      // neighbours closer than this share of the line height may join
const float sharedBand = 0.6f;    // and share this much of the lower one's height
const float joinedWidth = 1.6f;   // such a letter (m, w) is at most this wide for its height
const float joinMargin = 1.0f;    // and the model takes the whole for a letter by this margin
const std::string narrowLetters = "lI1|ij!"; // never two neighbours joined
const float widestCharacter = 2.0f; // a stroke group wider than this for its height is letters
// The word network reads the segmenter's words together where they stand at most this many
// character heights apart, and finds the words in them itself.
const float stretchGap = 3.0f;
// A word alone that the network reads as this many letters or more keeps its reading: the
// character models take long over the many ways of cutting so long a word, and of real
// writers' long words they read no more right than the network.
const size_t longWord = 11;

// Whether a reading has a letter (of the Latin alphabet) in it, not only digits and signs.
bool hasLetters(const std::string &label)
{
    return std::any_of(label.begin(), label.end(),
                       [](char c) { return std::isalpha(uint8_t(c)) != 0; });
}

// How many digits a reading holds.
size_t digitsIn(const std::string &label)
{
    return size_t(std::count_if(label.begin(), label.end(),
                                [](char c) { return std::isdigit(uint8_t(c)) != 0; }));
}

// Puts the readings of more right after the word's first, before its others, each label
// once and at most limit in all.
void afterFirst(ResultSegment &word, const std::vector<ResultCandidate> &more, int limit)
{
    std::vector<ResultCandidate> all{word.candidates.front()};
    all.insert(all.end(), more.begin(), more.end());
    all.insert(all.end(), word.candidates.begin() + 1, word.candidates.end());
    word.candidates.clear();
    for (ResultCandidate &c : all)
        if (std::none_of(word.candidates.begin(), word.candidates.end(),
                         [&](const ResultCandidate &o) { return o.label == c.label; }))
            word.candidates.push_back(std::move(c));
    if (word.candidates.size() > size_t(limit))
        word.candidates.resize(size_t(limit));
}

// Whether a reading is letters alone, longWord of them or more.
bool isLongWord(const std::string &label)
{
    const std::vector<std::string> characters = Utf8::characters(label);
    return characters.size() >= longWord
           && std::all_of(characters.begin(), characters.end(), [](const std::string &c) {
                  return c.size() > 1 || std::isalpha(uint8_t(c[0])) != 0;
              });
}

// Whether a reading's letters are in one of the cases words are written in: small letters,
// a capital first, or capitals alone.
bool inOneCase(const std::string &label)
{
    size_t capitals = 0, letters = 0;
    for (char c : label) {
        letters += std::isalpha(uint8_t(c)) != 0;
        capitals += std::isupper(uint8_t(c)) != 0;
    }
    return capitals == 0 || capitals == letters
           || (capitals == 1 && std::isupper(uint8_t(label[0])));
}

// Whether a stroke group of the word is too wide to be one character: letters written joined
// up, tied into one group by a later stroke over one of them (the bowls of a в after its stem).
bool holdsRunOnLetters(const WordGroup &groups, float lineHeight)
{
    return std::any_of(groups.begin(), groups.end(), [&](const CharacterGroup &g) {
        const InkBox box = groupBox(g);
        return box.width() > widestCharacter * std::max(box.height(), 0.5f * lineHeight);
    });
}

// Whether a character reads first as a mark of punctuation that small ink makes.
bool readsAsStop(const Guesses &guesses)
{
    static const char *const stops[] = {".", ",", "\xE3\x80\x82", "\xE3\x80\x81"};
    return !guesses.empty()
           && std::any_of(std::begin(stops), std::end(stops),
                          [&](const char *stop) { return guesses[0].label == stop; });
}

// The model's own margin for its first guess: unlike the scores, it does not saturate.
float bestMargin(const Guesses &guesses)
{
    return guesses.empty() ? -1e9f : guesses.front().margin;
}

// Whether two neighbouring characters of a line could be the parts of one letter.
bool mayJoin(const CharacterGroup &left, const CharacterGroup &right, float height)
{
    if (left.front().entry->kind != InkEntry::Stroke || right.front().entry->kind != InkEntry::Stroke)
        return false;
    InkBox a = groupBox(left), b = groupBox(right);
    float gap = b.left - a.right;
    float band = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    InkBox whole = unite(a, b);
    return gap <= nearGap * height && band >= sharedBand * std::min(a.height(), b.height())
           && whole.width() <= joinedWidth * whole.height();
}

// The size cue of a boxed character: capitals stand about capitalInBox of the box tall, with
// room around them. A guide box that only wraps the ink tells a dot from a letter but not a
// small letter from a capital.
RecognitionContext::SizeCue boxedSizes(const InkBox &guide, const InkBox &ink)
{
    float reference = std::max(guide.width(), guide.height());
    float reach = hugging * guide.height();
    bool wraps = std::fabs(ink.top - guide.top) <= reach && std::fabs(ink.bottom - guide.bottom) <= reach;
    return {reference, wraps ? 0.0f : capitalInBox * reference, false};
}

zkInkRecord recordOf(const EntryRef &e)
{
    int16_t last = e.entry->kind == InkEntry::Stroke
                       ? int16_t(std::max(0, e.entry->sourcePoints - 1))
                       : int16_t(1);
    return {int16_t(e.unit), int16_t(e.component), 0, int16_t(e.unit), int16_t(e.component), last};
}

// The group's strokes in writing order (models of some scripts depend on it).
InkStrokes strokesOf(CharacterGroup group)
{
    std::stable_sort(group.begin(), group.end(), [](const EntryRef &a, const EntryRef &b) {
        return std::make_pair(a.unit, a.component) < std::make_pair(b.unit, b.component);
    });
    InkStrokes ink;
    for (const EntryRef &e : group)
        if (e.entry->kind == InkEntry::Stroke && !e.entry->points.empty())
            ink.push_back(e.entry->points);
    return ink;
}

// The writing's slant as dx/dy of its steep pieces, weighted by their height.
float slantOf(const InkUnit &unit)
{
    double sum = 0, weight = 0;
    for (const InkEntry &entry : unit.entries)
        for (size_t i = 1; i < entry.points.size(); ++i) {
            float dx = entry.points[i].x - entry.points[i - 1].x;
            float dy = entry.points[i].y - entry.points[i - 1].y;
            if (std::fabs(dy) > 2 * std::fabs(dx) && dy != 0) {
                sum += double(dx / dy) * std::fabs(dy);
                weight += std::fabs(dy);
            }
        }
    return weight > 0 ? float(std::clamp(sum / weight, -1.0, 1.0)) : 0.0f;
}

// Box of a stroke with its slant taken out.
InkBox uprightBox(const InkStroke &stroke, float slant)
{
    InkStroke upright;
    for (const InkPoint &p : stroke)
        upright.push_back({p.x - slant * p.y, p.y});
    return boundingBox(upright);
}

// The characters typed in the boxed units beside unit u: the boxes written before.
std::vector<Guesses> boxesBeside(const std::vector<InkUnit> &units, size_t u)
{
    std::vector<Guesses> out;
    for (size_t k : {u - 1, u + 1})
        if (k < units.size() && units[k].kind == ZK_UNIT_BOXED && units[k].entries.size() == 1
            && units[k].entries.front().kind != InkEntry::Stroke) {
            Guesses beside;
            for (const auto &label : units[k].entries.front().labels)
                beside.push_back({label.first, label.second, 1});
            out.push_back(std::move(beside));
        }
    return out;
}

// A character of a word candidate: its candidates, the word's letter selected (added with
// a low score where the candidates lack it).
ResultSegment spelledCharacter(std::vector<zkInkRecord> ink, const Guesses &guesses,
                               const std::string &letter)
{
    ResultSegment ch;
    ch.ink = std::move(ink);
    for (const Guess &g : guesses)
        ch.candidates.push_back({g.label, g.score, {}});
    auto it = std::find_if(ch.candidates.begin(), ch.candidates.end(),
                           [&](const ResultCandidate &c) { return c.label == letter; });
    if (it == ch.candidates.end())
        it = ch.candidates.insert(ch.candidates.end(), {letter, 1e-3f, {}});
    ch.selected = int(it - ch.candidates.begin());
    return ch;
}

// A word candidate of the lattice's runs read as the letters.
ResultCandidate latticeCandidate(const WordLattice &lattice,
                                 const std::vector<std::pair<size_t, size_t>> &runs,
                                 std::vector<std::string> letters, float score)
{
    letters = WordCase::inWordCase(std::move(letters));
    ResultCandidate candidate{{}, score, {}};
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto &[first, last] = runs[i];
        candidate.label += letters[i];
        candidate.children.push_back(std::make_shared<const ResultSegment>(spelledCharacter(
            lattice.records(first, last), lattice.guesses(first, last), letters[i])));
    }
    return candidate;
}

// Typed text has no place on the page, so free writing leaves it out.
std::vector<EntryRef> entriesOf(const InkUnit &unit, int index, float slant)
{
    std::vector<EntryRef> out;
    for (size_t c = 0; c < unit.entries.size(); ++c) {
        const InkEntry &entry = unit.entries[c];
        InkBox box = entry.kind == InkEntry::Stroke ? uprightBox(entry.points, slant) : entry.box;
        if (entry.kind == InkEntry::Stroke && entry.points.empty())
            continue;
        if (entry.kind == InkEntry::Text && unit.kind == ZK_UNIT_FREE)
            continue;
        out.push_back({index, int(c), &entry, box});
    }
    return out;
}

} // namespace

TextBuilder::CharacterRead TextBuilder::readGroup(const CharacterGroup &group,
                                                  const RecognitionContext::SizeCue &size) const
{
    CharacterRead read;
    for (const EntryRef &e : group)
        read.ink.push_back(recordOf(e));
    const InkEntry *first = group.front().entry;
    if (first->kind != InkEntry::Stroke) {
        for (const auto &l : first->labels)
            read.guesses.push_back({l.first, l.second});
        return read;
    }
    InkStrokes ink = strokesOf(group);
    read.strokes = ink;
    if (m_context.hasGestures()) {
        std::string gesture = GestureClassifier::classify(ink);
        if (!gesture.empty()) {
            read.guesses.push_back({gesture, 0.9f});
            return read;
        }
    }
    if (!size.inLine && !m_context.isIdeographic())
        ink = WordPieces::marksTogether(ink);
    // In a line or a parser's region, a group may be no character at all (a joined-up word,
    // half a letter, two symbols): its candidates weigh as much as it likely is one.
    float character = 1;
    const bool mayBeNone = size.inLine || m_regions;
    read.guesses = m_context.read(
        ink, size, std::max(searchWidth, m_limits.characters), mayBeNone ? &character : nullptr,
        mayBeNone ? CharacterClassifier::Piece : CharacterClassifier::Whole);
    for (Guess &g : read.guesses)
        g.score *= WordLattice::characterWeight(character);
    return read;
}

std::vector<TextBuilder::CharacterRead> TextBuilder::readWord(const WordGroup &groups,
                                                              const LineGroup &line) const
{
    const RecognitionContext::SizeCue size = lineSizes(line);
    std::vector<CharacterRead> out;
    std::vector<CharacterGroup> kept; // the ink of each read
    CharacterGroup current;
    CharacterRead read, next;
    bool haveNext = false;
    for (size_t i = 0; i < groups.size(); ++i) {
        current = groups[i];
        read = haveNext ? next : readGroup(current, size);
        haveNext = false;
        while (!m_context.isIdeographic() && i + 1 < groups.size()
               && mayJoin(current, groups[i + 1], line.height)) {
            CharacterGroup joined = current;
            joined.insert(joined.end(), groups[i + 1].begin(), groups[i + 1].end());
            CharacterRead whole = readGroup(joined, size);
            next = readGroup(groups[i + 1], size);
            haveNext = true;
            if (!joinsAsOne(whole, read, next, groups.size() == 2))
                break;
            current = std::move(joined);
            read = std::move(whole);
            haveNext = false;
            ++i;
        }
        out.push_back(std::move(read));
        kept.push_back(std::move(current));
    }
    // A stop ends a word: a dot inside one is that of an i or a j (or a slip of the pen), read
    // with the character before it (at the start, after it).
    for (size_t i = 0; out.size() > 1 && i + 1 < out.size();) {
        if (!readsAsStop(out[i].guesses)) {
            ++i;
            continue;
        }
        const size_t with = i > 0 ? i - 1 : 1;
        kept[with].insert(kept[with].end(), kept[i].begin(), kept[i].end());
        out[with] = readGroup(kept[with], size);
        out.erase(out.begin() + long(i));
        kept.erase(kept.begin() + long(i));
    }
    return out;
}

bool TextBuilder::joinsAsOne(const CharacterRead &whole, const CharacterRead &left,
                             const CharacterRead &right, bool wholeWord) const
{
    const float margin = bestMargin(whole.guesses);
    const float a = bestMargin(left.guesses), b = bestMargin(right.guesses);
    // Two groups side by side are never one stroke's width.
    if (whole.guesses.empty() || narrowLetters.find(whole.guesses.front().label) != std::string::npos)
        return false;
    if (margin >= joinMargin && margin >= std::max(a, b))
        return true;
    if (!wholeWord || margin < std::max(a, b) || left.guesses.empty() || right.guesses.empty())
        return false;
    const std::string split = left.guesses.front().label + right.guesses.front().label;
    return !m_context.words().contains(split);
}

// Square characters stand alone. Latin capitals reach up from the baseline, and only a line
// with characters taller than its typical ones shows their height.
RecognitionContext::SizeCue TextBuilder::lineSizes(const LineGroup &line) const
{
    if (m_context.isIdeographic())
        return {line.tallest, line.tallest, true};
    bool capitalsShow = line.ascent >= capitalShare * line.typicalAscent;
    return {line.ascent, capitalsShow ? line.ascent : 0.0f, true};
}

ResultSegment TextBuilder::wordSegment(const std::vector<CharacterRead> &characters,
                                       const std::vector<Guesses> &context) const
{
    ResultSegment word;
    std::vector<Guesses> guesses;
    for (const CharacterRead &c : characters) {
        word.ink.insert(word.ink.end(), c.ink.begin(), c.ink.end());
        guesses.push_back(c.guesses.empty() ? Guesses{{"#", 1e-6f}} : c.guesses);
    }
    if (!m_context.isIdeographic())
        LookAlikes::decide(guesses, context, characters.front().strokes);
    WordSearch search(m_context.words(), m_context.isIdeographic() ? WordSearch::Ideographic
                                                                   : WordSearch::Alphabetic);
    for (const WordGuess &w : search.search(guesses, m_limits.words)) {
        ResultCandidate candidate{{}, w.score, {}};
        const std::vector<std::string> letters =
            m_context.isIdeographic() ? w.letters : WordCase::inWordCase(w.letters);
        for (size_t i = 0; i < characters.size(); ++i) {
            candidate.label += letters[i];
            candidate.children.push_back(std::make_shared<const ResultSegment>(
                spelledCharacter(characters[i].ink, guesses[i], letters[i])));
        }
        word.candidates.push_back(std::move(candidate));
    }
    return word;
}

ResultSegment TextBuilder::freeWord(const WordGroup &groups, const LineGroup &line) const
{
    if (m_context.isIdeographic() || m_context.hasGestures())
        return wordSegment(readWord(groups, line));
    WordLattice lattice(groups, line.height);
    if (!lattice.usable())
        return wordSegment(readWord(groups, line));
    const RecognitionContext::SizeCue size = lineSizes(line);
    lattice.read([&](const InkStrokes &ink, CharacterClassifier::Ink kind, float &character) {
        return m_context.read(ink, size, searchWidth, &character, kind);
    });
    const WordSearch search(m_context.words());
    std::vector<ResultCandidate> all;
    if (!holdsRunOnLetters(groups, line.height))
        all = wordSegment(readWord(groups, line)).candidates;
    for (const auto &trie : m_context.words().tries())
        for (const WordLattice::Path &path : lattice.words(*trie, m_limits.words))
            all.push_back(latticeCandidate(
                lattice, path.runs, path.letters,
                search.rank(path.score, m_context.words().prior(path.word), path.letters.size())));
    // The best ways of cutting the word, each read as its characters' candidates allow (look-
    // alikes by their neighbours, the lexicon's words with a letter missing, numbers).
    for (const WordLattice::Path &cut : lattice.cuts(cutsRead)) {
        std::vector<Guesses> characters;
        std::vector<float> weights;
        for (const auto &run : cut.runs) {
            characters.push_back(lattice.guesses(run.first, run.second));
            for (Guess &g : characters.back())
                g.score *= lattice.weight(run.first, run.second);
            weights.push_back(lattice.share(run.first, run.second));
        }
        LookAlikes::decide(characters);
        for (const WordGuess &w : search.search(characters, m_limits.words, weights))
            all.push_back(latticeCandidate(lattice, cut.runs, w.letters, w.score));
    }
    if (all.empty())
        all = wordSegment(readWord(groups, line)).candidates;
    std::stable_sort(
        all.begin(), all.end(),
        [](const ResultCandidate &a, const ResultCandidate &b) { return a.score > b.score; });
    ResultSegment word;
    for (ResultCandidate &c : all) {
        const bool seen = std::any_of(word.candidates.begin(), word.candidates.end(),
                                      [&](const ResultCandidate &o) { return o.label == c.label; });
        if (!seen)
            word.candidates.push_back(std::move(c));
    }
    if (word.candidates.size() > size_t(std::max(m_limits.words, 1)))
        word.candidates.resize(size_t(std::max(m_limits.words, 1)));
    for (const SegmentPtr &ch : word.candidates.front().children)
        word.ink.insert(word.ink.end(), ch->ink.begin(), ch->ink.end());
    return word;
}

bool TextBuilder::readsWithNetwork(const LineGroup &line) const
{
    if (!m_context.wordReader() || m_context.isIdeographic() || m_context.hasGestures())
        return false;
    WordGroup all;
    for (const WordGroup &word : line.words)
        all.insert(all.end(), word.begin(), word.end());
    return !NetworkWords::drawnFromCorners(all);
}

std::vector<std::vector<WordGroup>> TextBuilder::stretches(const LineGroup &line) const
{
    std::vector<std::vector<WordGroup>> out;
    const bool network = readsWithNetwork(line);
    float right = 0;
    for (const WordGroup &word : line.words) {
        InkBox box = groupBox(word.front());
        for (const CharacterGroup &g : word)
            box = unite(box, groupBox(g));
        const bool near = box.left - right <= stretchGap * line.height;
        if (out.empty() || !network || !near)
            out.emplace_back();
        out.back().push_back(word);
        right = out.back().size() == 1 ? box.right : std::max(right, box.right);
    }
    return out;
}

std::vector<SegmentPtr> TextBuilder::segmentedWords(const std::vector<WordGroup> &stretch,
                                                    const LineGroup &line) const
{
    std::vector<SegmentPtr> out;
    for (const WordGroup &word : stretch) {
        if (!out.empty())
            out.push_back(separator(" "));
        out.push_back(std::make_shared<const ResultSegment>(freeWord(word, line)));
    }
    return out;
}

std::vector<SegmentPtr> TextBuilder::networkWords(const std::vector<WordGroup> &stretch) const
{
    WordGroup joined;
    for (const WordGroup &word : stretch)
        joined.insert(joined.end(), word.begin(), word.end());
    const NetworkWords reader(*m_context.wordReader(), m_context);
    std::vector<SegmentPtr> out;
    for (ResultSegment &word : reader.read(joined, m_limits.words)) {
        if (!out.empty())
            out.push_back(separator(" "));
        out.push_back(std::make_shared<const ResultSegment>(std::move(word)));
    }
    return out;
}

int TextBuilder::knownWords(const std::vector<SegmentPtr> &words) const
{
    int known = 0;
    for (const SegmentPtr &word : words) {
        if (word->ink.empty() || word->candidates.empty())
            continue;
        const std::string label =
            CtcDecoder::withoutStops(word->candidates[size_t(word->selected)].label);
        known += Utf8::characters(label).size() <= 1 || !hasLetters(label)
                 || (inOneCase(label) && m_context.words().contains(label));
    }
    return known;
}

SegmentPtr TextBuilder::digitByDigit(const std::vector<WordGroup> &stretch, const LineGroup &line,
                                     const std::vector<SegmentPtr> &read) const
{
    if (stretch.size() != 1 || read.size() != 1 || read.front()->candidates.empty())
        return nullptr;
    const std::string &network = read.front()->candidates.front().label;
    const size_t characters = stretch.front().size();
    const size_t digits = digitsIn(network);
    if (digits == 0 || digits != network.size() || digits >= characters)
        return nullptr;
    ResultSegment number = wordSegment(readWord(stretch.front(), line));
    const std::string label = number.candidates.empty() ? std::string()
                                                        : number.candidates.front().label;
    if (label.size() != characters || digitsIn(label) != characters)
        return nullptr;
    // The network's readings stay among the candidates, next after the number.
    afterFirst(number, read.front()->candidates, std::max(m_limits.words, 1));
    return std::make_shared<const ResultSegment>(std::move(number));
}

std::vector<SegmentPtr> TextBuilder::freeWords(const std::vector<WordGroup> &stretch,
                                               const LineGroup &line) const
{
    if (!readsWithNetwork(line))
        return segmentedWords(stretch, line);
    std::vector<SegmentPtr> read = networkWords(stretch);
    if (read.empty())
        return segmentedWords(stretch, line);
    // Reading the whole trajectory, the network may take a digit written twice for one.
    if (SegmentPtr number = digitByDigit(stretch, line, read))
        return {number};
    // The network learnt the words of real hands, and finds the spaces between words better
    // than the character models. A lone character reads better by the character models, which
    // know the line's measure; and where the network reads a word alone outside the lexicon
    // (as it may ink unlike any hand it saw), the character models' reading wins if it is the
    // lexicon's; not over a long word.
    const std::string &first = read.front()->candidates.front().label;
    const bool lone = read.size() == 1 && Utf8::characters(first).size() == 1;
    const int known = knownWords(read);
    if (!lone && (read.size() > 1 || known == 1 || isLongWord(first)))
        return read;
    std::vector<SegmentPtr> segmented = segmentedWords(stretch, line);
    return lone || knownWords(segmented) > known ? segmented : read;
}

std::vector<SegmentPtr> TextBuilder::cachedWords(const std::vector<WordGroup> &stretch,
                                                 const LineGroup &line, float slant) const
{
    if (!m_cache)
        return freeWords(stretch, line);
    WordGroup joined;
    for (const WordGroup &word : stretch)
        joined.insert(joined.end(), word.begin(), word.end());
    const WordCache::Line measure{line.height, line.ascent, line.typicalAscent, slant};
    std::vector<SegmentPtr> words = m_cache->find(joined, measure);
    if (words.empty()) {
        words = freeWords(stretch, line);
        m_cache->keep(joined, measure, words);
    }
    return words;
}

SegmentPtr TextBuilder::separator(const char *label)
{
    ResultSegment s;
    ResultCandidate c{label, 1.0f, {}};
    ResultSegment ch;
    ch.candidates.push_back({label, 1.0f, {}});
    c.children.push_back(std::make_shared<const ResultSegment>(std::move(ch)));
    s.candidates.push_back(std::move(c));
    return std::make_shared<const ResultSegment>(std::move(s));
}

const char *TextBuilder::trailingKey(const WordGroup &word, const LineGroup &line) const
{
    // A stroke alone on its line stands among no words: it is the character it looks like.
    if (m_regions || m_context.hasGestures() || word.empty()
        || (line.words.size() == 1 && word.size() == 1))
        return nullptr;
    const CharacterGroup &last = word.back();
    if (last.size() != 1 || last.front().entry->kind != InkEntry::Stroke)
        return nullptr;
    return GestureClassifier::keyInLine(last.front().entry->points, line.height);
}

SegmentPtr TextBuilder::keyWord(const char *label, const CharacterGroup &group)
{
    ResultSegment key;
    for (const EntryRef &e : group)
        key.ink.push_back(recordOf(e));
    key.candidates.push_back({label, 1.0f, {}});
    ResultSegment word;
    word.ink = key.ink;
    word.candidates.push_back({label, 1.0f, {std::make_shared<const ResultSegment>(key)}});
    return std::make_shared<const ResultSegment>(std::move(word));
}

bool TextBuilder::readLine(const LineGroup &written, const Segmenter &segmenter, float slant,
                           const std::function<bool()> &goOn,
                           std::vector<SegmentPtr> &words) const
{
    // The keys written among the words, and the line split again without them: a key's ink
    // tells nothing of the letters' size and spacing.
    std::vector<std::pair<const char *, const CharacterGroup *>> keys;
    std::vector<EntryRef> letters;
    for (const WordGroup &word : written.words) {
        const char *key = trailingKey(word, written);
        if (key)
            keys.push_back({key, &word.back()});
        for (auto g = word.begin(); g != word.end() - (key ? 1 : 0); ++g)
            letters.insert(letters.end(), g->begin(), g->end());
    }
    std::vector<LineGroup> split;
    if (!keys.empty() && !letters.empty()) {
        split = segmenter.split(letters);
        if (split.size() != 1) {
            keys.clear();
            split.clear();
        }
    }
    const LineGroup *line = keys.empty() ? &written : split.empty() ? nullptr : &split.front();
    // A written space is the gap itself; a backspace stands against what it takes back.
    bool spaced = true;
    auto key = keys.begin();
    const auto addKeysBefore = [&](float x) {
        for (; key != keys.end() && groupBox(*key->second).left < x; ++key) {
            const bool space = key->first == GestureClassifier::space;
            words.push_back(keyWord(space ? " " : key->first, *key->second));
            spaced = space;
        }
    };
    for (const std::vector<WordGroup> &stretch :
         line ? stretches(*line) : std::vector<std::vector<WordGroup>>()) {
        // A word may take a while: a stop asked for meanwhile is heeded between words.
        if (!goOn())
            return false;
        addKeysBefore(groupBox(stretch.front().front()).left);
        if (!spaced)
            words.push_back(separator(" "));
        for (SegmentPtr &word : cachedWords(stretch, *line, slant))
            words.push_back(std::move(word));
        spaced = false;
    }
    addKeysBefore(std::numeric_limits<float>::max());
    return true;
}

void TextBuilder::addText(ResultTree &tree, std::vector<SegmentPtr> words) const
{
    if (words.empty())
        return;
    ResultCandidate best{{}, 0, std::move(words)};
    float sum = 0;
    for (const SegmentPtr &w : best.children) {
        best.label += w->candidates[size_t(w->selected)].label;
        sum += w->candidates[size_t(w->selected)].score;
    }
    best.score = sum / float(best.children.size());
    tree.text.candidates.push_back(best);
    // Alternatives: the best text with one word replaced by its second candidate.
    for (size_t i = 0; i < best.children.size() && int(tree.text.candidates.size()) < m_limits.text;
         ++i) {
        if (best.children[i]->candidates.size() < 2)
            continue;
        ResultCandidate alt = best;
        auto second = std::make_shared<ResultSegment>(*best.children[i]);
        second->selected = 1;
        alt.children[i] = std::move(second);
        alt.label.clear();
        for (const SegmentPtr &w : alt.children)
            alt.label += w->candidates[size_t(w->selected)].label;
        alt.score = best.score * 0.9f;
        tree.text.candidates.push_back(std::move(alt));
    }
}

void TextBuilder::addMetrics(ResultTree &tree, const LineGroup &line) const
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const WordGroup &w : line.words)
        for (const CharacterGroup &g : w) {
            InkBox b = groupBox(g);
            double x = (b.left + b.right) / 2, y = b.bottom;
            n += 1;
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        }
    double d = n * sxx - sx * sx;
    double slope = (n > 1 && std::fabs(d) > 1e-9) ? (n * sxy - sx * sy) / d : 0;
    slope = std::clamp(slope, -0.5, 0.5);
    double intercept = n > 0 ? (sy - slope * sx) / n : 0;
    tree.lines.push_back({float(slope), float(intercept), line.height});
}

std::shared_ptr<ResultTree> TextBuilder::build(const InkInput &input, const Progress &progress) const
{
    auto tree = std::make_shared<ResultTree>();
    std::vector<SegmentPtr> words;
    const auto &units = input.units();
    for (size_t u = 0; u < units.size(); ++u) {
        if (!progress(int(u), int(units.size())))
            return nullptr;
        const float slant = units[u].kind == ZK_UNIT_FREE ? slantOf(units[u]) : 0.0f;
        std::vector<EntryRef> entries = entriesOf(units[u], int(u), slant);
        if (entries.empty())
            continue;
        if (units[u].kind == ZK_UNIT_BOXED) {
            InkBox guide = units[u].hasGuide ? units[u].guide : InkBox();
            const InkBox ink = groupBox(entries);
            words.push_back(std::make_shared<const ResultSegment>(
                wordSegment({readGroup(entries, boxedSizes(guide, ink))}, boxesBeside(units, u))));
            continue;
        }
        Segmenter segmenter(m_context.isIdeographic());
        std::vector<LineGroup> lines = segmenter.split(entries);
        for (const LineGroup &line : lines) {
            if (!words.empty())
                words.push_back(separator("\n"));
            if (!readLine(line, segmenter, slant, [&] { return progress(int(u), int(units.size())); },
                          words))
                return nullptr;
            addMetrics(*tree, line);
        }
    }
    if (!progress(int(units.size()), int(units.size())))
        return nullptr;
    if (m_cache)
        m_cache->finishRun();
    addText(*tree, std::move(words));
    return tree;
}

} // namespace zk
