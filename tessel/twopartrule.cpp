/*
 * Splits a region's ordered strokes into a prefix and the remaining strokes, parses each as its
 * symbol, and inserts the combined objects into the target. It prunes with the overlap penalty,
 * scaled by the squared normalising height, plus the parts' costs. apply() grows the prefix one
 * stroke at a time up to maxPrefix(n) and releases its scratch strokes at the end, while combine()
 * pairs the two results' objects.
 */
#include "tessel/twopartrule.h"

namespace tessel {

TwoPartRule::TwoPartRule(int first, int second, CostCallback callback)
    : Rule(callback)
    , m_first(first)
    , m_second(second)
{
}

// Horizontal overlap of the parts; a gap costs nothing.
double TwoPartRule::layoutPenalty(const Weights &w, const Box &a, const Box &b) const
{
    // The argument is negative when b starts left of a's right edge: a.maxX 10 and b.minX 4 give
    // -6, while b.minX 12 gives 2.
    return w.shortfall(b.minX - a.maxX);
}

void TwoPartRule::apply(Parser &parser, Result &target, const Region &region)
{
    const int n = region.strokeCount();
    // Both parts need at least one stroke.
    if (n < 2)
        return;
    const int mark = parser.orderRegionStrokes(order(), region);
    const auto stroke = [&](int i) { return parser.scratchStroke(mark + i); };
    Region a;
    Region b;
    // k counts the prefix strokes; a keeps the strokes of earlier passes and gains one each time.
    const int last = maxPrefix(n);
    for (int k = 1; k <= last; ++k) {
        a.addStroke(stroke(k - 1), parser.strokeBox(stroke(k - 1)));
        const Result &first = parser.parseSymbolRegion(m_first, a);
        if (first.isEmpty() || !target.accepts(first.best().cost))
            continue;
        // b is rebuilt on each pass because its strokes shrink from the front as the prefix grows.
        b.clear();
        for (int i = k; i < n; ++i)
            b.addStroke(stroke(i), parser.strokeBox(stroke(i)));
        const double g = layoutPenalty(parser.weights(), a.box(), b.box());
        const ParseObject &a0 = first.best();
        // Checked with the first part alone, so the second part is parsed only when the first
        // could still lead to an accepted object.
        if (!target.accepts(g / sq(normalisingHeight(a0, nullptr)) + a0.cost))
            continue;
        const Result &second = parser.parseSymbolRegion(m_second, b);
        if (!second.isEmpty())
            combine(parser, target, region, first, second, g);
    }
    // Releases the scratch strokes that orderRegionStrokes reserved.
    parser.truncateScratch(mark);
}

void TwoPartRule::combine(Parser &parser, Result &target, const Region &region, const Result &first,
                          const Result &second, double g) const
{
    const ParseObject &b0 = second.best();
    for (int i = 0; i < first.count(); ++i) {
        const ParseObject &a = first.object(i);
        // Tested against the best second object; if that fails, the remaining first objects are
        // skipped by returning.
        if (!target.accepts(g / sq(normalisingHeight(a, &b0)) + a.cost + b0.cost))
            return;
        for (int j = 0; j < second.count(); ++j) {
            const ParseObject &b = second.object(j);
            // Fails for this b, so the next first object is tried.
            if (!target.accepts(g / sq(normalisingHeight(a, &b)) + a.cost + b.cost))
                break;
            std::unique_ptr<ParseObject> object = build(parser.weights(), region, a, b, g);
            // The built object's own cost must pass, not just the bound.
            if (target.accepts(object->cost))
                target.insertCandidate(std::move(object), false);
        }
    }
}

}
