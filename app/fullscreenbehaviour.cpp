/*
 * Carries out the full-screen side of the window states: entering FullScreenHidden or
 * ShownTransparent, and leaving for the windowed panel or for a dialog. Each entry reads the app's
 * previous state to choose what to do; after transparent writing it also reads the state machine's
 * substate. The choices are whether to hide the panel, show the full-screen view and floating
 * menu, clear or keep the pad's text, and which quick-access check to arm. A non-empty Updater on
 * the current Writepad is the test for ink that still holds a result.
 */
#include "app/fullscreenbehaviour.h"

#include "app/appsettings.h"
#include "app/apptray.h"
#include "app/floatingmenubar.h"
#include "app/fullscreenwriting.h"
#include "app/panelfader.h"
#include "app/panelslider.h"
#include "app/quickaccessholder.h"
#include "app/scrivelapp.h"
#include "app/servercommands.h"
#include "app/windowstatemachine.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/strokeitem.h"
#include "pad/updater.h"
#include "pad/writepad.h"
#include "panel/apppreferences.h"
#include "panel/mainframe.h"
#include "platform/winapi.h"
#include "windows/imfintegrator.h"

// Each helper is dereferenced once here, so the app must already hold every one of them.
FullScreenBehaviour::FullScreenBehaviour(ScrivelApp *app)
    : m_app(app)
    , m_fullScreen(*app->fullScreenWriting())
    , m_menuBar(*app->floatingMenuBar())
    , m_quickAccess(*app->quickAccess())
    , m_slider(*app->slider())
    , m_fader(*app->fader())
    , m_preferences(*app->settings()->preferencesRecord())
{
}

void FullScreenBehaviour::hidePanel()
{
    if (QWidget *panel = m_app->panelWindow())
        panel->hide();
}

void FullScreenBehaviour::enterFullScreenHiddenState()
{
    const WindowState previous = m_app->previousState();
    m_app->integrator()->startHookWatchdog(3000);
    // Leaving the system check is the first entry, so accessibility is switched on only then.
    if (previous == WindowState::OsCheck)
        m_app->tray()->appAccessibilityChangedEvent(true);
    m_app->tray()->showTrayIcon();
    hidePanel();
    if (m_slider.sliderButton())
        m_slider.sliderButton()->hide();
    if (previous == WindowState::ShownTransparent)
        leaveTransparentForFullScreenHidden();
    else
        showFloatingMenuAlone(previous);
}

void FullScreenBehaviour::showFloatingMenuAlone(WindowState previous)
{
    // A fade or auto-hide of the panel left behind would hide the floating menu.
    m_fader.disableAutoHiding();
    // Coming from the start or the panel, the menu is placed anew beside the next ink.
    const bool placedAnew =
        previous == WindowState::OsCheck || previous == WindowState::ShownWindowed;
    // The null point makes floatingMenuPlace fall back to the default corner.
    if (placedAnew)
        m_preferences.floatingMenuPosition = QPoint(0, 0);
    else
        m_quickAccess.checkInputForQuickAccessBehaviour(false);
    m_menuBar.showFullScreenFloatingMenu();
    // Set after showing, so that the next ink rectangle moves the menu beside the writing.
    if (placedAnew)
        m_menuBar.setFloatingMenuNeedsPlacement(true);
    m_quickAccess.checkInputForQuickAccessBehaviourFullScreen(true, 2);
}

// Left from transparent writing: hidden or by the tray it ends with the text cleared and the
// menu hidden, from a sent text with the menu still shown.
void FullScreenBehaviour::leaveTransparentForFullScreenHidden()
{
    m_fullScreen.hideFullScreenInputWidgetView();
    m_quickAccess.checkInputForQuickAccessBehaviourFullScreen(false, 0);
    removePadRect();
    // The substate records how transparent writing ended; each case leaves the text and the menu
    // differently.
    switch (m_app->stateMachine()->previousSubstate()) {
    case TransparentExit::Hidden:
    case TransparentExit::ByTray:
        clearWrittenText();
        m_preferences.floatingMenuPosition = QPoint(0, 0);
        m_menuBar.hideFullScreenFloatingMenu();
        m_quickAccess.checkInputForQuickAccessBehaviour(true);
        break;
    case TransparentExit::Edited:
        clearWrittenText();
        break;
    case TransparentExit::Emptied:
        // The pointer goes back to where it was before the writing, if a position was stored.
        if (!m_cursorPos.isNull())
            SetCursorPos(m_cursorPos.x(), m_cursorPos.y());
        // In pen mode no quick-access check is armed here.
        if (m_menuBar.floatingMenu() && m_menuBar.floatingMenu()->writeButton()->isChecked())
            break;
        if (m_menuBar.isFloatingMenuShown())
            m_quickAccess.checkInputForQuickAccessBehaviourFullScreen(true, 2);
        else
            m_quickAccess.checkInputForQuickAccessBehaviour(true);
        break;
    case TransparentExit::Sent:
        m_quickAccess.checkInputForQuickAccessBehaviourFullScreen(true, 2);
        break;
    }
    m_fullScreen.catchPenInPenMode();
}

// Neither the pen's own releases while writing on the desktop nor clicks on the floating
// menu move where the pointer goes back to afterwards.
void FullScreenBehaviour::storeCursorPos(const QPoint &point)
{
    if (m_app->currentState() == WindowState::ShownTransparent
        || (m_menuBar.isFloatingMenuShown()
            && m_menuBar.floatingMenu()->frameGeometry().contains(point)))
        return;
    const QuickAccessIcon *icon = m_quickAccess.quickAccessIcon();
    // A click on the quick-access menus keeps the old position, unless the pad holds a result.
    if (icon && icon->isInsideMenus(point) && !padHoldsResult())
        return;
    m_cursorPos = point;
}

void FullScreenBehaviour::enterShownTransparentState()
{
    m_app->tray()->showTrayIcon();
    // Drops the connection from an earlier entry, so that raise is not connected twice.
    disconnect(m_penUpRaisesMenu);
    if (auto *pad = currentPad(); pad && m_menuBar.floatingMenu())
        m_penUpRaisesMenu = connect(pad->scene(), &ScrivelScene::penUp,
                                    m_menuBar.floatingMenu(), &QWidget::raise);
    if (m_app->previousState() == WindowState::FullScreenHidden)
        enterFromFullScreenHidden();
    else if (m_app->previousState() == WindowState::ShownWindowed)
        enterFromShownWindowed();
    // Transparent writing takes a second instance's request that led to it.
    m_app->serverCommands()->takeRemoteRequest();
    if (Updater *updater = padUpdater())
        updater->unsetWritingCursor();
}

void FullScreenBehaviour::enterFromFullScreenHidden()
{
    m_fullScreen.showFullScreenInputWidgetView();
    enableFullScreenInk();
    notifyStartShowingTransparent();
    m_fullScreen.raiseFullScreenWindows();
    takeRemoteRequest();
}

// The panel's text goes over to the desktop.
void FullScreenBehaviour::enterFromShownWindowed()
{
    hidePanel();
    emit m_app->hideApp();
    emit m_app->newStateFromWindowWithText();
    m_fader.disableAutoHiding();
    m_quickAccess.checkInputForQuickAccessBehaviourFullScreen(true, 5);
    m_fullScreen.showFullScreenInputWidgetView();
    notifyStartShowingTransparent();
    m_menuBar.setFloatingMenuNeedsPlacement(true);
    // With a result on the pad the menu stays hidden, and the text is announced instead.
    if (!padHoldsResult())
        m_menuBar.showFullScreenFloatingMenu();
    else
        emit m_app->newStateFromTransparentWithText(true);
    m_fullScreen.raiseFullScreenWindows();
}

void FullScreenBehaviour::exitShownTransparentState()
{
    disconnect(m_penUpRaisesMenu);
}

void FullScreenBehaviour::leaveForShownWindowed()
{
    removePadRect();
    if (m_app->previousState() == WindowState::ShownTransparent)
        emit m_app->newStateFromTransparentWithText(false);
    m_menuBar.hideFullScreenFloatingMenu();
    m_fullScreen.hideFullScreenInputWidgetView();
    m_quickAccess.checkInputForQuickAccessBehaviourFullScreen(false, 0);
}

void FullScreenBehaviour::leaveForDialog()
{
    const bool transparent = m_app->previousState() == WindowState::ShownTransparent;
    if (transparent)
        removePadRect();
    // Text is announced when coming from transparent writing or when the pad still holds a result.
    if (transparent || padHoldsResult())
        emit m_app->newStateFromTransparentWithText(false);
    m_fullScreen.hideFullScreenInputWidgetView();
}

void FullScreenBehaviour::takeRemoteRequest()
{
    // Repaints only when a request was taken.
    if (!m_app->serverCommands()->takeRemoteRequest())
        return;
    if (Writepad *pad = currentPad())
        pad->view()->viewport()->repaint();
}

void FullScreenBehaviour::enableFullScreenInk()
{
    if (m_fullScreen.getFullScreenInputWidgetView())
        m_app->integrator()->enableInk(IMFIntegrator::FullScreenInk, true);
}

void FullScreenBehaviour::notifyStartShowingTransparent()
{
    if (m_app->currentState() == WindowState::ShownFullySlid)
        hidePanel();
    emit m_app->startShowing();
}

void FullScreenBehaviour::notifyNewStateFromTransparentWithText()
{
    if (m_app->currentState() == WindowState::ShownTransparent)
        emit m_app->newStateFromTransparentWithText(true);
}

void FullScreenBehaviour::showForFullScreenWriting()
{
    // Outside the full-screen states this does nothing.
    if (!m_app->isFullScreenState())
        return;
    ScrivelView *view = m_fullScreen.getFullScreenInputWidgetView();
    // The view is shown and the menu's place reset only when the view is missing or hidden; the
    // quick-access check runs either way.
    if (!view || !view->isVisible()) {
        m_fullScreen.showFullScreenInputWidgetView();
        m_fader.disableAutoHiding();
        if (m_app->currentState() == WindowState::ShownFullySlid)
            hidePanel();
        emit m_app->startShowing();
        m_preferences.floatingMenuPosition = QPoint(0, 0);
        m_fullScreen.raiseFullScreenWindows();
    }
    m_quickAccess.checkInputForQuickAccessBehaviourFullScreen(true, 5);
}

void FullScreenBehaviour::checkInkForNextFullScreenState()
{
    if (padHoldsResult())
        emit m_app->showShownTransparentMode();
    else
        emit m_app->showFullScreenHiddenMode();
}

void FullScreenBehaviour::resetFullScreenInputWidgetView()
{
    ScrivelView *view = m_fullScreen.getFullScreenInputWidgetView();
    if (!view)
        return;
    // The desktop is covered again even outside a full-screen state; the menu and signals follow
    // only inside one.
    m_fullScreen.coverDesktop();
    if (!m_app->isFullScreenState())
        return;
    emit m_app->newScreenChanged();
    m_menuBar.showFullScreenFloatingMenu();
    m_menuBar.setFloatingMenuNeedsPlacement(true);
    emit m_app->newStateFromTransparentWithText(true);
}

void FullScreenBehaviour::screenChanged()
{
    ScrivelView *view = m_fullScreen.getFullScreenInputWidgetView();
    // Nothing is done without a view, or while a dialog is shown.
    if (!view || m_app->currentState() == WindowState::ShownUnderDialog)
        return;
    // The hook is removed and installed again, and ink is set up on the view, before the view is
    // reset.
    m_app->integrator()->installMouseHook(false);
    m_app->integrator()->installMouseHook(true);
    m_app->integrator()->setupInk(IMFIntegrator::FullScreenInk, view);
    resetFullScreenInputWidgetView();
}

void FullScreenBehaviour::checkStateForSendActionBehaviour()
{
    if (m_app->currentState() == WindowState::ShownTransparent)
        emit m_app->sendWrittenText();
}

Writepad *FullScreenBehaviour::currentPad() const
{
    MainFrame *panel = m_app->mainFrame();
    return panel ? qobject_cast<Writepad *>(panel->inputWidget()) : nullptr;
}

Updater *FullScreenBehaviour::padUpdater() const
{
    Writepad *pad = currentPad();
    return pad ? pad->updater() : nullptr;
}

bool FullScreenBehaviour::padHoldsResult() const
{
    const Updater *updater = padUpdater();
    // There is no result when there is no panel, when its input widget is not a Writepad, or when
    // the updater is empty.
    return updater && !updater->isEmpty();
}

void FullScreenBehaviour::clearWrittenText()
{
    if (MainFrame *panel = m_app->mainFrame())
        panel->undoEvent(Clear);
}

void FullScreenBehaviour::removePadRect()
{
    if (Writepad *pad = currentPad())
        pad->scene()->removeRect();
}
