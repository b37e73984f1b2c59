/*
 * Adapts the application object to the three interfaces the writing pads use. Each method forwards
 * to the application or one of its parts: full-screen behaviour and writing, the floating menu bar
 * or the output integrator. No state is kept beyond the application pointer, which is used without
 * null checks and so must exist as long as this object.
 */
#include "app/apppadhost.h"

#include "app/floatingmenubar.h"
#include "app/fullscreenbehaviour.h"
#include "app/fullscreenwriting.h"
#include "app/scrivelapp.h"
#include "windows/imfintegrator.h"

AppPadHost::AppPadHost(ScrivelApp *app)
    : m_app(app)
{
}

bool AppPadHost::isFullScreen() const
{
    return m_app->isFullScreenState();
}

QRect AppPadHost::panelGeometry() const
{
    const QWidget *panel = m_app->panelWindow();
    // With no panel window, callers get an empty rectangle.
    return panel ? panel->geometry() : QRect();
}

QRect AppPadHost::floatingMenuGeometry() const
{
    const QWidget *menu = m_app->floatingMenuBar()->floatingMenu();
    // A hidden floating menu also answers with an empty rectangle, so callers treat it as taking
    // no space.
    return menu && menu->isVisible() ? menu->frameGeometry() : QRect();
}

void AppPadHost::showForFullScreenWriting()
{
    m_app->fullScreenBehaviour()->showForFullScreenWriting();
}

void AppPadHost::setWidgetTranslation(int index, const QPointF &origin)
{
    m_app->fullScreenWriting()->setWidgetTranslation(index, origin);
}

void AppPadHost::setFullScreenMinGUIWidgetPos(const QRectF &ink)
{
    m_app->floatingMenuBar()->setFullScreenMinGUIWidgetPos(ink);
}

void AppPadHost::adjustMinGUIWidgetPosWhenCandidatesShown(const QRectF &list)
{
    m_app->fullScreenWriting()->adjustMinGUIWidgetPosWhenCandidatesShown(list);
}

void AppPadHost::mouseIsOnFloatingMenuEvent(const QPointF &point)
{
    m_app->fullScreenWriting()->mouseIsOnFloatingMenuEvent(point);
}

MiniKeyboard *AppPadHost::floatingKeypad() const
{
    return m_app->floatingMenuBar()->floatingMiniKeyboard();
}

void AppPadHost::setupInk(bool fullScreen, QWidget *view)
{
    // The flag only chooses which of the integrator's two ink kinds collects strokes for the view.
    m_app->integrator()->setupInk(fullScreen ? IMFIntegrator::FullScreenInk
                                             : IMFIntegrator::PadInk,
                                  view);
}
