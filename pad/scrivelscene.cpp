/*
 * Turns left-button presses, moves and releases into StrokeItem objects. The input can be scene
 * mouse events, tablet points forwarded by the view, or full-screen writing given as global screen
 * points. penDown is emitted when a stroke begins, and penUp passes on the finished item. Two
 * strokes can be in flight: m_currentStroke for scene mouse events and m_fullScreenStroke for the
 * full-screen slots, and each pointer is cleared whenever its item is deleted or handed on. A jump
 * guard, armed by updateInkMaxX, freezes a stroke whose move leaps too far sideways and lapses
 * after some moves or on release. A press that no item claims closes the scene-owned modal item.
 */
#include "pad/scrivelscene.h"

#include "pad/fullscreensurface.h"
#include "pad/padevents.h"
#include "pad/padscreen.h"
#include "pad/strokeitem.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include <algorithm>

namespace {

// A move that jumps horizontally by more than this share of m_guardWidth freezes the stroke: with
// a guard width of 500, any jump over 200 scene units.
constexpr double JumpRatio = 0.4;
// Once armed, the guard lapses after this many moves: the eleventh move resets it.
constexpr int GuardMoves = 10;
// A stroke point outside the stroke's seen x range by more than this asks for the writing area to
// widen.
constexpr double ExpandMargin = 50.0;

} // namespace

ScrivelScene::ScrivelScene(const ItemStyle &style, const PadHost &host, QObject *parent)
    : QGraphicsScene(parent), m_style(style), m_screen(host.screen)
{
    // Strokes change geometry on every added point, and NoIndex spares the scene from re-indexing
    // them each time.
    setItemIndexMethod(NoIndex);
    // The background rect has no pen and a fill of alpha 1 out of 255, and it carries the idle and
    // writing cursors; setTransparentRect later resizes it to the current scene rect.
    m_backgroundRect = addRect(sceneRect(), Qt::NoPen, QColor(254, 0, 0, 1));
    if (PadEvents *events = host.events) {
        connect(events, &PadEvents::startShowing, this, &ScrivelScene::setTransparentRect);
        connect(events, &PadEvents::startShownWindowed, this, &ScrivelScene::setTransparentRect);
    }
    FullScreenSurface *fullScreen = host.fullScreen;
    // Points written in full-screen mode are relayed to the full-screen surface through this
    // connection, so it can tell when the pen is over its floating menu.
    connect(this, &ScrivelScene::mouseIsOnFloatingMenu, this,
            [fullScreen](const QPointF &point) { fullScreen->mouseIsOnFloatingMenuEvent(point); });
}

ScrivelScene::~ScrivelScene()
{
    // Items go while the scene is still a ScrivelScene, so that their
    // destructors may call back into it.
    closeModalItem();
    // The stroke pointers are dropped before clear() deletes every item, so the scene keeps no
    // pointers to deleted strokes.
    m_currentStroke = nullptr;
    m_fullScreenStroke = nullptr;
    clear();
}

void ScrivelScene::setModalItem(QGraphicsItem *item)
{
    // Setting the same item again keeps it, setting another deletes the old one, and setting null
    // just closes it.
    if (item != m_modalItem)
        delete m_modalItem;
    m_modalItem = item;
}

void ScrivelScene::closeModalItem()
{
    delete m_modalItem;
    m_modalItem = nullptr;
}

void ScrivelScene::updateInkMaxX(double width)
{
    // The guard only widens: a smaller width leaves it unchanged, and an armed guard stays until
    // resetGuard.
    if (width > m_guardWidth) {
        m_guardWidth = width;
        m_guardActive = true;
    }
}

void ScrivelScene::notifySelectedCandidate(CandidateListInfo info, const Segment &segment,
                                           int index)
{
    emit selectedCandidateUpdate(info, segment, index);
}

void ScrivelScene::clearStrokes(bool onlyDimmedStrokes)
{
    // A copy of the list is walked, as deleting a stroke removes it from the scene's own list.
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() != StyledItem::StrokeItemType)
            continue;
        auto *stroke = static_cast<StrokeItem *>(item);
        if (onlyDimmedStrokes && !stroke->isDimmed())
            continue;
        // Deleted strokes must not stay in the in-flight pointers, or a later move or release
        // would reach a freed item.
        if (stroke == m_currentStroke)
            m_currentStroke = nullptr;
        if (stroke == m_fullScreenStroke)
            m_fullScreenStroke = nullptr;
        delete stroke;
    }
}

void ScrivelScene::clearStrokes()
{
    clearStrokes(false);
}

void ScrivelScene::tabletToMouseEvent(QGraphicsSceneMouseEvent *event)
{
    // Only moves are replayed here; presses and releases take their positions from
    // tabletSavePointEvent instead.
    if (event->type() == QEvent::GraphicsSceneMouseMove)
        mouseMoveEvent(event);
}

void ScrivelScene::tabletSavePointEvent(QEvent::Type type, const QPointF &point)
{
    // A saved point overrides the position of the next scene press or release once; a null QPointF
    // means none, so a point at exactly (0,0) cannot be saved.
    if (type == QEvent::GraphicsSceneMousePress)
        m_savedPressPos = point;
    else if (type == QEvent::GraphicsSceneMouseRelease)
        m_savedReleasePos = point;
}

void ScrivelScene::setTransparentRect()
{
    m_backgroundRect->setRect(sceneRect());
    setIdleCursor();
}

void ScrivelScene::setIdleCursor()
{
    m_backgroundRect->setCursor(m_style.cursor(m_screen->isFullScreen()
                                                   ? ItemStyle::FullScreenCursor
                                                   : ItemStyle::IdleCursor));
}

void ScrivelScene::removeRect()
{
    // An empty rect leaves the background nothing to cover, so its cursor no longer shows over the
    // scene.
    m_backgroundRect->setRect(QRectF(0, 0, 0, 0));
}

// The view on screen maps the point: the full-screen view while the panel's view is hidden
// behind full-screen writing, the first view otherwise.
bool ScrivelScene::mapFromShownView(const QPoint &global, QPointF &scenePoint) const
{
    const QList<QGraphicsView *> all = views();
    // With no visible view the first view still maps the point; with no view at all the caller
    // gets false and the point is left unset.
    if (all.isEmpty())
        return false;
    const auto shown = std::find_if(all.cbegin(), all.cend(),
                                    [](const QGraphicsView *view) { return view->isVisible(); });
    QGraphicsView *view = shown == all.cend() ? all.first() : *shown;
    scenePoint = view->mapToScene(view->viewport()->mapFromGlobal(global));
    return true;
}

void ScrivelScene::fullScreenMousePress(const QPoint &global)
{
    QPointF point;
    if (!mapFromShownView(global, point))
        return;
    // penDown comes before the new item, and a previous full-screen stroke that was never released
    // is deleted rather than handed on.
    emit penDown();
    delete m_fullScreenStroke;
    m_fullScreenStroke = new StrokeItem(m_style);
    m_fullScreenStroke->start(point);
    addItem(m_fullScreenStroke);
}

void ScrivelScene::fullScreenMouseMove(const QPoint &global)
{
    QPointF point;
    // Moves and releases without a pressed full-screen stroke are dropped, as are points when the
    // scene has no view.
    if (!m_fullScreenStroke || !mapFromShownView(global, point))
        return;
    m_fullScreenStroke->addPoint(point);
    emit mouseIsOnFloatingMenu(point);
}

void ScrivelScene::fullScreenMouseRelease(const QPoint &global)
{
    QPointF point;
    if (!m_fullScreenStroke || !mapFromShownView(global, point))
        return;
    m_fullScreenStroke->finish(point);
    emit mouseIsOnFloatingMenu(point);
    // The pointer is cleared before penUp, since the receiver takes the item.
    StrokeItem *item = m_fullScreenStroke;
    m_fullScreenStroke = nullptr;
    emit penUp(item);
}

void ScrivelScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // A position saved from a tablet press replaces the event's own, for this one press only.
    if (!m_savedPressPos.isNull())
        event->setScenePos(m_savedPressPos);
    handlePress(event);
    m_savedPressPos = QPointF();
}

void ScrivelScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    handlePress(event);
}

bool ScrivelScene::mayStartStroke(QGraphicsSceneMouseEvent *event) const
{
    // A stroke starts only where the top item does not accept exactly the left button; an item
    // taking no buttons, such as a stroke, or several buttons does not stop it. It also needs the
    // left button and a no-ink mode of 0.
    const QGraphicsItem *top = itemAt(event->scenePos(), QTransform());
    const bool free = !top || top->acceptedMouseButtons() != Qt::LeftButton;
    return free && event->button() == Qt::LeftButton && m_noInkMode == 0;
}

void ScrivelScene::handlePress(QGraphicsSceneMouseEvent *event)
{
    // A blocked scene swallows presses: no stroke, no item press and no modal close.
    if (m_blocked) {
        event->accept();
        return;
    }
    // The modal item is noted before dispatch, so a modal item opened by this very press is not
    // closed at once.
    QGraphicsItem *modalBefore = m_modalItem;
    if (mayStartStroke(event)) {
        const QPointF point = event->scenePos();
        // A press during a stroke, such as the second press of a double-click, extends the current
        // stroke instead of starting another.
        if (m_currentStroke) {
            m_currentStroke->addPoint(point);
        } else {
            emit penDown();
            m_currentStroke = new StrokeItem(m_style);
            m_currentStroke->start(point);
            addItem(m_currentStroke);
        }
        // The x range restarts at the press point, and addStrokePoint widens it.
        m_strokeMinX = m_strokeMaxX = point.x();
        m_lastPos = point;
    }
    QGraphicsScene::mousePressEvent(event);
    // Items set m_itemPressed through notifyItemPressed during the base dispatch; a press that no
    // such item took, while an older modal item is open, closes it and ends the press.
    if (!m_itemPressed && m_modalItem && m_modalItem == modalBefore) {
        closeModalItem();
        event->accept();
        m_itemPressed = false;
        return;
    }
    if (m_currentStroke)
        event->accept();
    // The flag holds for one press only.
    m_itemPressed = false;
}

void ScrivelScene::addStrokePoint(const QPointF &point)
{
    m_currentStroke->addPoint(point);
    if (m_screen->isFullScreen())
        emit mouseIsOnFloatingMenu(point);
    const double x = point.x();
    // Example: with a range of 100..300, a point at x 360 is past 350, so
    // prepareExpandScrivelX(360) is emitted and the range becomes 100..360; a point at 340 emits
    // nothing.
    if (x < m_strokeMinX - ExpandMargin || x > m_strokeMaxX + ExpandMargin) {
        emit prepareExpandScrivelX(float(x));
        m_strokeMinX = qMin(m_strokeMinX, x);
        m_strokeMaxX = qMax(m_strokeMaxX, x);
    }
    m_lastPos = point;
}

void ScrivelScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF point = event->scenePos();
    if (m_guardActive) {
        ++m_guardMoves;
        // The jump is measured from the last accepted point, which stays put once frozen, so later
        // moves keep being compared with it.
        if (qAbs(m_lastPos.x() - point.x()) > JumpRatio * m_guardWidth)
            m_strokeFrozen = true;
        if (m_guardMoves > GuardMoves)
            resetGuard();
    }
    // A frozen stroke takes no more points until release.
    if (m_currentStroke && !m_strokeFrozen) {
        addStrokePoint(point);
        event->accept();
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void ScrivelScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_currentStroke) {
        StrokeItem *item = m_currentStroke;
        m_currentStroke = nullptr;
        // A frozen stroke ends at its last accepted point, not where the pen lifted.
        item->finish(m_strokeFrozen ? m_lastPos : event->scenePos());
        emit penUp(item);
        event->accept();
    }
    if (!m_savedReleasePos.isNull())
        event->setScenePos(m_savedReleasePos);
    // Release ends any guard, so each new stroke starts unguarded until updateInkMaxX arms it
    // again.
    if (m_guardActive || m_strokeFrozen)
        resetGuard();
    QGraphicsScene::mouseReleaseEvent(event);
    m_savedReleasePos = QPointF();
}

void ScrivelScene::resetGuard()
{
    m_guardMoves = 0;
    m_guardWidth = 0.0;
    m_guardActive = false;
    m_strokeFrozen = false;
}
