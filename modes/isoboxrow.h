#pragma once

#include <QList>
#include <QPointer>
#include <QRectF>

class IsoBoxItem;
class ScrivelScene;

// The row of box items on a boxed pad's scene: a box for each character of the text, then
// empty spare boxes after it. The pad's controller keeps the text; the row keeps its items.
class IsoBoxRow final
{
public:
    // How the row's boxes are made and drawn.
    struct Look
    {
        int sizeMode;
        bool hintMode;
        bool hongKong;
    };

    // writingDirection: the pad's alignment, left (Qt::AlignLeft) or right.
    IsoBoxRow(ScrivelScene *scene, int writingDirection);
    // The items go with the row, unless the scene went first and took them.
    ~IsoBoxRow();
    IsoBoxRow(const IsoBoxRow &) = delete;
    IsoBoxRow &operator=(const IsoBoxRow &) = delete;

    QList<IsoBoxItem *> boxes() const { return m_boxes; }
    // The x of box i in writing order; 0 beyond the boxes.
    double position(int i) const;
    // The scene rectangle of the first box after x (from the second box on), or with fromEnd
    // of the last box before x; empty when none.
    QRectF rectAt(double x, bool fromEnd) const;
    // The first box wholly inside visible; visible itself when none is.
    QRectF firstBoxInside(const QRectF &visible) const;
    // Box index, made with the look when the row is shorter; its font follows the look.
    IsoBoxItem *box(int index, const Look &look);
    // count empty boxes from box first on, gap apart and after the box before, their tops at
    // top; the boxes past them go.
    void placeSpares(int first, int count, const Look &look, double gap, double top);

private:
    // Null once the scene is being destroyed.
    QPointer<ScrivelScene> m_scene;
    int m_writingDirection;
    bool m_leftToRight;
    QList<IsoBoxItem *> m_boxes;
};
