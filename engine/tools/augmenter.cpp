/*
 * Draws handwriting-like variants of ink from one seeded generator, so a given seed gives the same
 * variants on each run. variant, jittered and distorted each take the ink's extent (the larger
 * side of its box, at least 1), draw one change for the whole ink and map every point through it.
 * warp draws that change from ranges, and warped applies it to each point with fresh jitter per
 * point. Every call advances the generator, so the order of calls decides which variants come out.
 */
#include "engine/tools/augmenter.h"

#include <algorithm>
#include <cmath>

namespace zk {

float Augmenter::uniform(float low, float high)
{
    // Own mapping keeps the variants the same with every standard library.
    return low + (high - low) * float(m_random() % 100000) / 100000.0f;
}

InkStroke Augmenter::densified(const InkStroke &stroke, float step) const
{
    InkStroke out;
    for (size_t i = 0; i < stroke.size(); ++i) {
        if (i > 0) {
            InkPoint a = stroke[i - 1], b = stroke[i];
            // n is how many steps fit in the segment, and points at k/n for k from 1 to n-1 go
            // between its ends. A segment of length 10 with step 3 gets points at a third and two
            // thirds; one shorter than two steps gets none.
            int n = int(std::hypot(b.x - a.x, b.y - a.y) / step);
            for (int k = 1; k < n; ++k)
                out.push_back({a.x + (b.x - a.x) * float(k) / float(n),
                               a.y + (b.y - a.y) * float(k) / float(n)});
        }
        out.push_back(stroke[i]);
    }
    return out;
}

Augmenter::Warp Augmenter::warp(float extent, const WarpRanges &r)
{
    Warp w;
    w.extent = extent;
    w.sx = uniform(r.sx[0], r.sx[1]);
    w.sy = uniform(r.sy[0], r.sy[1]);
    w.slant = uniform(r.slant[0], r.slant[1]);
    const float angle = uniform(r.angle[0], r.angle[1]);
    w.wobble = uniform(0.0f, r.wobble) * extent;
    // A phase of about one turn, so the wobble starts at a different place along the ink each
    // time.
    w.phase = uniform(0.0f, 6.28f);
    w.jitter = r.jitter * extent;
    w.c = std::cos(angle);
    w.s = std::sin(angle);
    return w;
}

InkPoint Augmenter::warped(const Warp &w, const InkPoint &p, float dx, float dy)
{
    // Slant moves x by the already scaled y, so the lean grows with height above the origin.
    float x = p.x * w.sx + p.y * w.sy * w.slant, y = p.y * w.sy;
    // The wobble waves x along y at five radians per extent; y is then waved along the already
    // moved x.
    x += w.wobble * std::sin(w.phase + y / w.extent * 5) + uniform(-w.jitter, w.jitter) + dx;
    y += w.wobble * std::cos(w.phase + x / w.extent * 5) + uniform(-w.jitter, w.jitter) + dy;
    // The rotation turns about the origin, not about the ink's centre.
    return {x * w.c - y * w.s, x * w.s + y * w.c};
}

InkStrokes Augmenter::variant(const InkStrokes &glyph, bool orderChanges)
{
    InkBox box = boundingBox(glyph);
    // The floor of 1 keeps the step and the wobble's division finite for ink that is a single
    // point or a flat line.
    float extent = std::max(std::max(box.width(), box.height()), 1.0f);
    const Warp w = warp(extent, {{0.75f, 1.25f}, {0.8f, 1.2f}, {-0.35f, 0.25f}, {-0.15f, 0.15f},
                                 0.04f, 0.012f});
    InkStrokes out;
    for (const InkStroke &stroke : glyph) {
        InkStroke t;
        // Points every twelfth of the extent let the wobble bend long straight segments, which
        // would otherwise keep only their two ends.
        for (const InkPoint &p : densified(stroke, extent / 12))
            t.push_back(warped(w, p, 0, 0));
        out.push_back(std::move(t));
    }
    if (!orderChanges)
        return out;
    if (out.size() > 1 && uniform(0, 1) < 0.15f)
        std::swap(out[0], out[size_t(m_random() % out.size())]);
    for (InkStroke &t : out)
        if (uniform(0, 1) < 0.15f)
            std::reverse(t.begin(), t.end());
    if (out.size() > 1 && uniform(0, 1) < 0.2f) {
        // Joins stroke k and the one after it into one stroke, as if the pen had not lifted, so
        // the list shrinks by one.
        size_t k = m_random() % (out.size() - 1);
        out[k].insert(out[k].end(), out[k + 1].begin(), out[k + 1].end());
        out.erase(out.begin() + long(k) + 1);
    }
    return out;
}


InkStrokes Augmenter::jittered(const InkStrokes &ink)
{
    InkBox box = boundingBox(ink);
    float extent = std::max(std::max(box.width(), box.height()), 1.0f);
    float sx = uniform(0.9f, 1.1f), sy = uniform(0.9f, 1.1f);
    float slant = uniform(-0.12f, 0.12f), angle = uniform(-0.06f, 0.06f);
    float jitter = 0.008f * extent;
    float c = std::cos(angle), s = std::sin(angle);
    InkStrokes out;
    for (const InkStroke &stroke : ink) {
        InkStroke t;
        for (const InkPoint &p : stroke) {
            float x = p.x * sx + p.y * sy * slant + uniform(-jitter, jitter);
            float y = p.y * sy + uniform(-jitter, jitter);
            t.push_back({x * c - y * s, x * s + y * c});
        }
        out.push_back(std::move(t));
    }
    return out;
}


InkStrokes Augmenter::distorted(const InkStrokes &ink)
{
    InkBox box = boundingBox(ink);
    float extent = std::max(std::max(box.width(), box.height()), 1.0f);
    const Warp w = warp(extent, {{0.8f, 1.2f}, {0.8f, 1.2f}, {-0.3f, 0.3f}, {-0.12f, 0.12f},
                                 0.03f, 0.006f});
    InkStrokes out;
    for (const InkStroke &stroke : ink) {
        // Each stroke gets its own shift of up to 3% of the extent, so strokes move a little
        // against each other.
        float tx = uniform(-0.03f, 0.03f) * extent, ty = uniform(-0.03f, 0.03f) * extent;
        InkStroke t;
        for (const InkPoint &p : stroke)
            t.push_back(warped(w, p, tx, ty));
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace zk
