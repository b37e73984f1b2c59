/*
 * Draws push-button labels through the platform style, except for a right-to-left button that has
 * both an icon and a text. drawControl picks out that one case, and drawRightToLeftLabel lays out
 * the icon and text itself: the pair is centred as one label, with the icon at the right. Every
 * other element and option goes to QProxyStyle unchanged.
 */
#include "app/buttonlabelstyle.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// Between the icon and the text, as QPushButton's size hint reserves it.
constexpr int iconSpacing = 4;

bool isRightToLeftIconLabel(QStyle::ControlElement element, const QStyleOption *option)
{
    // qstyleoption_cast gives null for an option that is not a button option, so such an option
    // falls through to the base style.
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    return element == QStyle::CE_PushButtonLabel && button && button->direction == Qt::RightToLeft
           && !button->icon.isNull() && !button->text.isEmpty();
}

QIcon::Mode iconMode(const QStyleOption &option)
{
    // Disabled comes first, so a disabled button that has focus still gets the disabled pixmap.
    if (!(option.state & QStyle::State_Enabled))
        return QIcon::Disabled;
    return option.state & QStyle::State_HasFocus ? QIcon::Active : QIcon::Normal;
}

} // namespace

void ButtonLabelStyle::drawControl(ControlElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (isRightToLeftIconLabel(element, option))
        drawRightToLeftLabel(*qstyleoption_cast<const QStyleOptionButton *>(option), painter,
                             widget);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void ButtonLabelStyle::drawRightToLeftLabel(const QStyleOptionButton &button, QPainter *painter,
                                            const QWidget *widget) const
{
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!proxy()->styleHint(SH_UnderlineShortcut, &button, widget))
        flags |= Qt::TextHideMnemonic;
    const QRect &area = button.rect;
    // Without a paint device, the pixmap is asked for at ratio 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QPixmap pixmap = button.icon.pixmap(button.iconSize, ratio, iconMode(button),
                                              button.state & State_On ? QIcon::On : QIcon::Off);
    // The pixmap's size in logical pixels, which can be smaller than iconSize, is what the layout
    // uses.
    const QSize iconSize = pixmap.deviceIndependentSize().toSize();
    const int textWidth = button.fontMetrics.boundingRect(area, flags, button.text).width();
    const int labelWidth = iconSize.width() + iconSpacing + textWidth;
    // The icon leads at the right end of the label, which stands in the middle of the area.
    QRect iconRect(QPoint(0, area.y() + (area.height() - iconSize.height()) / 2), iconSize);
    // Example: an area from x 0 to 199 (width 200), a 16-pixel icon and 60 pixels of text give
    // labelWidth 80. The icon's right edge goes to 199 − 60 = 139 and its left edge to 124, so the
    // text ends at 120 and starts at about 61.
    iconRect.moveRight(area.right() - (area.width() - labelWidth) / 2);
    QRect textRect = area;
    textRect.setRight(iconRect.left() - iconSpacing);
    // The menu indicator takes room at the left end, so the text may not start there.
    if (button.features & QStyleOptionButton::HasMenu)
        textRect.setLeft(textRect.left()
                         + proxy()->pixelMetric(PM_MenuButtonIndicator, &button, widget));
    // A checked or pressed button shifts the icon and the text together by the style's shift
    // metrics.
    if (button.state & (State_On | State_Sunken)) {
        const QPoint shift(proxy()->pixelMetric(PM_ButtonShiftHorizontal, &button, widget),
                           proxy()->pixelMetric(PM_ButtonShiftVertical, &button, widget));
        iconRect.translate(shift);
        textRect.translate(shift);
    }
    painter->drawPixmap(iconRect, pixmap);
    // Absolute: the painter of a right-to-left application would mirror a right alignment.
    proxy()->drawItemText(painter, textRect, flags | Qt::AlignRight | Qt::AlignAbsolute,
                          button.palette, button.state & State_Enabled, button.text,
                          QPalette::ButtonText);
}
