/*
 * Builds the Qt state machine that drives the panel's window states from ScrivelApp signals. The
 * constructor makes the states, links their entries and exits to the behaviour, full-screen,
 * fader, slider and exit handlers, adds the signal transitions and starts in OsCheck. Entering a
 * numbered state stores its WindowState in the state property and emits stateEntered; leaving a
 * numbered state or group records it as the previous state, and leaving a transparent final state
 * records how full screen was left. Entry handlers read the previous state, which works because Qt
 * runs a transition's exits before its entries.
 */
#include "app/windowstatemachine.h"

#include "app/exitsequence.h"
#include "app/fullscreenbehaviour.h"
#include "app/fullscreenwriting.h"
#include "app/panelfader.h"
#include "app/panelslider.h"
#include "app/quickaccessholder.h"
#include "app/scrivelapp.h"
#include "app/windowstatebehaviour.h"

#include <QFinalState>
#include <QSignalTransition>
#include <QState>

#include <array>
#include <utility>

// Four visible states are groups with substates and the transparent group also holds final states;
// only the parentless states are added to the machine, and each child is owned by its group.
struct WindowStateMachine::States
{
    QState *osCheck = new QState;
    QState *hidden = new QState;
    QState *transparentGroup = new QState;
    QState *fullScreenHidden = new QState;
    QState *windowedGroup = new QState;
    QState *semiSlidGroup = new QState;
    QState *fullySlidGroup = new QState;
    QState *underDialogGroup = new QState;
    QState *exitScrivel = new QState;
    QState *shownLogin = new QState;

    QState *shownWindowed = new QState(windowedGroup);
    QState *windowedHiding = new QState(windowedGroup);
    QState *shownSemiSlid = new QState(semiSlidGroup);
    QState *semiSlidShowing = new QState(semiSlidGroup);
    QState *shownFullySlid = new QState(fullySlidGroup);
    QState *fullySlidShowing = new QState(fullySlidGroup);
    QState *fullySlidSemiSliding = new QState(fullySlidGroup);
    QState *shownUnderDialog = new QState(underDialogGroup);
    QState *underDialogShowing = new QState(underDialogGroup);
    QState *shownTransparent = new QState(transparentGroup);
    // Entering any of these finishes the transparent group, whose finished transition goes to
    // FullScreenHidden; which one was entered records the reason.
    QFinalState *leftHidden = new QFinalState(transparentGroup);
    QFinalState *leftEdited = new QFinalState(transparentGroup);
    QFinalState *leftEmptied = new QFinalState(transparentGroup);
    QFinalState *leftByTray = new QFinalState(transparentGroup);
    QFinalState *leftSent = new QFinalState(transparentGroup);

    // The ten parentless states, the only ones passed to addState.
    std::array<QState *, 10> topLevel() const
    {
        return {osCheck,       hidden,        transparentGroup, fullScreenHidden,
                windowedGroup, semiSlidGroup, fullySlidGroup,   underDialogGroup,
                exitScrivel,   shownLogin};
    }
};

WindowStateMachine::WindowStateMachine(ScrivelApp *app, const QList<CommandLineOption> &options)
    : QStateMachine(app)
    , m_app(app)
{
    // The struct itself goes at the end of the constructor; the states it points to live on as
    // children of the machine once added.
    States states;
    states.windowedGroup->setInitialState(states.shownWindowed);
    states.semiSlidGroup->setInitialState(states.shownSemiSlid);
    states.fullySlidGroup->setInitialState(states.shownFullySlid);
    states.underDialogGroup->setInitialState(states.shownUnderDialog);
    states.transparentGroup->setInitialState(states.shownTransparent);
    // Numbering and entry links are set before any transition exists; the start state is then
    // chosen from the command-line options.
    numberStates(states);
    connectEntries(states);
    addTransparentTransitions(states);
    addShownTransitions(states);
    addSlidTransitions(states);
    // OsCheck's entry runs checkSW, which emits one of these two signals to leave it.
    states.osCheck->addTransition(app, &ScrivelApp::swChecked, startState(states, options));
    states.osCheck->addTransition(app, &ScrivelApp::exitApp, states.exitScrivel);
    for (QState *state : states.topLevel())
        addState(state);
    setInitialState(states.osCheck);
}

WindowState WindowStateMachine::currentState() const
{
    // The property holds the number of the last numbered state entered; unnumbered substates such
    // as windowedHiding or semiSlidShowing leave the last value in place.
    return static_cast<WindowState>(property("state").toInt());
}

QState *WindowStateMachine::startState(const States &states,
                                       const QList<CommandLineOption> &options)
{
    // Order decides when options clash: no option or the windowed option wins over login, and
    // login over full screen; with none of these the panel starts hidden.
    if (hasOption(options, NoOption) || hasOption(options, WindowedOption))
        return states.windowedGroup;
    if (hasOption(options, LoginOption))
        return states.shownLogin;
    if (hasOption(options, FullScreenOption))
        return states.fullScreenHidden;
    return states.hidden;
}

void WindowStateMachine::numberStates(const States &s)
{
    // Groups are numbered through their initial substate, so entering a group's default substate
    // sets the group's state; the transparent final states carry no number.
    const std::pair<QState *, WindowState> numbered[] = {
        {s.osCheck, WindowState::OsCheck},
        {s.hidden, WindowState::Hidden},
        {s.shownTransparent, WindowState::ShownTransparent},
        {s.fullScreenHidden, WindowState::FullScreenHidden},
        {s.shownWindowed, WindowState::ShownWindowed},
        {s.shownSemiSlid, WindowState::ShownSemiSlid},
        {s.shownFullySlid, WindowState::ShownFullySlid},
        {s.shownUnderDialog, WindowState::ShownUnderDialog},
        {s.exitScrivel, WindowState::ExitScrivel},
        {s.shownLogin, WindowState::ShownLogin}};
    for (const auto &[state, number] : numbered) {
        m_stateNumbers.insert(state, number);
        connect(state, &QState::entered, this, &WindowStateMachine::changeStateProperty);
    }
    // A group and its initial substate give the same number, so leaving either records it. For
    // ShownWindowed to windowedHiding to Hidden, shownWindowed's exit records ShownWindowed,
    // windowedHiding has no entry, and the group's exit records ShownWindowed again before Hidden
    // is entered.
    const std::pair<QState *, WindowState> previous[] = {
        {s.osCheck, WindowState::OsCheck},
        {s.hidden, WindowState::Hidden},
        {s.transparentGroup, WindowState::ShownTransparent},
        {s.fullScreenHidden, WindowState::FullScreenHidden},
        {s.windowedGroup, WindowState::ShownWindowed},
        {s.shownWindowed, WindowState::ShownWindowed},
        {s.semiSlidGroup, WindowState::ShownSemiSlid},
        {s.shownSemiSlid, WindowState::ShownSemiSlid},
        {s.fullySlidGroup, WindowState::ShownFullySlid},
        {s.shownFullySlid, WindowState::ShownFullySlid},
        {s.underDialogGroup, WindowState::ShownUnderDialog},
        {s.shownUnderDialog, WindowState::ShownUnderDialog}};
    for (const auto &[state, number] : previous) {
        m_previousNumbers.insert(state, number);
        connect(state, &QState::exited, this, &WindowStateMachine::setPreviousState);
    }
    // Only the final states tell how the transparent group was left.
    const std::pair<QFinalState *, TransparentExit> exits[] = {
        {s.leftHidden, TransparentExit::Hidden},
        {s.leftEdited, TransparentExit::Edited},
        {s.leftEmptied, TransparentExit::Emptied},
        {s.leftByTray, TransparentExit::ByTray},
        {s.leftSent, TransparentExit::Sent}};
    for (const auto &[state, exit] : exits) {
        m_exitNumbers.insert(state, exit);
        // These exits set the previous substate, the record of which final state ended the
        // transparent group.
        connect(state, &QAbstractState::exited, this, &WindowStateMachine::setPreviousSubstate);
    }
}

void WindowStateMachine::connectEntries(const States &s)
{
    ScrivelApp *app = m_app;
    PanelFader *fader = app->fader();
    WindowStateBehaviour *behaviour = app->behaviour();
    FullScreenBehaviour *fullScreen = app->fullScreenBehaviour();
    ExitSequence *exit = app->exitSequence();
    // Every numbered entry reaches the behaviour through stateEntered, which stops its event-loop
    // timer.
    connect(this, &WindowStateMachine::stateEntered, behaviour,
            &WindowStateBehaviour::stateEntered);
    connect(s.osCheck, &QState::entered, behaviour, &WindowStateBehaviour::checkSW);
    connect(s.hidden, &QState::entered, behaviour, &WindowStateBehaviour::enterHiddenState);
    connect(s.shownTransparent, &QState::entered, fullScreen,
            &FullScreenBehaviour::enterShownTransparentState);
    connect(s.fullScreenHidden, &QState::entered, fullScreen,
            &FullScreenBehaviour::enterFullScreenHiddenState);
    connect(s.shownWindowed, &QState::entered, behaviour,
            &WindowStateBehaviour::enterShownWindowedState);
    // Slots on one signal run in the order connected: the auto-hide timer stops, auto-hiding is
    // enabled, and then the hiding mode is chosen.
    connect(s.windowedHiding, &QState::entered, fader, &PanelFader::stopAutoHideTimer);
    connect(s.windowedHiding, &QState::entered, fader, &PanelFader::enableAutoHiding);
    connect(s.windowedHiding, &QState::entered, behaviour,
            &WindowStateBehaviour::checkModeForHideBehaviour);
    // Leaving the windowed group from any substate drops the pointer link that
    // enterShownWindowedState made.
    connect(s.windowedGroup, &QState::exited, behaviour,
            &WindowStateBehaviour::disconnectCheckCursorPosition);
    connect(s.transparentGroup, &QState::exited, fullScreen,
            &FullScreenBehaviour::exitShownTransparentState);
    connect(s.shownSemiSlid, &QState::entered, behaviour,
            &WindowStateBehaviour::enterShownSemiSlidState);
    connect(s.shownFullySlid, &QState::entered, behaviour,
            &WindowStateBehaviour::enterShownFullySlidState);
    connect(s.fullySlidSemiSliding, &QState::entered, app->slider(), &PanelSlider::semiSliding);
    // Both slide-out states slide the panel out and disable auto-hiding while it moves;
    // animationFinished then leads each to the windowed group.
    for (QState *showing : {s.semiSlidShowing, s.fullySlidShowing}) {
        connect(showing, &QState::entered, behaviour, &WindowStateBehaviour::showingFromSlide);
        connect(showing, &QState::entered, fader, &PanelFader::disableAutoHiding);
    }
    connect(s.underDialogShowing, &QState::entered, behaviour,
            &WindowStateBehaviour::showShownWindowed);
    connect(s.shownUnderDialog, &QState::entered, behaviour,
            &WindowStateBehaviour::enterShownUnderDialogState);
    // The under-dialog entry runs first, then auto-hiding is disabled.
    connect(s.shownUnderDialog, &QState::entered, fader, &PanelFader::disableAutoHiding);
    // On exit, the exit sequence's entry runs first, then the quick-access icon is removed, then
    // the exit is scheduled.
    connect(s.exitScrivel, &QState::entered, exit, &ExitSequence::enterExitScrivelState);
    connect(s.exitScrivel, &QState::entered, app->quickAccess(),
            &QuickAccessHolder::deleteQuickAccessIcon);
    connect(s.exitScrivel, &QState::entered, exit, &ExitSequence::scheduleExitSequence);
    connect(s.shownLogin, &QState::entered, behaviour, &WindowStateBehaviour::enterShownLoginState);
}

QSignalTransition *WindowStateMachine::targetless(QState *from, void (ScrivelApp::*signal)())
{
    // A transition with no target runs its triggered handlers without leaving from, so no exit or
    // entry handlers run and the state number stays.
    return new QSignalTransition(m_app, signal, from);
}

void WindowStateMachine::addTransparentTransitions(const States &s)
{
    ScrivelApp *app = m_app;
    FullScreenBehaviour *behaviour = app->fullScreenBehaviour();
    s.hidden->addTransition(app, &ScrivelApp::appDialogEvent, s.underDialogGroup);
    s.hidden->addTransition(app, &ScrivelApp::trayIconTriggerActivation, s.windowedGroup);
    s.hidden->addTransition(app, &ScrivelApp::quickAccessButtonClicked, s.windowedGroup);
    s.hidden->addTransition(app, &ScrivelApp::exitApp, s.exitScrivel);
    s.hidden->addTransition(app, &ScrivelApp::showFullScreenMode, s.fullScreenHidden);

    QSignalTransition *layoutDone = targetless(s.shownTransparent,
                                               &ScrivelApp::layoutTimeLineFinished);
    // This transition is registered as a previous-state sender, so triggering it records
    // ShownTransparent although the state is not left, and FullScreenBehaviour is told in the same
    // step.
    m_previousNumbers.insert(layoutDone, WindowState::ShownTransparent);
    connect(layoutDone, &QSignalTransition::triggered, behaviour,
            &FullScreenBehaviour::notifyNewStateFromTransparentWithText);
    connect(layoutDone, &QSignalTransition::triggered, this,
            &WindowStateMachine::setPreviousState);
    // A dialog from any transparent substate goes under the dialog; the group's exit handler
    // exitShownTransparentState runs on the way out.
    s.transparentGroup->addTransition(app, &ScrivelApp::appDialogEvent, s.underDialogGroup);
    s.shownTransparent->addTransition(app, &ScrivelApp::showWindowed, s.windowedGroup);
    s.shownTransparent->addTransition(app, &ScrivelApp::emptyFullScreenWritepadEvent,
                                      s.leftEmptied);
    s.shownTransparent->addTransition(app, &ScrivelApp::sendWrittenText, s.leftSent);
    s.shownTransparent->addTransition(app, &ScrivelApp::hideApplication, s.leftHidden);
    s.shownTransparent->addTransition(app, &ScrivelApp::trayIconTriggerActivation,
                                      s.leftByTray);
    s.shownTransparent->addTransition(app, &ScrivelApp::editButtonClicked, s.leftEdited);
    // The group finishes when one of its final states is entered, and then moves to
    // FullScreenHidden.
    s.transparentGroup->addTransition(s.transparentGroup, &QState::finished,
                                      s.fullScreenHidden);

    FullScreenWriting *fullScreen = app->fullScreenWriting();
    // In FullScreenHidden these three signals leave the state as it is and let the floating-menu
    // handler decide, told only whether the source was the quick-access click.
    for (void (ScrivelApp::*signal)() :
         {&ScrivelApp::hideApplication, &ScrivelApp::trayIconTriggerActivation,
          &ScrivelApp::quickAccessButtonClicked}) {
        QSignalTransition *transition = targetless(s.fullScreenHidden, signal);
        const bool quickAccessClick = signal == &ScrivelApp::quickAccessButtonClicked;
        connect(transition, &QSignalTransition::triggered, fullScreen,
                [fullScreen, quickAccessClick] {
                    fullScreen->checkFloatingMenuStateForTransitionBehaviour(quickAccessClick);
                });
    }
    // This signal, which showCursor emits, enters the transparent group at shownTransparent.
    s.fullScreenHidden->addTransition(app, &ScrivelApp::isNotVsdMoveBeforeWritingInApp,
                                      s.transparentGroup);
    s.fullScreenHidden->addTransition(app, &ScrivelApp::showWindowed, s.windowedGroup);
    s.fullScreenHidden->addTransition(app, &ScrivelApp::appDialogEvent, s.underDialogGroup);
    s.fullScreenHidden->addTransition(app, &ScrivelApp::exitApp, s.exitScrivel);
}

void WindowStateMachine::addShownTransitions(const States &s)
{
    ScrivelApp *app = m_app;
    WindowStateBehaviour *behaviour = app->behaviour();
    // Hiding from windowed passes through windowedHiding, where checkModeForHideBehaviour either
    // emits hideApp for Hidden or slides until animationFinishedFullySlide.
    s.shownWindowed->addTransition(app, &ScrivelApp::hideApplication, s.windowedHiding);
    s.shownWindowed->addTransition(app, &ScrivelApp::trayIconTriggerActivation,
                                   s.windowedHiding);
    s.windowedHiding->addTransition(app, &ScrivelApp::hideApp, s.hidden);
    s.windowedHiding->addTransition(app, &ScrivelApp::animationFinishedFullySlide,
                                    s.fullySlidGroup);
    s.windowedGroup->addTransition(app, &ScrivelApp::appDialogEvent, s.underDialogGroup);
    // A full-screen request from windowed stays in place and lets checkInkForNextFullScreenState
    // choose; the next two signals then lead to FullScreenHidden or to transparent writing.
    connect(targetless(s.windowedGroup, &ScrivelApp::showFullScreenMode),
            &QSignalTransition::triggered, app->fullScreenBehaviour(),
            &FullScreenBehaviour::checkInkForNextFullScreenState);
    s.windowedGroup->addTransition(app, &ScrivelApp::showFullScreenHiddenMode,
                                   s.fullScreenHidden);
    s.windowedGroup->addTransition(app, &ScrivelApp::showShownTransparentMode,
                                   s.transparentGroup);
    s.windowedGroup->addTransition(app, &ScrivelApp::exitApp, s.exitScrivel);

    // Under the dialog, animationFinished moves to underDialogShowing, whose entry shows the
    // panel; generalDialogShownWindowedEvent from either substate returns to windowed.
    s.shownUnderDialog->addTransition(app, &ScrivelApp::animationFinished,
                                      s.underDialogShowing);
    s.underDialogGroup->addTransition(app, &ScrivelApp::generalDialogShownWindowedEvent,
                                      s.windowedGroup);

    QuickAccessHolder *quickAccess = app->quickAccess();
    // The login state has no outgoing transitions; its show and hide only run handlers and keep
    // the state.
    QSignalTransition *loginShow = targetless(s.shownLogin, &ScrivelApp::showLogin);
    connect(loginShow, &QSignalTransition::triggered, quickAccess,
            &QuickAccessHolder::deleteQuickAccessIcon);
    connect(loginShow, &QSignalTransition::triggered, behaviour,
            &WindowStateBehaviour::showingNotFromSlide);
    QSignalTransition *loginHide = targetless(s.shownLogin, &ScrivelApp::hideApplication);
    connect(loginHide, &QSignalTransition::triggered, behaviour,
            &WindowStateBehaviour::noAnimationHideBehaviour);
    connect(loginHide, &QSignalTransition::triggered, quickAccess,
            &QuickAccessHolder::createWindowedQuickAccessIcon);
}

void WindowStateMachine::addSlidTransitions(const States &s)
{
    ScrivelApp *app = m_app;
    s.shownSemiSlid->addTransition(app, &ScrivelApp::trayIconTriggerActivation,
                                   s.semiSlidShowing);
    s.shownSemiSlid->addTransition(app, &ScrivelApp::quickAccessButtonClicked,
                                   s.semiSlidShowing);
    // A slide out of the semi-slid state ends in the windowed group on animationFinished.
    s.semiSlidGroup->addTransition(app, &ScrivelApp::animationFinished, s.windowedGroup);
    s.semiSlidGroup->addTransition(app, &ScrivelApp::appDialogEvent, s.underDialogGroup);
    s.semiSlidGroup->addTransition(app, &ScrivelApp::animationFinishedFullySlide,
                                   s.fullySlidGroup);
    s.semiSlidGroup->addTransition(app, &ScrivelApp::showFullScreenMode, s.fullScreenHidden);

    s.shownFullySlid->addTransition(app, &ScrivelApp::trayIconTriggerActivation,
                                    s.fullySlidShowing);
    s.shownFullySlid->addTransition(app, &ScrivelApp::quickAccessButtonClicked,
                                    s.fullySlidShowing);
    // From fully slid, semiSlid starts the partial slide, which ends in the semi-slid group on
    // animationFinishedSemiSlide.
    s.shownFullySlid->addTransition(app, &ScrivelApp::semiSlid, s.fullySlidSemiSliding);
    s.fullySlidShowing->addTransition(app, &ScrivelApp::animationFinished, s.windowedGroup);
    s.fullySlidSemiSliding->addTransition(app, &ScrivelApp::animationFinishedSemiSlide,
                                          s.semiSlidGroup);
    // A click on the tab as the pointer reaches it comes while the tab slides out.
    s.fullySlidSemiSliding->addTransition(app, &ScrivelApp::trayIconTriggerActivation,
                                          s.fullySlidShowing);
    s.fullySlidSemiSliding->addTransition(app, &ScrivelApp::quickAccessButtonClicked,
                                          s.fullySlidShowing);
    s.fullySlidGroup->addTransition(app, &ScrivelApp::appDialogEvent, s.underDialogGroup);
    s.fullySlidGroup->addTransition(app, &ScrivelApp::showFullScreenMode, s.fullScreenHidden);
}

void WindowStateMachine::changeStateProperty()
{
    // A sender missing from the map gives OsCheck.
    const WindowState state = m_stateNumbers.value(sender(), WindowState::OsCheck);
    setProperty("state", int(state));
    emit stateEntered(state);
}

void WindowStateMachine::setPreviousState()
{
    // A sender missing from the map leaves the previous state unchanged.
    const auto it = m_previousNumbers.constFind(sender());
    if (it != m_previousNumbers.cend())
        m_previousState = it.value();
}

void WindowStateMachine::setPreviousSubstate()
{
    const auto it = m_exitNumbers.constFind(sender());
    // Only the transparent group's final states are in this map.
    if (it != m_exitNumbers.cend())
        m_previousSubstate = it.value();
}
