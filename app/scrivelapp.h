#pragma once

#include "app/appsettings.h"
#include "app/apptray.h"
#include "app/exitsequence.h"
#include "app/floatingmenubar.h"
#include "app/fullscreenbehaviour.h"
#include "app/fullscreenwriting.h"
#include "app/panelfader.h"
#include "app/panelslider.h"
#include "app/quickaccessholder.h"
#include "app/screenwatch.h"
#include "app/servercommands.h"
#include "app/windowstatebehaviour.h"
#include "app/windowstatemachine.h"
#include "platform/wintypes.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

class AppMessageFilter;
class IMFIntegrator;

// The application object: holds the panel window, the output integrator and the window-state
// machine, and the parts that act for it: the preferences, the tray icon, the exit sequence,
// the second instances' commands, the window states' behaviours (the full-screen states'
// apart), sliding, fading, full-screen writing with its floating menu, and the quick-access
// icon. Its signals are the events that drive the machine.
class ScrivelApp : public QApplication
{
    Q_OBJECT

public:
    // Durations of the window-state animations and timers, in milliseconds.
    struct BehaviourTimings
    {
        int slideLeg = 1000;
        int slideBack = 2000;
        int fadeStart = 2000;
        int fade = 2000;
        int autoHide = 10000;
    };

    ScrivelApp(int &argc, char **argv);
    ~ScrivelApp() override;

    QWidget *panelWindow() const { return m_panel; }
    void setPanelWindow(QWidget *panel);
    // The output integrator, which types the panel's text into the focused window.
    IMFIntegrator *integrator() const { return m_integrator; }
    // Takes the integrator (a child of the application) and wires it to the window states.
    void setIntegrator(IMFIntegrator *integrator);

    AppSettings *settings() { return &m_settings; }
    AppTray *tray() { return &m_tray; }
    ExitSequence *exitSequence() { return &m_exit; }
    ServerCommands *serverCommands() { return &m_commands; }
    WindowStateBehaviour *behaviour() { return &m_behaviour; }
    FullScreenBehaviour *fullScreenBehaviour() { return &m_fullScreenBehaviour; }
    FullScreenWriting *fullScreenWriting() { return &m_fullScreen; }
    FloatingMenuBar *floatingMenuBar() { return &m_menuBar; }
    QuickAccessHolder *quickAccess() { return &m_quickAccess; }
    PanelSlider *slider() { return &m_slider; }
    PanelFader *fader() { return &m_fader; }

    void setBehaviourTimings(const BehaviourTimings &timings) { m_timings = timings; }
    const BehaviourTimings &behaviourTimings() const { return m_timings; }
    bool isHidingLocked() const { return m_lockHiding; }
    void setLockHiding(bool lock);

    // The window-state machine, a child of the application; the program builds it.
    void setStateMachine(WindowStateMachine *machine);
    WindowStateMachine *stateMachine() const { return m_machine; }
    // OsCheck while there is no machine.
    WindowState currentState() const;
    WindowState previousState() const;
    bool isPanelHiddenState() const;
    bool isFullScreenState() const;

    // The application's filter of Windows messages: none is handled before the machine
    // exists nor under a dialog; the others go to the output integrator.
    bool winEventFilter(MSG *message, LRESULT *result);

signals:
    void swChecked();
    void startShowing();
    // Leaving transparent writing with (true) or without text; the cursive pad reports where
    // its ink lies.
    void newStateFromTransparentWithText(bool withText);
    // Leaving the panel for transparent writing with text.
    void newStateFromWindowWithText();
    // The full-screen view was fitted to a changed screen: the pads fit their ink to it.
    void newScreenChanged();
    void exitApp();
    void appDialogEvent();
    void trayIconTriggerActivation();
    void quickAccessButtonClicked();
    void showFullScreenMode();
    void layoutTimeLineFinished();
    void showWindowed();
    void emptyFullScreenWritepadEvent();
    void sendWrittenText();
    void hideApplication();
    void writeButtonClicked();
    void editButtonClicked();
    void isNotVsdMoveBeforeWritingInApp();
    void hideApp();
    void animationFinishedFullySlide();
    void showFullScreenHiddenMode();
    void showShownTransparentMode();
    void animationFinished();
    void animationFinishedSemiSlide();
    void semiSlid();
    void generalDialogShownWindowedEvent();
    void showLogin();
    void startShownWindowed();
    // A dialog or message box was shown (true) or hidden (false).
    void generalDialogEvent(bool shown);
    // A settings subset turns the panel's keypad on or off.
    void toggleMiniKeyboard(bool shown);

private:
    QPointer<QWidget> m_panel;
    BehaviourTimings m_timings;
    IMFIntegrator *m_integrator = nullptr;
    std::unique_ptr<AppMessageFilter> m_messageFilter;
    QPointer<WindowStateMachine> m_machine;
    bool m_lockHiding = false;
    AppSettings m_settings{this};
    AppTray m_tray{this};
    ExitSequence m_exit{this};
    ServerCommands m_commands{this};
    PanelSlider m_slider{this};
    PanelFader m_fader{this};
    ScreenWatch m_screenWatch{this};
    FloatingMenuBar m_menuBar{this, m_settings.preferencesRecord()};
    QuickAccessHolder m_quickAccess{this, m_settings.preferencesRecord(), &m_menuBar};
    FullScreenWriting m_fullScreen{this, m_settings.preferencesRecord(), &m_menuBar,
                                   &m_quickAccess};
    FullScreenBehaviour m_fullScreenBehaviour{this};
    WindowStateBehaviour m_behaviour{this};
};
