#pragma once

#include "model/inklocation.h"
#include "model/recognitionresult.h"

#include <QRectF>

// An insertion gesture's edit of the cursive pad's text: the line it falls on is cut at the
// location and the text after the cut moves, a line spacing away for a gap (downward), or
// back against the text before it for a join (upward).
class CursiveInsertion
{
public:
    CursiveInsertion(const RecognitionResult &model, InkLocation location, bool upward,
                     int writingDirection);

    RecognitionResult model() const { return m_model; }
    bool opensGap() const { return m_shift > 0; }
    // Where the caret of an opened gap goes: from the gesture's x when it lies in the gap,
    // else from the end of the text before it, to the moved text.
    QRectF caretRect(double gestureX) const;
    // The opened gap: between the text before it and the moved text after it, as high as both.
    QRectF gapRect() const;

private:
    void cutLine(const InkRange &line, InkLocation location, bool upward);

    RecognitionResult m_model;
    int m_writingDirection;
    double m_shift = 0;
    QRectF m_before;
    QRectF m_after;
};
