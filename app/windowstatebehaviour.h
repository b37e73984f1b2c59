#pragma once

#include "windows/windowstate.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

struct AppPreferences;
class FloatingMenuBar;
class FullScreenWriting;
class MainFrame;
class PanelFader;
class PanelSlider;
class QuickAccessHolder;
class RecognitionResult;
class ScrivelApp;
class Updater;
class Writepad;

// What the window states do: the entries and exits that the machine calls, showing, hiding
// and sliding the panel, the entries of full-screen writing, and the requests of the panel,
// the pads and the hook that depend on the state. It acts on the application's panel and
// parts and emits the application's signals.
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
    // Where the user last clicked in full-screen writing; the pointer goes back there when
    // transparent writing ends with nothing written.
    QPoint getCursorPos() const { return m_cursorPos; }

public slots:
    void checkSW();
    // The machine entered a state: the event loop is kept turning only until then.
    void stateEntered(WindowState state);
    // The windowed group's answer to a full-screen request: transparent writing when the pad
    // holds a result, the floating menu alone otherwise.
    void checkInkForNextFullScreenState();
    // A send from the floating menu in transparent writing ends it.
    void checkStateForSendActionBehaviour();
    // The full-screen view covers the desktop again; in full screen the minimal interface is
    // placed anew beside the ink.
    void resetFullScreenInputWidgetView();
    // The work area changed: the hook and the full-screen ink are set up again.
    void screenChanged();
    // The pointer went to the quick-access button: auto-hiding starts over.
    void restartAutoHiding();
    // The pointer came over the panel (true) or left it: no automatic hiding while it is
    // over the panel; leaving it for elsewhere starts automatic hiding in the windowed state.
    void pointerOverPanel(bool inside);
    // Writing started in a full-screen state: the full-screen view shows, with the menu.
    void showForFullScreenWriting();
    void notifyStartShowingTransparent();
    // A layout ended in transparent writing: the minimal interface follows the ink.
    void notifyNewStateFromTransparentWithText();
    // Kept unless the point lies in the quick-access icon's menus while nothing is written.
    void storeCursorPos(const QPoint &point);
    // A result a pad exported: in FullScreenHidden anything but a mini keyboard key clears the
    // panel; otherwise the panel imports it.
    void checkStateForExportModelTransmition(const RecognitionResult &result);
    void clearWrittenText();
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
    void enterFullScreenHiddenState();
    void enterShownTransparentState();
    void exitShownTransparentState();
    void enterShownUnderDialogState();
    void enterShownLoginState();
    void checkPreviousStateForSettingOutStateUnderDialog(bool shown);

private:
    MainFrame *panel() const;
    void hidePanel();
    Writepad *currentPad() const;
    Updater *padUpdater() const;
    // A second instance's request moved the panel or the writing: the pad is painted afresh.
    void takeRemoteRequest();
    void enableFullScreenInk();
    void leaveTransparentForFullScreenHidden();
    bool padHoldsResult() const;
    void removePadRect();
    // Stops the slides and gives the panel's windowed rectangle; slideTarget becomes its place.
    QRect prepareShowing();
    // Whether one of the program's dialogs or message boxes is on screen.
    static bool isDialogShown();

    ScrivelApp *m_app;
    FullScreenWriting &m_fullScreen;
    FloatingMenuBar &m_menuBar;
    QuickAccessHolder &m_quickAccess;
    PanelSlider &m_slider;
    PanelFader &m_fader;
    AppPreferences &m_preferences;
    QPoint m_cursorPos;
    QTimer m_processEventsTimer;
    QMetaObject::Connection m_penUpRaisesMenu;
};
