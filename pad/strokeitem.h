/*
 * Declares the scene item of one pen stroke, whose path stays in item coordinates while stroke()
 * and hasPath work in scene coordinates through a cached scene path.
 */
#pragma once

#include "model/stroke.h"
#include "pad/styleditem.h"
#include "pad/strokesmoother.h"

#include <QPainterPath>
#include <QTransform>

// The scene item of one pen stroke, painted as a smoothed, tapered outline.
class StrokeItem : public StyledItem
{
public:
    StrokeItem(const ItemStyle &style, QGraphicsItem *parent = nullptr);
    StrokeItem(const Stroke &stroke, const QTransform &transform, const ItemStyle &style,
               QGraphicsItem *parent = nullptr);

    // Begins a new path at a point; addPoint extends it, and finish closes the stroke and gives it
    // a fresh stamp.
    void start(const QPointF &point);
    void addPoint(const QPointF &point);
    void finish(const QPointF &point);

    // The stroke in scene coordinates, with this item's stamp.
    Stroke stroke() const;
    // The strokes of the items, in their order.
    static QList<Stroke> strokesOf(const QList<StrokeItem *> &items);
    // Compares the stroke's path with this item's path in scene coordinates.
    bool hasPath(const Stroke &stroke) const;
    QPainterPath path() const { return m_path; }
    StrokeStamp stamp() const { return m_stamp; }
    bool isClosed() const { return m_closed; }
    bool isDimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed);

    // clearStrokes picks strokes out of the scene's items by this type.
    int type() const override { return StrokeItemType; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void init();
    void resetCaches();
    void updateScenePath() const;
    bool isSmall() const;
    QList<CentrePoint> centreSamples(const QPainterPath &devicePath, bool small) const;

    // Null until boundingRect computes it, and reset by every path change.
    mutable QRectF m_boundingRectCache;
    QPainterPath m_path;
    StrokeStamp m_stamp;
    // The scene-path cache is set dirty by path changes; updateScenePath also rebuilds it when the
    // scene transform differs from m_lastSceneTransform.
    mutable bool m_sceneDirty = true;
    mutable QPainterPath m_scenePath;
    mutable QTransform m_lastSceneTransform;
    bool m_closed = false;
    bool m_dimmed = false;
};
