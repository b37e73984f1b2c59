#pragma once

#include "model/stroke.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>

// The points of a stroke's path, in order: what a test moves the mouse along to write it.
inline QList<QPointF> pointsOf(const Stroke &stroke)
{
    QList<QPointF> points;
    const QPainterPath path = stroke.path();
    for (int i = 0; i < path.elementCount(); ++i)
        points << QPointF(path.elementAt(i));
    return points;
}
