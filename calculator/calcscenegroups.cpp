/*
 * Keeps the calculator pad's three item groups in the scene (pen strokes, typeset glyphs and
 * result items) and brings them in line with a recognition result. rebuild sorts the model's
 * symbols by the typeset ink range. rebuildInk and rebuildGlyphs then keep each item that still
 * matches a wanted stroke or segment, delete the rest and add items only for what is left over.
 * Result items are made anew in a fresh group each time. rebuildInk reads the ink group without a
 * null check, so addStrokes, which makes the ink and glyph groups together, has to run before
 * rebuild.
 */
#include "calculator/calcscenegroups.h"

#include "calculator/calcmodellayout.h"
#include "calculator/calcresultparts.h"
#include "calculator/calcsegmenttypes.h"
#include "calculator/calctypesetitem.h"
#include "pad/resultitem.h"
#include "pad/scrivelscene.h"
#include "pad/strokeitem.h"

#include <QGraphicsItemGroup>

#include <algorithm>

namespace {

// A group keeps the bounds its children had when they joined it; children stretched since
// then would leave their edges on the screen, so the area they cover now is repainted.
void deleteGroup(QGraphicsItemGroup *group)
{
    if (group && group->scene())
        group->scene()->update(group->mapRectToScene(group->childrenBoundingRect()));
    // Deleting a group deletes its children with it, so every item of the group leaves the scene
    // here.
    delete group;
}

// Picks a group's direct children by their type() code and casts them unchecked, so type must be
// the code the Item class reports; a null group gives an empty list.
template <typename Item>
QList<Item *> childrenOfType(const QGraphicsItemGroup *group, int type)
{
    QList<Item *> items;
    if (!group)
        return items;
    for (QGraphicsItem *child : group->childItems()) {
        if (child->type() == type)
            items << static_cast<Item *>(child);
    }
    return items;
}

} // namespace

// The guard watches the same scene as a QObject pointer, so the destructor can tell whether the
// scene went first.
CalcSceneGroups::CalcSceneGroups(ScrivelScene *scene) : m_scene(scene), m_sceneGuard(scene)
{
}

CalcSceneGroups::~CalcSceneGroups()
{
    // A group never made is still null here, and deleting a null pointer does nothing.
    if (!m_sceneGuard.isNull()) {
        delete m_auxGroup;
        delete m_typeSetGroup;
        delete m_resultItemGroup;
    }
}

QList<CalcTypeSetItem *> CalcSceneGroups::typeSetItems() const
{
    return childrenOfType<CalcTypeSetItem>(m_typeSetGroup, StyledItem::CalcTypeSetItemType);
}

QList<ResultItem *> CalcSceneGroups::resultItems() const
{
    return childrenOfType<ResultItem>(m_resultItemGroup, StyledItem::ResultItemType);
}

QGraphicsItemGroup *CalcSceneGroups::makeGroup(qreal z)
{
    auto *group = new QGraphicsItemGroup;
    // With child event handling off, events go to the child items themselves rather than to the
    // group.
    group->setHandlesChildEvents(false);
    m_scene->addItem(group);
    // Ink and glyph groups get z 1 and the result group z 2, so result items draw over the glyphs.
    group->setZValue(z);
    return group;
}

void CalcSceneGroups::recreateGroups()
{
    // Both groups are made anew together, dropping every stroke and glyph item they held; the
    // result group is left for rebuildResults.
    deleteGroup(m_typeSetGroup);
    deleteGroup(m_auxGroup);
    m_typeSetGroup = makeGroup(1.0);
    m_auxGroup = makeGroup(1.0);
}

void CalcSceneGroups::addStrokes(const QList<StrokeItem *> &strokes, bool recreate)
{
    // A group not made yet is made here as well, so a later rebuild finds both groups.
    if (!m_typeSetGroup || !m_auxGroup || recreate)
        recreateGroups();
    for (StrokeItem *item : strokes)
        m_auxGroup->addToGroup(item);
}

void CalcSceneGroups::rebuild(const RecognitionResult &model)
{
    // Type 1 is the ink the updater's typesetModel marks as settled; a symbol inside it that is
    // also in the error ink is drawn as a glyph and gets a result item too.
    const InkRange typesetInk = model.cachedInk(1);
    const InkRange errorInk = model.cachedInk(CalcErrorInk);
    QList<Segment> typeset;
    QList<Segment> results;
    QList<Stroke> ink;
    for (const Segment &symbol : model.root().segmentsOfType(CalcSymbol)) {
        if (typesetInk.contains(symbol.ink())) {
            typeset << symbol;
            if (errorInk.contains(symbol.ink()))
                results << symbol;
        } else {
            // A symbol outside the typeset ink is shown as its raw strokes.
            ink << symbol.ink().strokes();
        }
    }
    // Glyphs are rebuilt before results because rebuildResults hands each result the glyph items
    // lying under its ink.
    rebuildInk(ink, model);
    rebuildGlyphs(typeset, model);
    rebuildResults(results, model);
}

void CalcSceneGroups::rebuildInk(const QList<Stroke> &shown, const RecognitionResult &model)
{
    // missing starts as every stroke to show; each kept item crosses off one matching stroke, so
    // two equal strokes need two items, and the strokes left over get new items.
    QList<Stroke> missing = shown;
    for (QGraphicsItem *child : m_auxGroup->childItems()) {
        auto *item = child->type() == StyledItem::StrokeItemType
                         ? static_cast<StrokeItem *>(child)
                         : nullptr;
        const auto found = item ? std::find_if(missing.begin(), missing.end(),
                                               [item](const Stroke &s) { return item->hasPath(s); })
                                : missing.end();
        // A child that is no stroke item, or that matches no stroke still wanted, is deleted.
        if (found == missing.end()) {
            delete child;
            continue;
        }
        // Only the first match is erased, so one item stands for one stroke.
        missing.erase(found);
    }
    for (const Stroke &stroke : missing)
        m_auxGroup->addToGroup(new StrokeItem(stroke, model.transform(), m_scene->style()));
}

// typeset is taken by value because matched segments are erased from it; what remains are the
// symbols still lacking a glyph.
void CalcSceneGroups::rebuildGlyphs(QList<Segment> typeset, const RecognitionResult &model)
{
    for (CalcTypeSetItem *item : typeSetItems()) {
        const auto found =
            std::find_if(typeset.begin(), typeset.end(),
                         [item](const Segment &s) { return item->matchesSegment(s); });
        if (found == typeset.end()) {
            delete item;
            continue;
        }
        typeset.erase(found);
    }
    const InkRange added = model.cachedInk(CalcAddedInk);
    const double ratio = calcScaleRatio(model.layout());
    for (const Segment &symbol : typeset) {
        auto *item = new CalcTypeSetItem(symbol, m_scene->style());
        // A new glyph is provisional only when its ink touches the solver-added ink and its chosen
        // label is "?".
        if (symbol.ink().intersects(added) && symbol.selectedCandidate().label() == QLatin1String("?"))
            item->setProvisional(true);
        m_typeSetGroup->addToGroup(item);
        // The start transform comes from the symbol's ink, and interpolating at 0.0 places the
        // glyph there, so a new glyph first appears where the ink was.
        item->setStartTransform(inkTransformFor(symbol));
        // A layout scale ratio of zero or below falls back to a thickness factor of 1.
        item->setThicknessFactor(ratio > 0 ? ratio : 1.0);
        item->interpolateTransform(0.0);
    }
}

void CalcSceneGroups::rebuildResults(QList<Segment> results, const RecognitionResult &model)
{
    // The result group is always made anew, so no result item outlives a rebuild.
    deleteGroup(m_resultItemGroup);
    m_resultItemGroup = makeGroup(2.0);
    for (const Segment &part :
         collectResultSegments(model.root(), model.cachedInk(CalcAnswerInk))) {
        // Answer segments join the unsolvable symbols; one already listed is skipped, so no
        // segment gets two result items.
        if (!results.contains(part))
            results << part;
    }
    const QList<CalcTypeSetItem *> glyphs = typeSetItems();
    for (const Segment &part : results) {
        QList<TypeSetItem *> shown;
        // A result gets every glyph whose ink lies inside its own; an answer over the ink of "4"
        // and "2" gets both glyph items.
        for (CalcTypeSetItem *glyph : glyphs) {
            if (part.ink().contains(glyph->segment().ink()))
                shown << glyph;
        }
        m_resultItemGroup->addToGroup(new ResultItem(shown, part, m_scene->style()));
    }
}
