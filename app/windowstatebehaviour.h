#pragma once

#include "windows/windowstate.h"

#include <QObject>
#include <QRect>
#include <QTimer>

struct AppPreferences;
class FloatingMenuBar;
class FullScreenBehaviour;
class PanelFader;
class PanelSlider;
class QuickAccessHolder;
class RecognitionResult;
class ScrivelApp;

// What the window states do: the entries and exits that the machine calls, showing, hiding
// and sliding the panel, and the requests of the panel, the pads and the hook that depend on
// the state. The full-screen states' own part is FullScreenBehaviour's. It acts on the
// application's panel and parts and emits the application's signals.
class WindowStateBehaviour final : public QObject
{
    Q_OBJECT

public:
    explicit WindowStateBehaviour(ScrivelApp *app);
    ~WindowStateBehaviour() override;

    // Turns the event loop every `msec` while the quick-access pen is pressed and after full
    // screen, so that the hook's reports keep coming; until the next window state.
    void startProcessEventsTimer(int msec = 3);
    bool isProcessEventsTimerActive() const { return m_processEventsTimer.isActive(); }

public slots:
    void checkSW();
    // The machine entered a state: the event loop is kept turning only until then.
    void stateEntered(WindowState state);
    // The pointer went to the quick-access button: auto-hiding starts over.
    void restartAutoHiding();
    // The pointer came over the panel (true) or left it: no automatic hiding while it is
    // over the panel; leaving it for elsewhere starts automatic hiding in the windowed state.
    void pointerOverPanel(bool inside);
    // A result a pad exported: in FullScreenHidden anything but a mini keyboard key clears the
    // panel; otherwise the panel imports it.
    void checkStateForExportModelTransmition(const RecognitionResult &result);
    void disconnectCheckCursorPosition();
    void noAnimationHideBehaviour();
    void showingFromSlide();
    void showingNotFromSlide();
    void showShownWindowed();

    // The entries and exits of the window states.
    void enterHiddenState();
    void enterShownSemiSlidState();
    void enterShownFullySlidState();
    void enterShownWindowedState();
    void checkModeForHideBehaviour();
    void enterShownUnderDialogState();
    void enterShownLoginState();
    void checkPreviousStateForSettingOutStateUnderDialog(bool shown);

private:
    void hidePanel();
    // Stops the slides and gives the panel's windowed rectangle; slideTarget becomes its place.
    QRect prepareShowing();
    // Whether one of the program's dialogs or message boxes is on screen.
    static bool isDialogShown();

    ScrivelApp *m_app;
    FullScreenBehaviour &m_fullScreen;
    FloatingMenuBar &m_menuBar;
    QuickAccessHolder &m_quickAccess;
    PanelSlider &m_slider;
    PanelFader &m_fader;
    AppPreferences &m_preferences;
    QTimer m_processEventsTimer;
};
