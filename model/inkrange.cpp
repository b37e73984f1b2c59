/*
 * Holds a set of stroke pieces behind an implicitly shared private part and offers set operations,
 * locations and geometry over them; each piece is a StrokeRange of point intervals on one stroke.
 * The range keeps one piece per stroke: add merges intervals into an existing piece, found through
 * bySequence, a list of (sequence, piece index) pairs sorted by the stroke stamp's sequence. Each
 * change detaches first and clears the cached geometry, which boundingRect and centroid rebuild
 * lazily under the private part's mutex. Default ranges all point at one static empty private part
 * until their first add. Operations that build a new range go through add, so the
 * one-piece-per-stroke rule holds for them too.
 */
#include "model/inkrange.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <utility>
#include <vector>

class InkRangePrivate : public QSharedData
{
public:
    InkRangePrivate() = default;
    // Copies pieces and index but not the mutex or cached geometry, so a detached copy starts with
    // geometryKnown false and recomputes; QSharedData() gives the copy a fresh reference count.
    InkRangePrivate(const InkRangePrivate &other)
        : QSharedData(), pieces(other.pieces), bySequence(other.bySequence)
    {
    }

    using SequenceIndex = std::vector<std::pair<int, qsizetype>>;

    // The piece of the stroke; -1 when the range has none.
    qsizetype indexOf(const Stroke &stroke) const;
    // Adds a piece for a stroke not yet present; add checks indexOf before calling it.
    void append(const StrokeRange &piece);

    // Insertion order matters here: firstLocation, lastLocation and boundaryLocations all follow
    // it.
    QList<StrokeRange> pieces;
    // Piece indexes sorted by their stroke's sequence number, which equal strokes share; cheap
    // to copy when a shared range detaches.
    SequenceIndex bySequence;

    // Derived values, written lazily by any thread that holds the range.
    QMutex cacheLock;
    // Cleared by add; read and set by computeGeometry while cacheLock is held.
    bool geometryKnown = false;
    QPointF centroid;
    QRectF boundingRect;
};

namespace {

// Compares sequence numbers only, so equal_range and upper_bound treat all entries of one sequence
// as equal.
bool bySequenceOnly(const std::pair<int, qsizetype> &a, const std::pair<int, qsizetype> &b)
{
    return a.first < b.first;
}

InkRangePrivate *sharedEmpty()
{
    // Never released. Its permanent reference makes the first add on any default range detach, so
    // this shared part stays empty.
    static const QExplicitlySharedDataPointer<InkRangePrivate> empty(new InkRangePrivate);
    return empty.data();
}

// The points that appendToPath draws, one-point intervals included.
QList<QPointF> coveredPoints(const QList<StrokeRange> &pieces)
{
    QList<QPointF> points;
    for (const StrokeRange &piece : pieces) {
        const Stroke stroke = piece.stroke();
        // Point-row strokes contribute no points to the geometry.
        if (stroke.kind() == Stroke::PointRow)
            continue;
        const QPainterPath path = stroke.path();
        const int count = path.elementCount();
        for (const Interval &i : piece.intervals()) {
            // Intervals starting outside the path are skipped, and those running past its end are
            // clipped. For example, 3..10 on an 8-element path covers elements 3 to 7.
            if (i.first < 0 || i.first >= count)
                continue;
            for (int p = i.first; p <= qMin(i.last, count - 1); ++p)
                points << QPointF(path.elementAt(p));
        }
    }
    return points;
}

} // namespace

qsizetype InkRangePrivate::indexOf(const Stroke &stroke) const
{
    // The 0 in the key is ignored by bySequenceOnly.
    const std::pair<int, qsizetype> key{stroke.stamp().sequence, 0};
    const auto [first, last] =
        std::equal_range(bySequence.cbegin(), bySequence.cend(), key, bySequenceOnly);
    // Several strokes may share a sequence number, so each candidate's stroke is compared in full.
    for (auto it = first; it != last; ++it) {
        if (pieces.at(it->second).stroke() == stroke)
            return it->second;
    }
    return -1;
}

void InkRangePrivate::append(const StrokeRange &piece)
{
    // The new piece's index is the count taken before the piece is appended.
    const std::pair<int, qsizetype> entry{piece.stroke().stamp().sequence, pieces.size()};
    // upper_bound inserts after any equal sequences, keeping the index sorted with ties in
    // insertion order.
    bySequence.insert(std::upper_bound(bySequence.begin(), bySequence.end(), entry, bySequenceOnly),
                      entry);
    pieces << piece;
}

InkRange::InkRange() : d(sharedEmpty()) {}
InkRange::InkRange(const InkRange &other) = default;
InkRange &InkRange::operator=(const InkRange &other) = default;
InkRange::~InkRange() = default;

InkRange InkRange::fromStroke(const Stroke &s)
{
    StrokeRange piece;
    piece.setStroke(s);
    // One interval covering elements 0 to count-1, that is, the whole stroke.
    piece.addInterval(0, s.path().elementCount() - 1);
    InkRange range;
    range.add(piece);
    return range;
}

QList<StrokeRange> InkRange::pieces() const { return d->pieces; }

void InkRange::add(const StrokeRange &piece)
{
    // Detaching before any write leaves other copies' pieces untouched; the geometry is marked
    // stale even if the piece adds nothing.
    d.detach();
    d->geometryKnown = false;
    const Stroke stroke = piece.stroke();
    const qsizetype existing = d->indexOf(stroke);
    if (existing >= 0) {
        // A stroke already present has the new intervals merged into its piece rather than getting
        // a second piece.
        d->pieces[existing].addIntervals(piece.intervals());
        return;
    }
    d->append(piece);
}

InkRange InkRange::united(const InkRange &other) const
{
    // Returns other itself when this range has no pieces, sharing its data.
    if (d->pieces.isEmpty())
        return other;
    InkRange result = *this;
    for (const StrokeRange &piece : other.d->pieces)
        result.add(piece);
    return result;
}

InkRange InkRange::intersected(const InkRange &other) const
{
    InkRange result;
    for (const StrokeRange &a : std::as_const(d->pieces)) {
        // Keeps only strokes present in both ranges, each with the intersection of its two pieces.
        const qsizetype b = other.d->indexOf(a.stroke());
        if (b >= 0)
            result.add(a.intersected(other.d->pieces.at(b)));
    }
    return result;
}

bool InkRange::contains(const InkRange &other) const
{
    // This range contains other when their overlap equals other; operator== ignores piece order.
    return intersected(other) == other;
}

bool InkRange::intersects(const InkRange &other) const
{
    return !intersected(other).isEmpty();
}

bool InkRange::isEmpty() const
{
    for (const StrokeRange &piece : std::as_const(d->pieces)) {
        // Pieces without ink do not count, so a range can hold pieces and still be empty.
        if (piece.hasInk())
            return false;
    }
    return true;
}

bool InkRange::isAllOfKind(Stroke::Kind kind) const
{
    // An empty range is all of kind None and of no other kind.
    if (isEmpty())
        return kind == Stroke::None;
    for (const StrokeRange &piece : std::as_const(d->pieces)) {
        // An uninked piece counts as None, so a range mixing inked strokes of kind K with an
        // uninked piece is not all K.
        const Stroke::Kind pieceKind = piece.hasInk() ? piece.stroke().kind() : Stroke::None;
        if (pieceKind != kind)
            return false;
    }
    return true;
}

double InkRange::leftmostStrokeOffset() const
{
    if (d->pieces.isEmpty())
        return 0.0;
    Stroke leftmost = d->pieces.constFirst().stroke();
    for (const StrokeRange &piece : std::as_const(d->pieces)) {
        const Stroke s = piece.stroke();
        // Keeps the stroke whose bounding box starts furthest left; ties keep the earlier piece.
        if (s.boundingRect().left() < leftmost.boundingRect().left())
            leftmost = s;
    }
    return leftmost.offset();
}

bool InkRange::containsLocation(const InkLocation &loc) const
{
    const qsizetype i = d->indexOf(loc.stroke);
    // splitIntervalsAt is called with null outputs, only for its true-or-false answer.
    return i >= 0 && splitIntervalsAt(loc, nullptr, nullptr, d->pieces.at(i).intervals());
}

InkLocation InkRange::firstLocation() const
{
    if (isEmpty())
        return InkLocation();
    for (const StrokeRange &piece : std::as_const(d->pieces)) {
        // The first interval of the first piece that has one, with the true flag boundaryLocations
        // gives to starts.
        if (piece.hasInterval())
            return {piece.stroke(), piece.intervals().first().first, true};
    }
    return InkLocation();
}

InkLocation InkRange::lastLocation() const
{
    if (isEmpty())
        return InkLocation();
    // Walks backwards to the last piece with an interval and returns its final point, with flag
    // false.
    for (auto it = d->pieces.crbegin(); it != d->pieces.crend(); ++it) {
        if (it->hasInterval())
            return {it->stroke(), it->intervals().last().last, false};
    }
    return InkLocation();
}

QList<InkLocation> InkRange::boundaryLocations() const
{
    QList<InkLocation> locations;
    for (const StrokeRange &piece : std::as_const(d->pieces)) {
        const Stroke stroke = piece.stroke();
        for (const Interval &i : piece.intervals())
            locations << InkLocation{stroke, i.first, true} << InkLocation{stroke, i.last, false};
    }
    return locations;
}

QList<InkLocation> InkRange::cutLocations(const InkRange &other) const
{
    enum Tag { Outside = 0, Boundary = 1, Inner = 2 };
    // Own boundaries missing from the overlap's boundaries are tagged Outside, and matched ones
    // Boundary; overlap boundaries skipped over between matches are inserted as Inner.
    const QList<InkLocation> own = boundaryLocations();
    const QList<InkLocation> common = intersected(other).boundaryLocations();

    QList<QPair<InkLocation, int>> tagged;
    // j is where the search in common resumes, so matches are taken in order and none is used
    // twice.
    int j = 0;
    for (const InkLocation &a : own) {
        const int k = common.indexOf(a, j);
        if (k < 0) {
            tagged.append({a, Outside});
            continue;
        }
        for (int m = j; m < k; ++m)
            tagged.append({common[m], Inner});
        tagged.append({common[k], Boundary});
        j = k + 1;
    }

    // While inside a run of non-Outside tags, a Boundary followed by a non-Outside entry is
    // demoted to Outside, and an Outside tag ends the run. For example, Boundary, Boundary, Inner,
    // Outside becomes Boundary, Outside, Inner, Outside.
    bool inside = false;
    for (int i = 0; i < tagged.size(); ++i) {
        int &tag = tagged[i].second;
        if (inside) {
            if (tag == Outside)
                inside = false;
            else if (tag == Boundary && i + 1 < tagged.size() && tagged[i + 1].second != Outside)
                tag = Outside;
        } else if (tag != Outside) {
            inside = true;
        }
    }

    // The cuts are the entries left non-Outside, in tagged order.
    QList<InkLocation> cuts;
    for (const auto &entry : tagged) {
        if (entry.second != Outside)
            cuts << entry.first;
    }
    return cuts;
}

QList<Stroke> InkRange::strokes() const
{
    QList<Stroke> list;
    for (const StrokeRange &piece : std::as_const(d->pieces)) {
        // Point-row strokes and pieces without ink are left out.
        if (piece.hasInk() && piece.stroke().kind() != Stroke::PointRow)
            list << piece.stroke();
    }
    return list;
}

int InkRange::pointCount() const
{
    int count = 0;
    for (const StrokeRange &piece : std::as_const(d->pieces))
        count += ::pointCount(piece.intervals());
    return count;
}

StrokeStamp InkRange::latestStamp() const
{
    // An empty range reports the current time's stamp, since it has no strokes.
    if (d->pieces.isEmpty())
        return StrokeStamp::now();
    StrokeStamp latest = d->pieces.constFirst().stroke().stamp();
    for (const StrokeRange &piece : std::as_const(d->pieces)) {
        const StrokeStamp s = piece.stroke().stamp();
        // Ties keep the earlier piece's stamp.
        if (s.isLaterThan(latest))
            latest = s;
    }
    return latest;
}

void InkRange::appendToPath(QPainterPath &path) const
{
    for (const StrokeRange &piece : std::as_const(d->pieces))
        piece.appendToPath(path);
}

void InkRange::computeGeometry() const
{
    // Callers hold cacheLock; both public getters take it before calling.
    if (d->geometryKnown)
        return;
    const QList<QPointF> points = coveredPoints(d->pieces);
    QRectF rect;
    QPointF centre;
    if (!points.isEmpty()) {
        double left = points.first().x(), right = left;
        double top = points.first().y(), bottom = top;
        double sumX = 0, sumY = 0;
        for (const QPointF &p : points) {
            left = qMin(left, p.x());
            right = qMax(right, p.x());
            top = qMin(top, p.y());
            bottom = qMax(bottom, p.y());
            sumX += p.x();
            sumY += p.y();
        }
        rect = QRectF(left, top, right - left, bottom - top);
        // A zero width or height is widened to 1, so a single covered point gives a 1 by 1 rect at
        // that point.
        if (rect.width() == 0.0)
            rect.setWidth(1.0);
        if (rect.height() == 0.0)
            rect.setHeight(1.0);
        // The centroid is the mean of the covered points, each counted as often as it is covered;
        // points (0,0), (2,0) and (4,6) give centre (2,2) and a 4 by 6 rect.
        centre = QPointF(sumX / points.size(), sumY / points.size());
    }
    // With no covered points, both stay default: a null rect and (0,0).
    d->boundingRect = rect;
    d->centroid = centre;
    d->geometryKnown = true;
}

QRectF InkRange::boundingRect() const
{
    QMutexLocker lock(&d->cacheLock);
    computeGeometry();
    return d->boundingRect;
}

QPointF InkRange::centroid() const
{
    QMutexLocker lock(&d->cacheLock);
    computeGeometry();
    return d->centroid;
}

InkRange InkRange::transformed(const QTransform &t, QList<Stroke> &strokePairs) const
{
    InkRange result;
    for (const StrokeRange &piece : std::as_const(d->pieces))
        result.add(piece.transformed(t, strokePairs));
    return result;
}

InkRange InkRange::extracted(QList<Stroke> &strokePairs, QList<int> &firstPoints) const
{
    InkRange result;
    for (const StrokeRange &piece : std::as_const(d->pieces))
        result.add(piece.extracted(strokePairs, firstPoints));
    return result;
}

InkRange InkRange::withStamp(const StrokeStamp &stamp) const
{
    InkRange result;
    for (const StrokeRange &piece : std::as_const(d->pieces))
        result.add(piece.withStamp(stamp));
    return result;
}

bool InkRange::operator==(const InkRange &other) const
{
    // Ranges sharing one private part are equal without a scan.
    if (d == other.d)
        return true;
    // Each piece of this range must match a distinct remaining piece of other, so equality ignores
    // order.
    QList<StrokeRange> rest = other.d->pieces;
    for (const StrokeRange &piece : std::as_const(d->pieces)) {
        const int i = rest.indexOf(piece);
        if (i < 0)
            return false;
        rest.removeAt(i);
    }
    return rest.isEmpty();
}
