/*
 * Draws one character box as a graphics item. Its rectangle comes from the box mode, and its shown
 * text is rebuilt from the segment's label, the number and two extra texts. paint chooses between
 * a small corner hint and a centred typed character. setBoxMode must run after the label is known,
 * since the label can change the mode, and setSegment alone does not recompute it. The box is
 * tinted and its character drawn only when the segment's ink is made wholly of box strokes.
 */
#include "modes/isoboxitem.h"

#include "model/charclasses.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

namespace {

constexpr int TintAlpha = 30;

// Only the first character is checked.
bool startsEastAsian(const QString &text)
{
    return !text.isEmpty() && isCharOfClass(text.at(0), EastAsianClass);
}

// Unlike startsEastAsian, every character of the text is scanned.
bool holdsArabic(const QString &text)
{
    for (QChar c : text) {
        if (isCharOfClass(c, ArabicClass))
            return true;
    }
    return false;
}

} // namespace

IsoBoxItem::IsoBoxItem(const ItemStyle &style, bool hintMode, const int &boxMode,
                       QGraphicsItem *parent)
    : StyledItem(style, parent), m_hintMode(hintMode)
{
    // The label is still empty here, so the mode is kept as given.
    setBoxMode(boxMode);
    setTexts(1, QString(), QString());
}

QRectF IsoBoxItem::boxRect(int mode)
{
    // Every box is Height (760) high. Mode 1 is 450 wide, mode 4 is 2280 wide, and any other mode
    // is 680 wide.
    switch (mode) {
    case 1:
        return QRectF(0, 0, 450, Height);
    case 4:
        return QRectF(0, 0, 2280, Height);
    default:
        return QRectF(0, 0, 680, Height);
    }
}

void IsoBoxItem::setBoxMode(int mode)
{
    // A Latin character in a wide box gets the inner guide; an empty box stays as asked.
    if (startsEastAsian(m_label))
        mode = 2;
    else if (mode == 2 && !m_label.isEmpty())
        mode = 3;
    m_boxMode = mode;
    // The bounding rectangle is about to change, and Qt requires prepareGeometryChange before that
    // so the scene's index stays correct.
    prepareGeometryChange();
    m_rect = boxRect(mode);
}

void IsoBoxItem::setTexts(int number, const QString &first, const QString &second)
{
    m_number = number;
    m_firstText = first;
    m_secondText = second;
    updateDisplayText();
}

void IsoBoxItem::setSegment(const Segment &segment)
{
    m_segment = segment;
    m_label = segment.selectedCandidate().label();
    updateDisplayText();
}

void IsoBoxItem::updateDisplayText()
{
    // The display text is cached here and read by paint and characterFont.
    m_displayText = arabicJoinedText(m_label, m_number, m_firstText, m_secondText);
}

double IsoBoxItem::characterScale() const
{
    const QGraphicsScene *s = scene();
    if (!s || s->views().isEmpty())
        return 0;
    const QRect mapped = s->views().first()->mapFromScene(sceneBoundingRect()).boundingRect();
    // QRect's bottom() is top() plus height minus one, so adding one gives the pixel height.
    // Example: a box mapped to 100 pixels high gives 100*45/76/0.2/1.825, about 162.2. With no
    // scene or no view, the result is 0.
    const double h = mapped.bottom() - mapped.top() + 1;
    return h * 45 / 76 / 0.2 / 1.825;
}

bool IsoBoxItem::showsTypedCharacter() const
{
    const InkRange ink = m_segment.ink();
    // An empty ink range counts as not typed.
    return !ink.isEmpty() && ink.isAllOfKind(Stroke::Box);
}

QRectF IsoBoxItem::boundingRect() const
{
    return m_rect;
}

QFont IsoBoxItem::characterFont(const QFont &base) const
{
    QFont font = base;
    // Example for a 760-high box: 450 pixels by default and 544 in a 680-wide mode-2 box. Whenever
    // the display text holds an Arabic character, the size is 350, which overrides both.
    font.setPixelSize(int(m_rect.height() * 45 / 76));
    if (m_boxMode == 2) {
        font.setFamily(m_hongKong ? QStringLiteral("mingliu_HKSCS-ExtB") : QString());
        font.setPixelSize(int(m_rect.width() * 4 / 5));
    }
    if (holdsArabic(m_displayText))
        font.setPixelSize(int(m_rect.height() * 35 / 76));
    return font;
}

void IsoBoxItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const bool typed = showsTypedCharacter();
    // The tint needs a typed character in any mode but 4; otherwise the fill is transparent.
    const QColor fill = m_boxMode != 4 && typed ? QColor(0, 0, 0, TintAlpha) : Qt::transparent;
    const QColor frame = style().color(ItemStyle::FrameColor);
    // Mode 3 draws a dashed inner guide two thirds as wide, centred: in a 680-wide box it is about
    // 453.3 wide and starts about 113.3 in. The fill is painted directly here, so the brush is
    // cleared before the outer frame is drawn.
    if (m_boxMode == 3) {
        painter->fillRect(m_rect, fill);
        painter->setPen(QPen(frame, 0, Qt::DashLine));
        const double w = m_rect.width() * 2 / 3;
        painter->drawRect(QRectF(m_rect.left() + (m_rect.width() - w) / 2, m_rect.top(), w,
                                 m_rect.height()));
        painter->setBrush(Qt::transparent);
    } else {
        painter->setBrush(fill);
    }
    painter->setPen(frame);
    painter->drawRect(m_rect);
    // Hint mode draws the display text at a seventh of the box height (108 pixels for 760), at
    // (50, 30) in item coordinates, and never draws the typed character.
    if (m_hintMode) {
        QFont font = painter->font();
        font.setPixelSize(int(m_rect.height() / 7));
        painter->setFont(font);
        const QRectF text = painter->boundingRect(QRectF(), Qt::AlignLeft, m_displayText);
        painter->drawText(QRectF(QPointF(50, 30), text.size()), Qt::AlignLeft, m_displayText);
        return;
    }
    // Without typed ink, only the frame is drawn.
    if (!typed)
        return;
    painter->setFont(characterFont(painter->font()));
    painter->setPen(style().color(ItemStyle::InkColor));
    painter->drawText(m_rect, Qt::AlignHCenter | Qt::AlignVCenter, m_displayText);
}
