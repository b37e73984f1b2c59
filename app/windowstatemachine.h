#pragma once

#include "app/commandline.h"
#include "windows/windowstate.h"

#include <QHash>
#include <QList>
#include <QStateMachine>

class QSignalTransition;
class QState;
class ScrivelApp;

// How transparent writing was left: the final state of its group that was reached.
enum class TransparentExit : int { Hidden = 1, Edited, Emptied, ByTray, Sent };

// The application's window-state machine: its states, what their entries and exits call on
// the application and its parts, and the transitions on the application's signals. Each state
// publishes its number in the property "state"; the previous state and the way transparent
// writing was left are kept for the entries that depend on them.
class WindowStateMachine final : public QStateMachine
{
    Q_OBJECT

public:
    // The first state after the system check follows `options`. The machine is a child of
    // `app` and waits to be started.
    WindowStateMachine(ScrivelApp *app, const QList<CommandLineOption> &options);

    WindowState currentState() const;
    WindowState previousState() const { return m_previousState; }
    // An entry that stands for another state for the next one records it here.
    void overridePreviousState(WindowState state) { m_previousState = state; }
    TransparentExit previousSubstate() const { return m_previousSubstate; }

signals:
    // A numbered state was entered; sent before the state's own entry slots run.
    void stateEntered(WindowState state);

private slots:
    void changeStateProperty();
    void setPreviousState();
    void setPreviousSubstate();

private:
    struct States;
    static QState *startState(const States &states, const QList<CommandLineOption> &options);
    void numberStates(const States &states);
    void connectEntries(const States &states);
    // A transition on `signal` of the application that leaves `from` where it is.
    QSignalTransition *targetless(QState *from, void (ScrivelApp::*signal)());
    void addTransparentTransitions(const States &states);
    void addShownTransitions(const States &states);
    void addSlidTransitions(const States &states);

    ScrivelApp *m_app;
    QHash<const QObject *, WindowState> m_stateNumbers;
    QHash<const QObject *, WindowState> m_previousNumbers;
    QHash<const QObject *, TransparentExit> m_exitNumbers;
    WindowState m_previousState = WindowState::Hidden;
    TransparentExit m_previousSubstate = TransparentExit::Emptied;
};
