#pragma once

#include "windows/windowstate.h"

#include <QObject>
#include <QPoint>

struct AppPreferences;
class FloatingMenuBar;
class FullScreenWriting;
class PanelFader;
class PanelSlider;
class QuickAccessHolder;
class ScrivelApp;
class Updater;
class Writepad;

// What the full-screen states do: the entries of FullScreenHidden and ShownTransparent, the
// ways out of them, and the requests of the pads, the floating menu and the screen that
// depend on full-screen writing.
class FullScreenBehaviour final : public QObject
{
    Q_OBJECT

public:
    explicit FullScreenBehaviour(ScrivelApp *app);

    // Where the user last clicked in full-screen writing; the pointer goes back there when
    // transparent writing ends with nothing written.
    QPoint getCursorPos() const { return m_cursorPos; }

public slots:
    void enterFullScreenHiddenState();
    void enterShownTransparentState();
    void exitShownTransparentState();
    // Full-screen writing gives way to the panel shown as a window.
    void leaveForShownWindowed();
    // Full-screen writing gives way to a dialog over the panel: the pen's view and the shield
    // under it go, so that the dialog takes the clicks, and a text written on the desktop
    // moves to the panel.
    void leaveForDialog();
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
    // Writing started in a full-screen state: the full-screen view shows, with the menu.
    void showForFullScreenWriting();
    void notifyStartShowingTransparent();
    // A layout ended in transparent writing: the minimal interface follows the ink.
    void notifyNewStateFromTransparentWithText();
    // Kept unless the point lies in the quick-access icon's menus while nothing is written.
    void storeCursorPos(const QPoint &point);
    void clearWrittenText();
    // A second instance's request moved the panel or the writing: the pad is painted afresh.
    void takeRemoteRequest();

private:
    void hidePanel();
    Writepad *currentPad() const;
    Updater *padUpdater() const;
    bool padHoldsResult() const;
    void removePadRect();
    void enableFullScreenInk();
    void leaveTransparentForFullScreenHidden();
    // FullScreenHidden entered from elsewhere than transparent writing.
    void showFloatingMenuAlone(WindowState previous);
    void enterFromFullScreenHidden();
    void enterFromShownWindowed();

    ScrivelApp *m_app;
    FullScreenWriting &m_fullScreen;
    FloatingMenuBar &m_menuBar;
    QuickAccessHolder &m_quickAccess;
    PanelSlider &m_slider;
    PanelFader &m_fader;
    AppPreferences &m_preferences;
    QPoint m_cursorPos;
    QMetaObject::Connection m_penUpRaisesMenu;
};
