/*
 * Keeps at most one quick-access icon in step with the window states and the floating menu. The
 * full-screen check makes a pen cursor and the windowed checks make a button; a check that fails
 * deletes the held icon. An icon of the other kind is deleted before a new one is made, while a
 * held icon of the right kind is kept, and a full-screen one is restarted. A full-screen icon's
 * drag signals reach the writing pad's scene and the full-screen scene, whichever exist.
 */
#include "app/quickaccessholder.h"

#include "app/floatingmenubar.h"
#include "app/scrivelapp.h"
#include "app/windowstatebehaviour.h"
#include "pad/scrivelscene.h"
#include "pad/writepad.h"
#include "panel/apppreferences.h"
#include "panel/mainframe.h"
#include "recognition/inputmode.h"
#include "windows/winutils.h"

QuickAccessHolder::QuickAccessHolder(ScrivelApp *app, AppPreferences *preferences,
                                     FloatingMenuBar *menuBar)
    : m_app(app)
    , m_preferences(preferences)
    , m_menuBar(menuBar)
{
    connect(menuBar, &FloatingMenuBar::pointerModeToggled, this,
            &QuickAccessHolder::checkPlatformForStateMachineBehaviour);
}

void QuickAccessHolder::checkPlatformForStateMachineBehaviour(bool toggled)
{
    checkInputForQuickAccessBehaviourFullScreen(toggled, 0);
}

void QuickAccessHolder::checkInputForQuickAccessBehaviourFullScreen(bool start, int syncState)
{
    const FloatingMenu *menu = m_menuBar->floatingMenu();
    // sender() is the write button only when that button's signal calls this slot; direct calls
    // keep `start` as given.
    if (menu && sender() == menu->writeButton())
        start = !start;
    // In pen mode the full-screen view takes the pen over the whole desktop: no pen cursor
    // competes with it for the strokes.
    if (!start || !quickAccessAllowed() || m_menuBar->isInPenMode()) {
        deleteQuickAccessIcon();
        return;
    }
    // A held windowed icon is deleted first, so this check makes a full-screen icon instead of
    // restarting the windowed one.
    if (m_quickAccessIcon && !m_quickAccessIcon->getFullScreenAppMode())
        deleteQuickAccessIcon();
    if (m_quickAccessIcon)
        m_quickAccessIcon->restartStateMachine();
    else
        createQuickAccessIcon(true, syncState);
}

void QuickAccessHolder::checkInputForQuickAccessBehaviour(bool start)
{
    if (!start)
        deleteQuickAccessIcon();
    else
        windowedQuickAccessCheck(m_app->currentState() == WindowState::FullScreenHidden);
}

void QuickAccessHolder::createWindowedQuickAccessIcon()
{
    windowedQuickAccessCheck(false);
}

void QuickAccessHolder::windowedQuickAccessCheck(bool fullPen)
{
    if (!quickAccessAllowed() || !m_preferences->behaviour.quickAccessButton) {
        deleteQuickAccessIcon();
        return;
    }
    if (m_quickAccessIcon && m_quickAccessIcon->getFullScreenAppMode())
        deleteQuickAccessIcon();
    if (!m_quickAccessIcon)
        createQuickAccessIcon(false, fullPen ? -1 : 0);
}

// No icon while the panel trains the engine.
bool QuickAccessHolder::quickAccessAllowed() const
{
    auto *panel = m_app->mainFrame();
    return panel && panel->inputWidget() && panel->inputWidget()->inputMode() != IsoTrainerMode;
}

void QuickAccessHolder::createQuickAccessIcon(bool fullScreen, int state)
{
    auto *panel = m_app->mainFrame();
    auto *icon = new QuickAccessIcon(fullScreen, state, panel);
    m_quickAccessIcon = icon;
    shapeToPaintedPixels(icon);
    // The icon goes when the panel is destroyed, and the QPointer then reads null.
    connect(panel, &QObject::destroyed, icon, &QObject::deleteLater);
    if (fullScreen) {
        connect(icon, &QuickAccessIcon::isNotVsdMoveBeforeWriting, m_app,
                &ScrivelApp::isNotVsdMoveBeforeWritingInApp);
        // The panel pad's scene is used only when the input widget is a Writepad; the full-screen
        // scene only once one was set.
        if (auto *pad = qobject_cast<Writepad *>(panel->inputWidget()))
            replayDragsTo(pad->scene());
        replayDragsTo(m_fullScreenScene);
        return;
    }
    // A windowed icon's showingFromQAI reaches two application slots, and semiSlidFromQAI reaches
    // the application and the behaviour's auto-hiding restart.
    connect(icon, &QuickAccessIcon::showingFromQAI, m_app, &ScrivelApp::quickAccessButtonClicked);
    connect(icon, &QuickAccessIcon::showingFromQAI, m_app, &ScrivelApp::showLogin);
    connect(icon, &QuickAccessIcon::semiSlidFromQAI, m_app, &ScrivelApp::semiSlid);
    connect(icon, &QuickAccessIcon::semiSlidFromQAI, m_app->behaviour(),
            &WindowStateBehaviour::restartAutoHiding);
}

void QuickAccessHolder::setFullScreenScene(ScrivelScene *scene)
{
    m_fullScreenScene = scene;
    // A scene set after the icon was made still gets its drags. Without an icon nothing is
    // connected now; createQuickAccessIcon connects the scene later.
    replayDragsTo(scene);
}

void QuickAccessHolder::replayDragsTo(ScrivelScene *scene)
{
    QuickAccessIcon *icon = m_quickAccessIcon;
    if (!icon || !scene)
        return;
    // Qt::UniqueConnection lets replayDragsTo run again for the same icon and scene without
    // doubling the replayed events.
    connect(icon, &QuickAccessIcon::fullScreenMousePressEvent, scene,
            &ScrivelScene::fullScreenMousePress, Qt::UniqueConnection);
    connect(icon, &QuickAccessIcon::fullScreenMouseMoveEvent, scene,
            &ScrivelScene::fullScreenMouseMove, Qt::UniqueConnection);
    connect(icon, &QuickAccessIcon::fullScreenMouseReleaseEvent, scene,
            &ScrivelScene::fullScreenMouseRelease, Qt::UniqueConnection);
}

// The icon may be deleted from one of its own signals: it stops at once and goes later.
void QuickAccessHolder::deleteQuickAccessIcon()
{
    if (!m_quickAccessIcon)
        return;
    m_quickAccessIcon->retire();
    m_quickAccessIcon->deleteLater();
    // The pointer is cleared at once, so checks made before the deferred deletion already see no
    // icon.
    m_quickAccessIcon = nullptr;
}

bool QuickAccessHolder::penCursorTakesThePen() const
{
    // Without a full-screen icon this is false; with one, it is true in every icon state except
    // Writing.
    return holdsFullScreenQuickAccess()
           && m_quickAccessIcon->quickAccessState() != QuickAccessIcon::Writing;
}
