/*
 * Keeps an insertion gap open while the user writes into it. widened finds the strokes of the
 * gap's line that lie past the gap and splits the model around them. It shifts those parts by as
 * much as the new ink eats into the opened room, then merges everything back with the old
 * transform and layout. The gap rectangle grows by the same amount, so the next call measures
 * against the moved text.
 */
#include "modes/cursivegap.h"

#include "model/cutting.h"
#include "model/merging.h"

namespace {

// A stroke is on the gap's line when it shares some of the gap's height.
bool onLine(const QRectF &stroke, const QRectF &gap)
{
    return stroke.bottom() > gap.top() && stroke.top() < gap.bottom();
}

} // namespace

InkRange CursiveGap::textAfter(const RecognitionResult &model) const
{
    InkRange after;
    for (const Stroke &s : model.root().ink().strokes()) {
        const QRectF box = s.boundingRect();
        // The half-unit tolerance still counts strokes that touch the gap's far edge as lying
        // after it.
        const bool beyond = rightToLeft() ? box.right() <= m_gap.left() + 0.5
                                          : box.left() >= m_gap.right() - 0.5;
        if (beyond && onLine(box, m_gap))
            after = after.united(InkRange::fromStroke(s));
    }
    return after;
}

RecognitionResult CursiveGap::widened(const RecognitionResult &model, const QRectF &written)
{
    if (!isOpen() || !onLine(written, m_gap))
        return model;
    const bool inGap = rightToLeft() ? written.right() > m_gap.left()
                                     : written.left() < m_gap.right();
    // needed is how far the new ink plus the original room reaches past the gap's far edge. With
    // the gap's right edge at 100, a room of 40 and ink ending at 80, it is 20.
    const double needed = rightToLeft() ? m_gap.left() - (written.left() - m_room)
                                        : written.right() + m_room - m_gap.right();
    const InkRange after = textAfter(model);
    if (!inGap || needed <= 0 || after.isEmpty())
        return model;
    const double dx = rightToLeft() ? -needed : needed;
    QList<RecognitionResult> parts = splitResult(model, after);
    // Only the odd-indexed parts are translated; these are taken to be the pieces of after that
    // splitResult cut out.
    for (int i = 1; i < parts.size(); i += 2)
        parts[i] = transformResult(parts.at(i), QTransform::fromTranslate(dx, 0));
    RecognitionResult moved = mergeResults(parts, 0);
    moved.setTransform(model.transform());
    moved.layout() = model.layout();
    if (rightToLeft())
        m_gap.setLeft(m_gap.left() - needed);
    else
        m_gap.setRight(m_gap.right() + needed);
    return moved;
}
