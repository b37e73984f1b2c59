#pragma once

#include "pad/minikeyboard.h"
#include "pad/scrivelview.h"
#include "panel/apppreferences.h"
#include "panel/floatingmenu.h"
#include "panel/quickaccessicon.h"
#include "platform/inputshield.h"

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QTimer>

class ScrivelApp;
class ScrivelScene;

// Full-screen writing: the borderless view of the panel pad's scene that catches the pen over
// the whole desktop, the floating menu beside the ink, the translations that keep the ink in
// place between the panel and the full screen, and the quick-access icon: at most one, either
// the windowed quick-access button or the full-screen pen cursor.
class FullScreenWriting : public QObject
{
    Q_OBJECT

public:
    FullScreenWriting(ScrivelApp *app, AppPreferences *preferences);

    FloatingMenu *floatingMenu() const { return m_floatingMenu; }
    MiniKeyboard *floatingMiniKeyboard() const { return m_floatingMiniKeyboard; }
    bool isFloatingMenuShown() const { return m_floatingMenu && m_floatingMenu->isVisible(); }
    ScrivelView *getFullScreenInputWidgetView() const { return m_fullScreenView; }
    // Whether the shield under the view takes the pen (no compositing manager).
    bool isDesktopShielded() const { return m_shield.isShown(); }
    // The view of the panel's cursive pad, made anew when the pad changed; null while the
    // current input widget is no cursive pad.
    ScrivelView *ensureFullScreenInputWidget();
    bool floatingMenuNeedsPlacement() const { return m_floatingMenuNeedsPlacement; }
    void setFloatingMenuNeedsPlacement(bool needed) { m_floatingMenuNeedsPlacement = needed; }
    // The scene origin of the panel pad's view (0) or of the full-screen view (1).
    QPointF widgetTranslation(int index) const;
    void setWidgetTranslation(int index, const QPointF &point);
    // Where the floating menu goes for a proposed point beside the ink rectangle `rect`:
    // above the ink when it would pass the bottom, and inside the work area.
    QPoint adjustGlobalFloatingMenuPosition(const QRectF &rect, const QPoint &point) const;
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
    // The entries of Hidden and ShownFullySlid and the login hide: a windowed icon (the plain
    // pen) when the preferences ask for one and no training runs, none otherwise.
    void createWindowedQuickAccessIcon();
    // The entries of ShownUnderDialog and ExitScrivel and the login show.
    void deleteQuickAccessIcon();

signals:
    // The floating menu's send button is about to send: released over the button, before the
    // panel sends and clears its text.
    void sendRequested();

public slots:
    // Assembles the full-screen tool bar from the skin and wires it to the panel and the
    // current writing pad; once per panel window, as the bar takes the panel's skin pieces.
    void createFloatingMenuBar();
    // The floating menu's pointer mode: the full-screen quick-access check with `toggled`.
    void checkPlatformForStateMachineBehaviour(bool toggled);
    // The floating menu is what full-screen writing shows while nothing is written: shown in
    // pointer mode at its stored place, by default 10 pixels inside the bottom-right corner of
    // the primary screen's work area.
    void showFullScreenFloatingMenu();
    void hideFullScreenFloatingMenu();
    // A hide request or a tray click in FullScreenHidden shows a hidden floating menu and
    // hides a shown one; a quick-access click only shows it. The pen's view over the desktop
    // goes and comes with the menu's pen mode.
    void checkFloatingMenuStateForTransitionBehaviour(bool quickAccessClick);
    // Any other caller: with `start` a windowed icon, the full pen in FullScreenHidden, as
    // createWindowedQuickAccessIcon; without, none.
    void checkInputForQuickAccessBehaviour(bool start = false);
    // Full-screen writing holds a full-screen quick-access icon when `start` (inverted when
    // the floating menu's write button asks), started anew when it holds one already; none
    // otherwise. `syncState` 5 starts a new icon writing.
    void checkInputForQuickAccessBehaviourFullScreen(bool start = false, int syncState = 0);
    // A borderless translucent view of `scene` over the maximized rectangle of the preferences.
    void createFullScreenInputWidget(ScrivelScene *scene);
    void showFullScreenInputWidgetView();
    void hideFullScreenInputWidgetView();
    // The menu stays over the view, which stays over the desktop: a press on the menu is the
    // menu's.
    void raiseFullScreenWindows();
    // The maximized rectangle becomes the whole work area of the desktop, 5 pixels beyond
    // each edge, and the full-screen view takes it.
    void coverDesktop();
    // A pen point on the floating menu hides it; the next placement puts it beside the ink.
    void mouseIsOnFloatingMenuEvent(const QPointF &point);
    // Keeps the minimal interface beside the ink (global rectangle): the floating menu, when
    // it needs placing. The panel's own rectangle is left as the user left it.
    void setFullScreenMinGUIWidgetPos(const QRectF &rect);
    // Moves the floating menu past an open candidate list (scene rectangle) that covers it.
    void adjustMinGUIWidgetPosWhenCandidatesShown(const QRectF &rect);
    // The floating menu's pen mode: in FullScreenHidden the full-screen view catches the pen
    // over the desktop while it is on, and nothing blocks the desktop in pointer mode.
    void catchPenInPenMode();
    // The pen went down on the full-screen view in FullScreenHidden: writing starts there.
    void penDownOnDesktop();
    // The mouse hook's reports while the desktop is shielded (no compositing manager): the
    // pen's strokes outside the program's windows go to the full-screen view's scene.
    void relayPenDown(const QPoint &point);
    void relayPenMove(const QPoint &point);
    void relayPenUp(const QPoint &point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Without a compositing manager the desktop cannot show through a translucent window:
    // the view then shows only its ink (its shape) over a shield that takes the pen.
    bool usesInkShape() const { return m_inkShape; }
    void updateInkShape();
    ScrivelScene *fullScreenScene() const;
    bool isOnProgramWindow(const QPoint &point) const;
    bool penCursorTakesThePen() const;
    bool isInPenMode() const;
    void attachFloatingMiniKeyboard();
    // The floating menu's stored place, by default 10 pixels inside the bottom-right corner of
    // the primary screen's work area.
    QPoint floatingMenuPlace() const;
    QRect maximizedRect() const;
    bool quickAccessAllowed() const;
    void windowedQuickAccessCheck(bool fullPen);
    void createQuickAccessIcon(bool fullScreen, int state);
    void connectQuickAccessToScene(ScrivelScene *scene);

    ScrivelApp *m_app;
    AppPreferences *m_preferences;
    QPointer<FloatingMenu> m_floatingMenu;
    QPointer<MiniKeyboard> m_floatingMiniKeyboard;
    QPointer<QWidget> m_floatingMenuPanel;
    QPointer<ScrivelView> m_fullScreenView;
    QPointF m_translations[2];
    bool m_floatingMenuNeedsPlacement = true;
    QPointer<QuickAccessIcon> m_quickAccessIcon;
    bool m_inkShape = false;
    InputShield m_shield;
    QTimer m_shapeTimer;
    bool m_relaying = false;
};
