/*
 * Turns a parsed calculator tree into typeset segments by moving a pen transform held in a shared
 * CalcLayoutContext. typesetCalcTree is the visitor for one node: a symbol becomes a boxed leaf,
 * and each composite type has a helper that typesets its children in order. Before each child the
 * helper sets c->transform, and after the whole node it leaves the transform where the next
 * sibling starts. Fractions, roots and groups measure first with measureCalcTree, which moves the
 * context, so they copy the context and put it back around the measuring. Composite gathers the
 * typeset children under one node and unites their ink.
 */
#include "calculator/calctypeset.h"

#include "calculator/calclayoutcontext.h"
#include "calculator/calcmeasure.h"
#include "model/segmentvisitors.h"
#include "model/segmentwalk.h"
#include "pad/glyphmetrics.h"

namespace {

// Each part is visited with its place among its parent's parts, so that sibling boxes made
// from one written stroke keep distinct, ordered stamps.
Segment typeset(const QList<Segment> &parts, int i, CalcLayoutContext *c)
{
    // parts.value(i) gives an empty segment for an index out of range, so a node short of parts
    // typesets nothing in that place.
    return visitSegments(parts.value(i), i, typesetCalcTree, c);
}

// Measuring leaves its result in c->rect and moves the context, so callers that go on typesetting
// copy the context first.
QRectF measured(const Segment &child, CalcLayoutContext *c)
{
    visitSegments(child, 0, measureCalcTree, c);
    return c->rect;
}

// A composite node of one type that collects its typeset parts.
class Composite
{
public:
    explicit Composite(int type) { m_node.setType(type); }

    QRectF add(const Segment &part)
    {
        m_node.appendChild(part);
        // The returned box is the part's ink bounds, which the helpers read to place the next
        // part.
        return part.ink().boundingRect();
    }

    // The node becomes the single, selected candidate of a new segment whose ink is the union of
    // its children's ink.
    Segment segment() const
    {
        Segment result;
        result.appendCandidate(m_node);
        result.setSelectedCandidate(0);
        for (const Segment &child : m_node.children())
            result.addInk(child.ink());
        return result;
    }

private:
    ResultNode m_node;
};

Segment typesetSymbol(int index, const Segment &segment, CalcLayoutContext *c)
{
    // The first glyph cell under the current transform, or the default value when there is none,
    // goes into the leaf with the measured box.
    const double value = glyphCells(segment, c->transform).value(0);
    return boxedLeaf(segment, index, measured(segment, c), value);
}

void typesetGroup(const QList<Segment> &parts, CalcLayoutContext *c, Composite &out)
{
    // Row children follow one another, and each child's typesetting moves the pen on by itself.
    for (int i = 0; i < parts.size(); ++i)
        out.add(typeset(parts, i, c));
}

void typesetSuperscript(const QList<Segment> &parts, CalcLayoutContext *c, const CalcEntry &e,
                        Composite &out)
{
    const QRectF base = out.add(typeset(parts, 0, c));
    // The exponent is set at half scale, half a gap right of the base and a quarter of a line down
    // from its top: a base at x 10 and 20 wide with a gap of 4 puts the exponent's pen at x 32.
    c->transform = calcPen(0.5 * e.s, base.x() + base.width() + 0.5 * e.gap,
                           base.y() + 0.25 * e.h);
    const QRectF exponent = out.add(typeset(parts, 1, c));
    // After the exponent the pen goes back to full scale on the entry's line at dy0.
    c->transform = calcPen(e.s, exponent.x() + exponent.width() + e.gap, e.dy0);
}

void typesetFraction(const QList<Segment> &parts, CalcLayoutContext *c, const CalcEntry &e,
                     Composite &out)
{
    // Both parts are measured from the same starting context, so their boxes can be compared and
    // united.
    const CalcLayoutContext saved = *c;
    const QRectF numerator = measured(parts.value(0), c);
    *c = saved;
    const QRectF denominator = measured(parts.value(2), c);
    const QRectF u = denominator.united(numerator);
    // A united box 50 wide with a gap of 5 gives a frame 70 wide; a numerator 30 wide is then
    // centred, starting (70 - 30) / 2 = 20 past dx0.
    const double frame = u.width() + 4 * e.gap;

    c->transform = calcPen(e.s, e.dx0 + (frame - numerator.width()) / 2,
                           2 * e.dy0 - numerator.y() - numerator.height() - e.h);
    out.add(typeset(parts, 0, c));
    c->transform = calcPen(e.s, e.dx0, e.dy0);
    // The middle part, the bar, is given the frame's width so it spans both numerator and
    // denominator.
    c->nextWidth = frame;
    out.add(typeset(parts, 1, c));
    c->transform = calcPen(e.s, e.dx0 + (frame - denominator.width()) / 2,
                           2 * e.dy0 - denominator.y());
    out.add(typeset(parts, 2, c));
    // The next sibling starts one gap past the frame's right edge.
    c->transform = calcPen(e.s, u.x() + frame + e.gap, e.dy0);
}

void typesetSquareRoot(const Segment &segment, CalcLayoutContext *c, const CalcEntry &e,
                       Composite &out)
{
    const QList<Segment> parts = segment.selectedCandidate().children();
    const CalcLayoutContext saved = *c;
    // The sign is measured alone for its width, and the whole root is measured for the frame it
    // must cover.
    const double signWidth = measured(parts.value(0), c).width();
    *c = saved;
    const QRectF frame = measured(segment, c);
    *c = saved;

    // nextY, nextWidth and nextHeight give the sign the whole root's frame to stretch over.
    c->nextY = frame.y();
    c->nextWidth = frame.width();
    c->nextHeight = frame.height();
    out.add(typeset(parts, 0, c));
    // The radicand starts two gaps after the sign's width.
    c->transform = calcPen(e.s, e.dx0 + signWidth + 2 * e.gap, e.dy0);
    out.add(typeset(parts, 1, c));
    c->transform = calcPen(e.s, frame.x() + frame.width() + e.gap, e.dy0);
}

void typesetThreePart(const Segment &segment, CalcLayoutContext *c, const CalcEntry &e,
                      Composite &out)
{
    const QList<Segment> parts = segment.selectedCandidate().children();
    const CalcLayoutContext saved = *c;
    const QRectF frame = measured(segment, c);
    // The context as measuring the whole group left it is kept, and the group ends by restoring
    // it.
    const CalcLayoutContext afterMeasure = *c;
    *c = saved;

    // Both outer parts get the frame's top and height, so the opening and closing brackets span
    // the group.
    c->nextY = frame.y();
    c->nextHeight = frame.height();
    out.add(typeset(parts, 0, c));
    // Each following part starts one gap left of where the previous part left the pen.
    c->transform = calcPen(e.s, c->transform.dx() - e.gap, e.dy0);
    out.add(typeset(parts, 1, c));
    c->transform = calcPen(e.s, c->transform.dx() - e.gap, e.dy0);
    c->nextY = frame.y();
    c->nextHeight = frame.height();
    out.add(typeset(parts, 2, c));
    *c = afterMeasure;
}

} // namespace

Segment typesetCalcTree(Segment *, int index, const Segment &segment, void *context)
{
    auto *c = static_cast<CalcLayoutContext *>(context);
    // The entry is read before any child moves the context, so every helper places parts from the
    // node's starting pen.
    const CalcEntry entry = calcEntry(*c);
    const ResultNode node = segment.selectedCandidate();
    const int type = node.type();
    if (type == CalcSymbol)
        return typesetSymbol(index, segment, c);

    Composite out(type);
    switch (type) {
    case CalcRow:
        typesetGroup(node.children(), c, out);
        break;
    case CalcPower:
        typesetSuperscript(node.children(), c, entry, out);
        break;
    case CalcFraction:
        typesetFraction(node.children(), c, entry, out);
        break;
    case CalcSquareRoot:
        typesetSquareRoot(segment, c, entry, out);
        break;
    case CalcGroup:
        typesetThreePart(segment, c, entry, out);
        break;
    default:
        // A node of any other type yields an empty segment.
        return Segment();
    }
    return out.segment();
}
