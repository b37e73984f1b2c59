#pragma once

#include "pad/minikeyboard.h"
#include "panel/floatingmenu.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRectF>

struct AppPreferences;
class MainFrame;
class QBoxLayout;
class ScrivelApp;
class SkinReader;

// The floating menu of full-screen writing: assembled from the panel's skin, shown and hidden
// by the window states, and placed beside the ink inside the work area.
class FloatingMenuBar final : public QObject
{
    Q_OBJECT

public:
    FloatingMenuBar(ScrivelApp *app, AppPreferences *preferences);

    FloatingMenu *floatingMenu() const { return m_floatingMenu; }
    MiniKeyboard *floatingMiniKeyboard() const { return m_floatingMiniKeyboard; }
    bool isFloatingMenuShown() const { return m_floatingMenu && m_floatingMenu->isVisible(); }
    // FullScreenHidden with the menu shown in pen mode: the full-screen view takes the pen.
    bool isInPenMode() const;
    bool floatingMenuNeedsPlacement() const { return m_floatingMenuNeedsPlacement; }
    void setFloatingMenuNeedsPlacement(bool needed) { m_floatingMenuNeedsPlacement = needed; }
    // Where the floating menu goes for a proposed point beside the ink rectangle `rect`:
    // above the ink when it would pass the bottom, and inside the work area.
    QPoint adjustGlobalFloatingMenuPosition(const QRectF &rect, const QPoint &point) const;

signals:
    // The floating menu's send button is about to send: released over the button, before the
    // panel sends and clears its text.
    void sendRequested();
    // The menu's pointer (select) button was toggled.
    void pointerModeToggled(bool checked);
    // The menu's pen (write) button was toggled.
    void penModeToggled(bool checked);
    // A new floating menu was assembled for a new panel window.
    void assembled();

public slots:
    // Assembles the full-screen tool bar from the skin and wires it to the panel and the
    // current writing pad; once per panel window, as the bar takes the panel's skin pieces.
    void createFloatingMenuBar();
    // The floating menu is what full-screen writing shows while nothing is written: shown in
    // pointer mode at its stored place, by default 10 pixels inside the bottom-right corner of
    // the primary screen's work area.
    void showFullScreenFloatingMenu();
    void hideFullScreenFloatingMenu();
    // Keeps the minimal interface beside the ink (global rectangle): the floating menu, when
    // it needs placing. The panel's own rectangle is left as the user left it.
    void setFullScreenMinGUIWidgetPos(const QRectF &rect);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOutButtonRow(const SkinReader &skin);
    QWidget *addKeyboardArea(const SkinReader &skin);
    QWidget *addWriteButtonArea(const SkinReader &skin);
    void addSeparatedButton(QBoxLayout *strip, QWidget *area, QWidget *button);
    void connectButtons(QWidget *keyboardArea, QWidget *writeArea);
    void connectPanel(MainFrame *panel);
    void attachFloatingMiniKeyboard();
    // The floating menu's stored place, by default 10 pixels inside the bottom-right corner of
    // the primary screen's work area.
    QPoint floatingMenuPlace() const;
    // Lays the menu out and gives it the size of its shown strips.
    void measureFloatingMenu();

    ScrivelApp *m_app;
    AppPreferences *m_preferences;
    QPointer<FloatingMenu> m_floatingMenu;
    QPointer<MiniKeyboard> m_floatingMiniKeyboard;
    QPointer<QWidget> m_floatingMenuPanel;
    bool m_floatingMenuNeedsPlacement = true;
};
