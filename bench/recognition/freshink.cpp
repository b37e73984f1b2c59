/*
 * Redraws a line through one random affine change (shift, scale, slant) plus per-point jitter. All
 * values come from one seeded mt19937, so a given seed always yields the same sequence of
 * variations across calls.
 */
#include "bench/recognition/freshink.h"

#include <QPainterPath>
#include <QRectF>

namespace {

// Ranges of a variation, in the line's own units where not a share: the fixture's letters
// stand about 30 units tall.
const double largestShift = 40;
// A share: the scale is drawn from 0.92 to 1.08.
const double scaleChange = 0.08;
const double slantChange = 0.1;
const double pointJitter = 0.6;

} // namespace

FreshInk::FreshInk(unsigned seed)
    : m_random(seed)
{
}

double FreshInk::uniform(double low, double high)
{
    // A new distribution per call draws from the shared engine, so the order of calls fixes every
    // value.
    return std::uniform_real_distribution<double>(low, high)(m_random);
}

QList<Stroke> FreshInk::varied(const QList<Stroke> &line)
{
    // One box for the whole line, so all strokes are moved, scaled and slanted about the same
    // bottom-left corner.
    QRectF box;
    for (const Stroke &s : line)
        box = box.united(s.path().boundingRect());
    const double scale = uniform(1 - scaleChange, 1 + scaleChange);
    const double slant = uniform(-slantChange, slantChange);
    const double dx = uniform(0, largestShift), dy = uniform(0, largestShift / 2);
    QList<Stroke> out;
    for (const Stroke &s : line) {
        const QPainterPath path = s.path();
        QPainterPath moved;
        for (int i = 0; i < path.elementCount(); ++i) {
            // With y measured from the bottom and y growing downward, a point 30 units above the
            // bottom has y = -30. A slant of 0.1 then moves it 3 units right before scaling.
            const double x = path.elementAt(i).x - box.left(), y = path.elementAt(i).y - box.bottom();
            const QPointF p(box.left() + dx + scale * (x - slant * y) + uniform(-1, 1) * pointJitter,
                            box.bottom() + dy + scale * y + uniform(-1, 1) * pointJitter);
            // Every element after the first becomes a straight segment, so curve control points
            // become polyline vertices.
            if (i == 0)
                moved.moveTo(p);
            else
                moved.lineTo(p);
        }
        out.append(makePathStroke(moved));
    }
    return out;
}
