/*
 * Applies an insertion gesture to a copy of the model. The constructor finds the line holding the
 * location, and cutLine cuts that line into head and tail. A downward gesture adds a space to the
 * head and moves the tail by one line spacing, which opens a gap. An upward gesture drops trailing
 * spacing from the head and joins the tail to it. The boxes of head and tail, together with the
 * shift, then drive caretRect and gapRect.
 */
#include "modes/cursiveinsertion.h"

#include "model/cutting.h"
#include "model/merging.h"
#include "model/respacing.h"
#include "model/resultbuilding.h"

CursiveInsertion::CursiveInsertion(const RecognitionResult &model, InkLocation location,
                                   bool upward, int writingDirection)
    : m_model(model)
    , m_writingDirection(writingDirection)
{
    // Only the first line that contains the location is cut. When no line contains it, the model
    // stays as given and m_shift stays 0.
    for (const InkRange &line : inkRangesPerLine(model.root())) {
        if (line.containsLocation(location)) {
            cutLine(line, location, upward);
            return;
        }
    }
}

void CursiveInsertion::cutLine(const InkRange &line, InkLocation location, bool upward)
{
    QList<RecognitionResult> parts = splitResult(m_model, line);
    // When the split yields no part beyond the first, the model is left unchanged.
    if (parts.size() <= 1)
        return;
    RecognitionResult head, tail;
    cutResult(parts.at(1), location, &head, &tail);
    const QRectF rb = head.root().ink().boundingRect();
    const QRectF ra = tail.root().ink().boundingRect();
    const bool leftAligned = m_model.layout().alignment == Qt::AlignLeft;
    if (!upward) {
        const RecognitionResult space =
            respaceResult(resultFromText(QStringLiteral(" "), 0), StripSeparatorInk);
        head = mergeResultInto(head, space, 0);
        // This positive shift is what makes opensGap true.
        m_shift = m_model.layout().lineSpacing;
    } else {
        head = respaceResult(head, DropTrailing);
        const double d = leftAligned
                             ? rb.right() - (ra.left() - tail.root().ink().leftmostStrokeOffset())
                             : ra.right() - rb.left();
        // Clamped to at most 0, so a join never makes opensGap true.
        m_shift = qMin(d, 0.0);
    }
    head = detachResultInk(head);
    tail = detachResultInk(tail);
    QTransform moved = tail.transform();
    moved.translate(leftAligned ? -m_shift : m_shift, 0);
    tail.setTransform(moved);
    parts[1] = mergeResultInto(head, tail, 1);
    RecognitionResult edited = mergeResults(parts, 0);
    // The transform and layout are kept over the edit.
    edited.setTransform(m_model.transform());
    edited.layout() = m_model.layout();
    m_model = edited;
    m_before = head.root().ink().boundingRect();
    m_after = tail.root().ink().boundingRect();
}

QRectF CursiveInsertion::caretRect(double gestureX) const
{
    const QRectF u = m_before.united(m_after);
    if (m_writingDirection == Qt::AlignLeft) {
        const double e = m_before.right(), f = m_after.left() + m_shift;
        // The caret starts at the gesture's x only when it lies strictly between the head's end
        // and the moved tail's start; otherwise it starts at the head's end. With e 100, f 160 and
        // a gesture at 130, the caret runs from 130 and is 30 wide.
        const double x0 = e < gestureX && gestureX < f ? gestureX : e;
        return QRectF(x0, u.top(), f - x0, u.height());
    }
    // The mirror case: the moved tail lies to the left, so the caret spans from f to the gesture
    // or the head's left edge.
    const double e = m_before.left(), f = m_after.right() - m_shift;
    const double x0 = f < gestureX && gestureX < e ? gestureX : e;
    return QRectF(f, u.top(), x0 - f, u.height());
}

QRectF CursiveInsertion::gapRect() const
{
    const QRectF u = m_before.united(m_after);
    if (m_writingDirection == Qt::AlignLeft)
        return QRectF(QPointF(m_before.right(), u.top()),
                      QPointF(m_after.left() + m_shift, u.bottom()));
    return QRectF(QPointF(m_after.right() - m_shift, u.top()), QPointF(m_before.left(), u.bottom()));
}
