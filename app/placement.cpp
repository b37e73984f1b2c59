/*
 * Computes where a window goes. centredInside centres a frame size on a reference rectangle and
 * then clamps it into an available area. placeOverPanel feeds it the panel's frame and the
 * available area of the panel's screen; with no panel, it uses the primary screen's available area
 * for both rectangles.
 */
#include "app/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint centredInside(const QSize &frame, const QRect &reference, const QRect &available)
{
    // The offset is halved with >> 1. For example, a 400-wide frame on an 800-wide reference
    // starting at x 100 starts at 300; a frame wider than the reference gets a negative offset.
    int x = reference.left() + ((reference.width() - frame.width()) >> 1);
    int y = reference.top() + ((reference.height() - frame.height()) >> 1);
    if (x + frame.width() > available.x() + available.width())
        x = available.x() + available.width() - frame.width();
    if (x < available.left())
        x = available.left();
    if (y + frame.height() > available.y() + available.height())
        y = available.y() + available.height() - frame.height();
    if (y < available.top())
        y = available.top();
    return QPoint(x, y);
}

void placeOverPanel(QWidget *window, const QWidget *panel)
{
    QRect reference;
    QRect available;
    if (panel) {
        reference = panel->frameGeometry();
        QScreen *screen = panel->screen();
        // When the panel has no screen, the clamp is to the panel's own frame.
        available = screen ? screen->availableGeometry() : reference;
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        available = reference = screen->availableGeometry();
    }
    window->move(centredInside(window->frameGeometry().size(), reference, available));
}
