/*
 * Decodes per-frame label log probabilities from a CTC network, where label 0 is the blank. The
 * constructor keeps the flat frame-by-label matrix, read through at, and notes each label's shape
 * code and whether it is a stop. lexiconWords and freeReadings run the same prefix beam search and
 * differ only in the extend function, which decides which label may follow a prefix and which node
 * it reaches. align finds the best single path of a given sequence through the frames. likeliest
 * ranks labels by their best frame within a range.
 */
#include "engine/ctcdecoder.h"

#include "engine/wordtrie.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk {

namespace {

// Log of zero: a path or state that cannot happen.
const float never = -std::numeric_limits<float>::infinity();
const float unlikely = std::log(1e-4f); // a label less likely in a frame is not taken there
// Beam widths: how many prefixes search keeps after each frame for lexiconWords and for
// freeReadings.
const size_t lexiconWidth = 48;
const size_t freeWidth = 16;
const float hopeless = 20; // a way this much less likely than the best of the beam is dropped
// Marks that may follow a lexicon's word.
const std::string stops = ".,;:!?";

// Computes log(exp(a) + exp(b)) without overflow by factoring out the larger term; for a = b = 0
// that is log 2, about 0.693. When both are never, apart is NaN, so only the top == never test
// returns never.
float addLogs(float a, float b)
{
    const float top = std::max(a, b), apart = std::fabs(a - b);
    // Far apart (or one impossible), the smaller adds less than float precision holds.
    return apart > 16 || top == never ? top : top + std::log1p(std::exp(-apart));
}

} // namespace

// A trailing remainder shorter than one frame is dropped by the integer division.
CtcDecoder::CtcDecoder(const std::vector<std::string> &labels,
                       const std::vector<float> &logProbabilities)
    : m_labelCount(labels.size())
    , m_frames(labels.empty() ? 0 : logProbabilities.size() / labels.size())
    , m_values(logProbabilities)
{
    for (const std::string &label : labels) {
        m_shapes.push_back(label.empty() ? 0 : WordTrie::shapeCodeOf(label));
        // Only one-character labels found in stops count as stops.
        m_stops.push_back(label.size() == 1 && stops.find(label) != std::string::npos);
    }
}

// Strips trailing stops one by one: "end.!" gives "end", and text made only of stops gives the
// empty string.
std::string CtcDecoder::withoutStops(std::string text)
{
    while (!text.empty() && stops.find(text.back()) != std::string::npos)
        text.pop_back();
    return text;
}

template <class Extend>
std::vector<CtcDecoder::Reading> CtcDecoder::search(size_t width, int root,
                                                    const Extend &extend) const
{
    // Prefixes as a tree: each its parent, its last label, its node and its first child;
    // children of a prefix are chained by their next sibling.
    struct Prefix {
        // Prefix 0 is the empty prefix; child and sibling are -1 where there is none.
        int parent, label, node, child = -1, sibling = -1;
    };
    struct Entry {
        int prefix;
        float blank, label; // ending in a blank, ending in its last label
        float total() const { return addLogs(blank, label); }
    };
    std::vector<Prefix> prefixes{{-1, 0, root}};
    // Reset to -1 after each frame, so each prefix gets at most one entry in next.
    std::vector<int> known{-1}; // of each prefix, an entry of the next frame's beam
    // A refused label is still stored with node -1, so extend is asked only once per prefix and
    // label.
    auto childOf = [&](int prefix, int label) {
        int c = prefixes[size_t(prefix)].child;
        for (; c >= 0; c = prefixes[size_t(c)].sibling)
            if (prefixes[size_t(c)].label == label)
                return prefixes[size_t(c)].node >= 0 ? c : -1;
        const int node = extend(prefixes[size_t(prefix)].node, label);
        const int id = int(prefixes.size());
        prefixes.push_back({prefix, label, node, -1, prefixes[size_t(prefix)].child});
        prefixes[size_t(prefix)].child = id;
        known.push_back(-1);
        return node >= 0 ? id : -1;
    };
    // Before any frame, only the empty prefix exists: certain (log 1) and ending in a blank.
    std::vector<Entry> beam{{0, 0.0f, never}}, next;
    std::vector<int> likely;
    for (size_t t = 0; t < m_frames; ++t) {
        likely.clear();
        // The blank is handled apart, and labels at or below unlikely cannot extend a prefix in
        // this frame.
        for (size_t k = 1; k < m_labelCount; ++k)
            if (at(t, int(k)) > unlikely)
                likely.push_back(int(k));
        next.clear();
        // The reference points into next and may move on the next push_back, so each one is used
        // before entry is called again.
        auto entry = [&](int prefix) -> Entry & {
            if (known[size_t(prefix)] < 0) {
                known[size_t(prefix)] = int(next.size());
                next.push_back({prefix, never, never});
            }
            return next[size_t(known[size_t(prefix)])];
        };
        const float blank = at(t, 0);
        const float floor = beam.front().total() - hopeless; // the beam is sorted
        for (const Entry &e : beam) {
            const float total = e.total();
            const int last = prefixes[size_t(e.prefix)].label;
            // A blank, or a repeat of the last label, keeps the prefix; the empty prefix has no
            // last label to repeat.
            Entry &same = entry(e.prefix);
            same.blank = addLogs(same.blank, total + blank);
            if (e.prefix != 0)
                same.label = addLogs(same.label, e.label + at(t, last));
            for (int k : likely) {
                const float p = at(t, k);
                if (total + p < floor)
                    continue;
                const int child = childOf(e.prefix, k);
                if (child < 0)
                    continue;
                // A repeated label is a new one only after a blank: "a" ending in blank grows to
                // "aa", while "a" ending in "a" stays "a".
                const float from = k == last && e.prefix != 0 ? e.blank : total;
                Entry &grown = entry(child);
                grown.label = addLogs(grown.label, from + p);
            }
        }
        for (const Entry &e : next)
            known[size_t(e.prefix)] = -1;
        // Sorted best first, which the next frame's floor relies on.
        const size_t kept = std::min(width, next.size());
        std::partial_sort(next.begin(), next.begin() + long(kept), next.end(),
                          [](const Entry &a, const Entry &b) { return a.total() > b.total(); });
        next.resize(kept);
        std::swap(beam, next);
    }
    std::vector<Reading> out;
    for (const Entry &e : beam) {
        Reading r;
        r.logScore = e.total();
        r.node = prefixes[size_t(e.prefix)].node;
        // Walks parents back to the empty prefix, then reverses into reading order.
        for (int p = e.prefix; p > 0; p = prefixes[size_t(p)].parent)
            r.labels.push_back(prefixes[size_t(p)].label);
        std::reverse(r.labels.begin(), r.labels.end());
        if (!r.labels.empty())
            out.push_back(std::move(r));
    }
    return out;
}

std::vector<CtcDecoder::Reading> CtcDecoder::lexiconWords(const WordTrie &trie, size_t count) const
{
    // After a word, its stops: nodes beyond the tree's stand for a word's end and stops after it.
    const int nodes = trie.nodeCount();
    auto ends = [&](int node) { return trie.words(node).begin() != trie.words(node).end(); };
    // Past a word's end (node >= nodes) only stops may follow, on the same node. A stop after a
    // tree node needs a word to end there and moves to nodes + node. Any other label goes to the
    // child for its shape. With 100 nodes, "." after a word at 42 gives 142, and a further ","
    // stays at 142.
    auto extend = [&](int node, int label) {
        const bool stop = m_stops[size_t(label)];
        if (node >= nodes)
            return stop ? node : -1;
        if (stop)
            return ends(node) ? nodes + node : -1;
        return trie.child(node, m_shapes[size_t(label)]);
    };
    std::vector<Reading> out = search(lexiconWidth, WordTrie::root, extend);
    // Readings that stop inside the tree where no word ends are dropped.
    out.erase(std::remove_if(out.begin(), out.end(),
                             [&](const Reading &r) { return r.node < nodes && !ends(r.node); }),
              out.end());
    for (Reading &r : out)
        r.node %= nodes;
    if (out.size() > count)
        out.resize(count);
    return out;
}

std::vector<CtcDecoder::Reading> CtcDecoder::freeReadings(const std::vector<bool> &allowed,
                                                          size_t count) const
{
    // Every prefix stays on node 0; labels beyond allowed's size are refused.
    auto extend = [&](int, int label) {
        return size_t(label) < allowed.size() && allowed[size_t(label)] ? 0 : -1;
    };
    std::vector<Reading> out = search(freeWidth, 0, extend);
    if (out.size() > count)
        out.resize(count);
    return out;
}

std::vector<std::pair<size_t, size_t>> CtcDecoder::align(const std::vector<int> &labels) const
{
    // States: a blank before each label, the label, and a blank at the end.
    const size_t states = 2 * labels.size() + 1;
    // Odd states are labels and even states blanks: for {5, 7}, states 0 to 4 read blank, 5,
    // blank, 7, blank.
    auto labelOf = [&](size_t s) { return s % 2 ? labels[s / 2] : 0; };
    if (labels.empty() || m_frames == 0)
        return {};
    std::vector<float> score(states, never), was(states);
    std::vector<int> from(m_frames * states, -1);
    score[0] = at(0, 0);
    score[1] = at(0, labels[0]);
    for (size_t t = 1; t < m_frames; ++t) {
        was = score;
        for (size_t s = 0; s < states; ++s) {
            float best = was[s];
            int way = int(s);
            if (s >= 1 && was[s - 1] > best) {
                best = was[s - 1];
                way = int(s - 1);
            }
            // A blank may be skipped only into a label that differs from the one before it.
            if (s >= 2 && s % 2 && labelOf(s) != labelOf(s - 2) && was[s - 2] > best) {
                best = was[s - 2];
                way = int(s - 2);
            }
            score[s] = best == never ? never : best + at(t, labelOf(s));
            from[t * states + s] = way;
        }
    }
    // The path ends on the last label or the final blank; if neither is reachable, the frames
    // cannot spell the sequence.
    size_t s = score[states - 1] >= score[states - 2] ? states - 1 : states - 2;
    if (score[s] == never)
        return {};
    std::vector<size_t> path(m_frames);
    for (size_t t = m_frames; t-- > 0;) {
        path[t] = s;
        if (t > 0)
            s = size_t(from[t * states + s]);
    }
    // Each label's own frames, then the blanks between two labels split between them.
    std::vector<std::pair<size_t, size_t>> spans(labels.size(), {m_frames, 0});
    for (size_t t = 0; t < m_frames; ++t)
        if (path[t] % 2) {
            auto &span = spans[path[t] / 2];
            span.first = std::min(span.first, t);
            span.second = std::max(span.second, t);
        }
    spans.front().first = 0;
    spans.back().second = m_frames - 1;
    for (size_t i = 0; i + 1 < spans.size(); ++i) {
        // The later label takes the odd frame: (0, 3) and (7, 9) have a gap of 3 and become (0, 4)
        // and (5, 9).
        const size_t gap = spans[i + 1].first - spans[i].second - 1;
        spans[i].second += gap / 2;
        spans[i + 1].first = spans[i].second + 1;
    }
    return spans;
}

// An empty or out-of-range frame range leaves best at never, so every label gets probability 0.
std::vector<std::pair<int, float>> CtcDecoder::likeliest(size_t first, size_t last,
                                                         size_t count) const
{
    std::vector<std::pair<int, float>> out;
    for (size_t k = 1; k < m_labelCount; ++k) {
        float best = never;
        for (size_t t = first; t <= last && t < m_frames; ++t)
            best = std::max(best, at(t, int(k)));
        out.push_back({int(k), std::exp(best)});
    }
    const size_t kept = std::min(count, out.size());
    std::partial_sort(out.begin(), out.begin() + long(kept), out.end(),
                      [](const auto &a, const auto &b) { return a.second > b.second; });
    out.resize(kept);
    return out;
}

} // namespace zk
