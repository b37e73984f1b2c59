#pragma once

#include "platform/wintypes.h"
#include "windows/windowstate.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

class AppMessageFilter;
class AppSettings;
class AppTray;
class ExitSequence;
class FloatingMenuBar;
class FullScreenBehaviour;
class FullScreenWriting;
class IMFIntegrator;
class MainFrame;
class PanelFader;
class PanelSlider;
class QuickAccessHolder;
class ScreenWatch;
class ServerCommands;
class WindowStateBehaviour;
class WindowStateMachine;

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
    // The panel window as the panel, or null while there is none.
    MainFrame *mainFrame() const;
    void setPanelWindow(QWidget *panel);
    // The output integrator, which types the panel's text into the focused window.
    IMFIntegrator *integrator() const { return m_integrator; }
    // Takes the integrator (a child of the application) and wires it to the window states.
    void setIntegrator(IMFIntegrator *integrator);

    AppSettings *settings() { return m_settings.get(); }
    AppTray *tray() { return m_tray.get(); }
    ExitSequence *exitSequence() { return m_exit.get(); }
    ServerCommands *serverCommands() { return m_commands.get(); }
    WindowStateBehaviour *behaviour() { return m_behaviour.get(); }
    FullScreenBehaviour *fullScreenBehaviour() { return m_fullScreenBehaviour.get(); }
    FullScreenWriting *fullScreenWriting() { return m_fullScreen.get(); }
    FloatingMenuBar *floatingMenuBar() { return m_menuBar.get(); }
    QuickAccessHolder *quickAccess() { return m_quickAccess.get(); }
    PanelSlider *slider() { return m_slider.get(); }
    PanelFader *fader() { return m_fader.get(); }

    void setBehaviourTimings(const BehaviourTimings &timings) { m_timings = timings; }
    const BehaviourTimings &behaviourTimings() const { return m_timings; }
    bool isHidingLocked() const { return m_lockHiding; }
    void setLockHiding(bool lock);

    // The window-state machine, a child of the application; the program builds it.
    void setStateMachine(WindowStateMachine *machine);
    WindowStateMachine *stateMachine() const;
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
    // The parts, made in this order by the constructor and gone in the reverse order.
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<AppTray> m_tray;
    std::unique_ptr<ExitSequence> m_exit;
    std::unique_ptr<ServerCommands> m_commands;
    std::unique_ptr<PanelSlider> m_slider;
    std::unique_ptr<PanelFader> m_fader;
    std::unique_ptr<ScreenWatch> m_screenWatch;
    std::unique_ptr<FloatingMenuBar> m_menuBar;
    std::unique_ptr<QuickAccessHolder> m_quickAccess;
    std::unique_ptr<FullScreenWriting> m_fullScreen;
    std::unique_ptr<FullScreenBehaviour> m_fullScreenBehaviour;
    std::unique_ptr<WindowStateBehaviour> m_behaviour;
};
