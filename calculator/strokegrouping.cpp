#include "calculator/strokegrouping.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// Strokes this many back in writing order may be parts of one symbol with a stroke.
constexpr int Reach = 2;
// A crossing this close to a stroke's end (share of its length) is a touch, not a crossing:
// a digit touching a fraction bar stays a digit.
constexpr double EndShare = 0.08;
// A line is near horizontal when its box is at most this share as high as wide.
constexpr double Flat = 0.35;
// The two lines of an equals sign: lengths within this ratio, overlapping by this share of
// the shorter, at most this share of the longer apart.
constexpr double LengthRatio = 2.5;
constexpr double Overlap = 0.4;
constexpr double Apart = 1.0;
// A dot is at most this share of a digit's height, a digit at least this many times a dot.
constexpr double DotShare = 0.45;
// A dot beside a digit sits in its lower part, off its middle.
constexpr double LowShare = 0.6;
constexpr double SideShare = 0.15;
// A line beside others overlaps them by at most this share of its length.
constexpr double BesideOverlap = 0.1;
// A fraction bar under a symbol keeps this share of the symbol's height clear of it (most
// ones' feet lifted off the stem stay closer), and the symbol stands at least this share of
// the bar's width high (the other line of an equals sign does not).
constexpr double BarGap = 0.15;
constexpr double BarHeightShare = 0.5;
// A bar closer under a symbol than that, but still clear of it, is one when it reaches out
// past both its sides by at least this share of the symbol's height and is at least this
// share of that height wide (a one's foot lifted off the stem is narrower).
constexpr double BarOverhang = 0.1;
constexpr double CloseBarWidth = 0.6;
// An upright line is at most this share as wide as high; the others beside it stand at least
// this share of its height, and their ink keeps at least this share of it away.
constexpr double Upright = 0.6;
constexpr double UprightNeighbour = 0.5;
constexpr double UprightClear = 0.2;
// Ink this share of an upright line's height away keeps apart from it.
constexpr double UprightApart = 0.05;
// A one in a number stands within this share of its digits' height of their foot and reaches
// no further above their top; it is at most this share as wide as high, and as close to each
// of them as a number's digits are written, where an operator stands further off.
constexpr double NumberFoot = 0.1;
constexpr double NumberGap = 0.25;
constexpr double NumberTop = 0.05;
constexpr double NumberSlant = 0.65;
// A slanted line runs at least this many degrees off the nearer axis.
constexpr double SlantDegrees = 20.0;
// Strokes before a stroke that may be the digit before it: the last of them at least this
// share as high as the highest.
constexpr int HeightReach = 4;
constexpr double DigitShare = 0.6;
// An exponent stands off to the right of its base with its foot in the base's upper part,
// below this share of the base's height from its top.
constexpr double RaisedFoot = 0.6;
// The ends of a stroke closer than this share of its extent meet.
constexpr double MeetingEnds = 0.3;
// A five's body starts within this share of its height from its top, and its flag starts or
// ends within this share of that height from there.
constexpr double FlagTop = 0.25;
constexpr double FlagReach = 0.2;
// A flag is at most this many times as wide as the body (a fraction's bar is wider).
constexpr double FlagWidth = 1.2;
// A straight line strays at most this share of its length from the line between its ends.
constexpr double Straight = 0.4;

double length(const QPolygonF &p)
{
    double sum = 0.0;
    for (int i = 1; i < p.size(); ++i)
        sum += QLineF(p.at(i - 1), p.at(i)).length();
    return sum;
}

double distance(const QPointF &p, const QLineF &segment)
{
    const QPointF d = segment.p2() - segment.p1();
    const double square = QPointF::dotProduct(d, d);
    const double t = square > 0 ? QPointF::dotProduct(p - segment.p1(), d) / square : 0.0;
    return QLineF(p, segment.p1() + qBound(0.0, t, 1.0) * d).length();
}

// The least distance between two boxes, no more than that between any ink inside them.
double boxDistance(const QRectF &a, const QRectF &b)
{
    const double dx = qMax(0.0, qMax(a.left() - b.right(), b.left() - a.right()));
    const double dy = qMax(0.0, qMax(a.top() - b.bottom(), b.top() - a.bottom()));
    return std::hypot(dx, dy);
}

// The least distance between the points of one polyline and the segments of the other.
double nearest(const QPolygonF &a, const QPolygonF &b)
{
    double least = HUGE_VAL;
    for (const QPolygonF *from : {&a, &b}) {
        const QPolygonF &to = from == &a ? b : a;
        for (const QPointF &p : *from) {
            if (to.size() == 1)
                least = qMin(least, QLineF(p, to.first()).length());
            for (int i = 1; i < to.size(); ++i)
                least = qMin(least, distance(p, QLineF(to.at(i - 1), to.at(i))));
        }
    }
    return least;
}

QRectF unionWithout(const QList<QRectF> &boxes, int without)
{
    QRectF u;
    for (int i = 0; i < boxes.size(); ++i)
        if (i != without)
            u = u.united(boxes.at(i));
    return u;
}

// A box grown by a unit, so that the box of a straight line still meets others.
QRectF grown(const QRectF &box)
{
    return box.adjusted(-1, -1, 1, 1);
}

} // namespace

StrokeGrouping::StrokeGrouping(const QList<QPolygonF> &strokes) : m_strokes(strokes) {}

bool StrokeGrouping::cross(const QPolygonF &a, const QPolygonF &b)
{
    if (!grown(a.boundingRect()).intersects(grown(b.boundingRect())))
        return false;
    const double la = length(a), lb = length(b);
    double at = 0.0;
    for (int i = 1; i < a.size(); ++i) {
        const QLineF sa(a.at(i - 1), a.at(i));
        double bt = 0.0;
        for (int j = 1; j < b.size(); ++j) {
            const QLineF sb(b.at(j - 1), b.at(j));
            QPointF x;
            if (sa.intersects(sb, &x) == QLineF::BoundedIntersection) {
                const double ta = (at + QLineF(sa.p1(), x).length()) / la;
                const double tb = (bt + QLineF(sb.p1(), x).length()) / lb;
                if (ta > EndShare && ta < 1 - EndShare && tb > EndShare && tb < 1 - EndShare)
                    return true;
            }
            bt += sb.length();
        }
        at += sa.length();
    }
    return false;
}

bool StrokeGrouping::parallelLines(const QRectF &a, const QRectF &b, const QList<QRectF> &others)
{
    const double wa = a.width(), wb = b.width();
    if (wa <= 0 || wb <= 0 || a.height() > Flat * wa || b.height() > Flat * wb)
        return false;
    if (qMax(wa, wb) > LengthRatio * qMin(wa, wb))
        return false;
    const double overlap = qMin(a.right(), b.right()) - qMax(a.left(), b.left());
    if (overlap < Overlap * qMin(wa, wb))
        return false;
    const QRectF upper = a.center().y() < b.center().y() ? a : b;
    const QRectF lower = a.center().y() < b.center().y() ? b : a;
    const double apart = lower.center().y() - upper.center().y();
    if (apart <= 0 || apart > Apart * qMax(wa, wb))
        return false;
    // Ink between the lines or under the lower one makes the upper a fraction bar.
    const QRectF span = upper.united(lower);
    const QRectF below(span.left(), upper.bottom(), span.width(),
                       lower.bottom() - upper.bottom() + qMax(apart, 0.5 * qMax(wa, wb)));
    return std::none_of(others.begin(), others.end(),
                        [&](const QRectF &o) { return grown(o).intersects(below) && o != a && o != b; });
}

bool StrokeGrouping::isDot(const QRectF &box, const QRectF &digit)
{
    return digit.height() > 0 && qMax(box.width(), box.height()) <= DotShare * digit.height()
           && box.center().y() > digit.top() + LowShare * digit.height();
}

bool StrokeGrouping::holdsDot(const QList<QRectF> &boxes)
{
    if (boxes.size() < 2)
        return false;
    for (int i = 0; i < boxes.size(); ++i) {
        const QRectF rest = unionWithout(boxes, i);
        const QRectF s = boxes.at(i);
        const bool low = s.top() > rest.top() + LowShare * rest.height();
        const bool side = s.center().x() < rest.left() + SideShare * rest.width()
                          || s.center().x() > rest.right() - SideShare * rest.width();
        if (isDot(s, rest) && low && side)
            return true;
    }
    return false;
}

bool StrokeGrouping::holdsLineBeside(const QList<QRectF> &boxes)
{
    if (boxes.size() < 2)
        return false;
    for (int i = 0; i < boxes.size(); ++i) {
        const QRectF rest = unionWithout(boxes, i);
        const QRectF s = boxes.at(i);
        const double reach = BesideOverlap * s.width();
        const bool flat = s.height() <= Flat * s.width();
        if (flat && (s.right() < rest.left() + reach || s.left() > rest.right() - reach))
            return true;
    }
    return false;
}

bool StrokeGrouping::holdsBarUnder(const QList<QRectF> &boxes, double least)
{
    if (boxes.size() < 2)
        return false;
    for (int i = 0; i < boxes.size(); ++i) {
        const QRectF rest = unionWithout(boxes, i);
        const QRectF s = boxes.at(i);
        const bool flat = s.height() <= Flat * s.width();
        const double overhang = BarOverhang * rest.height();
        const bool reachesOut = s.left() < rest.left() - overhang
                                && s.right() > rest.right() + overhang
                                && s.width() >= CloseBarWidth * rest.height();
        const bool clear = s.top() > rest.bottom() + BarGap * rest.height()
                           || (s.top() > rest.bottom() && reachesOut);
        const bool wide = s.width() >= rest.width() && s.width() >= least * rest.height();
        if (flat && clear && wide && rest.height() >= BarHeightShare * s.width())
            return true;
    }
    return false;
}

bool StrokeGrouping::holdsUprightBeside(const QList<QPolygonF> &strokes)
{
    return holdsUprightClear(strokes, UprightClear);
}

bool StrokeGrouping::holdsUprightApart(const QList<QPolygonF> &strokes)
{
    return holdsUprightClear(strokes, UprightApart);
}

bool StrokeGrouping::holdsUprightClear(const QList<QPolygonF> &strokes, double share)
{
    QList<QRectF> boxes;
    for (const QPolygonF &p : strokes)
        boxes << p.boundingRect();
    for (int i = 0; i < boxes.size() && boxes.size() >= 2; ++i) {
        const QRectF rest = unionWithout(boxes, i);
        const QRectF s = boxes.at(i);
        const double reach = BesideOverlap * s.height();
        const bool upright = s.width() <= Upright * s.height();
        const bool tallRest = rest.height() >= UprightNeighbour * s.height();
        if (!upright || !tallRest
            || (s.right() >= rest.left() + reach && s.left() <= rest.right() - reach))
            continue;
        const double clearance = share * s.height();
        bool clear = true;
        for (int j = 0; j < strokes.size() && clear; ++j)
            clear = j == i || boxDistance(s, boxes.at(j)) > clearance
                    || nearest(strokes.at(i), strokes.at(j)) > clearance;
        if (clear)
            return true;
    }
    return false;
}

bool StrokeGrouping::standsInNumber(const QRectF &line, const QRectF &before, const QRectF &after)
{
    const double height = qMax(before.height(), after.height());
    const double foot = qMax(before.bottom(), after.bottom());
    const double top = qMin(before.top(), after.top());
    const double gap = qMax(line.left() - before.right(), after.left() - line.right());
    return height > 0 && line.width() <= NumberSlant * line.height() && gap <= NumberGap * height
           && qAbs(line.bottom() - foot) <= NumberFoot * height
           && line.top() >= top - NumberTop * height;
}

bool StrokeGrouping::isSlanted(const QPolygonF &stroke)
{
    return slant(stroke) > SlantDegrees;
}

double StrokeGrouping::slant(const QPolygonF &stroke)
{
    if (stroke.size() < 2)
        return 0.0;
    const double angle = std::fmod(QLineF(stroke.first(), stroke.last()).angle(), 90.0);
    return qMin(angle, 90.0 - angle);
}

double StrokeGrouping::bend(const QPolygonF &stroke)
{
    if (stroke.size() < 3)
        return 0.0;
    const QPointF a = stroke.first();
    const QPointF d = stroke.last() - a;
    const double chord = std::hypot(d.x(), d.y());
    const QRectF box = stroke.boundingRect();
    if (chord <= MeetingEnds * qMax(box.width(), box.height()))
        return 1.0;
    double furthest = 0.0;
    for (const QPointF &p : stroke)
        furthest = qMax(furthest, std::abs(d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())));
    return furthest / (chord * chord);
}

bool StrokeGrouping::isRaisedBeside(const QRectF &later, const QRectF &earlier)
{
    const bool flat = later.height() <= Flat * later.width();
    return !flat && later.bottom() < earlier.top() + RaisedFoot * earlier.height()
           && later.center().x() > earlier.right();
}

bool StrokeGrouping::isFlagOf(const QPolygonF &line, const QPolygonF &stroke)
{
    if (line.isEmpty() || stroke.isEmpty())
        return false;
    const QRectF flag = line.boundingRect(), body = stroke.boundingRect();
    const QPointF top = stroke.first();
    const double reach = FlagReach * body.height();
    const bool near = QLineF(line.first(), top).length() < reach
                      || QLineF(line.last(), top).length() < reach;
    return flag.height() <= Flat * flag.width() && flag.width() <= FlagWidth * body.width()
           && top.y() < body.top() + FlagTop * body.height() && flag.center().x() > top.x()
           && near;
}

bool StrokeGrouping::formPlus(const QPolygonF &a, const QPolygonF &b)
{
    const QRectF ba = a.boundingRect(), bb = b.boundingRect();
    const auto flat = [](const QRectF &r) { return r.height() <= Flat * r.width(); };
    const auto upright = [](const QRectF &r) { return r.width() <= Flat * r.height(); };
    return ((flat(ba) && upright(bb)) || (flat(bb) && upright(ba))) && bend(a) <= Straight
           && bend(b) <= Straight && cross(a, b);
}

bool StrokeGrouping::formsFive(int i, int j) const
{
    const QPolygonF &a = m_strokes.at(i), &b = m_strokes.at(j);
    return isFlagOf(a, b) || isFlagOf(b, a);
}

bool StrokeGrouping::formEquals(int i, int j) const
{
    if (i < 0 || j < 0 || qAbs(i - j) != 1 || qMax(i, j) >= m_strokes.size())
        return false;
    QList<QRectF> before;
    for (int k = 0; k < qMax(i, j); ++k)
        before << m_strokes.at(k).boundingRect();
    return parallelLines(m_strokes.at(i).boundingRect(), m_strokes.at(j).boundingRect(), before);
}

QList<int> StrokeGrouping::partnersBefore(int i) const
{
    QList<int> partners;
    for (int k = qMax(0, i - Reach); k < i && i < m_strokes.size(); ++k)
        if ((cross(m_strokes.at(k), m_strokes.at(i))
             && !isRaisedBeside(m_strokes.at(i).boundingRect(), m_strokes.at(k).boundingRect()))
            || (k == i - 1 && (formEquals(k, i) || formsFive(k, i))))
            partners << k;
    return partners;
}

QRectF StrokeGrouping::digitBefore(int i) const
{
    QList<QRectF> before;
    double tallest = 0.0;
    for (int k = qMax(0, i - HeightReach); k < i && k < m_strokes.size(); ++k) {
        before << m_strokes.at(k).boundingRect();
        tallest = qMax(tallest, before.last().height());
    }
    for (auto it = before.crbegin(); it != before.crend(); ++it)
        if (tallest > 0 && it->height() >= DigitShare * tallest)
            return *it;
    return {};
}
