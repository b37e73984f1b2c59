/*
 * Joins a left and a right parse object on one line. The pair's height and base line come from the
 * one part that alone carries the deciding flag, or from a weighted mean otherwise, and the three
 * weights are summed. The cost adds g over h squared and a penalty for each part off that line or
 * height. layoutBox and place use the same 0.2-unit gap, so the box matches the drawing.
 */
#include "tessel/hpairobject.h"

namespace tessel {

double HPairObject::combinedHeight(const ParseObject &a, const ParseObject *b)
{
    if (!b)
        return a.h;
    const bool aCounts = a.hasFlag(HeightCounts);
    // When only one part's height counts, a thin mark cannot pull the pair's height: a counting
    // part of height 10 beside a non-counting one of height 4 gives 10.
    if (aCounts != b->hasFlag(HeightCounts))
        return aCounts ? a.h : b->h;
    return weightedMean(a.h, a.hw, b->h, b->hw);
}

HPairObject::HPairObject(const Weights &w, const Region *objectRegion, const ParseObject &a,
                         const ParseObject &b, double g, CostCallback callback, bool callbackAdds)
    : CompositeObject(objectRegion, {&a, &b})
{
    h = combinedHeight(a, &b);
    const bool aBase = a.hasFlag(Baseline);
    if (aBase != b.hasFlag(Baseline))
        y = aBase ? a.y : b.y;
    else
        y = weightedMean(a.y, a.yw, b.y, b.yw);
    sw = a.sw + b.sw;
    yw = a.yw + b.yw;
    hw = a.hw + b.hw;
    cost = a.cost + b.cost + g / sq(h);

    const double h2 = sq(h);
    // Each term is scaled by the child's sw and divided by h squared. A baseline child 2 units off
    // the line, with sw 1 and w.y0 1, adds 4 / 100 = 0.04 when h = 10.
    double penalty = 0.0;
    for (const ParseObject *c : {&a, &b})
        if (c->hasFlag(Baseline))
            penalty += sq(c->y - y) * c->sw * w.y0 / h2;
    for (const ParseObject *c : {&a, &b})
        if (c->hasFlag(CentreLine))
            penalty += sq(c->y + h - y) * c->sw * w.y0 / h2;
    for (const ParseObject *c : {&a, &b})
        if (c->hasFlag(HeightCounts))
            penalty += sq(c->h - h) * c->sw * w.h / h2;
    for (const ParseObject *c : {&a, &b})
        if (c->hasFlag(Stretchable) && c->h < h)
            penalty += sq(c->h - h) * c->sw * w.h / h2;
    for (const ParseObject *c : {&a, &b})
        if (c->hasFlag(Shrinkable) && c->h > h)
            penalty += sq(c->h - h) * c->sw * w.h / h2;
    if (callbackAdds && callback)
        cost += penalty + callback(this);
    else
        addConsistency(callback, penalty);
}

void HPairObject::appendLabel(std::string &text) const
{
    appendChildLabel(text, 0);
    text += '{';
    appendChildLabel(text, 1);
    text += '}';
}

Box HPairObject::layoutBox() const
{
    const Box l = slotBox(0);
    const Box r = slotBox(1);
    Box u = l;
    u.unite(r);
    return {0.0, u.minY, l.width() + 0.2 + r.width(), u.maxY};
}

void HPairObject::place(Ink &target, double x, double y, double s) const
{
    placeSlot(0, target, x, y, s);
    placeSlot(1, target, x + (slotBox(0).width() + 0.2) * s, y, s);
}

}
