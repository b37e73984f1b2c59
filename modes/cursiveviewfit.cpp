/*
 * Maps between the pad's scene and the screen by choosing a view and sending points and rectangles
 * through view, viewport and global coordinates. Full-screen answers use the scene's second view
 * and the screen rectangle; the others use the first view and the panel window. A PadScreen
 * supplies the full-screen state and the global rectangles. The growth measures gather the request
 * from the scene's items and views and leave the arithmetic to the expansion and layout helpers.
 */
#include "modes/cursiveviewfit.h"

#include "modes/cursiveexpansion.h"
#include "modes/cursivelayout.h"
#include "pad/padscreen.h"
#include "pad/scrivelscene.h"
#include "pad/styleditem.h"

#include <QGraphicsItem>
#include <QGraphicsView>

#include <algorithm>

namespace {

bool windowShown(const QGraphicsView *view)
{
    return view->window() && view->window()->isVisible();
}

} // namespace

CursiveViewFit::CursiveViewFit(ScrivelScene *scene, const PadScreen *screen)
    : m_scene(scene), m_screen(screen)
{
}

QRect CursiveViewFit::panelRect(const QGraphicsView *view) const
{
    const QRect panel = m_screen->panelGeometry();
    return panel.isNull() ? view->window()->geometry() : panel;
}

QRectF CursiveViewFit::viewSceneRect() const
{
    const QList<QGraphicsView *> views = m_scene->views();
    // Index 1 is the full-screen view. If the scene has fewer views than that index needs, an
    // empty rectangle comes back.
    const int index = m_screen->isFullScreen() ? 1 : 0;
    if (index >= views.size())
        return QRectF(0, 0, 0, 0);
    const QGraphicsView *view = views.at(index);
    return view->mapToScene(view->viewport()->rect()).boundingRect();
}

QRectF CursiveViewFit::visibleSceneRect() const
{
    const QList<QGraphicsView *> views = m_scene->views();
    if (views.isEmpty())
        return QRectF(0, 0, 0, 0);
    const QRect widget = m_screen->floatingMenuGeometry();
    // The full-screen writing widget's global rectangle is moved into the full-screen view's
    // coordinates, then into the scene. It is combined with that view's visible scene rectangle.
    if (m_screen->isFullScreen() && views.size() > 1 && !widget.isNull()) {
        const QGraphicsView *full = views.at(1);
        const QRect inView(full->mapFromGlobal(widget.topLeft()), widget.size());
        return fullScreenWritingAreaRect(full->mapToScene(inView).boundingRect(),
                                         viewSceneRect());
    }
    const QGraphicsView *view = views.constFirst();
    // Outside full screen, or without a widget geometry or a second view, the pad's viewport
    // rectangle in the scene goes through writingAreaRect.
    return writingAreaRect(view->mapToScene(view->viewport()->rect()).boundingRect());
}

double CursiveViewFit::screenWritingWidth() const
{
    const QPair<double, double> ends = writingAreaEnds();
    return ends.second - ends.first;
}

double CursiveViewFit::writingAreaRight() const
{
    return writingAreaEnds().second;
}

QPair<double, double> CursiveViewFit::writingAreaEnds() const
{
    const QList<QGraphicsView *> views = m_scene->views();
    // Full screen counts only when a second view exists; otherwise the first view and the panel
    // margins are used.
    const bool full = m_screen->isFullScreen() && views.size() > 1;
    const QGraphicsView *view = full ? views.at(1) : views.constFirst();
    QPoint from, to;
    if (full) {
        const QRect screen = m_screen->screenRect();
        from = screen.topLeft();
        to = screen.topRight();
    } else {
        const QRect panel = panelRect(view);
        // For a panel at x 100 whose right() is 899, the ends are the global x values 114 and 839,
        // both taken 40 pixels below the panel's top.
        from = QPoint(panel.left() + 14, panel.top() + 40);
        to = QPoint(panel.right() - 60, panel.top() + 40);
    }
    // Each global end point is mapped into the view and then into the scene, and only its x is
    // kept.
    return {view->mapToScene(view->mapFromGlobal(from)).x(),
            view->mapToScene(view->mapFromGlobal(to)).x()};
}

bool CursiveViewFit::canGrow() const
{
    return !m_screen->isFullScreen() && !m_scene->views().isEmpty();
}

QPointF CursiveViewFit::screenEdge(bool right) const
{
    // This is reached only through writingGrowth, after canGrow has checked that the scene has a
    // view.
    const QGraphicsView *view = m_scene->views().constFirst();
    const QRect screen = m_screen->screenRect();
    const QPoint corner = right ? screen.topRight() : screen.topLeft();
    return view->mapToScene(view->mapFromGlobal(corner));
}

std::optional<QPointF> CursiveViewFit::writingGrowth(float position,
                                                     const RecognitionResult &model, int places,
                                                     int alignment) const
{
    if (!canGrow())
        return std::nullopt;
    ExpansionRequest request;
    request.position = position;
    request.referenceHeight = model.layout().lineSpacing;
    request.lineHeight = typesetLineHeight(model.layout());
    request.places = places;
    request.alignment = alignment;
    const QGraphicsView *padView = m_scene->views().constFirst();
    request.visible = padView->mapToScene(padView->rect()).boundingRect();
    // The written area is the union of every typeset word and every stroke in the scene, not just
    // the pad's groups.
    for (QGraphicsItem *item : m_scene->items()) {
        if (item->type() == StyledItem::CursiveTypeSetItemType
            || item->type() == StyledItem::StrokeItemType)
            request.written |= item->sceneBoundingRect();
    }
    // Right-aligned writing measures against the screen's right edge; any other alignment measures
    // against its left edge.
    request.screenEdgeX = screenEdge(alignment == Qt::AlignRight).x();
    return expansionFractions(request);
}

std::optional<QPointF> CursiveViewFit::listGrowth(const QRectF &list, int alignment) const
{
    if (!canGrow() || !windowShown(m_scene->views().constFirst()))
        return std::nullopt;
    const QGraphicsView *view = m_scene->views().constFirst();
    const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
    return candidateListGrowth(list, visible, alignment);
}

double CursiveViewFit::wordsOverflow() const
{
    if (!canGrow() || !windowShown(m_scene->views().constFirst()))
        return 0.0;
    const QGraphicsView *view = m_scene->views().constFirst();
    QList<QRectF> words;
    for (QGraphicsItem *item : m_scene->items()) {
        if (item->type() != StyledItem::CursiveTypeSetItemType)
            continue;
        const QRect inView = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
        // Each word's rectangle goes from scene to view to global coordinates, so that it can be
        // compared with the panel's global geometry.
        words << QRectF(QRect(view->viewport()->mapToGlobal(inView.topLeft()), inView.size()));
    }
    return wordsOverflowFraction(words, panelRect(view));
}

QRectF CursiveViewFit::screenRect(const QRectF &ink) const
{
    // The ink is where the full-screen view shows it while that view is up.
    const QList<QGraphicsView *> views = m_scene->views();
    // Unlike the other methods, this one picks the full-screen view by whether it is visible, not
    // by the screen's full-screen state.
    const QGraphicsView *view = views.size() > 1 && views.at(1)->isVisible() ? views.at(1)
                                                                             : views.first();
    const QRect inView = view->mapFromScene(ink).boundingRect();
    return QRectF(QRect(view->viewport()->mapToGlobal(inView.topLeft()), inView.size()));
}

std::optional<QPointF> CursiveViewFit::fullScreenOrigin(bool right) const
{
    const QList<QGraphicsView *> views = m_scene->views();
    if (views.isEmpty())
        return std::nullopt;
    const QGraphicsView *view = views.first();
    // The screen's origin, expressed in the pad viewport's coordinates. With the viewport at
    // global (300, 200), it is (-300, -200).
    QPoint corner = view->viewport()->mapFromGlobal(QPoint(0, 0));
    if (right) {
        corner = view->viewport()->mapFromGlobal(m_screen->screenRect().topRight());
        // The clamps keep the corner outside the viewport: never left of its right edge for right
        // text, never right of its left edge otherwise, and never below its top.
        corner.setX(std::max(corner.x(), view->viewport()->rect().right()));
    } else {
        corner.setX(std::min(corner.x(), 0));
    }
    corner.setY(std::min(corner.y(), 0));
    return view->mapToScene(corner);
}
