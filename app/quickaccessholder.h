#pragma once

#include "panel/quickaccessicon.h"

#include <QObject>
#include <QPointer>

struct AppPreferences;
class FloatingMenuBar;
class ScrivelApp;
class ScrivelScene;

// The quick-access icon the application holds: at most one, either the windowed
// quick-access button or the full-screen pen cursor, made and deleted as the window states
// and the floating menu ask.
class QuickAccessHolder final : public QObject
{
    Q_OBJECT

public:
    QuickAccessHolder(ScrivelApp *app, AppPreferences *preferences, FloatingMenuBar *menuBar);

    QuickAccessIcon *quickAccessIcon() const { return m_quickAccessIcon; }
    bool holdsFullScreenQuickAccess() const
    {
        return m_quickAccessIcon && m_quickAccessIcon->getFullScreenAppMode();
    }
    // The application state the held icon was made for; 0 without one.
    int quickAccessSyncState() const
    {
        return m_quickAccessIcon ? m_quickAccessIcon->appState() : 0;
    }
    // A pen cursor not yet writing replays a drag from it to the scene itself.
    bool penCursorTakesThePen() const;
    // The scene of the full-screen view: a full-screen icon's replayed drags go there, as
    // they go to the scene of the panel's writing pad.
    void setFullScreenScene(ScrivelScene *scene);

public slots:
    // The entries of Hidden and ShownFullySlid and the login hide: a windowed icon (the plain
    // pen) when the preferences ask for one and no training runs, none otherwise.
    void createWindowedQuickAccessIcon();
    // The entries of ShownUnderDialog and ExitScrivel and the login show.
    void deleteQuickAccessIcon();
    // The floating menu's pointer mode: the full-screen quick-access check with `toggled`.
    void checkPlatformForStateMachineBehaviour(bool toggled);
    // Any other caller: with `start` a windowed icon, the full pen in FullScreenHidden, as
    // createWindowedQuickAccessIcon; without, none.
    void checkInputForQuickAccessBehaviour(bool start = false);
    // Full-screen writing holds a full-screen quick-access icon when `start` (inverted when
    // the floating menu's write button asks), started anew when it holds one already; none
    // otherwise. `syncState` 5 starts a new icon writing.
    void checkInputForQuickAccessBehaviourFullScreen(bool start = false, int syncState = 0);

private:
    bool quickAccessAllowed() const;
    void windowedQuickAccessCheck(bool fullPen);
    void createQuickAccessIcon(bool fullScreen, int state);
    // A pen cursor's drags, replayed, reach `scene`; once for each scene.
    void replayDragsTo(ScrivelScene *scene);

    ScrivelApp *m_app;
    AppPreferences *m_preferences;
    FloatingMenuBar *m_menuBar;
    QPointer<QuickAccessIcon> m_quickAccessIcon;
    QPointer<ScrivelScene> m_fullScreenScene;
};
