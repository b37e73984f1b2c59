#pragma once

#include "pad/scrivelview.h"
#include "platform/inputshield.h"

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QTimer>

struct AppPreferences;
class FloatingMenuBar;
class QuickAccessHolder;
class ScrivelApp;
class ScrivelScene;

// Full-screen writing: the borderless view of the panel pad's scene that catches the pen over
// the whole desktop, with the shield that takes the pen where no compositing manager lets the
// desktop show through, and the translations that keep the ink in place between the panel and
// the full screen. It keeps the floating menu clear of the ink it shows.
class FullScreenWriting : public QObject
{
    Q_OBJECT

public:
    FullScreenWriting(ScrivelApp *app, AppPreferences *preferences, FloatingMenuBar *menuBar,
                      QuickAccessHolder *quickAccess);

    ScrivelView *getFullScreenInputWidgetView() const { return m_fullScreenView; }
    // Whether the shield under the view takes the pen (no compositing manager).
    bool isDesktopShielded() const { return m_shield.isShown(); }
    // The view of the panel's cursive pad, made anew when the pad changed; null while the
    // current input widget is no cursive pad.
    ScrivelView *ensureFullScreenInputWidget();
    // The scene origin of the panel pad's view (0) or of the full-screen view (1).
    QPointF widgetTranslation(int index) const;
    void setWidgetTranslation(int index, const QPointF &point);

public slots:
    // A hide request or a tray click in FullScreenHidden shows a hidden floating menu and
    // hides a shown one; a quick-access click only shows it. The pen's view over the desktop
    // goes and comes with the menu's pen mode.
    void checkFloatingMenuStateForTransitionBehaviour(bool quickAccessClick);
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

private:
    // Without a compositing manager the desktop cannot show through a translucent window:
    // the view then shows only its ink (its shape) over a shield that takes the pen. Decided
    // when a floating menu is assembled for a new panel.
    void decideInkShape();
    void updateInkShape();
    ScrivelScene *fullScreenScene() const;
    bool isOnProgramWindow(const QPoint &point) const;
    QRect maximizedRect() const;

    ScrivelApp *m_app;
    AppPreferences *m_preferences;
    FloatingMenuBar *m_menuBar;
    QuickAccessHolder *m_quickAccess;
    QPointer<ScrivelView> m_fullScreenView;
    QPointF m_translations[2];
    bool m_inkShape = false;
    InputShield m_shield;
    QTimer m_shapeTimer;
    bool m_relaying = false;
};
