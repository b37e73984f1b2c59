#include "engine/networkwords.h"

#include "engine/ctcdecoder.h"
#include "engine/lexicon.h"
#include "engine/recognitioncontext.h"
#include "engine/utf8.h"
#include "engine/wordcase.h"
#include "engine/wordnetwork.h"
#include "engine/wordtrajectory.h"
#include "engine/wordtrie.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zk {

namespace {

const float priorWeight = 1.0f;  // of the logarithm of a known word's commonness
const float unknownLog = -10.0f; // a reading the lexicon does not know: this much less likely
const size_t searched = 8;       // candidates taken from each search
const int characterCount = 5;    // candidates of each character
const float markSize = 1.0f;     // a stroke at most this many sizes large may be a late mark
const float markReach = 0.3f;    // a mark stands over its letter's ink to this many sizes
const std::string markLetters = "ijtfxJT"; // letters that take a mark written after them
// Ink whose points stand further apart than this many sizes (at the median) was drawn from
// its corners, not written with a pen.
const float drawnStep = 0.2f;

bool isDigits(const std::string &text)
{
    return !text.empty()
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The strokes of the stretch in writing order; none where it holds anything but pen strokes.
std::vector<EntryRef> strokesOf(const WordGroup &groups)
{
    std::vector<EntryRef> refs;
    for (const CharacterGroup &group : groups)
        for (const EntryRef &e : group) {
            if (e.entry->kind != InkEntry::Stroke)
                return {};
            if (!e.entry->points.empty())
                refs.push_back(e);
        }
    std::sort(refs.begin(), refs.end(), [](const EntryRef &a, const EntryRef &b) {
        return std::make_pair(a.unit, a.component) < std::make_pair(b.unit, b.component);
    });
    return refs;
}

// The lexicon's spelling of a reading that follows its tree by the letters' shapes: the
// reading's own letters where they are the word's in either case, else the word's; the stops
// after the word as read.
std::string spelling(const std::vector<std::string> &read, const WordTrie::Words &words)
{
    std::string best;
    int bestSame = -1;
    for (const std::string &word : words) {
        const std::vector<std::string> letters = Utf8::characters(word);
        if (letters.size() > read.size())
            continue;
        std::vector<std::string> out;
        int same = 0;
        for (size_t i = 0; i < letters.size(); ++i) {
            const bool alike = Utf8::lowered(read[i]) == Utf8::lowered(letters[i]);
            out.push_back(alike ? read[i] : letters[i]);
            same += read[i] == letters[i];
        }
        if (same <= bestSame)
            continue;
        bestSame = same;
        best.clear();
        for (const std::string &l : WordCase::inWordCase(out))
            best += l;
        for (size_t i = letters.size(); i < read.size(); ++i)
            best += read[i];
    }
    return best;
}

// Whether the stroke is small enough to be a mark written after its letter.
bool mayBeMark(const InkStroke &stroke, float size)
{
    const InkBox box = boundingBox(stroke);
    return std::max(box.width(), box.height()) <= markSize * size;
}

// How far x stands from [left, right]; far for an empty range.
float away(float x, float left, float right)
{
    return left > right ? 1e30f : std::max({left - x, x - right, 0.0f});
}

// Whether a mark at x that stands away from its own letter or word goes to the best one: not
// where its own holds no ink but small strokes (printed capitals, a stop) and the best stands
// away from it too.
bool givesMarkTo(size_t own, size_t best, float x, const std::vector<float> &left,
                 const std::vector<float> &right, float reach)
{
    return left[own] <= right[own] || away(x, left[best], right[best]) <= reach;
}

// Of each point of each stroke, its character (none for strokes of other words).
using Owners = std::vector<std::vector<size_t>>;
using Records = std::vector<std::vector<zkInkRecord>>;

// A small stroke whose frames gave it to a letter whose other ink stands away from it (a dot or
// bar written after the word) goes to the letter under it: the nearest, one that takes such
// marks (an i, a t) where two stand as near.
void giveMarksToLetters(Owners &owners, const std::vector<EntryRef> &refs,
                        const std::vector<bool> &takesMarks, float size)
{
    const size_t characters = takesMarks.size();
    std::vector<bool> marks(refs.size());
    std::vector<float> left(characters, 1e30f), right(characters, -1e30f);
    for (size_t s = 0; s < refs.size(); ++s) {
        const std::vector<size_t> &o = owners[s];
        const bool whole =
            !o.empty() && std::all_of(o.begin(), o.end(), [&](size_t c) { return c == o[0]; });
        marks[s] = s > 0 && whole && o[0] < characters && mayBeMark(refs[s].entry->points, size);
        for (size_t p = 0; p < o.size() && !marks[s]; ++p)
            if (o[p] < characters) {
                left[o[p]] = std::min(left[o[p]], refs[s].entry->points[p].x);
                right[o[p]] = std::max(right[o[p]], refs[s].entry->points[p].x);
            }
    }
    const float reach = markReach * size;
    for (size_t s = 0; s < refs.size(); ++s) {
        if (!marks[s])
            continue;
        const InkBox box = boundingBox(refs[s].entry->points);
        const float x = (box.left + box.right) / 2;
        auto rank = [&](size_t k) {
            const float d = away(x, left[k], right[k]);
            return std::make_tuple(d > reach, !takesMarks[k], d);
        };
        const size_t own = owners[s][0];
        if (away(x, left[own], right[own]) <= reach)
            continue;
        size_t best = own;
        for (size_t k = 0; k < characters; ++k)
            if (rank(k) < rank(best))
                best = k;
        if (givesMarkTo(own, best, x, left, right, reach))
            std::fill(owners[s].begin(), owners[s].end(), best);
    }
}

// Each character's runs of points, sharing the point where one runs on into the next on a
// stroke.
Records recordsOf(const Owners &owners, const std::vector<EntryRef> &refs, size_t characters)
{
    Records out(characters);
    for (size_t s = 0; s < refs.size(); ++s) {
        const std::vector<size_t> &o = owners[s];
        for (size_t p = 0; p < o.size();) {
            size_t q = p;
            while (q + 1 < o.size() && o[q + 1] == o[p])
                ++q;
            const size_t last = q + 1 < o.size() ? q + 1 : q;
            if (o[p] < characters)
                out[o[p]].push_back({int16_t(refs[s].unit), int16_t(refs[s].component),
                                     int16_t(p), int16_t(refs[s].unit),
                                     int16_t(refs[s].component), int16_t(last)});
            p = q + 1;
        }
    }
    return out;
}

} // namespace

// What the network read of a stretch.
struct NetworkWords::Stretch {
    std::vector<EntryRef> refs;
    WordTrajectory trajectory;
    std::vector<float> values; // the network's frames
};

bool NetworkWords::drawnFromCorners(const WordGroup &groups)
{
    InkStrokes ink;
    std::vector<float> steps;
    for (const EntryRef &e : strokesOf(groups)) {
        const InkStroke &stroke = e.entry->points;
        for (size_t i = 1; i < stroke.size(); ++i)
            steps.push_back(std::hypot(stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y));
        ink.push_back(stroke);
    }
    if (steps.empty())
        return false;
    const auto middle = steps.begin() + long(steps.size() / 2);
    std::nth_element(steps.begin(), middle, steps.end());
    return *middle > drawnStep * WordTrajectory(ink).writingSize();
}

size_t NetworkWords::frameOf(size_t point, size_t frames) const
{
    // A frame stands for the points around its middle.
    const size_t perFrame = size_t(m_network.pointsPerFrame());
    return std::min((point + perFrame / 2) / perFrame, frames - 1);
}

std::vector<NetworkWords::Word> NetworkWords::words(const CtcDecoder &decoder,
                                                    const Stretch &stretch) const
{
    const std::vector<std::string> &labels = m_network.labels();
    std::vector<bool> allowed;
    for (const std::string &label : labels)
        allowed.push_back(!label.empty() && m_context.allowed(label));
    const auto best = decoder.freeReadings(allowed, 1);
    const size_t frames = decoder.frames();
    // The frames of each word's letters, between spaces.
    std::vector<std::pair<size_t, size_t>> letters;
    if (!best.empty()) {
        const std::vector<int> &read = best.front().labels;
        const auto spans = decoder.align(read);
        bool inWord = false;
        for (size_t i = 0; i < spans.size(); ++i) {
            const bool space = labels[size_t(read[i])] == " ";
            if (!space && inWord)
                letters.back().second = spans[i].second;
            else if (!space)
                letters.push_back(spans[i]);
            inWord = !space;
        }
    }
    // The frames between two words' letters are shared out between them.
    std::vector<Word> out{{0, frames - 1, {}}};
    for (size_t k = 1; k < letters.size(); ++k) {
        out.back().last = (letters[k - 1].second + letters[k].first) / 2;
        out.push_back({out.back().last + 1, frames - 1, {}});
    }
    // Each stroke goes with the word that holds most of its points.
    const auto &sources = stretch.trajectory.sources();
    std::vector<std::vector<size_t>> votes(stretch.refs.size(), std::vector<size_t>(out.size()));
    for (size_t j = 0; j < sources.size(); ++j) {
        const size_t f = frameOf(j, frames);
        const size_t w = size_t(std::find_if(out.begin(), out.end(),
                                             [&](const Word &x) { return f <= x.last; })
                                - out.begin());
        ++votes[size_t(sources[j].stroke)][std::min(w, out.size() - 1)];
    }
    std::vector<size_t> wordOf(stretch.refs.size());
    for (size_t s = 0; s < wordOf.size(); ++s)
        wordOf[s] = size_t(std::max_element(votes[s].begin(), votes[s].end()) - votes[s].begin());
    // A mark written after the words goes with the word under it.
    const float size = stretch.trajectory.writingSize();
    std::vector<float> left(out.size(), 1e30f), right(out.size(), -1e30f);
    for (size_t s = 0; s < wordOf.size(); ++s)
        if (!mayBeMark(stretch.refs[s].entry->points, size)) {
            const InkBox box = boundingBox(stretch.refs[s].entry->points);
            left[wordOf[s]] = std::min(left[wordOf[s]], box.left);
            right[wordOf[s]] = std::max(right[wordOf[s]], box.right);
        }
    // A word of small strokes only (printed capitals, a stop) keeps them, unless one stands
    // over another word's ink.
    for (size_t s = 1; s < wordOf.size(); ++s) {
        const InkBox box = boundingBox(stretch.refs[s].entry->points);
        const float x = (box.left + box.right) / 2;
        const size_t own = wordOf[s];
        if (!mayBeMark(stretch.refs[s].entry->points, size)
            || away(x, left[own], right[own]) <= markReach * size)
            continue;
        size_t best = own;
        for (size_t w = 0; w < out.size(); ++w)
            if (away(x, left[w], right[w]) < away(x, left[best], right[best]))
                best = w;
        if (givesMarkTo(own, best, x, left, right, markReach * size))
            wordOf[s] = best;
    }
    for (Word &w : out)
        w.strokes.assign(stretch.refs.size(), false);
    for (size_t s = 0; s < wordOf.size(); ++s)
        out[wordOf[s]].strokes[s] = true;
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](const Word &w) {
                                 return std::none_of(w.strokes.begin(), w.strokes.end(),
                                                     [](bool b) { return b; });
                             }),
              out.end());
    return out;
}

std::vector<NetworkWords::Candidate> NetworkWords::candidates(const CtcDecoder &decoder,
                                                              int count) const
{
    const std::vector<std::string> &labels = m_network.labels();
    auto lettersOf = [&](const std::vector<int> &read) {
        std::vector<std::string> out;
        for (int k : read)
            out.push_back(labels[size_t(k)]);
        return out;
    };
    const Lexicon &lexicon = m_context.words();
    std::vector<Candidate> all;
    auto add = [&](const std::vector<int> &read, std::string text, float logScore) {
        // A word's stops take nothing from its commonness: a letter with its stop (an initial)
        // is as plain as the letter alone.
        const std::string word = CtcDecoder::withoutStops(text);
        const bool plain = isDigits(word) || read.size() == 1 || Utf8::characters(word).size() == 1;
        const float prior = plain ? 1.0f : lexicon.prior(word);
        const float score = prior > 0 ? logScore + priorWeight * std::log(prior)
                                      : logScore + unknownLog;
        all.push_back({read, std::move(text), score});
    };
    for (const auto &trie : lexicon.tries())
        for (const CtcDecoder::Reading &r : decoder.lexiconWords(*trie, searched)) {
            std::string text = spelling(lettersOf(r.labels), trie->words(r.node));
            if (!text.empty())
                add(r.labels, std::move(text), r.logScore);
        }
    std::vector<bool> allowed;
    for (const std::string &label : labels)
        allowed.push_back(!label.empty() && label != " " && m_context.allowed(label));
    for (const CtcDecoder::Reading &r : decoder.freeReadings(allowed, searched)) {
        std::string text;
        for (const std::string &l : WordCase::inWordCase(lettersOf(r.labels)))
            text += l;
        add(r.labels, std::move(text), r.logScore);
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Candidate &a, const Candidate &b) { return a.score > b.score; });
    std::vector<Candidate> out;
    for (Candidate &c : all) {
        auto same = [&](const Candidate &o) { return o.text == c.text; };
        if (std::none_of(out.begin(), out.end(), same))
            out.push_back(std::move(c));
        if (out.size() >= size_t(std::max(count, 1)))
            break;
    }
    return out;
}

std::vector<std::vector<zkInkRecord>>
NetworkWords::inkOf(const std::vector<std::pair<size_t, size_t>> &spans,
                    const std::vector<int> &labels, const Word &word, const Stretch &stretch) const
{
    // Each point of the word's strokes goes with the letter of the nearest resampled point
    // along its stroke; points of frames beyond the word's with its first or last letter.
    const size_t frames = stretch.values.size() / m_network.labels().size();
    auto letterOf = [&](size_t point) {
        const size_t f = frameOf(point, frames);
        return size_t(std::find_if(spans.begin(), spans.end() - 1,
                                   [&](const auto &span) { return f <= span.second; })
                      - spans.begin());
    };
    const auto &sources = stretch.trajectory.sources();
    Owners owners(stretch.refs.size());
    for (size_t j = 0; j < sources.size(); ++j) {
        const size_t s = size_t(sources[j].stroke), p = size_t(sources[j].point);
        if (!word.strokes[s])
            continue;
        std::vector<size_t> &o = owners[s];
        o.resize(stretch.refs[s].entry->points.size());
        const bool first = j == 0 || size_t(sources[j - 1].stroke) != s;
        const bool next = j + 1 < sources.size() && size_t(sources[j + 1].stroke) == s;
        const size_t end = next ? size_t(sources[j + 1].point) : o.size();
        const size_t half = p + (end - p) / 2;
        const size_t here = letterOf(j), there = next ? letterOf(j + 1) : here;
        for (size_t q = first ? 0 : p; q < end; ++q)
            o[q] = q <= half ? here : there;
    }
    std::vector<bool> takesMarks;
    for (int k : labels)
        takesMarks.push_back(markLetters.find(m_network.labels()[size_t(k)]) != std::string::npos);
    giveMarksToLetters(owners, stretch.refs, takesMarks, stretch.trajectory.writingSize());
    return recordsOf(owners, stretch.refs, spans.size());
}

ResultSegment NetworkWords::wordSegment(const Word &word, const Stretch &stretch, int count) const
{
    const size_t labelCount = m_network.labels().size();
    const std::vector<float> values(stretch.values.begin() + long(word.first * labelCount),
                                    stretch.values.begin() + long((word.last + 1) * labelCount));
    const CtcDecoder decoder(m_network.labels(), values);
    ResultSegment segment;
    for (const Candidate &c : candidates(decoder, count)) {
        auto spans = decoder.align(c.labels);
        const std::vector<std::string> letters = Utf8::characters(c.text);
        if (spans.empty() || letters.size() != spans.size())
            continue;
        for (auto &[first, last] : spans) {
            first += word.first;
            last += word.first;
        }
        const Records ink = inkOf(spans, c.labels, word, stretch);
        ResultCandidate candidate{c.text, std::exp(c.score / float(decoder.frames())), {}};
        for (size_t i = 0; i < letters.size(); ++i) {
            ResultSegment ch;
            ch.ink = ink[i];
            const size_t first = spans[i].first - word.first, last = spans[i].second - word.first;
            for (const auto &[k, p] : decoder.likeliest(first, last, characterCount))
                ch.candidates.push_back({m_network.labels()[size_t(k)], p, {}});
            auto it = std::find_if(ch.candidates.begin(), ch.candidates.end(),
                                   [&](const ResultCandidate &g) { return g.label == letters[i]; });
            if (it == ch.candidates.end())
                it = ch.candidates.insert(ch.candidates.end(), {letters[i], 1e-3f, {}});
            ch.selected = int(it - ch.candidates.begin());
            candidate.children.push_back(std::make_shared<const ResultSegment>(std::move(ch)));
        }
        segment.candidates.push_back(std::move(candidate));
    }
    if (!segment.candidates.empty())
        for (const SegmentPtr &ch : segment.candidates.front().children)
            segment.ink.insert(segment.ink.end(), ch->ink.begin(), ch->ink.end());
    return segment;
}

std::vector<ResultSegment> NetworkWords::read(const WordGroup &groups, int count) const
{
    std::vector<EntryRef> refs = strokesOf(groups);
    if (refs.empty())
        return {};
    InkStrokes ink;
    for (const EntryRef &e : refs)
        ink.push_back(e.entry->points);
    WordTrajectory trajectory(ink);
    std::vector<float> values = m_network.read(trajectory.features());
    const Stretch stretch{std::move(refs), std::move(trajectory), std::move(values)};
    const CtcDecoder decoder(m_network.labels(), stretch.values);
    if (decoder.frames() == 0)
        return {};
    std::vector<ResultSegment> out;
    for (const Word &word : words(decoder, stretch)) {
        ResultSegment segment = wordSegment(word, stretch, count);
        if (segment.candidates.empty())
            return {};
        out.push_back(std::move(segment));
    }
    return out;
}

} // namespace zk
