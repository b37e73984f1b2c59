/*
 * Replays a demonstration ink file in a pad's scene. load reads the strokes, maps them onto a
 * rectangle of the pad and starts the first one. startStroke adds a StrokeItem and a QTimeLine
 * whose frames add its points. timeLineFinished closes the stroke and then either starts the next
 * one (samples) or hands the single fed stroke to the owner and resets. stop and endSample cut a
 * demonstration short, and a calculator sample also starts a timer that clears the scene's strokes
 * after SampleLifeMs.
 */
#include "pad/demoplayer.h"

#include "model/demonstrationink.h"
#include "pad/fullscreensurface.h"
#include "pad/padscreen.h"
#include "pad/scrivelscene.h"
#include "pad/strokeitem.h"
#include "resources/resourcepaths.h"

#include <QPainterPath>
#include <QTimeLine>
#include <QTimerEvent>

namespace {

QPainterPath pathOf(const QList<QPolygonF> &strokes)
{
    QPainterPath path;
    for (const QPolygonF &stroke : strokes) {
        if (stroke.isEmpty())
            continue;
        path.moveTo(stroke.first());
        for (int i = 1; i < stroke.size(); ++i)
            path.lineTo(stroke.at(i));
    }
    return path;
}

// The ink's rectangle fitted into the target with its aspect kept, centred.
QTransform fitted(const QRectF &ink, const QRectF &target)
{
    // Empty ink, or a target without height, maps by identity.
    if (ink.width() <= 0 || ink.height() <= 0 || target.height() <= 0)
        return QTransform();
    const qreal a = target.width() / target.height();
    const qreal b = ink.width() / ink.height();
    QRectF into = target;
    // Example: for a target 300×100 (a = 3) and ink 50×100 (b = 0.5), a ≥ b, so the width shrinks
    // to 100 × 0.5 = 50 and moves right by (300 − 50) / 2 = 125.
    if (a < b) {
        into.setHeight(target.width() / b);
        into.moveTop(target.top() + (target.height() - into.height()) / 2);
    } else {
        into.setWidth(target.height() * b);
        into.moveLeft(target.left() + (target.width() - into.width()) / 2);
    }
    // Qt applies these left to right: the ink's corner goes to the origin, then it is scaled, then
    // moved onto the fitted rectangle.
    return QTransform::fromTranslate(-ink.left(), -ink.top())
           * QTransform::fromScale(into.width() / ink.width(), into.height() / ink.height())
           * QTransform::fromTranslate(into.left(), into.top());
}

QPolygonF corners(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

bool isSample(int kind)
{
    return kind == DemoPlayer::AlphabetSample || kind == DemoPlayer::CalculatorSample;
}

} // namespace

DemoPlayer::DemoPlayer(ScrivelScene *scene, const PadHost &host, QObject *parent)
    : QObject(parent), m_scene(scene), m_host(host)
{
}

DemoPlayer::~DemoPlayer()
{
    m_sampleTimer.stop();
}

QString DemoPlayer::fileName(int kind, const QRectF &rect, bool dictionaryWord)
{
    // Example: width 100 gives variant 1, so an insert reads insertAnimationInk1.
    const QString variant = QString::number(int(rect.width()) % 3);
    QString name;
    switch (kind) {
    case InsertDemo:
        name = QStringLiteral("insertAnimationInk") + variant;
        break;
    case JointDemo:
        name = QStringLiteral("jointAnimationInk") + variant;
        break;
    case SpaceDemo:
        name = QStringLiteral("spaceAnimationInk");
        break;
    case BackspaceDemo:
        name = QStringLiteral("backspaceAnimationInk");
        break;
    case ReturnDemo:
        name = QStringLiteral("returnAnimationInk");
        break;
    case AlphabetSample:
        name = QStringLiteral("AbcZiAnimationInk");
        break;
    case CalculatorSample:
        name = QStringLiteral("calcModeAnimationInk");
        break;
    default:
        name = (dictionaryWord ? QStringLiteral("deleteAnimationInk")
                               : QStringLiteral("eraseAnimationInk"))
               + variant;
        break;
    }
    return resourcepaths::images() + name + QStringLiteral(".itf");
}

QRectF DemoPlayer::targetRect(int kind, const QRectF &rect)
{
    QRectF r = rect;
    if (kind == InsertDemo) {
        // Example for rect (0, 50, 80, 20): an insert becomes (0, 50, 80, 40), growing downward; a
        // joint becomes (0, 30, 80, 40), taking in the line above.
        r.setHeight(2 * rect.height());
    } else if (kind == JointDemo) {
        r.moveTop(rect.top() - rect.height());
        r.setHeight(2 * rect.height());
    }
    return r;
}

bool DemoPlayer::load(int kind, const QRectF &rect, bool dictionaryWord, bool animate)
{
    const QList<QPolygonF> file = readDemonstrationInk(fileName(kind, rect, dictionaryWord));
    if (file.isEmpty())
        return false;
    // Kinds outside InsertDemo..CalculatorSample count as erases here, as in fileName; only an
    // erase not over a dictionary word gets the long duration.
    const bool erase = kind < InsertDemo || kind > CalculatorSample || kind == EraseDemo;
    m_kind = kind;
    m_animate = animate;
    m_fed = !isSample(kind);
    m_duration = erase && !dictionaryWord ? EraseDuration : DefaultDuration;
    // Only the calculator sample arms the timer, and only strokes started while it runs are
    // dimmed.
    if (kind == CalculatorSample)
        m_sampleTimer.start(SampleLifeMs, this);

    const QPainterPath ink = pathOf(file);
    const QRectF target = targetRect(kind, rect);
    QTransform map;
    // Samples keep their aspect; gestures stretch the file's page box onto the target.
    if (isSample(kind))
        map = fitted(ink.controlPointRect(), target);
    else
        QTransform::quadToQuad(corners(demonstrationPageBox()), corners(target), map);
    m_strokes = map.map(ink).toSubpathPolygons();
    startStroke();
    return true;
}

void DemoPlayer::startStroke()
{
    dropTimeLine();
    const QPolygonF points = m_strokes.first();
    m_stroke = new StrokeItem(m_scene->style());
    if (m_sampleTimer.isActive())
        m_stroke->setDimmed(true);
    m_stroke->start(points.first());
    m_scene->addItem(m_stroke);

    if (m_host.screen->isFullScreen()) {
        emit fullScreenStart();
        m_host.fullScreen->showForFullScreenWriting();
    }
    if (m_fed)
        emit fedStrokeStarting();
    // Without animation the hidden stroke is finished at once; for a sample, timeLineFinished then
    // starts the next one, so all strokes are added within this call.
    if (!m_animate) {
        m_stroke->hide();
        timeLineFinished();
        return;
    }
    if (!m_fed)
        m_duration = SampleMsPerPoint * int(points.size());
    m_timeLine = new QTimeLine(m_duration, this);
    // With 40 points the frames run 1 to 39; point 0 came from start, and appendPointsUpTo stops
    // at 38, leaving the last point to finishStroke.
    m_timeLine->setFrameRange(1, std::max<int>(1, int(points.size()) - 1));
    connect(m_timeLine, &QTimeLine::frameChanged, this, &DemoPlayer::frameChanged);
    connect(m_timeLine, &QTimeLine::finished, this, &DemoPlayer::timeLineFinished);
    m_timeLine->start();
}

// The last point is kept for finishing the stroke.
void DemoPlayer::appendPointsUpTo(int index)
{
    const QPolygonF points = m_strokes.first();
    const int last = std::min<int>(index, int(points.size()) - 2);
    // The path's element count is taken as the number of points already added, so each call adds
    // only the new ones.
    for (int i = m_stroke->path().elementCount(); i <= last; ++i)
        m_stroke->addPoint(points.at(i));
}

void DemoPlayer::frameChanged(int frame)
{
    appendPointsUpTo(frame);
}

void DemoPlayer::finishStroke()
{
    appendPointsUpTo(int(m_strokes.first().size()));
    m_stroke->finish(m_strokes.first().last());
}

void DemoPlayer::timeLineFinished()
{
    finishStroke();
    m_strokes.removeFirst();
    if (!m_fed) {
        if (m_strokes.isEmpty())
            reset();
        else
            startStroke();
        return;
    }
    // A fed stroke goes to the owner; m_stroke is cleared first so the item is not referred to
    // again.
    StrokeItem *item = m_stroke;
    m_stroke = nullptr;
    emit fedStrokeDone(item);
    reset();
    emit fedDemoEnded(true);
}

void DemoPlayer::stop()
{
    // Kept because reset clears m_fed before the signal below.
    const bool fed = m_fed;
    if (m_timeLine && m_timeLine->state() == QTimeLine::Running) {
        m_timeLine->stop();
        if (fed && m_stroke) {
            finishStroke();
            StrokeItem *item = m_stroke;
            m_stroke = nullptr;
            emit fedStrokeDone(item);
        }
    }
    // A sample stroke cut short is not left half drawn.
    if (m_stroke && !m_stroke->isClosed())
        delete m_stroke;
    m_stroke = nullptr;
    reset();
    if (fed)
        emit fedDemoEnded(false);
}

void DemoPlayer::endSample()
{
    if (!m_sampleTimer.isActive())
        return;
    m_sampleTimer.stop();
    if (m_timeLine && m_timeLine->state() == QTimeLine::Running)
        stop();
    m_scene->clearStrokes(true);
}

void DemoPlayer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_sampleTimer.timerId())
        endSample();
    else
        QObject::timerEvent(event);
}

void DemoPlayer::reset()
{
    m_kind = NoDemo;
    m_strokes.clear();
    m_stroke = nullptr;
    dropTimeLine();
    m_fed = false;
}

// The time line may be the sender of the signal being handled.
void DemoPlayer::dropTimeLine()
{
    if (!m_timeLine)
        return;
    // Disconnecting stops a late frame or finished signal from reaching this player; deleteLater
    // spares an object that may still be emitting.
    m_timeLine->disconnect(this);
    m_timeLine->deleteLater();
    m_timeLine = nullptr;
}
