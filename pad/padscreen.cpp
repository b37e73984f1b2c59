/*
 * The base answers as never full-screen, with null panel and floating-menu rectangles, and with
 * desktop screen 0's work area.
 */
#include "pad/padscreen.h"

#include "platform/desktop.h"

PadScreen::~PadScreen() = default;

bool PadScreen::isFullScreen() const
{
    return false;
}

QRect PadScreen::panelGeometry() const
{
    return QRect();
}

QRect PadScreen::screenRect() const
{
    return Desktop::instance()->availableGeometry(0);
}

QRect PadScreen::floatingMenuGeometry() const
{
    return QRect();
}
