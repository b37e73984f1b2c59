/*
 * Gives each full-screen hook an empty body, so a host without full-screen writing can call any of
 * them; the floating keypad query always answers null.
 */
#include "pad/fullscreensurface.h"

FullScreenSurface::~FullScreenSurface() = default;

void FullScreenSurface::showForFullScreenWriting() {}

void FullScreenSurface::setWidgetTranslation(int, const QPointF &) {}

void FullScreenSurface::setFullScreenMinGUIWidgetPos(const QRectF &) {}

void FullScreenSurface::adjustMinGUIWidgetPosWhenCandidatesShown(const QRectF &) {}

void FullScreenSurface::mouseIsOnFloatingMenuEvent(const QPointF &) {}

MiniKeyboard *FullScreenSurface::floatingKeypad() const
{
    return nullptr;
}
