#pragma once

#include "model/recognitionresult.h"

#include <QList>
#include <QString>

namespace tessel {
class ParseObject;
class Region;
class Result;
} // namespace tessel

// Turns the expression parser's answer into the pad's reading: a tree of calculator segments
// over the strokes the parser was given, in parser order.
class CalcParseReader
{
public:
    CalcParseReader(const QList<Stroke> &strokes, const QString &decimalSeparator);

    // The cheapest parse that can be arithmetic, else the cheapest of all, placed on its
    // line; empty without a parse.
    RecognitionResult reading(const tessel::Result *parsed) const;
    // The parser-order indices of a region's strokes.
    static QList<int> regionStrokes(const tessel::Region *region);

private:
    Segment segmentOf(const tessel::ParseObject *object) const;

    QList<Stroke> m_strokes;
    QString m_decimalSeparator;
};
