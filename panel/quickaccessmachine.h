#pragma once

#include "panel/quickaccessicon.h"

#include <QStateMachine>

class IMFIntegrator;
class PadEvents;
class PanelServices;
class QState;

// The pen cursor's state machine: seven states numbered as QuickAccessIcon::AccessState, the
// hook mode each state sets, and the transitions on the icon's, the integrator's and the
// window states' signals. Each state publishes its number in the property "state" on entry
// and is recorded as the previous state on exit.
class QuickAccessMachine final : public QStateMachine
{
    Q_OBJECT

public:
    // The first state is Writing when `writing`, ShownWaitDown otherwise. Without an
    // integrator or pad events the transitions on their signals are left out. The machine is
    // a child of `icon` and waits to be started.
    QuickAccessMachine(QuickAccessIcon *icon, IMFIntegrator *integrator, PadEvents *events,
                       PanelServices *services, bool writing);

    // The current state's number; -1 before the machine has entered one.
    int currentState() const;
    // The number of the state left last; 0 until a state has been left.
    int previousState() const { return m_previousState; }
    // Starts again from the first state.
    void restart();

signals:
    void restartRequested();

private slots:
    void changeAccessStateProperty();
    void setQuickAccessPreviousState();

private:
    struct States;
    QState *addState(QState *parent, QuickAccessIcon::AccessState number);
    void connectEntries(const States &states, IMFIntegrator *integrator,
                        PanelServices *services);
    void addIconTransitions(const States &states, IMFIntegrator *integrator);
    void addHookTransitions(const States &states, IMFIntegrator *integrator, PadEvents *events);

    QuickAccessIcon *m_icon;
    int m_previousState = 0;
};
