/*
 * Glides typeset word items from their start to their end transforms on a one-second QTimeLine,
 * and builds the models around a layout. layoutStartModel spaces the lines and marks all ink as
 * settled and typeset. setEndPlacements gives each word item its target transform, and step
 * interpolates the item transforms frame by frame. layoutEndModel then rebuilds the model, turning
 * each settled word's ink into glyph boxes at its item's placement. finish can end the glide
 * early, and it emits finished on every call.
 */
#include "modes/cursivelayoutanimation.h"

#include "model/resultbuilding.h"
#include "model/segmentvisitors.h"
#include "modes/cursiveexpansion.h"
#include "modes/cursivelayout.h"
#include "modes/cursivetypesetitem.h"
#include "pad/glyphmetrics.h"

#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QTimeLine>

namespace {

QList<CursiveTypeSetItem *> wordItems(const QList<QGraphicsItem *> &items)
{
    QList<CursiveTypeSetItem *> words;
    for (QGraphicsItem *item : items) {
        // Only items of the typeset item type are cast, so other children of the group are
        // skipped.
        if (item->type() == StyledItem::CursiveTypeSetItemType)
            words.append(static_cast<CursiveTypeSetItem *>(item));
    }
    return words;
}

// A linear search by segment equality; it returns null for a word that has no item.
CursiveTypeSetItem *itemOf(const QList<CursiveTypeSetItem *> &items, const Segment &word)
{
    for (CursiveTypeSetItem *item : items) {
        if (item->segment() == word)
            return item;
    }
    return nullptr;
}

bool isSeparator(const Segment &word)
{
    const ResultNode c = word.selectedCandidate();
    return c.isSpace() || c.isNewLine();
}

} // namespace

CursiveLayoutAnimation::CursiveLayoutAnimation(QObject *parent) : QObject(parent) {}

void CursiveLayoutAnimation::start()
{
    // The time line is created once and then reused. finish clears it, so the next start builds a
    // new one.
    if (!m_timeLine) {
        m_timeLine = new QTimeLine(Duration, this);
        m_timeLine->setFrameRange(0, EndFrame);
        connect(m_timeLine, &QTimeLine::frameChanged, this, &CursiveLayoutAnimation::step);
        connect(m_timeLine, &QTimeLine::finished, this, &CursiveLayoutAnimation::finish);
    }
    // Stopping first makes a glide that is already running start over from frame 0.
    m_timeLine->stop();
    m_timeLine->start();
}

void CursiveLayoutAnimation::step(int frame)
{
    if (!m_wordGroup)
        return;
    // t runs from 0 to 1; frame 15 gives 0.5.
    const double t = double(frame) / EndFrame;
    for (CursiveTypeSetItem *item : wordItems(m_wordGroup->childItems()))
        item->interpolateTransform(t);
    if (QGraphicsScene *scene = m_wordGroup->scene())
        scene->update();
}

void CursiveLayoutAnimation::finish()
{
    if (m_timeLine) {
        // The member is cleared and the time line disconnected before stop, so no signal it emits
        // afterwards reaches step or finish again.
        QTimeLine *line = m_timeLine;
        m_timeLine = nullptr;
        line->disconnect(this);
        line->stop();
        line->deleteLater();
        // Every word is placed at t = 1, even when the glide was cut short.
        step(EndFrame);
    }
    emit finished();
}

Segment replaceWordInk(const Segment &word, const QTransform &placement)
{
    LeafBoxes boxes;
    boxes.rects = glyphBoxes(word, placement);
    QRectF glyphs;
    for (const QRectF &r : std::as_const(boxes.rects))
        glyphs |= r;
    // When the ink is already all boxes and their union equals the glyph union, the word is
    // returned without rebuilding it.
    if (word.ink().isAllOfKind(Stroke::Box) && glyphs == word.ink().boundingRect())
        return word;
    boxes.values = glyphCells(word, placement);
    return visitSegments(word, 0, replaceLeafInkWithBoxes, &boxes);
}

RecognitionResult layoutStartModel(const RecognitionResult &model)
{
    const RecognitionResult spaced = spaceLayoutLines(model);
    const InkRange all = spaced.root().ink();
    // Both ink types are set over the whole ink, so every stroke counts as settled and typeset
    // when the layout starts.
    return spaced.withInkOfType(SettledInk, all, true).withInkOfType(TypesetInk, all, true);
}

void setEndPlacements(const QList<QGraphicsItem *> &items, const RecognitionResult &model,
                      const QList<QTransform> &placements)
{
    const QList<CursiveTypeSetItem *> words = wordItems(items);
    const QList<Segment> segments = model.root().segmentsOfType(ResultNode::Word);
    // Segments and placements are matched by index, so the placements must follow word order.
    // Entries beyond the shorter list are ignored, and separators get no end placement.
    for (int k = 0; k < segments.size() && k < placements.size(); ++k) {
        if (isSeparator(segments.at(k)))
            continue;
        if (CursiveTypeSetItem *item = itemOf(words, segments.at(k)))
            item->setEndTransform(placements.at(k));
    }
}

RecognitionResult layoutEndModel(const RecognitionResult &model,
                                 const QList<QGraphicsItem *> &items)
{
    const QList<CursiveTypeSetItem *> words = wordItems(items);
    const InkRange settled = model.cachedInk(SettledInk);
    ResultNode text = model.root().selectedCandidate();
    QList<Segment> moved;
    for (const Segment &word : text.children()) {
        CursiveTypeSetItem *item = nullptr;
        // Spaces, words whose ink is not all settled and words without an item keep their ink
        // unchanged.
        if (!word.selectedCandidate().isSpace() && settled.contains(word.ink()))
            item = itemOf(words, word);
        moved.append(item ? replaceWordInk(word, item->transform()) : word);
    }
    text.setChildren(moved);
    RecognitionResult out = resultFromNode(text);
    out.setTransform(model.transform());
    out.layout() = model.layout();
    out.rebuildInkCacheFrom(model, ResultNode::Word);
    return out;
}
