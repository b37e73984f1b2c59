/*
 * Scans the strokes once and replaces the candidate whenever it is later than a stroke's stamp;
 * empty ink returns whatever whenEmpty gives.
 */
#include "pad/inkstamps.h"

#include "model/inkrange.h"

StrokeStamp firstStamp(const InkRange &ink, StrokeStamp (*whenEmpty)())
{
    const QList<Stroke> strokes = ink.strokes();
    if (strokes.isEmpty())
        return whenEmpty();
    StrokeStamp first = strokes.first().stamp();
    for (const Stroke &s : strokes) {
        if (first.isLaterThan(s.stamp()))
            first = s.stamp();
    }
    return first;
}
