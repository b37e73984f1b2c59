#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>

// What the shapes of neighbouring strokes tell about which of them make one symbol: two
// strokes that cross are one symbol (a plus, a times sign, a four), and so are a five's body
// and the flag drawn from its top; two short parallel lines one over the other with nothing
// under them are an equals sign, a small stroke low beside a digit is a decimal point.
// Strokes are judged only against those written before them, so that a verdict stays the
// same as more ink comes.
class StrokeGrouping
{
public:
    explicit StrokeGrouping(const QList<QPolygonF> &strokes);

    // The strokes written just before stroke i that make one symbol with it.
    QList<int> partnersBefore(int i) const;
    // Whether strokes i and j (one written right after the other) make an equals sign.
    bool formEquals(int i, int j) const;
    // Whether strokes i and j (one written right after the other) are a five's flag and body.
    bool formsFive(int i, int j) const;
    // The box of the last of the strokes written just before stroke i that stands about as
    // high as the highest of them: a digit's, where digits were written (empty when nothing
    // was).
    QRectF digitBefore(int i) const;

    static bool cross(const QPolygonF &a, const QPolygonF &b);
    // Two near-horizontal lines of like length, one over the other, with nothing of others
    // between or under them.
    static bool parallelLines(const QRectF &a, const QRectF &b, const QList<QRectF> &others);
    // Ink of this box is a dot beside a digit of that box: far smaller, in its lower part.
    static bool isDot(const QRectF &box, const QRectF &digit);
    // Some stroke of these is a dot low beside the others, which are no digit with it.
    static bool holdsDot(const QList<QRectF> &boxes);
    // Some stroke of these is a flat line beside the others (a minus sign), which are no
    // symbol with it.
    static bool holdsLineBeside(const QList<QRectF> &boxes);
    // Some stroke of these is a flat line under the others, clear of them (a little closer
    // where it reaches out past both their sides), at least as wide and at least least times
    // as wide as they are high (a fraction bar under its numerator), which are no symbol
    // with it.
    static bool holdsBarUnder(const QList<QRectF> &boxes, double least = 0.0);
    // Some stroke of these is an upright line beside the others, clear of their ink, and
    // they stand at least half as high: a one beside a digit, no part of its symbol.
    static bool holdsUprightBeside(const QList<QPolygonF> &strokes);
    // The same, but the ink need only keep apart: of real writers' digits of two or three
    // strokes, 74 fours' stems stand so beside their hook, and 2 strokes of other digits.
    static bool holdsUprightApart(const QList<QPolygonF> &strokes);
    // Whether a line between two digits stands as a one of their number does: on their line,
    // no higher than they reach, narrow and as close to them as digits are written, where a
    // slash between them reaches below or above them, leans further or stands off.
    static bool standsInNumber(const QRectF &line, const QRectF &before, const QRectF &after);
    // Whether the line from a stroke's first point to its last runs well off both axes, as the
    // lines of a times sign do and those of a plus do not.
    static bool isSlanted(const QPolygonF &stroke);
    // How many degrees the line from a stroke's first point to its last runs off the nearer
    // axis, 0 to 45; 0 for a dot.
    static double slant(const QPolygonF &stroke);
    // How far a stroke strays from the line between its ends, as a share of that line's
    // length; a large share (1) where the ends meet. A line's is small, a four's hook's or a
    // five's body's half of its length or more.
    static double bend(const QPolygonF &stroke);
    // Whether a later stroke stands raised beside an earlier one, as an exponent by its base
    // (it may cross the base's ink and still be no part of its symbol).
    static bool isRaisedBeside(const QRectF &later, const QRectF &earlier);
    // Whether a flat line starts or ends where a stroke started at its top and runs right
    // from there: the flag of a five and its body.
    static bool isFlagOf(const QPolygonF &line, const QPolygonF &stroke);
    // Whether two straight lines cross, one flat and one upright: a plus.
    static bool formPlus(const QPolygonF &a, const QPolygonF &b);

private:
    // Some stroke is an upright line beside the others, their ink clear of it by this share of
    // its height, and they stand at least half as high.
    static bool holdsUprightClear(const QList<QPolygonF> &strokes, double share);

    QList<QPolygonF> m_strokes;
};
