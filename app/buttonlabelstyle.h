#pragma once

#include <QProxyStyle>

class QStyleOptionButton;

// The application's style: the platform's own, except that a push button with an icon and a
// text in a right-to-left interface shows them side by side in the middle of the button, the
// icon at the right, as the left-to-right button shows them mirrored. Qt's own drawing
// right-aligns that text twice (once for the button, once more for the painter of a
// right-to-left application), which leaves it against the button's left edge.
class ButtonLabelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    void drawRightToLeftLabel(const QStyleOptionButton &button, QPainter *painter,
                              const QWidget *widget) const;
};
