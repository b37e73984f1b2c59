/*
 * Builds handwritten calculator input in scene coordinates. Digits are samples from the pen-digit
 * corpus scaled into a box, operators and marks are pen polylines drawn over a box, and line lays
 * a string out along a baseline, choosing each box by character. writtenModel wraps any list of
 * symbols into a recognition result with one "#" segment per stroke. Every stroke passes through
 * polyline, which turns its points into a path stroke.
 */
#include "calcink.h"

#include "calculator/calcsegmenttypes.h"
#include "engine/tools/inkcorpus.h"

#include <QHash>
#include <QPainterPath>

#include <cmath>

namespace calcink {

namespace {

const QHash<QString, QList<zk::InkStrokes>> &testWriters()
{
    // Read once on first use and shared by every later call; samples are grouped by label, one
    // list per digit character, in corpus order.
    static const QHash<QString, QList<zk::InkStrokes>> digits = [] {
        QHash<QString, QList<zk::InkStrokes>> byLabel;
        zk::InkCorpus corpus;
        corpus.read(SCRIVEL_SOURCE_DIR "/resources/ink/pendigits/pendigits-orig.tes", true);
        for (const auto &sample : corpus.samples())
            byLabel[QString::fromStdString(sample.label)] << sample.ink;
        return byLabel;
    }();
    return digits;
}

// A pen line from a to b with a point every few units, as a tablet reports it.
Stroke penLine(QPointF a, QPointF b)
{
    QList<QPointF> points;
    // Twelve steps give thirteen evenly spaced points, both ends included.
    const int steps = 12;
    for (int i = 0; i <= steps; ++i)
        points << a + (b - a) * (double(i) / steps);
    return polyline(points);
}

// The unit-box points mapped into box.
Stroke penPath(const QList<QPointF> &unit, const QRectF &box)
{
    QList<QPointF> points;
    for (const QPointF &p : unit)
        points << QPointF(box.x() + p.x() * box.width(), box.y() + p.y() * box.height());
    return polyline(points);
}

// Returns n + 1 points on an ellipse, from angle from to angle to in degrees, both ends included.
// Because y grows downwards, 90 degrees is the bottom of the ellipse.
QList<QPointF> arc(QPointF centre, double rx, double ry, double from, double to, int n)
{
    QList<QPointF> points;
    for (int i = 0; i <= n; ++i) {
        const double a = (from + (to - from) * i / n) * M_PI / 180.0;
        points << centre + QPointF(rx * std::cos(a), ry * std::sin(a));
    }
    return points;
}

} // namespace

Stroke polyline(const QList<QPointF> &points)
{
    // An empty list starts the path at the origin through value's default and adds no segment.
    QPainterPath path(points.value(0));
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    // A lone point gets a zero-length segment to itself, so the stroke is a dot rather than an
    // empty path.
    if (points.size() == 1)
        path.lineTo(points.first());
    return makePathStroke(path);
}

Symbol digit(QChar d, int sample, const QRectF &box)
{
    // Looked up by the digit as a one-character string; any other character has no samples and
    // gives an empty symbol.
    const QList<zk::InkStrokes> samples = testWriters().value(QString(d));
    if (samples.isEmpty())
        return {};
    // sample wraps around the number of samples, so any non-negative index picks one.
    const zk::InkStrokes &ink = samples.at(sample % samples.size());
    const zk::InkBox b = zk::boundingBox(ink);
    // The smaller ratio keeps the ink's proportions, and sides under one unit count as one, so a
    // straight upright one does not divide by zero. Ink 50 wide and 100 high going into a 70 by
    // 100 box gives min(1.4, 1.0) = 1.0.
    const double scale = qMin(box.width() / qMax(1.0f, b.width()),
                              box.height() / qMax(1.0f, b.height()));
    // Moves the centre of the scaled ink box onto the centre of the target box.
    const QPointF offset(box.center().x() - scale * (b.left + b.right) / 2,
                         box.center().y() - scale * (b.top + b.bottom) / 2);
    Symbol strokes;
    for (const zk::InkStroke &s : ink) {
        QList<QPointF> points;
        for (const zk::InkPoint &p : s)
            points << offset + QPointF(p.x * scale, p.y * scale);
        strokes << polyline(points);
    }
    return strokes;
}

Symbol mark(QChar c, const QRectF &r)
{
    const double w = r.width();
    const double h = r.height();
    switch (c.unicode()) {
    case '+':
        // Each stroke leans by two hundredths of the box, so neither lies exactly on an axis.
        return {penLine({r.left(), r.center().y()}, {r.right(), r.center().y() + 0.02 * h}),
                penLine({r.center().x(), r.top()}, {r.center().x() - 0.02 * w, r.bottom()})};
    case '-':
        return {penLine({r.left(), r.center().y()}, {r.right(), r.center().y()})};
    case '=':
        // The lower line starts and ends a little to the right, as a hand draws it.
        return {penLine({r.left(), r.top() + 0.3 * h}, {r.right() - 0.15 * w, r.top() + 0.3 * h}),
                penLine({r.left() + 0.15 * w, r.top() + 0.7 * h}, {r.right(), r.top() + 0.7 * h})};
    case '(':
        // From 240 to 120 degrees about (1, 0.5) with rx 0.9, the stroke runs from (0.55, 0.07)
        // through (0.1, 0.5) to (0.55, 0.93): top to bottom, bulging left.
        return {penPath(arc({1.0, 0.5}, 0.9, 0.5, 240, 120, 16), r)};
    case ')':
        return {penPath(arc({0.0, 0.5}, 0.9, 0.5, -60, 60, 16), r)};
    case '?': {
        // The hook starts at the left of the upper ellipse, passes over its top to the right side
        // and ends below it (400 is 40 past a full turn), then drops down the middle. The dot is a
        // separate short stroke near the bottom.
        QList<QPointF> hook = arc({0.5, 0.25}, 0.4, 0.22, 190, 400, 16);
        hook << QPointF(0.5, 0.55) << QPointF(0.5, 0.7);
        return {penPath(hook, r), penPath({{0.5, 0.92}, {0.52, 0.95}}, r)};
    }
    case 0x221A:
        // One stroke: a small tick up, down to the bottom, up to the top corner, then along the
        // top as the bar.
        return {penPath({{0.0, 0.6}, {0.12, 0.5}, {0.3, 1.0}, {0.55, 0.0}, {1.0, 0.0}}, r)};
    case 0x00D7:
        return {penLine(r.topLeft(), r.bottomRight()), penLine(r.topRight(), r.bottomLeft())};
    case '.':
        // A closed ring of nine points as wide as the box, standing for a dot.
        return {penPath(arc({0.5, 0.5}, 0.5, 0.5, 0, 360, 8), r)};
    default:
        // Characters with no drawing give an empty symbol, which adds no stroke to a line or a
        // model.
        return {};
    }
}

RecognitionResult writtenModel(const QList<Symbol> &symbols)
{
    ResultNode row;
    row.setType(CalcRow);
    Segment root;
    for (const Symbol &strokes : symbols) {
        // Every stroke becomes a segment of its own, even when several strokes make one symbol, so
        // a plus gives two segments; grouping them is left to the recognizer.
        for (const Stroke &stroke : strokes) {
            Segment symbol;
            symbol.addInk(InkRange::fromStroke(stroke));
            ResultNode candidate;
            candidate.setType(CalcSymbol);
            candidate.setLabel(QStringLiteral("#"));
            symbol.appendCandidate(candidate);
            symbol.setSelectedCandidate(0);
            row.appendChild(symbol);
            // The root's ink gathers every stroke in order, so the root holds exactly the ink
            // written.
            root.addInk(symbol.ink());
        }
    }
    root.appendCandidate(row);
    root.setSelectedCandidate(0);
    RecognitionResult result;
    result.setRoot(root);
    return result;
}

QList<Symbol> line(const QString &text, double x, double y, double h)
{
    QList<Symbol> symbols;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Operators stand on the line as the parser expects: a plus reaches from just above
        // the baseline to two thirds of a digit, a minus and an equals sign sit at mid height.
        // A decimal point is a pen dot a fifth of a digit high, close to the digits beside it.
        const QRectF box = c.isDigit()  ? QRectF(x, y - h, 0.7 * h, h)
                           : c == '+' || c == QChar(0x00D7) ? QRectF(x, y - 0.7 * h, 0.6 * h, 0.65 * h)
                           : c == '-' || c == '=' ? QRectF(x, y - 0.75 * h, 0.6 * h, 0.5 * h)
                           : c == '.'   ? QRectF(x, y - 0.2 * h, 0.2 * h, 0.2 * h)
                                        : QRectF(x, y - h, 0.5 * h, h);
        // Digits use samples 3 to 10, cycling with position, so a repeated digit in one line is
        // drawn from a different sample.
        symbols << (c.isDigit() ? digit(c, 3 + i % 8, box) : mark(c, box));
        const bool close = c == '.' || text.mid(i + 1, 1) == QLatin1String(".");
        // The gap after a symbol is a whole h, but only 0.15 h beside a decimal point. With h 100
        // in "3.5", the 3 is 70 wide and moves x by 85, the point is 20 wide and moves it by 35,
        // then the 5 follows.
        x += box.width() + (close ? 0.15 * h : h);
    }
    return symbols;
}

} // namespace calcink
