/*
 * A candidate label drawn in a graphics scene. setText sizes a rounded rectangle around the text
 * in the reference font, and paint draws it with its text. Hover events switch the frame and fill
 * to orange and repaint. When the label is neither hovered nor framed, only the pale text is
 * drawn.
 */
#include "pad/hoverlabelitem.h"

#include "pad/referencefont.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace {

constexpr qreal Radius = 35;
const QColor Orange("orange");
const QColor Pale(220, 220, 220, 220);

} // namespace

HoverLabelItem::HoverLabelItem(const QString &text, const ItemStyle &style,
                               QGraphicsItem *parent)
    : StyledItem(style, parent)
{
    setText(text);
    setAcceptHoverEvents(true);
    setCursor(Qt::ArrowCursor);
}

void HoverLabelItem::setText(const QString &text)
{
    // Must come before m_rect changes so the scene drops the old bounds.
    prepareGeometryChange();
    m_text = text;
    const QFontMetricsF metrics(referenceFont());
    // The text is measured centred in a large box, padded 40 pixels left and right and 18 above
    // and below, and then only its left edge is moved to 0. The top stays where vertical centring
    // put it: 30-high text sits at y 85 and ends up at y 67, 66 high.
    QRectF r = metrics.boundingRect(QRectF(0, 0, 5000, 200), Qt::AlignCenter, text);
    r.adjust(-40, -18, 40, 18);
    r.moveLeft(0);
    m_rect = r;
    m_shape = QPainterPath();
    m_shape.addRoundedRect(m_rect, Radius, Radius);
}

void HoverLabelItem::setFramed(bool framed)
{
    m_framed = framed;
    update();
}

void HoverLabelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor frame = m_hovered ? Orange : Pale;
    const QColor fill = m_hovered ? Orange : style().color(ItemStyle::InkColor);
    if (m_hovered || m_framed) {
        painter->setPen(QPen(frame, 5));
        painter->setBrush(fill);
        painter->drawRoundedRect(m_rect, Radius, Radius);
    }
    // Ink-coloured text on the orange of a hovered label, pale text on the ink colour.
    painter->setPen(m_hovered ? style().color(ItemStyle::InkColor) : Pale);
    painter->setFont(referenceFont());
    // A candidate reads in its own direction, not the interface's.
    QTextOption option(Qt::AlignCenter);
    option.setTextDirection(m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter->drawText(m_rect, m_text, option);
}

void HoverLabelItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    m_hovered = true;
    update();
}

void HoverLabelItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    m_hovered = false;
    update();
}
