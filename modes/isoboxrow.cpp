/*
 * Keeps the list of box items placed on a boxed pad's scene and answers position queries about
 * them in writing order. Items are reused by index through box() and trimmed by placeSpares, which
 * lays empty boxes after the last used one. Right-to-left rows are measured with negated right
 * edges, so positions still grow along the writing.
 */
#include "modes/isoboxrow.h"

#include "modes/isoboxitem.h"
#include "pad/scrivelscene.h"

namespace {

QRectF rectOf(const IsoBoxItem *box)
{
    // Boxes are added to the scene without a parent, so pos() is their scene position.
    return QRectF(box->pos(), box->boundingRect().size());
}

} // namespace

IsoBoxRow::IsoBoxRow(ScrivelScene *scene, int writingDirection)
    : m_scene(scene)
    , m_writingDirection(writingDirection)
    , m_leftToRight(writingDirection == Qt::AlignLeft)
{
}

IsoBoxRow::~IsoBoxRow()
{
    // A scene deletes its items when it is destroyed. A null pointer here means that already
    // happened, and deleting again would free them twice.
    if (!m_scene.isNull())
        qDeleteAll(m_boxes);
}

double IsoBoxRow::position(int i) const
{
    if (i < 0 || i >= m_boxes.size())
        return 0;
    const IsoBoxItem *box = m_boxes.at(i);
    if (m_leftToRight)
        return box->x();
    // Example: a 450-wide box at x -920 gives 470.
    return -(box->x() + box->boundingRect().width());
}

QRectF IsoBoxRow::rectAt(double x, bool fromEnd) const
{
    if (!fromEnd) {
        for (int i = 1; i < m_boxes.size(); ++i) {
            const QRectF r = rectOf(m_boxes.at(i));
            // Right to left, x is in the negated coordinates that position() returns.
            if (m_leftToRight ? r.left() > x : r.right() < -x)
                return r;
        }
    } else {
        for (int i = int(m_boxes.size()) - 1; i >= 0; --i) {
            const QRectF r = rectOf(m_boxes.at(i));
            if (m_leftToRight ? r.left() < x : r.right() > -x)
                return r;
        }
    }
    return QRectF(0, 0, 0, 0);
}

QRectF IsoBoxRow::firstBoxInside(const QRectF &visible) const
{
    for (const IsoBoxItem *box : m_boxes) {
        if (visible.contains(box->sceneBoundingRect()))
            return box->sceneBoundingRect();
    }
    return visible;
}

IsoBoxItem *IsoBoxRow::box(int index, const Look &look)
{
    // A new box is appended at the end, whatever index was asked for.
    IsoBoxItem *box = index < m_boxes.size() ? m_boxes.at(index) : nullptr;
    if (!box) {
        box = new IsoBoxItem(m_scene->style(), look.hintMode, look.sizeMode);
        box->setZValue(0.0);
        m_scene->addItem(box);
        m_boxes.append(box);
    }
    // This is applied to reused boxes too, so a change of look reaches them.
    box->setHongKong(look.hongKong);
    return box;
}

void IsoBoxRow::placeSpares(int first, int count, const Look &look, double gap, double top)
{
    QRectF previous(0, 0, 0, 0);
    // With first at 0, the previous rectangle is empty, so spares start one gap from 0. Left to
    // right with gap 20 and mode 1, they start at 20 and 490.
    if (first > 0)
        previous = rectOf(m_boxes.at(first - 1));
    double x = m_leftToRight ? previous.right() + gap : previous.left() - gap;
    for (int j = first; j < first + count; ++j) {
        IsoBoxItem *spare = box(j, look);
        // The segment is cleared before setBoxMode, so the mode is not swayed by the label the box
        // showed before.
        spare->setSegment(Segment());
        spare->setTexts(m_writingDirection, QString(), QString());
        spare->setBoxMode(look.sizeMode);
        const double width = spare->boundingRect().width();
        spare->setPos(m_leftToRight ? x : x - width, top);
        x = m_leftToRight ? x + width + gap : x - width - gap;
    }
    // Deleting an item also removes it from the scene.
    while (m_boxes.size() > first + count)
        delete m_boxes.takeLast();
}
