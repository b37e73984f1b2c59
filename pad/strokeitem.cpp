/*
 * Records one stroke as a painter path in item coordinates, built by start, addPoint and finish,
 * and paints it as a filled outline. For painting, the path is mapped to device coordinates, cut
 * into centre samples with a width factor each, smoothed by StrokeSmoother and outlined by
 * StrokeOutline. Each path change resets the bounding-rect and scene-path caches, which are
 * rebuilt lazily when next needed.
 */
#include "pad/strokeitem.h"

#include "pad/strokeoutline.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

constexpr double SmoothingScale = 1.0;
constexpr double SmoothingFlatness = 1.0 / 64.0;
// Samples are timed by their element index, half a unit apart.
constexpr double SampleTimeStep = 0.5;
// A point whose x and y both lie within this of the last kept sample is dropped as a repeat.
constexpr double SameSample = 1e-6;

double widthFactor(int index, int count)
{
    // Width grows with distance from the nearer end, so strokes taper at both ends: rank 0 gives
    // 1/256 and rank 1 gives 129/256. Rank 10 gives 10^0.3*128+1, about 256.4, which the cap holds
    // at 1.0.
    const int rank = 2 * index < count - 1 ? index : count - 1 - index;
    return qMin(qPow(rank, 0.3) * 128.0 + 1.0, 256.0) / 256.0;
}

// A tap, a dot or a stroke too short to taper: it is painted at full width.
bool isDot(const QList<CentrePoint> &samples, double radius)
{
    const QPointF first = samples.value(0).point;
    return samples.size() < 3 || std::all_of(samples.cbegin(), samples.cend(), [&](const CentrePoint &s) {
        return QLineF(first, s.point).length() <= radius;
    });
}

} // namespace

StrokeItem::StrokeItem(const ItemStyle &style, QGraphicsItem *parent)
    : StyledItem(style, parent), m_stamp(StrokeStamp::now())
{
    init();
}

StrokeItem::StrokeItem(const Stroke &stroke, const QTransform &transform, const ItemStyle &style,
                       QGraphicsItem *parent)
    : StyledItem(style, parent), m_path(stroke.path()), m_stamp(stroke.stamp())
{
    init();
    setTransform(transform);
}

void StrokeItem::init()
{
    // Strokes sit above items at z 0 such as the background rect, take no mouse buttons so
    // mayStartStroke never counts them as blocking, and are disabled.
    setZValue(1);
    setAcceptedMouseButtons(Qt::NoButton);
    setEnabled(false);
}

void StrokeItem::resetCaches()
{
    prepareGeometryChange();
    m_boundingRectCache = QRectF();
    m_sceneDirty = true;
    m_scenePath = QPainterPath();
}

void StrokeItem::start(const QPointF &point)
{
    resetCaches();
    m_path = QPainterPath();
    m_path.moveTo(point);
    setCursor(style().cursor(ItemStyle::WritingCursor));
}

void StrokeItem::addPoint(const QPointF &point)
{
    resetCaches();
    m_path.lineTo(point);
}

void StrokeItem::finish(const QPointF &point)
{
    resetCaches();
    m_path.lineTo(point);
    unsetCursor();
    m_stamp = StrokeStamp::fresh();
    m_closed = true;
    // A path of zero width, such as a tap or a vertical line, gets a one-unit horizontal segment
    // so that it has width.
    if (m_path.controlPointRect().width() == 0.0) {
        const QPointF last = m_path.currentPosition();
        m_path.lineTo(last.x() + 1.0, last.y());
    }
}

void StrokeItem::setDimmed(bool dimmed)
{
    m_dimmed = dimmed;
    update();
}

void StrokeItem::updateScenePath() const
{
    const QTransform transform = sceneTransform();
    // The scene path is rebuilt only after a path change, or when the item's scene transform has
    // moved.
    if (!m_sceneDirty && transform == m_lastSceneTransform)
        return;
    m_lastSceneTransform = transform;
    m_sceneDirty = false;
    m_scenePath = transform.map(m_path);
}

Stroke StrokeItem::stroke() const
{
    updateScenePath();
    Stroke result = makePathStroke(m_scenePath);
    result.setStamp(m_stamp);
    return result;
}

QList<Stroke> StrokeItem::strokesOf(const QList<StrokeItem *> &items)
{
    QList<Stroke> strokes;
    for (const StrokeItem *item : items)
        strokes << item->stroke();
    return strokes;
}

bool StrokeItem::hasPath(const Stroke &stroke) const
{
    updateScenePath();
    return m_scenePath == stroke.path();
}

QRectF StrokeItem::boundingRect() const
{
    if (m_boundingRectCache.isNull()) {
        // A margin of 2.5 ink widths: ink width 4 gives 10 units on each side.
        const double margin = style().inkWidth() * 5 * 0.5;
        m_boundingRectCache = m_path.controlPointRect().adjusted(-margin, -margin, margin, margin);
    }
    return m_boundingRectCache;
}

bool StrokeItem::isSmall() const
{
    const QRectF box = boundingRect();
    // Small means finished, with at most 10 elements, and a box whose diagonal is under about 158
    // units (its square under 25000).
    return m_path.elementCount() <= 10 && m_closed
           && box.width() * box.width() + box.height() * box.height() < 25000.0;
}

QList<CentrePoint> StrokeItem::centreSamples(const QPainterPath &devicePath, bool small) const
{
    const int n = devicePath.elementCount();
    QList<CentrePoint> samples;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = devicePath.elementAt(i);
        const CentrePoint sample{QPointF(e.x, e.y), small ? 1.0 : widthFactor(i, n), SampleTimeStep * i};
        if (e.isMoveTo()) {
            // A moveTo restarts the samples, so only the path's last subpath is painted.
            samples = {sample};
        } else if (e.isLineTo() && !samples.isEmpty()) {
            const QPointF last = samples.last().point;
            if (qAbs(last.x() - e.x) > SameSample || qAbs(last.y() - e.y) > SameSample)
                samples.append(sample);
        }
    }
    return samples;
}

void StrokeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QTransform transform = painter->worldTransform();
    const bool small = isSmall();
    const int width = style().inkWidth();
    // Small strokes use 70% of the ink width, but at least 1 when the width is at least 1: width 5
    // gives 3, and width 1 gives 1.
    const int inkWidth = small ? qMax(int(width * 0.7), qMin(width, 1)) : width;
    // The radius averages the painter's x and y scales: scale 1 and ink width 4 give 2*4*5*0.25 =
    // 10.
    const double radius = (transform.m11() + transform.m22()) * inkWidth * 5.0 * 0.5 * 0.5;

    QList<CentrePoint> samples = centreSamples(transform.map(m_path), small);
    if (isDot(samples, qAbs(radius))) {
        for (CentrePoint &sample : samples)
            sample.width = 1.0;
    }
    const QList<CentrePoint> line = StrokeSmoother(SmoothingScale, SmoothingFlatness).smooth(samples);
    const QPolygonF outline = StrokeOutline::build(line, radius);

    QColor color = style().color(ItemStyle::InkColor);
    if (m_dimmed)
        color.setAlpha(80);
    painter->save();
    // The outline is already in device coordinates, so the world transform is reset before
    // drawing.
    painter->resetTransform();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawPolygon(outline, Qt::WindingFill);
    painter->restore();
}
