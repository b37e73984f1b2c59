#pragma once

#include "skin/svguibutton.h"
#include "windows/windowstate.h"

#include <QBasicTimer>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QTimeLine>

class IMFIntegrator;
class MainFrame;
class PanelServices;
class QuickAccessMachine;

// The pen that floats over other applications, in one of two forms. The pen cursor (full-screen
// form) stands beside the text caret where the user clicked in another application; a drag that
// starts on it is replayed to the full-screen writing surface, so that the user writes in
// place. Its own state machine, fed by the system-wide mouse hook, drives it and sets the
// hook's mode. The quick-access button (windowed form) shows beside an I-beam cursor after a
// click, fades out, and shows the panel when clicked.
class QuickAccessIcon : public SvgUIButton
{
    Q_OBJECT

public:
    // Numbers of the pen cursor's states, read through quickAccessState().
    enum AccessState : int {
        NotShownWaitDown = 0,
        NotShownMouseDown = 1,
        ShownWaitDown = 2,
        ShownMouseDown = 3,
        NoMouseMonitoring = 4,
        Writing = 5,
        ShownInsideMenus = 6
    };
    Q_ENUM(AccessState)

    // `fullScreenAppMode` picks the pen cursor; `appState` 5 starts it writing. The button
    // draws the full pen when `appState` is -1.
    QuickAccessIcon(bool fullScreenAppMode, int appState, MainFrame *panel);
    ~QuickAccessIcon() override;

    int appState() const { return m_appState; }
    // The pen cursor's state; -1 before its machine has entered one, and for the button.
    int quickAccessState() const;
    QList<QPoint> recordedPoints() const { return m_points; }
    QPoint clickPoint() const { return m_clickPoint; }
    void setHideDelay(int msec) { m_hideDelay = msec; }
    // The pen cursor starts again from its first state.
    void restartStateMachine();
    // Stops listening to the hook and gives it back its watch mode, before the icon is
    // deleted later.
    void retire();

signals:
    void showingFromQAI();
    void semiSlidFromQAI();
    void isDownIBeam();
    void isNotDownIBeam();
    void isUpIBeam();
    void isNotUpIBeam();
    void isVsdUp();
    void isNotVsdUp();
    void isVsdMove();
    void isNotVsdMove();
    void timerElapsed();
    void fullScreenMousePressEvent(const QPoint &point);
    void fullScreenMouseMoveEvent(const QPoint &point);
    void fullScreenMouseReleaseEvent(const QPoint &point);
    void writingStateEntered();
    void isNotVsdMoveBeforeWriting();
    void isInsideEvent();
    void isNotInsideEvent();

public slots:
    void globalMouseMove(const QPoint &point);
    void globalMouseDown(const QPoint &point);
    void globalMouseUp(const QPoint &point);
    void hideQAI();
    void updateQaiPos();
    // The pen cursor's state left last; 0 until one has been left, and for the button.
    int getPreviousQuickAccessState() const;
    void checkCursorPosition(const QPoint &point);
    void addMenuListItem(QWidget *menu);
    void removeMenuListItem(QWidget *menu);
    bool isInsideMenus(const QPoint &point) const;
    bool getFullScreenAppMode() const { return m_fullScreenAppMode; }
    void quickBtClick();
    void quickBtFade(int frame);
    void globalMouseClick(const QPoint &point);
    QPoint computeQuickAccessIconPos(const QPoint &point);
    void startTimer();
    void killTimer();
    void launchMousePressEventAndMore();
    void launchMouseMoveEvent();
    void launchMouseReleaseEvent();
    void notifyStartWriting();
    // Entries of the pen cursor's states.
    void enterNotShownWaitDown();
    void enterShownWaitDown();
    void enterNoMouseMonitoring();
    void enterWriting();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void setUpPenCursor(MainFrame *panel);
    void setUpButton(int appState);
    void registerMenu(QWidget *menu);
    bool isNear(const QPoint &point) const;
    // Whether the hook's reports concern the icon: the panel hidden or slid, or `state`.
    bool follows(WindowState state) const;

    PanelServices *m_services;
    QPointer<IMFIntegrator> m_integrator;
    QPointer<MainFrame> m_panel;
    bool m_fullScreenAppMode;
    int m_appState;
    QPoint m_clickPoint;
    QBasicTimer m_hideTimer;
    int m_hideDelay = 2000;
    QTimeLine m_fade;
    QuickAccessMachine *m_machine = nullptr;
    QList<QPoint> m_points;
    QList<QPointer<QWidget>> m_menus;
    bool m_retired = false;
};
