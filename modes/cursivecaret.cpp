/*
 * Shows a translucent grey rectangle in a scene and fades it out. show creates the rectangle item
 * and a 500 ms QTimeLine; each frame change lowers the brush alpha, and when the time line ends
 * the item is deleted. remove stops the time line and deletes the item at once. The scene is held
 * through a QPointer, so the destructor deletes the item only while the scene still exists.
 */
#include "modes/cursivecaret.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>
#include <QTimeLine>

namespace {

constexpr int CaretGrey = 64;

} // namespace

CursiveCaret::CursiveCaret(QGraphicsScene *scene, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
{
}

CursiveCaret::~CursiveCaret()
{
    if (m_scene)
        delete m_item;
}

void CursiveCaret::show(const QRectF &rect)
{
    m_item = new QGraphicsRectItem(rect);
    m_item->setPen(Qt::NoPen);
    m_item->setBrush(QBrush(QColor(CaretGrey, CaretGrey, CaretGrey, CaretGrey)));
    m_scene->addItem(m_item);
    m_blinkTimeLine = new QTimeLine(500, this);
    m_blinkTimeLine->setFrameRange(0, 10);
    m_blinkTimeLine->setEasingCurve(QEasingCurve::OutCurve);
    connect(m_blinkTimeLine, &QTimeLine::frameChanged, this, &CursiveCaret::blinkTimeLineEvent);
    connect(m_blinkTimeLine, &QTimeLine::finished, this,
            &CursiveCaret::blinkTimeLineFinishedEvent);
    m_blinkTimeLine->start();
}

void CursiveCaret::remove()
{
    if (m_blinkTimeLine) {
        m_blinkTimeLine->stop();
        m_blinkTimeLine->deleteLater();
        m_blinkTimeLine = nullptr;
    }
    delete m_item;
    m_item = nullptr;
}

void CursiveCaret::blinkTimeLineEvent(int frame)
{
    if (!m_item || !m_blinkTimeLine)
        return;
    const int end = m_blinkTimeLine->endFrame();
    // Alpha falls linearly from 64 to 0 in integer steps. With end frame 10, frame 0 gives 64,
    // frame 5 gives 32 and frame 10 gives 0. The guard keeps a zero end frame from dividing by
    // zero.
    const int alpha = end > 0 ? (end - frame) * CaretGrey / end : 0;
    m_item->setBrush(QBrush(QColor(CaretGrey, CaretGrey, CaretGrey, alpha)));
    m_item->update();
}

void CursiveCaret::blinkTimeLineFinishedEvent()
{
    delete m_item;
    m_item = nullptr;
}
