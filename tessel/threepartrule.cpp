/*
 * Tries every split of a region's strokes, in the rule's order, into three consecutive runs: a
 * first part, a middle of at most maxMiddle() strokes, and a last part that takes the rest. It
 * parses each run as its symbol through the parser and inserts the combined objects into the
 * target result. bound() adds the layout penalty, scaled by the squared normalising height, to the
 * costs of the parts chosen so far, and a split is dropped as soon as the target refuses that sum.
 * apply() reserves scratch strokes with orderRegionStrokes() and gives them back with
 * truncateScratch(), while combine() walks the three results' objects with the same bound.
 */
#include "tessel/threepartrule.h"

namespace tessel {

ThreePartRule::ThreePartRule(int first, int middle, int last, CostCallback callback)
    : Rule(callback)
    , m_first(first)
    , m_middle(middle)
    , m_last(last)
{
}

// Lower bound of the cost of any object built from the parts chosen so far.
double ThreePartRule::bound(double g, const ParseObject &a, const ParseObject *b, const ParseObject *c) const
{
    // A null b or c adds nothing, so the same formula serves once one, two or all three parts are
    // chosen.
    return g / sq(normalisingHeight(a, b, c)) + a.cost + (b ? b->cost : 0.0) + (c ? c->cost : 0.0);
}

void ThreePartRule::apply(Parser &parser, Result &target, const Region &region)
{
    const int n = region.strokeCount();
    // Each of the three parts needs at least one stroke.
    if (n < 3)
        return;
    // mark is where the region's strokes sit, reordered, in the parser's scratch area; stroke(i)
    // reads the i-th of them, and truncateScratch(mark) at the end releases them.
    const int mark = parser.orderRegionStrokes(order(), region);
    const auto stroke = [&](int i) { return parser.scratchStroke(mark + i); };
    const auto fill = [&](Region &r, int from, int to) {
        r.clear();
        for (int i = from; i < to; ++i)
            r.addStroke(stroke(i), parser.strokeBox(stroke(i)));
    };
    Region a;
    Region b;
    Region c;
    // The middle part is a few strokes and reads cheaply: where none of them makes one, the
    // first part is not parsed.
    const auto hasMiddle = [&](int k) {
        // j is the middle's size, capped so that at least one stroke is left for the last part:
        // with n = 5 and k = 3, only j = 1 is tried, giving a middle of stroke 3 and a last of
        // stroke 4.
        for (int j = 1; j <= maxMiddle() && k + j <= n - 1; ++j) {
            fill(b, k, k + j);
            if (!parser.parseSymbolRegion(m_middle, b).isEmpty())
                return true;
        }
        return false;
    };
    // k is the first part's size; a gains one stroke per pass instead of being rebuilt, and k
    // stops at n - 2 so the middle and last keep a stroke each.
    for (int k = 1; k <= n - 2; ++k) {
        a.addStroke(stroke(k - 1), parser.strokeBox(stroke(k - 1)));
        if (!hasMiddle(k))
            continue;
        const Result &first = parser.parseSymbolRegion(m_first, a);
        // Skips this k when even the cheapest first object is already refused.
        if (first.isEmpty() || !target.accepts(first.best().cost))
            continue;
        const ParseObject &a0 = first.best();
        for (int j = 1; j <= maxMiddle() && k + j <= n - 1; ++j) {
            fill(b, k, k + j);
            fill(c, k + j, n);
            // g depends only on the three boxes, so it is computed once per split and reused by
            // every bound and by build.
            const double g = layoutPenalty(parser.weights(), a.box(), b.box(), c.box());
            // Tried with the first part alone, so a bad layout costs no parsing of the middle or
            // last.
            if (!target.accepts(bound(g, a0, nullptr, nullptr)))
                continue;
            const Result &middle = parser.parseSymbolRegion(m_middle, b);
            if (middle.isEmpty() || !target.accepts(bound(g, a0, &middle.best(), nullptr)))
                continue;
            const Result &last = parser.parseSymbolRegion(m_last, c);
            if (last.isEmpty() || !target.accepts(bound(g, a0, &middle.best(), &last.best())))
                continue;
            // The middle's box is passed by value here because b is refilled on the next pass.
            combine(parser, target, region, first, middle, last, g, b.box());
        }
    }
    parser.truncateScratch(mark);
}

void ThreePartRule::combine(Parser &parser, Result &target, const Region &region, const Result &first,
                            const Result &middle, const Result &last, double g, const Box &middleBox) const
{
    const ParseObject &b0 = middle.best();
    const ParseObject &c0 = last.best();
    // The loops stop at the first failed bound: return abandons all remaining first objects, while
    // break moves on to the next object of the loop outside it.
    for (int i = 0; i < first.count(); ++i) {
        const ParseObject &a = first.object(i);
        // b0 and c0 are the best middle and last objects; if even they cannot bring a under the
        // target, the function returns.
        if (!target.accepts(bound(g, a, &b0, &c0)))
            return;
        for (int j = 0; j < middle.count(); ++j) {
            const ParseObject &b = middle.object(j);
            if (!target.accepts(bound(g, a, &b, &c0)))
                break;
            for (int l = 0; l < last.count(); ++l) {
                const ParseObject &c = last.object(l);
                if (!target.accepts(bound(g, a, &b, &c)))
                    break;
                auto object = build(parser.weights(), region, a, b, c, g, middleBox);
                // Insertion depends on the built object's own cost; passing the bound alone does
                // not insert it.
                if (target.accepts(object->cost))
                    target.insertCandidate(std::move(object), false);
            }
        }
    }
}

}
