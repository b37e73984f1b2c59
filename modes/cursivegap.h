#pragma once

#include "model/recognitionresult.h"

#include <QRectF>

// The gap an insertion opened in a line of the cursive pad, kept open for the text written
// into it: while the user writes there, the text after the gap moves on so that the new ink
// keeps the gap's opened width from it.
class CursiveGap
{
public:
    // writingDirection 2 is right to left: the text after the gap lies to its left.
    explicit CursiveGap(int writingDirection) : m_writingDirection(writingDirection) {}

    // The gap between the text before it and the text after it, as high as the line.
    void open(const QRectF &gap)
    {
        m_gap = gap;
        m_room = gap.width();
    }
    void close() { m_gap = QRectF(); }
    bool isOpen() const { return !m_gap.isNull(); }
    QRectF rect() const { return m_gap; }

    // The model with the text after the gap moved on, on the gap's line, so that the gap's
    // opened width stays between it and the ink written into the gap; unchanged for ink
    // written elsewhere.
    RecognitionResult widened(const RecognitionResult &model, const QRectF &written);

private:
    bool rightToLeft() const { return m_writingDirection == 2; }
    // The strokes of the gap's line on the far side of the gap.
    InkRange textAfter(const RecognitionResult &model) const;

    int m_writingDirection;
    QRectF m_gap;
    double m_room = 0;
};
