/*
 * Keeps the pad's typeset words and its ink strokes in two item groups and brings them in line
 * with a recognition model. Each word's ink is split into the parts that are typeset, shown as
 * words, and the remaining ink, shown as strokes. Existing items are reused when they still match,
 * and new items are created only for what is missing. A single static pointer tracks the last
 * tapped word and is cleared whenever that item is deleted.
 */
#include "modes/cursivewordgroups.h"

#include "model/cutting.h"
#include "model/merging.h"
#include "model/resultbuilding.h"
#include "modes/cursivelayout.h"
#include "modes/cursivelayoutanimation.h"
#include "modes/cursivetypesetitem.h"
#include "pad/scrivelscene.h"
#include "pad/strokeitem.h"
#include "pad/typesetitem.h"

#include <QGraphicsItemGroup>

#include <algorithm>

namespace {

// Shared by every instance; it is reset in the destructor, when groups are recreated and when a
// word item is removed.
TypeSetItem *s_lastTappedWord = nullptr;

bool showsAsWord(const Segment &word, const InkRange &typeset)
{
    const ResultNode c = word.selectedCandidate();
    // Spaces and new lines always show as words. Any other word shows as a word only when the
    // typeset range contains its ink.
    return c.isSpace() || c.isNewLine() || typeset.contains(word.ink());
}

} // namespace

CursiveWordGroups::CursiveWordGroups(ScrivelScene *scene, Qt::Alignment writingDirection,
                                     CursiveLayoutAnimation *animation)
    : m_scene(scene)
    , m_writingDirection(writingDirection)
    , m_animation(animation)
    , m_sceneGuard(scene)
{
}

CursiveWordGroups::~CursiveWordGroups()
{
    // The animation is detached first, so it keeps no pointer to the word group that is about to
    // go.
    m_animation->setWordGroup(nullptr);
    s_lastTappedWord = nullptr;
    // A scene that is being destroyed deletes its own items, so the groups are deleted here only
    // while the scene still exists.
    if (!m_sceneGuard.isNull()) {
        delete m_strokeGroup;
        delete m_wordGroup;
    }
}

TypeSetItem *CursiveWordGroups::lastTappedWord()
{
    return s_lastTappedWord;
}

void CursiveWordGroups::setLastTappedWord(TypeSetItem *word)
{
    s_lastTappedWord = word;
}

bool CursiveWordGroups::isVisible() const
{
    return m_wordGroup->isVisible() || m_strokeGroup->isVisible();
}

void CursiveWordGroups::recreateGroups()
{
    // Deleting a group deletes its children, so a tapped word inside it must not be left pointed
    // to.
    if (m_wordGroup && m_wordGroup->childItems().contains(s_lastTappedWord))
        s_lastTappedWord = nullptr;
    delete m_wordGroup;
    delete m_strokeGroup;
    for (QGraphicsItemGroup **group : {&m_wordGroup, &m_strokeGroup}) {
        *group = new QGraphicsItemGroup;
        (*group)->setZValue(1.0);
        (*group)->setHandlesChildEvents(false);
        m_scene->addItem(*group);
    }
    m_animation->setWordGroup(m_wordGroup);
}

void CursiveWordGroups::addStrokes(const QList<StrokeItem *> &strokes)
{
    for (StrokeItem *item : strokes)
        m_strokeGroup->addToGroup(item);
}

void CursiveWordGroups::show(const RecognitionResult &model)
{
    const InkRange typeset = model.cachedInk(TypesetInk);
    QList<Segment> shownWords;
    QList<Stroke> shownStrokes;
    for (const Segment &word : model.root().segmentsOfType(ResultNode::Word)) {
        if (showsAsWord(word, typeset)) {
            shownWords << word;
        } else if (word.ink().intersects(typeset)) {
            // A partly typeset word is cut at its typeset ink. The pieces are read as alternating,
            // starting with untypeset ink: for pieces [ink, typeset, ink], the first and last
            // become strokes and the middle one becomes a word.
            const QList<RecognitionResult> pieces =
                splitResult(resultFromSegment(word), word.ink().intersected(typeset));
            for (int i = 0; i < pieces.size(); ++i) {
                if (i % 2 == 0)
                    shownStrokes << pieces.at(i).root().ink().strokes();
                else if (!pieces.at(i).root().ink().isEmpty())
                    shownWords << pieces.at(i).root();
            }
        } else {
            shownStrokes << word.ink().strokes();
        }
    }
    // Strokes are rebuilt before words.
    rebuildStrokes(shownStrokes, model);
    rebuildWords(shownWords, model);
}

void CursiveWordGroups::rebuildStrokes(const QList<Stroke> &shown, const RecognitionResult &model)
{
    QList<Stroke> missing = shown;
    for (QGraphicsItem *child : m_strokeGroup->childItems()) {
        auto *item = dynamic_cast<StrokeItem *>(child);
        if (!item)
            continue;
        // Each existing item consumes at most one matching stroke, so duplicates need one item
        // each. Items with no match are deleted, and the strokes still missing get new items.
        auto match = std::find_if(missing.begin(), missing.end(),
                                  [item](const Stroke &s) { return item->hasPath(s); });
        if (match == missing.end())
            delete item;
        else
            missing.erase(match);
    }
    for (const Stroke &s : missing)
        m_strokeGroup->addToGroup(new StrokeItem(s, model.transform(), m_scene->style()));
}

void CursiveWordGroups::rebuildWords(QList<Segment> shown, const RecognitionResult &model)
{
    for (QGraphicsItem *child : m_wordGroup->childItems()) {
        auto *item = dynamic_cast<TypeSetItem *>(child);
        if (!item)
            continue;
        auto match = std::find_if(shown.begin(), shown.end(),
                                  [item](const Segment &s) { return item->matchesSegment(s); });
        if (match == shown.end()) {
            if (item == s_lastTappedWord)
                s_lastTappedWord = nullptr;
            delete item;
        } else {
            // A kept word takes the model's current segment; it is not rebuilt.
            item->setSegment(*match);
            shown.erase(match);
        }
    }
    // New-line segments create no item but push every later new word onto the next line. Only the
    // segments left in shown are counted here.
    int line = 0;
    for (const Segment &word : shown) {
        if (word.selectedCandidate().isNewLine()) {
            ++line;
            continue;
        }
        auto *item = new CursiveTypeSetItem(word, m_scene->style(), m_writingDirection);
        m_wordGroup->addToGroup(item);
        const QTransform placement = wordTransform(word, model.layout(), line);
        item->setStartTransform(placement);
        item->setEndTransform(placement);
        // Start and end transforms are equal, so at step 0.0 the word sits at its placement
        // without any animation.
        item->interpolateTransform(0.0);
    }
}

CursiveTypeSetItem *CursiveWordGroups::tappedWord(StrokeItem *stroke) const
{
    const QRectF box = stroke->sceneBoundingRect();
    // A stroke counts as a tap only if it is smaller than TapSize in both directions; an 80×10
    // stroke is writing.
    if (!m_wordGroup || box.width() >= TapSize || box.height() >= TapSize)
        return nullptr;
    for (QGraphicsItem *child : m_wordGroup->childItems()) {
        auto *word = dynamic_cast<CursiveTypeSetItem *>(child);
        // The first word that is under the pointer and overlaps the stroke's box is returned.
        if (word && word->isUnderMouse() && word->sceneBoundingRect().intersects(box))
            return word;
    }
    return nullptr;
}
