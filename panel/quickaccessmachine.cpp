/*
 * Builds the pen cursor's state machine: seven states under one root, each tagged with its
 * AccessState number. Each state's entered and exited signals are wired first to the slots that
 * publish the current and previous numbers, then to the icon's entry slots, so those slots already
 * see the new numbers. Transitions fire on the icon's condition signals, the integrator's hook
 * signals and pad events; a transition on the root takes any state back to the initial one on
 * restartRequested.
 */
#include "panel/quickaccessmachine.h"

#include "pad/padevents.h"
#include "panel/panelservices.h"
#include "windows/imfintegrator.h"

#include <QMetaEnum>
#include <QSignalTransition>
#include <QState>

struct QuickAccessMachine::States
{
    QState *root;
    QState *notShownWaitDown;
    QState *notShownMouseDown;
    QState *shownWaitDown;
    QState *shownMouseDown;
    QState *noMouseMonitoring;
    QState *writing;
    QState *shownInsideMenus;
};

QuickAccessMachine::QuickAccessMachine(QuickAccessIcon *icon, IMFIntegrator *integrator,
                                       PadEvents *events, PanelServices *services, bool writing)
    : QStateMachine(icon)
    , m_icon(icon)
{
    setProperty("state", -1);
    auto *root = new QState(this);
    const States states{root,
                        addState(root, QuickAccessIcon::NotShownWaitDown),
                        addState(root, QuickAccessIcon::NotShownMouseDown),
                        addState(root, QuickAccessIcon::ShownWaitDown),
                        addState(root, QuickAccessIcon::ShownMouseDown),
                        addState(root, QuickAccessIcon::NoMouseMonitoring),
                        addState(root, QuickAccessIcon::Writing),
                        addState(root, QuickAccessIcon::ShownInsideMenus)};
    QState *initial = writing ? states.writing : states.shownWaitDown;
    root->setInitialState(initial);
    // Being on the root, this transition applies whichever child is active, exiting it before
    // entering the initial state.
    root->addTransition(this, &QuickAccessMachine::restartRequested, initial);
    setInitialState(root);
    connectEntries(states, integrator, services);
    addIconTransitions(states, integrator);
    addHookTransitions(states, integrator, events);
}

int QuickAccessMachine::currentState() const
{
    return property("state").toInt();
}

void QuickAccessMachine::restart()
{
    emit restartRequested();
}

// Wiring entered and exited here, before connectEntries runs, puts these slots ahead of the
// icon's; Qt exits the old state before entering the new, so m_previousState is set before any
// entry slot runs.
QState *QuickAccessMachine::addState(QState *parent, QuickAccessIcon::AccessState number)
{
    auto *state = new QState(parent);
    const QMetaEnum names = QMetaEnum::fromType<QuickAccessIcon::AccessState>();
    state->setObjectName(QString::fromLatin1(names.valueToKey(number)));
    state->setProperty("accessState", int(number));
    connect(state, &QState::entered, this, &QuickAccessMachine::changeAccessStateProperty);
    connect(state, &QState::exited, this, &QuickAccessMachine::setQuickAccessPreviousState);
    return state;
}

// The hook's mode follows the state: the watch mode by default, a swallowed first click while
// the pen is shown, and the click given back when the mouse came up on the pen.
void QuickAccessMachine::connectEntries(const States &s, IMFIntegrator *integrator,
                                        PanelServices *services)
{
    QuickAccessIcon *icon = m_icon;
    connect(s.notShownWaitDown, &QState::entered, icon, &QuickAccessIcon::enterNotShownWaitDown);
    connect(s.shownWaitDown, &QState::entered, icon, &QuickAccessIcon::enterShownWaitDown);
    connect(s.shownInsideMenus, &QState::entered, icon, &QuickAccessIcon::hide);
    connect(s.noMouseMonitoring, &QState::entered, icon,
            &QuickAccessIcon::enterNoMouseMonitoring);
    connect(s.writing, &QState::entered, icon, &QuickAccessIcon::enterWriting);
    // Writing runs enterWriting before notifyStartWriting, in connection order.
    connect(s.writing, &QState::entered, icon, &QuickAccessIcon::notifyStartWriting);
    connect(s.shownMouseDown, &QState::entered, icon,
            [services] { services->startProcessEventsTimer(); });
    if (!integrator)
        return;
    for (QState *state : {s.notShownWaitDown, s.shownWaitDown, s.shownInsideMenus})
        connect(state, &QState::entered, integrator, qOverload<>(&IMFIntegrator::writeHookMode));
}

void QuickAccessMachine::addIconTransitions(const States &s, IMFIntegrator *integrator)
{
    QuickAccessIcon *icon = m_icon;
    s.notShownWaitDown->addTransition(icon, &QuickAccessIcon::isDownIBeam, s.notShownMouseDown);
    // A self-transition exits and re-enters the state, so enterNotShownWaitDown runs again on each
    // mouse-down without an I-beam.
    s.notShownWaitDown->addTransition(icon, &QuickAccessIcon::isNotDownIBeam,
                                      s.notShownWaitDown);
    s.notShownMouseDown->addTransition(icon, &QuickAccessIcon::isVsdUp, s.shownWaitDown);
    s.notShownMouseDown->addTransition(icon, &QuickAccessIcon::isNotVsdUp, s.shownWaitDown);
    s.shownWaitDown->addTransition(icon, &QuickAccessIcon::timerElapsed, s.notShownWaitDown);
    s.shownWaitDown->addTransition(icon, &QuickAccessIcon::isInsideEvent, s.shownInsideMenus);
    s.shownInsideMenus->addTransition(icon, &QuickAccessIcon::isNotInsideEvent,
                                      s.shownWaitDown);
    s.shownInsideMenus->addTransition(icon, &QuickAccessIcon::timerElapsed,
                                      s.notShownWaitDown);
    // Re-entered on each near move, which calls startProcessEventsTimer again.
    s.shownMouseDown->addTransition(icon, &QuickAccessIcon::isVsdMove, s.shownMouseDown);
    for (void (QuickAccessIcon::*up)() : {&QuickAccessIcon::isUpIBeam,
                                           &QuickAccessIcon::isNotUpIBeam}) {
        // Built by hand so its triggered signal can set the hook mode; the constructor makes
        // ShownMouseDown its source.
        auto *back = new QSignalTransition(icon, up, s.shownMouseDown);
        back->setTargetState(s.shownWaitDown);
        back->setObjectName(up == &QuickAccessIcon::isUpIBeam ? QStringLiteral("isUpIBeam")
                                                             : QStringLiteral("isNotUpIBeam"));
        if (integrator)
            connect(back, &QSignalTransition::triggered, integrator,
                    qOverload<>(&IMFIntegrator::writeHookMode));
    }
}

void QuickAccessMachine::addHookTransitions(const States &s, IMFIntegrator *integrator,
                                            PadEvents *events)
{
    if (events)
        s.shownMouseDown->addTransition(events, &PadEvents::startShowing, s.noMouseMonitoring);
    if (!integrator)
        return;
    // Targetless: it fires in ShownWaitDown on each hook move without leaving the state, so the
    // pen follows the pointer while the entry slot, and with it the hide countdown, is not
    // restarted.
    auto *follow = new QSignalTransition(integrator, &IMFIntegratorBase::mouseMove,
                                         s.shownWaitDown);
    connect(follow, &QSignalTransition::triggered, m_icon, &QuickAccessIcon::updateQaiPos);
    s.shownWaitDown->addTransition(integrator, &IMFIntegratorBase::mouseDown, s.shownMouseDown);
    // Each move re-enters NoMouseMonitoring, whose entry forwards one recorded point.
    s.noMouseMonitoring->addTransition(integrator, &IMFIntegratorBase::mouseMove,
                                       s.noMouseMonitoring);
    s.noMouseMonitoring->addTransition(integrator, &IMFIntegratorBase::mouseUp, s.writing);
}

// sender() is the state that was entered; its property carries its number.
void QuickAccessMachine::changeAccessStateProperty()
{
    setProperty("state", sender()->property("accessState"));
}

void QuickAccessMachine::setQuickAccessPreviousState()
{
    m_previousState = sender()->property("accessState").toInt();
}
