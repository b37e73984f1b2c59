#include "engine/segmenter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk {

namespace {

const float dotWidth = 0.25f;    // entries smaller than this share of the height attach
const float overlapShare = 0.3f; // horizontal overlap that joins strokes into a character
const float touching = 0.04f;    // strokes this close (share of the height) count as touching
const float wordGap = 0.45f;     // square scripts: gaps wider than this share of 2 heights split
const float evenGap = 0.8f;      // gaps of one size split words beyond this share of the height
const float leastWordGap = 0.3f; // word gaps are at least this share of the height
const float mostWordGap = 1.2f;  // gaps beyond this share of the height always split
const float clusterRatio = 1.6f; // word gaps are at least this many times the letter gaps
const float clusterJump = 0.25f; // and wider by this share of the height
const float squareWidth = 1.2f;  // square scripts: a character is at most this wide
const float dotReach = 1.5f;     // dots (an i written high) join a line this many heights away
const size_t lineOfMany = 12;    // characters: a line of words, not one word
const float leastBody = 0.3f;    // a body height below this share of the line's is no measure
const float runWidth = 1.5f;     // a group this many body heights wide is letters joined up
const float levelShare = 0.5f;   // strokes level: their heights shared by this much of the lower
const float runOnGap = 1.5f;     // the pen runs on along a line at most this many heights ahead
const float bodyShare = 0.25f;   // a stroke at least this share of its line's height is no mark

float overlap(float a0, float a1, float b0, float b1)
{
    return std::min(a1, b1) - std::max(a0, b0);
}

// Whether an end of the stroke lies on a stroke of the group (a joint such as in "w").
bool touches(const EntryRef &e, const CharacterGroup &group, float reach)
{
    const InkStroke &points = e.entry->points;
    if (points.empty())
        return false;
    for (const EntryRef &g : group)
        for (const InkPoint &p : g.entry->points)
            for (const InkPoint &end : {points.front(), points.back()})
                if (std::fabs(p.x - end.x) <= reach && std::fabs(p.y - end.y) <= reach)
                    return true;
    return false;
}

float median(std::vector<float> values)
{
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Index of the first upper gap of the sorted gaps' best split into two sizes (Otsu), 0 if none.
size_t bestSplit(const std::vector<float> &sorted)
{
    double total = 0;
    for (float g : sorted)
        total += double(g);
    const size_t n = sorted.size();
    double lower = 0, bestScore = 0;
    size_t best = 0;
    for (size_t k = 1; k < n; ++k) {
        lower += double(sorted[k - 1]);
        double meanLower = lower / double(k), meanUpper = (total - lower) / double(n - k);
        double apart = meanUpper - meanLower;
        double score = double(k) * double(n - k) * apart * apart;
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return best;
}

// The characters' median height; in a line of many, the mean of the middle half of their
// heights, which moves little with one character more where the heights fall into two sizes
// (small letters and tall ones) as evenly as a line's do, while the median leaps.
float typicalHeight(const std::vector<CharacterGroup> &groups)
{
    std::vector<float> h;
    for (const CharacterGroup &g : groups)
        h.push_back(groupBox(g).height());
    if (h.size() < lineOfMany)
        return h.empty() ? 0 : median(std::move(h));
    std::sort(h.begin(), h.end());
    const size_t from = h.size() / 4, to = h.size() - h.size() / 4;
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(h[i]);
    return float(sum / double(to - from));
}

// The top of the group's letter without the marks over it (an umlaut's dots, an accent): ink
// that stands wholly above the group's tallest stroke.
float letterTop(const CharacterGroup &group)
{
    const EntryRef &tallest = *std::max_element(
        group.begin(), group.end(),
        [](const EntryRef &a, const EntryRef &b) { return a.box.height() < b.box.height(); });
    float top = tallest.box.top;
    for (const EntryRef &e : group)
        if (e.box.bottom >= tallest.box.top)
            top = std::min(top, e.box.top);
    return top;
}

// The ascent reaches the tallest letter's top: a capital's marks over it stand higher than
// the capitals of the line, and a marked capital would else be no taller than they.
void measureAscents(LineGroup &line, const std::vector<CharacterGroup> &groups)
{
    std::vector<float> tops, letterTops, bottoms;
    for (const CharacterGroup &g : groups) {
        InkBox box = groupBox(g);
        tops.push_back(box.top);
        letterTops.push_back(letterTop(g));
        bottoms.push_back(box.bottom);
    }
    if (groups.empty())
        return;
    float baseline = median(bottoms);
    const float top = *std::min_element(letterTops.begin(), letterTops.end());
    line.ascent = std::max(baseline - top, 1e-3f);
    line.typicalAscent = std::max(baseline - median(tops), 1e-3f);
}

// Gaps between consecutive characters (left-to-right order); overlaps count as 0.
std::vector<float> characterGaps(const std::vector<CharacterGroup> &groups)
{
    std::vector<float> gaps;
    float right = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        InkBox box = groupBox(groups[i]);
        if (i > 0)
            gaps.push_back(std::max(0.0f, box.left - right));
        right = i == 0 ? box.right : std::max(right, box.right);
    }
    return gaps;
}

// The gap beyond which a gap of the line splits words: between the letter gaps and the word
// gaps when the open gaps fall clearly into two sizes, a share of the letter height otherwise.
float wordGapThreshold(std::vector<float> gaps, float height)
{
    // Touching and overlapping characters tell nothing of the spacing.
    gaps.erase(std::remove(gaps.begin(), gaps.end(), 0.0f), gaps.end());
    std::sort(gaps.begin(), gaps.end());
    size_t k = bestSplit(gaps);
    if (k == 0)
        return evenGap * height;
    float letter = gaps[k - 1], word = gaps[k];
    bool twoSizes = word >= clusterRatio * letter && word - letter >= clusterJump * height;
    if (!twoSizes)
        return evenGap * height;
    return std::clamp((letter + word) / 2, leastWordGap * height, mostWordGap * height);
}

// The letters' body height as the line's ink shows it: four times the spread of the middle
// quarter of all its points' heights, which the x-height band holds the most of, little moved by
// ascenders and descenders. A joined-up word is one group as tall as its tallest letter: where the
// groups are words, their heights overstate the letters' and the gaps between words look small.
// 0 without points.
float bodyHeight(const std::vector<CharacterGroup> &groups)
{
    std::vector<float> ys;
    for (const CharacterGroup &g : groups)
        for (const EntryRef &e : g)
            for (const InkPoint &p : e.entry->points)
                ys.push_back(p.y);
    if (ys.size() < 8)
        return 0;
    std::sort(ys.begin(), ys.end());
    return 4 * (ys[ys.size() * 5 / 8] - ys[ys.size() * 3 / 8]);
}

// The height the word gaps of the line are measured by: the groups' typical height, or where
// most groups are joined-up runs of letters, wider than their letters' body, that body.
float lettersHeight(const std::vector<CharacterGroup> &groups, float height)
{
    const float body = bodyHeight(groups);
    if (body < leastBody * height || body >= height)
        return height;
    std::vector<float> widths;
    for (const CharacterGroup &g : groups)
        widths.push_back(groupBox(g).width());
    return median(std::move(widths)) > runWidth * body ? body : height;
}

// Whether the pen ran on along a line from stroke a to stroke b, written next: b stands level
// with a and beside it, neither wholly behind it nor further ahead than a word gap of a line
// height tall. A character given with its box (a word already read, kept as its letters)
// stands where its ink stood.
bool runsOn(const EntryRef &a, const EntryRef &b, float height)
{
    if (a.entry->kind == InkEntry::Text || b.entry->kind == InkEntry::Text)
        return false;
    const float level = overlap(a.box.top, a.box.bottom, b.box.top, b.box.bottom);
    return level >= levelShare * std::min(a.box.height(), b.box.height())
           && b.box.right >= a.box.left && b.box.left - a.box.right <= runOnGap * height;
}

// A stroke of a line found by height, in writing order.
struct Placed {
    EntryRef ref;
    size_t line = 0;
    bool body = false; // as tall as a letter of its line, not a mark (a dot, a bar, a stop)
};

// How far y stands from the band's top and bottom; 0 inside it.
float awayFrom(const InkBox &band, float y)
{
    return y < band.top ? band.top - y : y > band.bottom ? y - band.bottom : 0;
}

// A line's span reaches out to a stroke beside it; its band stays that of its tallest.
void widen(InkBox &span, const InkBox &box)
{
    span.left = std::min(span.left, box.left);
    span.right = std::max(span.right, box.right);
}

// The line that holds most strokes of the run goes to all of them.
void toOneLine(const std::vector<Placed *> &run, size_t lines)
{
    std::vector<size_t> count(lines);
    for (const Placed *p : run)
        ++count[p->line];
    const size_t line = size_t(std::max_element(count.begin(), count.end()) - count.begin());
    for (Placed *p : run)
        p->line = line;
}

// Follows the pen along each line: a run of letters' strokes, each written right after one of
// the two before it, level with it and beside it, goes to one line, the one that holds most of
// them. A row written sloping reaches beyond the band of its tallest strokes, and its far end
// would else stand as a line of its own; a descender that reaches into the next row's band, or
// a row's first letter that reaches up into the row above, would else go with that row.
void followThePen(std::vector<Placed> &placed, const std::vector<InkBox> &spans)
{
    std::vector<Placed *> run;
    for (Placed &p : placed) {
        if (!p.body)
            continue;
        const auto lastTwo = run.end() - long(std::min<size_t>(run.size(), 2));
        const bool runsOnFrom = std::any_of(lastTwo, run.end(), [&](const Placed *before) {
            return runsOn(before->ref, p.ref, spans[before->line].height());
        });
        if (!runsOnFrom) {
            toOneLine(run, spans.size());
            run.clear();
        }
        run.push_back(&p);
    }
    toOneLine(run, spans.size());
}

// The marks of a line whose letters all went to others go to the nearest line within a dot's
// reach, as they would have gone had that line been found whole.
void settleMarks(std::vector<Placed> &placed, const std::vector<InkBox> &spans)
{
    std::vector<bool> lettered(spans.size());
    for (const Placed &p : placed)
        lettered[p.line] = lettered[p.line] || p.body;
    for (Placed &p : placed) {
        if (lettered[p.line])
            continue;
        const float y = (p.ref.box.top + p.ref.box.bottom) / 2;
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < spans.size(); ++i) {
            const float d = awayFrom(spans[i], y);
            if (lettered[i] && d <= dotReach * spans[i].height() && d < best) {
                best = d;
                p.line = i;
            }
        }
    }
}

// The lines found by height, mended by the writing order; empty lines go, and a line's span
// widens to the strokes it takes.
void mendByWritingOrder(std::vector<std::vector<EntryRef>> &lines, std::vector<InkBox> &spans)
{
    std::vector<Placed> placed;
    for (size_t i = 0; i < lines.size(); ++i)
        for (const EntryRef &e : lines[i])
            placed.push_back({e, i, e.box.height() >= bodyShare * spans[i].height()});
    std::sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return std::make_pair(a.ref.unit, a.ref.component)
               < std::make_pair(b.ref.unit, b.ref.component);
    });
    followThePen(placed, spans);
    settleMarks(placed, spans);
    std::vector<std::vector<EntryRef>> moved(lines.size());
    for (const Placed &p : placed)
        moved[p.line].push_back(p.ref);
    lines.clear();
    std::vector<InkBox> widened;
    for (size_t i = 0; i < moved.size(); ++i) {
        if (moved[i].empty())
            continue;
        InkBox span = spans[i];
        for (const EntryRef &e : moved[i])
            widen(span, e.box);
        lines.push_back(std::move(moved[i]));
        widened.push_back(span);
    }
    spans = std::move(widened);
}

} // namespace

InkBox groupBox(const CharacterGroup &group)
{
    InkBox box = group.front().box;
    for (const EntryRef &e : group)
        box = unite(box, e.box);
    return box;
}

std::vector<std::vector<EntryRef>> Segmenter::lines(std::vector<EntryRef> entries) const
{
    std::stable_sort(entries.begin(), entries.end(), [](const EntryRef &a, const EntryRef &b) {
        return a.box.height() > b.box.height();
    });
    std::vector<std::vector<EntryRef>> out;
    std::vector<InkBox> spans;
    for (const EntryRef &e : entries) {
        int best = -1;
        float bestDistance = 0;
        for (size_t i = 0; i < spans.size(); ++i) {
            float h = spans[i].height();
            float distance = awayFrom(spans[i], (e.box.top + e.box.bottom) / 2);
            float reach = e.box.height() < 0.3f * h ? dotReach : 0.35f;
            if (distance <= reach * h && (best < 0 || distance < bestDistance)) {
                best = int(i);
                bestDistance = distance;
            }
        }
        if (best < 0) {
            out.push_back({e});
            spans.push_back(e.box);
        } else {
            out[size_t(best)].push_back(e);
            widen(spans[size_t(best)], e.box);
        }
    }
    mendByWritingOrder(out, spans);
    std::vector<size_t> order(out.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return spans[a].top + spans[a].bottom < spans[b].top + spans[b].bottom;
    });
    std::vector<std::vector<EntryRef>> sorted;
    for (size_t i : order)
        sorted.push_back(std::move(out[i]));
    return sorted;
}

std::vector<CharacterGroup> Segmenter::characters(std::vector<EntryRef> line) const
{
    std::stable_sort(line.begin(), line.end(),
                     [](const EntryRef &a, const EntryRef &b) { return a.box.left < b.box.left; });
    float height = 0;
    for (const EntryRef &e : line)
        height = std::max(height, e.box.height());
    std::vector<CharacterGroup> groups;
    for (const EntryRef &e : line) {
        bool typed = e.entry->kind != InkEntry::Stroke;
        if (!groups.empty() && !typed && groups.back().front().entry->kind == InkEntry::Stroke) {
            InkBox g = groupBox(groups.back());
            float narrow = std::min(g.width(), e.box.width());
            float o = overlap(g.left, g.right, e.box.left, e.box.right);
            auto small = [&](const InkBox &b) {
                return b.width() < dotWidth * height && b.height() < dotWidth * height;
            };
            // A dot joins the stroke before it or, written first, the one after it.
            bool dot = (small(e.box) || (groups.back().size() == 1 && small(g)))
                       && o > -0.1f * height;
            if (o > overlapShare * narrow - touching * height || dot
                || touches(e, groups.back(), touching * height)) {
                groups.back().push_back(e);
                continue;
            }
        }
        groups.push_back({e});
    }
    return groups;
}

std::vector<CharacterGroup> Segmenter::joinSquares(std::vector<CharacterGroup> groups,
                                                   float height) const
{
    std::vector<CharacterGroup> out;
    for (CharacterGroup &g : groups) {
        if (!out.empty() && g.front().entry->kind == InkEntry::Stroke
            && out.back().front().entry->kind == InkEntry::Stroke) {
            InkBox joined = unite(groupBox(out.back()), groupBox(g));
            if (joined.width() <= squareWidth * height) {
                out.back().insert(out.back().end(), g.begin(), g.end());
                continue;
            }
        }
        out.push_back(std::move(g));
    }
    return out;
}

std::vector<WordGroup> Segmenter::words(std::vector<CharacterGroup> groups, float threshold) const
{
    std::vector<WordGroup> out;
    float right = 0;
    for (CharacterGroup &g : groups) {
        InkBox box = groupBox(g);
        if (out.empty() || box.left - right > threshold)
            out.emplace_back();
        right = out.back().empty() ? box.right : std::max(right, box.right);
        out.back().push_back(std::move(g));
    }
    return out;
}

std::vector<LineGroup> Segmenter::split(const std::vector<EntryRef> &entries) const
{
    std::vector<LineGroup> out;
    for (std::vector<EntryRef> &line : lines(entries)) {
        std::vector<CharacterGroup> groups = characters(std::move(line));
        float height = std::max(typicalHeight(groups), 1e-3f);
        float tallest = height;
        for (const CharacterGroup &g : groups)
            tallest = std::max(tallest, groupBox(g).height());
        if (m_ideographic) {
            height = tallest;
            groups = joinSquares(std::move(groups), height);
        }
        LineGroup lg;
        lg.height = height;
        lg.tallest = tallest;
        measureAscents(lg, groups);
        float threshold = m_ideographic ? wordGap * height * 2
                                        : wordGapThreshold(characterGaps(groups),
                                                           lettersHeight(groups, height));
        lg.words = words(std::move(groups), threshold);
        out.push_back(std::move(lg));
    }
    return out;
}

} // namespace zk
