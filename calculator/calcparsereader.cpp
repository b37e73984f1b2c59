/*
 * Turns the tessel parser's candidates into a RecognitionResult. reading picks the first
 * well-formed candidate, or candidate 0 if none is well-formed. segmentOf then walks that parse
 * tree recursively. It maps each object type to a calculator node type, labels terminals, collects
 * the ink of their strokes, and passes that ink up to each parent. Finally, the chosen object's y
 * and height set the result's single line position.
 */
#include "calculator/calcparsereader.h"

#include "calculator/calcsegmenttypes.h"
#include "calculator/calcterminals.h"
#include "calculator/readingsyntax.h"
#include "model/resultbuilding.h"
#include "tessel/tessel.h"

using namespace tessel;

CalcParseReader::CalcParseReader(const QList<Stroke> &strokes, const QString &decimalSeparator)
    : m_strokes(strokes), m_decimalSeparator(decimalSeparator)
{
}

QList<int> CalcParseReader::regionStrokes(const Region *region)
{
    // The parser ends a region's stroke chain with -1.
    QList<int> indices;
    for (int s = zkTesselRegionGetFirstStroke(region); s != -1;
         s = zkTesselRegionGetNextStroke(region, s))
        indices << s;
    return indices;
}

RecognitionResult CalcParseReader::reading(const Result *parsed) const
{
    const int count = zkTesselResultGetCandidateCount(parsed);
    if (count == 0)
        return RecognitionResult();
    const ParseObject *best = zkTesselResultGetCandidate(parsed, 0);
    Segment reading = segmentOf(best);
    // The loop stops at the first well-formed reading. If candidate 0 already qualifies, no other
    // candidate is built.
    for (int i = 1; i < count && !readsWellFormed(reading); ++i) {
        const ParseObject *next = zkTesselResultGetCandidate(parsed, i);
        const Segment candidate = segmentOf(next);
        if (readsWellFormed(candidate)) {
            best = next;
            reading = candidate;
        }
    }
    RecognitionResult r = resultFromSegment(reading);
    QString bare = r.root().selectedCandidate().label();
    // If the label is nothing but minus signs and brackets, such as "-", the line position moves
    // down from y to y + h.
    bare.remove(QLatin1Char('-')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const double y = zkTesselObjectGetY(best);
    const double h = zkTesselObjectGetH(best);
    ResultLayout layout;
    layout.lineSpacing = h;
    layout.linePositions = {bare.isEmpty() ? y + h : y};
    layout.alignment = Qt::AlignCenter;
    layout.flags = 0;
    r.layout() = layout;
    return r;
}

Segment CalcParseReader::segmentOf(const ParseObject *object) const
{
    Segment segment;
    if (!object)
        return segment;
    ResultNode candidate;
    const QByteArray type(zkTesselObjectGetType(object));
    // Any other object type leaves the node type unset.
    if (type == "Recognizer")
        candidate.setType(CalcSymbol);
    else if (type == "HPair" || type == "Operator")
        candidate.setType(CalcRow);
    else if (type == "PartialFraction")
        candidate.setType(CalcFraction);
    else if (type == "Sqrt")
        candidate.setType(CalcSquareRoot);
    else if (type == "Superscript")
        candidate.setType(CalcPower);
    if (type == "Recognizer") {
        const QString label = QString::fromUtf8(zkTesselObjectGetLabel(object));
        candidate.setLabel(mapEngineLabel(label, m_decimalSeparator));
        // Indices outside the given strokes are skipped rather than read.
        for (const int s : regionStrokes(zkTesselObjectGetRegion(object))) {
            if (s >= 0 && s < m_strokes.size())
                segment.addInk(InkRange::fromStroke(m_strokes.at(s)));
        }
    }
    for (int i = 0; i < zkTesselObjectGetChildCount(object); ++i) {
        const Segment child = segmentOf(zkTesselObjectGetChild(object, i));
        candidate.appendChild(child);
        // A node with children keeps no label of its own, even a terminal; its reading comes from
        // its children.
        candidate.setLabel(QString());
        segment.addInk(child.ink());
    }
    // Each segment carries exactly one candidate, and it is selected.
    segment.appendCandidate(candidate);
    segment.selectLastCandidate();
    return segment;
}
