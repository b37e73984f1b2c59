/*
 * Paints a push button as a rounded, gradient-shaded key, and can mirror a QAction's state onto
 * it. The caption is drawn in one of three ways: as an image, as a filled vector shape, or as text
 * shrunk to fit. faceColor picks the face colour from the flash, hover, down and checked states.
 * Mouse release, enter and leave set those flags and ask for a repaint. After a release the key
 * keeps its second colour for flashMs, using a basic timer whose expiry clears the flag.
 * setDefaultAction connects a click to the action's trigger and, for checkable actions, follows
 * the action's later changes.
 */
#include "keyboard/scrivelkeyboardbutton.h"

#include "resources/resourcepaths.h"

#include <QAction>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

// How long, in milliseconds, the face stays in its second colour after a release.
constexpr int flashMs = 200;
// Shapes are drawn in a 24-high box centred on the origin.
constexpr qreal shapeBox = 24.0;
// Room kept between a text caption and each side of the face.
constexpr qreal textMargin = 2.0;
// Floor for the pixel size fittingFont shrinks to, so a long caption is never drawn below 6 pixels
// and may then overflow the face.
constexpr int minimumTextPixels = 6;

// Closing the polygon lets it fill as one solid outline when drawn with a brush.
QPainterPath closedPath(const QPolygonF &points)
{
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath arrowShape()
{
    // Points up: tip at y -12, head 20 wide, shaft 6 wide down to y 12, so it fills the 24-high
    // box.
    return closedPath({{0, -12}, {-10, -2}, {-3, -2}, {-3, 12}, {3, 12}, {3, -2}, {10, -2}});
}

QPainterPath shiftShape()
{
    // The up arrow with a foot jutting right along the bottom, from x 3 to x 10.
    return closedPath(
        {{0, -12}, {-10, -2}, {-3, -2}, {-3, 12}, {10, 12}, {10, 8}, {3, 8}, {3, -2}, {10, -2}});
}

// An arrow to the right against a stop bar.
QPainterPath tabShape()
{
    QPainterPath path = closedPath(
        {{-14, -3}, {2, -3}, {2, -10}, {11, 0}, {2, 10}, {2, 3}, {-14, 3}});
    // The stop bar: 3 wide and 20 high, just right of the arrow tip at x 11.
    path.addRect(12, -10, 3, 20);
    return path;
}

// A return arrow: down from the top right, then left.
QPainterPath enterShape()
{
    return closedPath({{11, -12}, {11, 4}, {-4, 4}, {-4, 10}, {-14, 1}, {-4, -8}, {-4, -2},
                       {5, -2}, {5, -12}});
}

// The shape of a symbol caption; empty for a caption drawn as text.
QPainterPath captionShape(const QString &caption)
{
    static const QStringList arrows = {QStringLiteral("Up"), QStringLiteral("Right"),
                                       QStringLiteral("Down"), QStringLiteral("Left")};
    // The list index is the number of clockwise quarter turns from the up arrow in Qt's y-down
    // coordinates: "Right" is 1 (90 degrees) and "Left" is 3 (270 degrees).
    const int turn = arrows.indexOf(caption);
    if (turn >= 0)
        return QTransform().rotate(90.0 * turn).map(arrowShape());
    if (caption == QLatin1String("Shift") || caption == QLatin1String("LBigShift")
        || caption == QLatin1String("LSmallShift"))
        return shiftShape();
    if (caption == QLatin1String("Tab"))
        return tabShape();
    if (caption == QLatin1String("Enter"))
        return enterShape();
    return QPainterPath();
}

// The image of the copy and paste keys; null for other captions.
QPixmap captionImage(const QString &caption)
{
    // Loaded from the images folder on each call. A missing file gives a null pixmap, so the
    // caption falls through to shape and then text drawing.
    if (caption == QLatin1String("Copy"))
        return QPixmap(resourcepaths::images() + QStringLiteral("copy.png"));
    if (caption == QLatin1String("Paste"))
        return QPixmap(resourcepaths::images() + QStringLiteral("paste.png"));
    return QPixmap();
}

// The font made smaller, when need be, so that the caption fits the width.
QFont fittingFont(QFont font, const QString &caption, qreal width)
{
    const qreal advance = QFontMetricsF(font).horizontalAdvance(caption);
    // A caption that already fits keeps the font unchanged, as does a non-positive width from a
    // very narrow key.
    if (advance <= width || width <= 0)
        return font;
    const int pixels = QFontInfo(font).pixelSize();
    // Scales the pixel size by width over advance, and the int cast truncates. For example, a 14
    // px font whose caption advances 56 into a width of 40 becomes 10 px.
    font.setPixelSize(qMax(minimumTextPixels, int(pixels * width / advance)));
    return font;
}

} // namespace

ScrivelKeyboardButton::ScrivelKeyboardButton(const QColor &keyColor, const QColor &secondColor,
                                             QWidget *parent)
    : QPushButton(parent), m_keyColor(keyColor), m_secondColor(secondColor)
{
}

ScrivelKeyboardButton::~ScrivelKeyboardButton()
{
    m_flashTimer.stop();
}

QColor ScrivelKeyboardButton::faceColor() const
{
    // Pressed, checked and just-released keys all show the second colour; hover only lightens the
    // normal colour, by 12 percent.
    if (m_flash || isDown() || isChecked())
        return m_secondColor;
    return m_hover ? m_keyColor.lighter(112) : m_keyColor;
}

void ScrivelKeyboardButton::setDefaultAction(QAction *action)
{
    // A null action is stored too, so actionChangedEvent then returns at once for any change
    // signal still connected.
    m_defaultAction = action;
    if (!action)
        return;
    setToolTip(action->toolTip());
    setEnabled(action->isEnabled());
    // Only checkable actions are followed afterwards; a non-checkable action's tooltip and enabled
    // state are copied once, here.
    if (action->isCheckable()) {
        setCheckable(true);
        setChecked(action->isChecked());
        connect(action, &QAction::changed, this, &ScrivelKeyboardButton::actionChangedEvent);
    }
    // For a checkable action the click toggles the button and the trigger toggles the action.
    // actionChangedEvent then finds the two states already equal.
    connect(this, &QPushButton::clicked, action, &QAction::trigger);
}

void ScrivelKeyboardButton::actionChangedEvent()
{
    if (!m_defaultAction)
        return;
    // Compared first so the setter runs only on a real difference, avoiding a redundant toggle.
    if (isChecked() != m_defaultAction->isChecked())
        setChecked(m_defaultAction->isChecked());
    if (isEnabled() != m_defaultAction->isEnabled())
        setEnabled(m_defaultAction->isEnabled());
}

void ScrivelKeyboardButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Every release starts the flash, and a quick second release restarts the timer and so
    // lengthens it.
    m_flashTimer.start(flashMs, this);
    m_flash = true;
    // The flag is set before the base call, so any repaint the release requests already shows the
    // flash colour.
    QPushButton::mouseReleaseEvent(event);
}

void ScrivelKeyboardButton::timerEvent(QTimerEvent *event)
{
    // Only the flash timer's event is handled here; every event is still passed on to the base
    // class.
    if (event->timerId() == m_flashTimer.timerId()) {
        m_flash = false;
        m_flashTimer.stop();
        update();
    }
    QPushButton::timerEvent(event);
}

void ScrivelKeyboardButton::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    // faceColor reads m_hover, so the face must be repainted when it changes.
    update();
    QPushButton::enterEvent(event);
}

void ScrivelKeyboardButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QPushButton::leaveEvent(event);
}

void ScrivelKeyboardButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A caption of neutral characters alone ("(", "[") takes the key's direction, never the
    // interface's, which would mirror it.
    painter.setLayoutDirection(layoutDirection());
    // Inset by half a pixel so the 1-pixel antialiased border sits on whole pixels instead of
    // blurring across two.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor colour = faceColor();
    // Vertical gradient running from 25 percent lighter at the top to 10 percent darker at the
    // bottom.
    QLinearGradient gradient(face.center().x(), face.top(), face.center().x(), face.bottom());
    gradient.setColorAt(0, colour.lighter(125));
    gradient.setColorAt(1, colour.darker(110));
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(face, 3, 3);

    const QString caption = text();
    // Disabled keys draw their caption with the disabled palette group.
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText);
    const QPixmap image = captionImage(caption);
    // An image is drawn at its own device-independent size, centred, and never scaled to the key.
    if (!image.isNull()) {
        const QSizeF size = image.deviceIndependentSize();
        painter.drawPixmap(QPointF(face.center().x() - size.width() / 2,
                                   face.center().y() - size.height() / 2),
                           image);
        return;
    }
    const QPainterPath shape = captionShape(caption);
    if (shape.isEmpty()) {
        // Text must fit the face width less the margin on each side; for example, a 40-pixel
        // widget gives a 39-wide face and 35 pixels for text.
        painter.setFont(fittingFont(font(), caption, face.width() - 2 * textMargin));
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter, caption);
        return;
    }
    // Maps the 24-unit box onto half the face's smaller side. For example, a 60 by 40 face gives a
    // scale of 40 × 0.5 / 24 ≈ 0.83, so the shape spans about 20 pixels.
    const qreal scale = qMin(face.height(), face.width()) * 0.5 / shapeBox;
    // Translating before scaling puts the shape's origin at the face centre.
    painter.translate(face.center());
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(shape);
}
