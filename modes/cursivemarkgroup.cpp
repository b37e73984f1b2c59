/*
 * Shows the magic view's marks in one item group at z 3. Each non-empty word box gets an erase
 * mark with its label, and insertion and join marks go between the boxes. Each show deletes the
 * previous group first, and its marks go with it. The scene is also kept in a QPointer, so the
 * destructor deletes the group only while the scene still exists.
 */
#include "modes/cursivemarkgroup.h"

#include "modes/cursivelayout.h"
#include "modes/cursivemagicview.h"
#include "pad/animationeraserect.h"
#include "pad/animationinsertrect.h"
#include "pad/animationjointrect.h"
#include "pad/scrivelscene.h"

#include <QGraphicsItemGroup>

CursiveMarkGroup::CursiveMarkGroup(ScrivelScene *scene)
    : m_scene(scene)
    , m_sceneGuard(scene)
{
}

CursiveMarkGroup::~CursiveMarkGroup()
{
    if (!m_sceneGuard.isNull())
        delete m_group;
}

void CursiveMarkGroup::clear()
{
    delete m_group;
    m_group = nullptr;
}

void CursiveMarkGroup::show(const RecognitionResult &model, int direction, Updater *owner)
{
    clear();
    const MagicWordBoxes boxes = buildMagicWordBoxes(model, direction);
    m_group = new QGraphicsItemGroup;
    m_group->setZValue(3.0);
    // With this off, each mark gets its own events instead of the group taking them.
    m_group->setHandlesChildEvents(false);
    m_scene->addItem(m_group);
    for (int i = 0; i < boxes.boxes.size(); ++i) {
        // Empty boxes are skipped, but the labels are still matched by index. labels.value gives
        // an empty string past the end of the list.
        if (boxes.boxes.at(i).isEmpty())
            continue;
        auto *mark = new AnimationEraseRect(owner);
        mark->setRect(boxes.boxes.at(i));
        mark->setText(boxes.labels.value(i));
        m_group->addToGroup(mark);
    }
    for (const QRectF &r : insertionMarkRects(boxes.boxes, direction)) {
        auto *mark = new AnimationInsertRect(owner);
        mark->setRect(r);
        m_group->addToGroup(mark);
    }
    for (const QRectF &r : joinMarkRects(boxes.boxes, direction)) {
        auto *mark = new AnimationJointRect(owner);
        mark->setRect(r);
        m_group->addToGroup(mark);
    }
}
