#pragma once

#include "pad/fullscreensurface.h"
#include "pad/inksetup.h"
#include "pad/padscreen.h"

class ScrivelApp;

// The program as its writing pads see it, answered by the application object: whether it
// writes full-screen, the panel window's geometry, full-screen writing with its floating menu,
// and the output integrator's pen ink collectors.
class AppPadHost final : public PadScreen, public FullScreenSurface, public InkSetup
{
public:
    explicit AppPadHost(ScrivelApp *app);

    bool isFullScreen() const override;
    QRect panelGeometry() const override;
    QRect floatingMenuGeometry() const override;

    void showForFullScreenWriting() override;
    void setWidgetTranslation(int index, const QPointF &origin) override;
    void setFullScreenMinGUIWidgetPos(const QRectF &ink) override;
    void adjustMinGUIWidgetPosWhenCandidatesShown(const QRectF &list) override;
    void mouseIsOnFloatingMenuEvent(const QPointF &point) override;
    MiniKeyboard *floatingKeypad() const override;

    void setupInk(bool fullScreen, QWidget *view) override;

private:
    ScrivelApp *m_app;
};
