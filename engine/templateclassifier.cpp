/*
 * Classifies handwritten characters by their nearest stored templates. Ink becomes a fixed-length
 * resampled path of normalised positions, directions and pen-up flags, also in a left-to-right
 * stroke order when that order differs, and each template keeps per-point envelopes over the
 * warping band. A cheap envelope bound ranks templates, and banded dynamic time warping with an
 * early cut-off measures only those whose bound can still win. Distances are divided by a unit,
 * the median nearest other-label distance among sampled templates, and classify turns them into
 * scores and margins. payload stores only raw ink, so load recomputes every shape.
 */
#include "engine/templateclassifier.h"

#include "engine/bytereader.h"
#include "engine/bytewriter.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

namespace zk {

namespace {

const uint8_t formatVersion = 1;
const int band = 5; // how far the warping may shift points along the path
// Of each label, only the templates that bound nearest are measured in full.
const size_t measuredPerLabel = 3;
const float directionWeight = 0.6f;
const float airWeight = 0.2f;
// Confidence: the best label within this many units, ahead of the next by the gap.
const float confidentDistance = 0.8f;
const float confidentGap = 0.1f;
// Scores: the confidence halves at one unit; labels further than the best lose by spread.
const float halfConfidence = 1.0f;
const float confidenceSlope = 8.0f;
const float spread = 0.2f;
// The unit is measured on at most this many samples. Few, very different letters would make
// it large and everything near: a full alphabet's unit is 0.19-0.30.
const size_t unitSamples = 300;
const float largestUnit = 0.3f;
const float infinity = std::numeric_limits<float>::infinity();

float length(const InkPoint &a, const InkPoint &b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

float norm(float x, float y)
{
    return std::sqrt(x * x + y * y);
}

} // namespace

TemplateClassifier::Path TemplateClassifier::pathOf(const InkStrokes &ink)
{
    struct Step {
        InkPoint from, to;
        bool air;
    };
    // Each stroke adds at most one air step before it plus its drawn steps, so this count covers
    // the reserve.
    size_t points = 0;
    for (const InkStroke &s : ink)
        points += s.size() + 1;
    std::vector<Step> steps;
    steps.reserve(points);
    const InkStroke *previous = nullptr;
    InkBox box;
    for (const InkStroke &s : ink) {
        if (s.empty())
            continue;
        box = previous ? unite(box, boundingBox(s)) : boundingBox(s);
        if (previous)
            steps.push_back({previous->back(), s.front(), true});
        if (s.size() == 1)
            steps.push_back({s[0], s[0], false});
        for (size_t i = 1; i < s.size(); ++i)
            steps.push_back({s[i - 1], s[i], false});
        previous = &s;
    }
    Path path;
    if (steps.empty())
        return path;
    float total = 0;
    for (const Step &s : steps)
        total += length(s.from, s.to);
    if (!std::isfinite(total) || !std::isfinite(box.width()) || !std::isfinite(box.height()))
        return path; // ink beyond any pad: no path to compare
    InkPoint at[pathPoints];
    float air[pathPoints];
    size_t k = 0;
    float walked = 0; // the length before step k
    for (int i = 0; i < pathPoints; ++i) {
        // Sample i lies at fraction i/(pathPoints-1) of the total length, so the first and last
        // samples fall on the ink's start and end.
        const float wanted = total * float(i) / float(pathPoints - 1);
        // Skips whole steps that end before the wanted length; k never passes the last step, so
        // rounding at the far end still lands on it.
        while (k + 1 < steps.size() && walked + length(steps[k].from, steps[k].to) < wanted) {
            walked += length(steps[k].from, steps[k].to);
            ++k;
        }
        const Step &s = steps[k];
        const float l = length(s.from, s.to);
        // Zero-length steps give t = 0; the clamp keeps rounding from placing a point outside its
        // step.
        const float t = l > 0 ? std::clamp((wanted - walked) / l, 0.0f, 1.0f) : 0.0f;
        at[i] = {s.from.x + (s.to.x - s.from.x) * t, s.from.y + (s.to.y - s.from.y) * t};
        air[i] = s.air ? 1.0f : 0.0f;
    }
    const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    // Both axes are divided by the larger side, which keeps the aspect ratio: a box 40 wide and 20
    // high gives x from -0.5 to 0.5 and y from -0.25 to 0.25. The 1e-3 floor keeps a single dot
    // from dividing by zero.
    const float scale = std::max({box.width(), box.height(), 1e-3f});
    path.reserve(pathPoints);
    for (int i = 0; i < pathPoints; ++i) {
        // Direction is the unit vector from the previous sample to the next one, one-sided at the
        // ends; where the two coincide it stays zero.
        const InkPoint &a = at[std::max(0, i - 1)];
        const InkPoint &b = at[std::min(pathPoints - 1, i + 1)];
        float dx = b.x - a.x, dy = b.y - a.y;
        const float n = norm(dx, dy);
        if (n > 0) {
            dx /= n;
            dy /= n;
        }
        path.push_back({(at[i].x - cx) / scale, (at[i].y - cy) / scale, dx, dy, air[i]});
    }
    return path;
}

TemplateClassifier::Shape TemplateClassifier::shapeOf(const InkStrokes &ink)
{
    Shape shape;
    shape.columns = columnsOf(pathOf(ink));
    std::vector<std::pair<float, const InkStroke *>> strokes;
    strokes.reserve(ink.size());
    for (const InkStroke &s : ink)
        if (!s.empty()) {
            const InkBox b = boundingBox(s);
            // Sort key is the horizontal centre plus a quarter of the vertical centre, so strokes
            // run mostly left to right; centres (10, 0) and (8, 12) give keys 10 and 11, so the
            // first stays first.
            strokes.push_back({(b.left + b.right) / 2 + 0.25f * (b.top + b.bottom) / 2, &s});
        }
    // With fewer than two non-empty strokes there is no other order, and ordered stays unset,
    // which skips the second comparison later.
    if (strokes.size() < 2)
        return shape;
    // Stable, so strokes with equal keys keep their written order; the check below then compares
    // the sorted strokes' addresses with their written sequence.
    std::stable_sort(strokes.begin(), strokes.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    shape.reordered = !std::is_sorted(strokes.begin(), strokes.end(),
                                      [](const auto &a, const auto &b) { return a.second < b.second; });
    if (!shape.reordered) {
        // Already in that order: ordered copies columns so that both comparisons see the same
        // path.
        shape.ordered = shape.columns;
        return shape;
    }
    InkStrokes ordered;
    for (const auto &s : strokes)
        ordered.push_back(*s.second);
    shape.ordered = columnsOf(pathOf(ordered));
    return shape;
}

TemplateClassifier::Template TemplateClassifier::templateOf(std::string label, InkStrokes ink)
{
    Template t{std::move(label), std::move(ink), {}, {}, {}};
    t.shape = shapeOf(t.ink);
    // Envelopes for both orders let lowerBound bound whichever comparison distance makes.
    t.envelope = envelopeOf(t.shape.columns);
    t.orderedEnvelope = envelopeOf(t.shape.ordered);
    return t;
}

TemplateClassifier::Columns TemplateClassifier::columnsOf(const Path &path)
{
    Columns out;
    // Only a full path converts; anything shorter, such as the empty path of empty ink, leaves
    // empty set.
    if (path.size() != size_t(pathPoints))
        return out;
    for (int i = 0; i < pathPoints; ++i) {
        const Point &p = path[size_t(i)];
        out.x[i] = p.x;
        out.y[i] = p.y;
        out.dx[i] = p.dx;
        out.dy[i] = p.dy;
        out.air[i] = p.air;
    }
    out.empty = false;
    return out;
}

TemplateClassifier::Envelope TemplateClassifier::envelopeOf(const Columns &path)
{
    Envelope out;
    if (path.empty)
        return out;
    const int n = pathPoints;
    // For every boundStep-th point, the least and greatest position and direction among the points
    // within band of it: the values the warping may match that point to. Slots 0 and 1 hold
    // minimum x and y, slots 2 and 3 the maxima.
    for (int k = 0; k < boundPoints; ++k) {
        const int i = k * boundStep;
        float at[4] = {infinity, infinity, -infinity, -infinity};
        float toward[4] = {infinity, infinity, -infinity, -infinity};
        for (int j = std::max(0, i - band); j <= std::min(n - 1, i + band); ++j) {
            at[0] = std::min(at[0], path.x[j]);
            at[1] = std::min(at[1], path.y[j]);
            at[2] = std::max(at[2], path.x[j]);
            at[3] = std::max(at[3], path.y[j]);
            toward[0] = std::min(toward[0], path.dx[j]);
            toward[1] = std::min(toward[1], path.dy[j]);
            toward[2] = std::max(toward[2], path.dx[j]);
            toward[3] = std::max(toward[3], path.dy[j]);
        }
        for (int side = 0; side < 4; ++side) {
            out.at[side][k] = at[side];
            out.toward[side][k] = toward[side];
        }
    }
    out.empty = false;
    return out;
}

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// Eight lanes and rounding instructions where the processor has them.
__attribute__((target_clones("avx2", "default")))
#endif
float TemplateClassifier::lowerBound(const Columns &path, const Envelope &envelope)
{
    if (path.empty || envelope.empty)
        return infinity;
    // The larger of the two offsets out of a box is at most the distance.
    float x[boundPoints], y[boundPoints], dx[boundPoints], dy[boundPoints];
    for (int k = 0; k < boundPoints; ++k) {
        x[k] = path.x[k * boundStep];
        y[k] = path.y[k * boundStep];
        dx[k] = path.dx[k * boundStep];
        dy[k] = path.dy[k * boundStep];
    }
    float terms[boundPoints];
    const auto &at = envelope.at, &toward = envelope.toward;
    for (int k = 0; k < boundPoints; ++k) {
        // How far the sample lies outside the envelope on each axis, zero when inside; x = 0.4
        // against a range of 0.1 to 0.3 gives 0.1.
        const float ox = std::max(std::max(at[0][k] - x[k], x[k] - at[2][k]), 0.0f);
        const float oy = std::max(std::max(at[1][k] - y[k], y[k] - at[3][k]), 0.0f);
        const float tx = std::max(std::max(toward[0][k] - dx[k], dx[k] - toward[2][k]), 0.0f);
        const float ty = std::max(std::max(toward[1][k] - dy[k], dy[k] - toward[3][k]), 0.0f);
        terms[k] = std::max(ox, oy) + directionWeight * std::max(tx, ty);
    }
    float sum = 0;
    for (float t : terms)
        sum += t;
    // The same divisor as distance, so bounds and distances compare directly.
    return sum / float(2 * pathPoints);
}

float TemplateClassifier::lowerBound(const Shape &ink, const Template &t)
{
    const float d = lowerBound(ink.columns, t.envelope);
    // Both in writing order: the second bound would be the first.
    if (ink.ordered.empty || t.orderedEnvelope.empty || !(ink.reordered || t.shape.reordered))
        return d;
    // Otherwise the lesser of the two bounds, matching distance, which also takes the better of
    // the two orders.
    return std::min(d, lowerBound(ink.ordered, t.orderedEnvelope));
}

float TemplateClassifier::distance(const Shape &ink, const Template &t, float bound)
{
    const float d = distance(ink.columns, t.shape.columns, bound);
    if (ink.ordered.empty || t.shape.ordered.empty || !(ink.reordered || t.shape.reordered))
        return d;
    // The second comparison is cut off at the better of the first result and the bound, since only
    // a smaller value can change the answer.
    return std::min(d, distance(ink.ordered, t.shape.ordered, std::min(d, bound)));
}

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// Eight lanes and rounding instructions where the processor has them.
__attribute__((target_clones("avx2", "default")))
#endif
float TemplateClassifier::distance(const Columns &a, const Columns &b, float bound)
{
    const int n = pathPoints;
    if (a.empty || b.empty)
        return infinity;
    // Two rows that take turns, each a cell wider at both ends, so that the cells beside the
    // band read as unreachable. A row's band reaches one cell further right than the one
    // before, where no row has written yet.
    float rows[2][pathPoints + 2], cost[2 * band + 1], above[2 * band + 1];
    // Every cell starts unreachable, including the extra cell at each end of both rows.
    std::fill(&rows[0][0], &rows[0][0] + 2 * (pathPoints + 2), infinity);
    // Offset by one so that index -1, read diagonally when lo is 0, stays inside the array.
    float *previous = rows[0] + 1, *row = rows[1] + 1;
    // The early exit compares sums before the final division, so the bound is scaled up by the
    // same 2n.
    const float limit = bound * float(2 * n);
    for (int i = 0; i < n; ++i) {
        // Only cells within band of the diagonal are filled; row 0 covers columns 0 to 5 and row
        // 10 covers 5 to 15.
        const int lo = std::max(0, i - band), hi = std::min(n - 1, i + band);
        // What does not depend on the cell to the left first, in loops the compiler runs
        // several lanes wide: the costs, and the way in from the row before. Adding after the
        // least equals the least of the sums, so the cells come out as by the usual rule.
        for (int j = lo; j <= hi; ++j) {
            const float x = a.x[i] - b.x[j], y = a.y[i] - b.y[j];
            const float dx = a.dx[i] - b.dx[j], dy = a.dy[i] - b.dy[j];
            cost[j - lo] = std::sqrt(x * x + y * y) + directionWeight * std::sqrt(dx * dx + dy * dy)
                           + airWeight * std::abs(a.air[i] - b.air[j]);
        }
        for (int j = lo; j <= hi; ++j)
            above[j - lo] = std::min(previous[j], previous[j - 1]) + cost[j - lo];
        // The first cell has no way in: every warping path starts there.
        if (i == 0)
            above[0] = cost[0];
        // Keeps the cell just left of the band unreachable, since the next row reads it diagonally
        // while lo is still 0.
        row[lo - 1] = infinity;
        float least = infinity, left = infinity;
        for (int j = lo; j <= hi; ++j) {
            // The cheaper of entering from the row above and continuing from the left in this row;
            // only this horizontal step depends on the cell before.
            left = std::min(above[j - lo], left + cost[j - lo]);
            row[j] = left;
            least = std::min(least, left);
        }
        // Every path to the end crosses this row, so if even its cheapest cell exceeds the limit
        // the whole match does, and infinity ends the work early.
        if (least > limit)
            return infinity;
        std::swap(previous, row);
    }
    // The path's summed cost over 2n: a purely diagonal path whose n cells each cost c gives c/2.
    return previous[n - 1] / float(2 * n);
}

float TemplateClassifier::unitDistance() const
{
    // Samples every step-th template so that about unitSamples are measured: 900 templates give
    // step 4 and 225 samples.
    const size_t step = m_templates.size() / unitSamples + 1;
    std::vector<float> nearest;
    for (size_t i = 0; i < m_templates.size(); i += step) {
        float best = infinity;
        for (size_t j = 0; j < m_templates.size(); ++j)
            if (m_labelOf[j] != m_labelOf[i])
                best = std::min(best, distance(m_templates[i].shape.columns,
                                               m_templates[j].shape.columns, best));
        if (best < infinity)
            nearest.push_back(best);
    }
    if (nearest.empty()) // a single label
        return largestUnit;
    // Median of the nearest distances, clamped to between 1e-3 and largestUnit.
    std::nth_element(nearest.begin(), nearest.begin() + long(nearest.size() / 2), nearest.end());
    return std::clamp(nearest[nearest.size() / 2], 1e-3f, largestUnit);
}

bool TemplateClassifier::setTemplates(std::vector<Template> templates, int perLabel)
{
    std::map<std::string, int> kept;
    m_templates.clear();
    m_labels.clear();
    m_labelOf.clear();
    m_ofLabel.clear();
    // Walking newest first lets kept keep the last perLabel templates of each label; the stored
    // order ends up reversed, which payload walks back.
    for (auto t = templates.rbegin(); t != templates.rend(); ++t) { // the latest first
        // Templates without a usable path are skipped before they are counted against their label.
        if (t->shape.columns.empty || ++kept[t->label] > perLabel)
            continue;
        auto known = std::find(m_labels.begin(), m_labels.end(), t->label);
        // For a new label this equals m_labels.size(), the index the push below gives it;
        // m_ofLabel gains a matching empty list.
        const size_t label = size_t(known - m_labels.begin());
        m_labelOf.push_back(label);
        if (known == m_labels.end()) {
            m_labels.push_back(t->label);
            m_ofLabel.emplace_back();
        }
        m_ofLabel[label].push_back(m_templates.size());
        m_templates.push_back(std::move(*t));
    }
    return !m_templates.empty();
}

bool TemplateClassifier::train(const std::vector<Sample> &samples, int perLabel)
{
    std::vector<Template> templates;
    // Samples with an empty label never become templates.
    for (const Sample &s : samples)
        if (!s.label.empty())
            templates.push_back(templateOf(s.label, s.ink));
    if (!setTemplates(std::move(templates), perLabel))
        return false;
    // The unit is recomputed only when some template survives; on failure the old unit remains.
    m_unit = unitDistance();
    return true;
}

std::vector<std::pair<float, size_t>> TemplateClassifier::byBound(const Shape &ink) const
{
    std::vector<std::pair<float, size_t>> out;
    for (size_t i = 0; i < m_templates.size(); ++i)
        out.push_back({lowerBound(ink, m_templates[i]), i});
    // Ascending by bound, ties broken by template index.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::pair<float, size_t>>
TemplateClassifier::nearest(const Shape &ink, int count) const
{
    // Likely templates first, so that the bound of the count-th label soon cuts the others.
    std::vector<float> byLabel(m_labels.size(), infinity);
    float cut = infinity;
    for (const auto &[bound, i] : byBound(ink)) {
        float &known = byLabel[m_labelOf[i]];
        // No break here: a later template of another label may still beat that label's best.
        if (bound >= std::min(known, cut))
            continue;
        // Given the smaller limit, distance returns infinity once it cannot come in under it, so
        // such results fall to the check below.
        const float d = distance(ink, m_templates[i], std::min(known, cut));
        if (d >= known)
            continue;
        known = d;
        // The cut is the count-th smallest per-label best, infinite until count labels have one;
        // with count 3 and bests {0.2, 0.5, inf, 0.4} the cut becomes 0.5.
        if (byLabel.size() > size_t(count)) {
            std::vector<float> sorted = byLabel;
            std::nth_element(sorted.begin(), sorted.begin() + count - 1, sorted.end());
            cut = sorted[size_t(count - 1)];
        }
    }
    std::vector<std::pair<float, size_t>> out;
    for (size_t l = 0; l < byLabel.size(); ++l)
        if (byLabel[l] < infinity)
            out.push_back({byLabel[l] / m_unit, l});
    std::sort(out.begin(), out.end());
    if (out.size() > size_t(count))
        out.resize(size_t(count));
    return out;
}

int TemplateClassifier::labelIndex(const std::string &label) const
{
    auto it = std::find(m_labels.begin(), m_labels.end(), label);
    return it == m_labels.end() ? -1 : int(it - m_labels.begin());
}

std::vector<float> TemplateClassifier::distances(const InkStrokes &ink,
                                                 const std::vector<int> &labels) const
{
    // Each requested label gets its own distance in units; out-of-range indices and ink without a
    // path stay infinite.
    std::vector<float> out(labels.size(), infinity);
    const Shape shape = shapeOf(ink);
    if (shape.columns.empty)
        return out;
    std::vector<std::pair<float, size_t>> bounds;
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] < 0 || size_t(labels[i]) >= m_ofLabel.size())
            continue;
        bounds.clear();
        for (size_t t : m_ofLabel[size_t(labels[i])])
            bounds.push_back({lowerBound(shape, m_templates[t]), t});
        // Only the few templates with the lowest bounds are measured, and the loop stops once a
        // bound is no lower than the best found.
        const size_t measured = std::min(bounds.size(), measuredPerLabel);
        std::partial_sort(bounds.begin(), bounds.begin() + long(measured), bounds.end());
        float best = infinity;
        for (size_t k = 0; k < measured && bounds[k].first < best; ++k)
            best = std::min(best, distance(shape, m_templates[bounds[k].second], best));
        out[i] = best / m_unit;
    }
    return out;
}

Guesses TemplateClassifier::classify(const InkStrokes &ink, int count) const
{
    Guesses guesses;
    const Shape shape = shapeOf(ink);
    if (shape.columns.empty || count <= 0 || m_templates.empty())
        return guesses;
    const auto order = nearest(shape, count);
    const float best = order[0].first;
    const float second = order.size() > 1 ? order[1].first : infinity;
    // Logistic in the best distance: 0.5 at 1.0, about 0.98 at 0.5 and about 0.02 at 1.5.
    const float confidence = 1.0f / (1.0f + std::exp((best - halfConfidence) * confidenceSlope));
    float sum = 0;
    for (const auto &o : order)
        sum += std::exp(-(o.first - best) / spread);
    for (size_t i = 0; i < order.size(); ++i) {
        const float d = order[i].first;
        // For the first guess, how far it lies inside both confidence conditions, positive only
        // when it is under 0.8 and leads by more than 0.1; best 0.5 and second 0.7 give min(0.3,
        // 0.1) = 0.1. Other guesses get their negative lag behind the best.
        const float margin = i ? best - d : std::min(confidentDistance - best, second - best - confidentGap);
        // The scores share confidence between them; guesses at 0.5 and 0.7 weigh 1 and about 0.37,
        // so the first takes about 73 percent.
        const float score = std::exp(-(d - best) / spread) / sum * confidence;
        // Scores are floored at 1e-6, so every returned guess stays above zero.
        guesses.push_back({m_labels[order[i].second], std::max(1e-6f, score), margin});
    }
    return guesses;
}

std::string TemplateClassifier::payload() const
{
    ByteWriter w;
    w.u8(formatVersion);
    // Version, unit and count, then each template's label and raw stroke points; shapes and
    // envelopes are not stored.
    w.f32(m_unit);
    w.u32(uint32_t(m_templates.size()));
    for (auto t = m_templates.rbegin(); t != m_templates.rend(); ++t) { // in the samples' order
        w.text(t->label);
        w.u32(uint32_t(t->ink.size()));
        for (const InkStroke &stroke : t->ink) {
            w.u32(uint32_t(stroke.size()));
            for (const InkPoint &p : stroke) {
                w.f32(p.x);
                w.f32(p.y);
            }
        }
    }
    return w.bytes();
}

bool TemplateClassifier::load(const std::string &payload)
{
    ByteReader r(payload);
    const uint8_t version = r.u8();
    const float unit = r.f32();
    if (!r.ok() || version != formatVersion || !std::isfinite(unit) || unit <= 0)
        return false;
    std::vector<Template> templates;
    const uint32_t n = r.count(8);
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        Template t;
        t.label = r.text();
        const uint32_t strokes = r.count(4);
        for (uint32_t k = 0; k < strokes && r.ok(); ++k) {
            const uint32_t points = r.count(8);
            InkStroke stroke;
            for (uint32_t j = 0; j < points && r.ok(); ++j) {
                const float x = r.f32(), y = r.f32();
                // A single non-finite point rejects the whole payload.
                if (!std::isfinite(x) || !std::isfinite(y))
                    return false;
                stroke.push_back({x, y});
            }
            t.ink.push_back(std::move(stroke));
        }
        // An empty label or one that is not valid UTF-8 rejects the whole payload.
        if (!r.ok() || t.label.empty() || !Utf8::isValid(t.label))
            return false;
        t = templateOf(std::move(t.label), std::move(t.ink));
        // Ink that yields no path fails the whole load instead of being dropped.
        if (t.shape.columns.empty)
            return false;
        templates.push_back(std::move(t));
    }
    // Passing the template count as perLabel keeps every loaded template; the stored unit is used
    // as it is, not recomputed.
    if (!r.ok() || !r.atEnd() || !setTemplates(std::move(templates), int(n)))
        return false;
    m_unit = unit;
    return true;
}

} // namespace zk
