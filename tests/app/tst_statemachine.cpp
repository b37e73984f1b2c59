/*
 * Checks the application's window state machine through the shared program harness, covering its
 * start states, transitions, panel and tab positions, the floating menu, dialogs, message boxes
 * and the exit and termination paths. initTestCase points the program folders at one temporary
 * folder for the whole case and starts the recognition engine once. init resets the modelled OS
 * version, the recorded prompts and the exit error. cleanup restores timings and screens and stops
 * the program. Tests start the program with command-line arguments and a hiding mode, then drive
 * it by invoking signals and slots by name, emitting hook mouse moves or sending widget events.
 * They read back states, visibility, geometry, store values and the prompts Prompt recorded, and
 * exit tests run the real event loop under a guard timer.
 */
#include "app/aboutbox.h"
#include "app/appsettings.h"
#include "app/apptray.h"
#include "app/commandline.h"
#include "app/exitsequence.h"
#include "app/floatingmenubar.h"
#include "app/fullscreenbehaviour.h"
#include "app/panelslider.h"
#include "app/preferencesstore.h"
#include "app/scrivelmsgbox.h"
#include "app/servercommands.h"
#include "app/settingsdocument.h"
#include "app/terminationsignals.h"
#include "app/threadedlocalserver.h"
#include "app/windowstatebehaviour.h"
#include "app/windowstatemachine.h"
#include "panel/modebuttons.h"
#include "panel/panelgeometry.h"
#include "panel/panelmenus.h"
#include "appmain.h"
#include "pad/behavioursettings.h"
#include "pad/minikeyboard.h"
#include "pad/writepad.h"
#include "panel/floatingmenu.h"
#include "panel/mainframe.h"
#include "panel/panelservices.h"
#include "platform/desktop.h"
#include "platform/prompt.h"
#include "platform/wintypes.h"
#include "recognition/inputmode.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"
#include "recognition/enginebinding.h"
#include "windows/imfintegrator.h"
#include "windows/settingsstore.h"

#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScreen>
#include <QFile>
#include <QResource>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

using Signals = QList<QByteArray>;

// The folder and store are shared by every test function of this case. Tests that need a given
// stored input mode therefore tear the program down and rewrite the store themselves.
class TestStateMachine : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function; cleanupTestCase runs once after the last.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void startState_data();
    void startState();
    void transitions_data();
    void transitions();
    void processEventsTimerRunsAfterFullScreen_data();
    void processEventsTimerRunsAfterFullScreen();
    void plainHidingEndsHidden_data();
    void plainHidingEndsHidden();
    void closeButtonHidesThePanel();
    void visibilityActionsFollowTheState_data();
    void visibilityActionsFollowTheState();
    void slideHidingEndsBehindTheTab_data();
    void slideHidingEndsBehindTheTab();
    void dialogOverTheSlidPanelSlidesItBack();
    void dialogTakesTheHookAndTheTrayMenuAway_data();
    void dialogTakesTheHookAndTheTrayMenuAway();
    void pointerLeavingThePanelHidesIt_data();
    void pointerLeavingThePanelHidesIt();
    void hideCommandStopsTheAutomaticHiding();
    void pointerOverThePanelHoldsTheHiding();
    void closedDialogLeavesThePanelToHide_data();
    void closedDialogLeavesThePanelToHide();
    void screenChangeRescalesThePanel();
    void grownPanelIsSavedAtItsOwnSize();
    void draggedFloatingMenuStaysWhereItWasPut();
    void fullScreenHiddenShowsTheFloatingMenu();
    void floatingMenuKeepsItsStoredPlace();
    void pointerModeMenuFitsItsKeys();
    void dialogOverTransparentIsNotFullScreen();
    void dialogAnnouncementsDriveTheUnderDialogState();
    void aboutBoxOverTheHiddenPanel();
    void aboutEntryRunsTheAboutBoxOverThePanel();
    void settingsFileReachesThePanel();
    void messageBoxOverADialogKeepsThePanelUnderIt();
    void messageBoxTakesThePanelUnderIt_data();
    void messageBoxTakesThePanelUnderIt();
    void failedOsCheckShowsCodeOneAndExitsOne();
    void brokenSkinShowsItsErrorAndExitsOne();
    void exitSequence_data();
    void exitSequence();
    void exitFromTheTrayQuitsWithoutMessage();
    void terminationAfterAnErrorWritesNoSettings();
    void terminationEndsTheProgram_data();
    void terminationEndsTheProgram();
    void trayIcon();
    void floatingMenuBar();
    void storedInputModeAtStart_data();
    void storedInputModeAtStart();
    void loginModeKeepsTheStoredInputMode();

private:
    // The table runs with a slide mode, where windowed-hiding waits for its animation.
    void start(const QStringList &arguments);
    // Sets the hiding mode in the preferences before the machine starts, so the run reads it from
    // the start.
    void start(const QStringList &arguments, int hidingMode);
    // Short animations on two screens side by side, the panel at a stored place.
    void startOnModelledScreens(int hidingMode, bool fadeOut);
    // Invokes each named method with no arguments on the object that declares it, letting events
    // settle after each one.
    void emitSignals(const Signals &names);
    // Runs QCoreApplication's loop until something exits it, returning the exit code, or 99 after
    // five seconds.
    int runEventLoop();
    QTemporaryDir m_folder;
};

void TestStateMachine::initTestCase()
{
    QVERIFY(m_folder.isValid());
    useProgramFolders(m_folder);
    // The engine is started once here and stopped once in cleanupTestCase, after the program is
    // torn down.
    QVERIFY(startEngine());
}

void TestStateMachine::cleanupTestCase()
{
    program().tearDown();
    stopEngine();
}

void TestStateMachine::init()
{
    // 10.0 passes the OS check, while failedOsCheckShowsCodeOneAndExitsOne sets 4.0 to fail it.
    Desktop::instance()->setOsVersion(10, 0);
    // Each test counts only the prompts it caused itself.
    Prompt::clearRequests();
    // Clears a code left by an earlier test, such as an exitSequence row, so it cannot change this
    // test's exit result.
    program().application()->exitSequence()->setExitError(0, QString());
}

void TestStateMachine::cleanup()
{
    ScrivelApp *app = program().application();
    // Default timings undo the short ones that startOnModelledScreens sets.
    app->setBehaviourTimings(ScrivelApp::BehaviourTimings());
    // Gives Desktop empty screen and work-area lists, dropping the two screens that
    // startOnModelledScreens modelled.
    Desktop::instance()->setScreens({}, {});
    // The login mode leaves the panel to its keyboard; the next test starts a new one.
    if (app->currentState() == WindowState::ShownLogin)
        program().tearDown();
    // Stops this test's machine; the next start begins a new run on the same application object.
    program().stop();
}

void TestStateMachine::start(const QStringList &arguments)
{
    start(arguments, BehaviourSettings::SlideLeft);
}

void TestStateMachine::start(const QStringList &arguments, int hidingMode)
{
    ScrivelApp *app = program().application();
    // Read, changed and written back, so the hiding mode is the only preference this changes.
    AppPreferences prefs = app->settings()->preferences();
    prefs.behaviour.hidingMode = hidingMode;
    app->settings()->setPreferences(prefs);
    WindowStateMachine *machine = program().start(arguments);
    QTRY_VERIFY(machine->isRunning());
    // Waits while the state is still OsCheck and the machine has no active configuration, meaning
    // the machine has not yet entered its first state.
    QTRY_VERIFY(app->currentState() != WindowState::OsCheck
                || !machine->configuration().isEmpty());
    // One more pass, so work queued by entering the first state runs before the checks.
    QCoreApplication::processEvents();
    const QList<Prompt::Request> requests = Prompt::requests();
    // A start that raised any prompt fails here, with the first prompt's text as the message;
    // value(0) yields an empty request when the list is empty.
    QVERIFY2(requests.isEmpty(), qPrintable(requests.value(0).text));
}

void TestStateMachine::startOnModelledScreens(int hidingMode, bool fadeOut)
{
    // A 1024×768 screen at the origin and an 800×600 screen to its right from x 1024, so the
    // desktop runs from x 0 to 1823. The first screen's work area is 40 pixels shorter (728 high).
    Desktop::instance()->setScreens({QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)},
                                    {QRect(0, 0, 1024, 728), QRect(1024, 0, 800, 600)});
    // The panel reads the stored settings when it is built: built first, it keeps the
    // preferences set below, whether or not a test before built it.
    if (!program().panel()) {
        program().start(QStringList{QStringLiteral("--hide")});
        program().stop();
    }
    ScrivelApp *app = program().application();
    ScrivelApp::BehaviourTimings timings;
    // Short animations in milliseconds keep the waits short. pointerLeavingThePanelHidesIt's
    // minimum delay of 220 is fadeStart 40 + fade 80 + autoHide 100.
    timings.slideLeg = 40;
    timings.slideBack = 60;
    timings.fadeStart = 40;
    timings.fade = 80;
    timings.autoHide = 100;
    app->setBehaviourTimings(timings);
    AppPreferences prefs = app->settings()->preferences();
    // With docking off, the panel opens at this stored place: x 200 to 799 and y 150 to 399.
    // slideHidingEndsBehindTheTab and others check against these values.
    prefs.windowedPosition = QPoint(200, 150);
    prefs.windowedSize = QSize(600, 250);
    prefs.behaviour.fadeOut = fadeOut;
    prefs.behaviour.dockingMode = false;
    app->settings()->setPreferences(prefs);
    start({}, hidingMode);
}

void TestStateMachine::emitSignals(const Signals &names)
{
    ScrivelApp *app = program().application();
    for (const QByteArray &name : names) {
        // The names are the application's signals and the behaviours' slots.
        QObject *receiver = app->behaviour();
        if (app->metaObject()->indexOfSignal(name + "()") >= 0)
            receiver = app;
        else if (app->fullScreenBehaviour()->metaObject()->indexOfSlot(name + "()") >= 0)
            receiver = app->fullScreenBehaviour();
        // invokeMethod fails when no receiver has the method; the name is then the failure
        // message.
        QVERIFY2(QMetaObject::invokeMethod(receiver, name.constData()), name.constData());
        QCoreApplication::processEvents();
        // Two passes, so that work queued by the first pass, such as a state entered from the
        // transition just made, also runs before the next name.
        QCoreApplication::processEvents();
    }
}

int TestStateMachine::runEventLoop()
{
    QTimer guard;
    guard.setSingleShot(true);
    // If the program never exits, the guard ends the loop with 99, which fails the exit-code
    // comparison instead of hanging the run.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    // exec returns the code given to QCoreApplication::exit by the program or by the guard.
    return QCoreApplication::exec();
}

void TestStateMachine::startState_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("number");
    // An empty list and an unknown option both start windowed.
    QTest::addRow("no option") << QStringList() << int(WindowState::ShownWindowed);
    QTest::addRow("unknown argument") << QStringList{QStringLiteral("--colour")}
                                      << int(WindowState::ShownWindowed);
    QTest::addRow("--windowed") << QStringList{QStringLiteral("--windowed")}
                                << int(WindowState::ShownWindowed);
    QTest::addRow("--hide") << QStringList{QStringLiteral("--hide")}
                            << int(WindowState::Hidden);
    // The upper-case /I option starts hidden, like --hide.
    QTest::addRow("/I without regard to case") << QStringList{QStringLiteral("/I")}
                                               << int(WindowState::Hidden);
    QTest::addRow("--fullscreen") << QStringList{QStringLiteral("--fullscreen")}
                                  << int(WindowState::FullScreenHidden);
    QTest::addRow("--login") << QStringList{QStringLiteral("--login")}
                             << int(WindowState::ShownLogin);
    // --hide then --windowed starts windowed; only this order is checked.
    QTest::addRow("--windowed wins over --hide")
        << QStringList{QStringLiteral("--hide"), QStringLiteral("--windowed")}
        << int(WindowState::ShownWindowed);
    // --fullscreen then --login starts in login; only this order is checked.
    QTest::addRow("--login wins over --fullscreen")
        << QStringList{QStringLiteral("--fullscreen"), QStringLiteral("--login")}
        << int(WindowState::ShownLogin);
}

void TestStateMachine::startState()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, number);
    const auto state = WindowState(number);
    start(arguments);
    ScrivelApp *app = program().application();
    QCOMPARE(app->currentState(), state);
    // Whatever the arguments, the machine leaves the OS check state last before its first state.
    QCOMPARE(app->previousState(), WindowState::OsCheck);
    QVERIFY(qobject_cast<MainFrame *>(app->panelWindow()));
    // The panel sends through the application's integrator.
    QCOMPARE(program().panelServices()->integrator(),
             static_cast<IMFIntegratorBase *>(app->integrator()));
    // Only the windowed and login states show the panel; hidden and full-screen hidden leave it
    // invisible.
    const bool shown = state == WindowState::ShownWindowed
                       || state == WindowState::ShownLogin;
    QCOMPARE(app->panelWindow()->isVisible(), shown);
    QCOMPARE(app->isPanelHiddenState(), state == WindowState::Hidden);
    QCOMPARE(app->isFullScreenState(), state == WindowState::FullScreenHidden);
    // The login panel uses the keyboard and offers no Settings entry.
    if (state == WindowState::ShownLogin) {
        auto *panel = qobject_cast<MainFrame *>(app->panelWindow());
        QVERIFY(panel->inputWidget());
        QCOMPARE(panel->inputWidget()->inputMode(), int(KeyboardMode));
        for (const QAction *action : panel->menus()->contextMenu()->actions())
            QVERIFY(action->text() != QStringLiteral("Settings"));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The panel is centred on the primary work area at its top. For example, with a work area
        // from x 0 to 1023 and a 600-wide panel, x = 1023 / 2 - 300 = 211 and y is the area's top.
        QCOMPARE(panel->pos(), QPoint((area.left() + area.right()) / 2 - panel->width() / 2,
                                      area.top()));
    }
}

void TestStateMachine::transitions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Signals>("path");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("previousState");
    QTest::addColumn<int>("previousSubstate");

    const QStringList windowed;
    const QStringList hide{QStringLiteral("--hide")};
    const QStringList fullScreen{QStringLiteral("--fullscreen")};
    const QStringList login{QStringLiteral("--login")};
    // Prefix paths the rows emit before their signal: one signal enters transparent writing;
    // hiding plus its finished animation reaches fully slid; semi-slid builds on fully slid; one
    // dialog event goes under a dialog.
    const Signals toTransparent{"isNotVsdMoveBeforeWritingInApp"};
    const Signals toFullySlid{"hideApplication", "animationFinishedFullySlide"};
    const Signals toSemiSlid = toFullySlid + Signals{"semiSlid", "animationFinishedSemiSlide"};
    const Signals toUnderDialog{"appDialogEvent"};
    // Rows are added with "%s" so the row name is an argument and not the format string. The
    // states are the WindowState values as ints.
    auto row = [](const char *name, const QStringList &arguments, const Signals &path,
                  const char *signal, int state, int previous, int substate) {
        QTest::addRow("%s", name) << arguments << path << QByteArray(signal) << state
                                  << previous << substate;
    };

    // The previous substate starts at 3 and only the transparent group's final states
    // change it; a dialog over the shown panel leaves the previous state 12.
    row("hidden: dialog", hide, {}, "appDialogEvent", 9, 12, 3);
    row("hidden: tray", hide, {}, "trayIconTriggerActivation", 6, 3, 3);
    row("hidden: quick access", hide, {}, "quickAccessButtonClicked", 6, 3, 3);
    row("hidden: exit", hide, {}, "exitApp", 10, 3, 3);
    row("hidden: full screen", hide, {}, "showFullScreenMode", 5, 3, 3);

    // The layout signal keeps transparent writing, and previous state and substate stay as the
    // path left them.
    row("transparent: layout done stays", fullScreen, toTransparent, "layoutTimeLineFinished",
        4, 4, 3);
    row("transparent: dialog", fullScreen, toTransparent, "appDialogEvent", 9, 6, 3);
    row("transparent: windowed", fullScreen, toTransparent, "showWindowed", 6, 4, 3);
    row("transparent: empty pad", fullScreen, toTransparent + Signals{"hideApplication",
        "isNotVsdMoveBeforeWritingInApp"}, "emptyFullScreenWritepadEvent", 5, 4, 3);
    // Each way out of transparent writing records its own previous substate: send 5, hide 1, tray
    // 4, edit button 2.
    row("transparent: send", fullScreen, toTransparent, "sendWrittenText", 5, 4, 5);
    row("transparent: hide", fullScreen, toTransparent, "hideApplication", 5, 4, 1);
    row("transparent: tray", fullScreen, toTransparent, "trayIconTriggerActivation", 5, 4, 4);
    row("transparent: edit button", fullScreen, toTransparent, "editButtonClicked", 5, 4, 2);
    // exitApp does not end the program from transparent writing: the state stays 4 while the
    // previous state reads 5.
    row("transparent: exit ignored", fullScreen, toTransparent, "exitApp", 4, 5, 3);

    // Once the group has ended, FullScreenHidden keeps how it was left.
    const Signals sent = toTransparent + Signals{"sendWrittenText"};
    // After a send, hiding changes nothing and the substate 5 from the send stays.
    row("transparent sent: hide stays", fullScreen, sent, "hideApplication", 5, 4, 5);
    row("transparent sent: writing again", fullScreen, sent, "isNotVsdMoveBeforeWritingInApp",
        4, 5, 5);
    row("transparent sent: windowed", fullScreen, sent, "showWindowed", 6, 5, 5);
    row("transparent sent: dialog", fullScreen, sent, "appDialogEvent", 9, 5, 5);
    row("transparent sent: exit", fullScreen, sent, "exitApp", 10, 5, 5);
    row("transparent under dialog: windowed", fullScreen, toTransparent + toUnderDialog,
        "generalDialogShownWindowedEvent", 6, 9, 3);
    row("full screen under dialog: windowed", fullScreen, toUnderDialog,
        "generalDialogShownWindowedEvent", 6, 9, 3);
    // From plain full screen, hiding leaves the state at 5 with previous state 0.
    row("full screen: hide stays", fullScreen, {}, "hideApplication", 5, 0, 3);
    // The floating menu's send ends transparent writing only.
    row("transparent: send action", fullScreen, toTransparent,
        "checkStateForSendActionBehaviour", 5, 4, 5);
    row("full screen: send action stays", fullScreen, {}, "checkStateForSendActionBehaviour", 5,
        0, 3);
    row("windowed: send action stays", windowed, {}, "checkStateForSendActionBehaviour", 6, 0,
        3);
    row("full screen: tray stays", fullScreen, {}, "trayIconTriggerActivation", 5, 0, 3);
    row("full screen: quick access stays", fullScreen, {}, "quickAccessButtonClicked", 5, 0, 3);
    row("full screen: writing in an application", fullScreen, {},
        "isNotVsdMoveBeforeWritingInApp", 4, 5, 3);
    row("full screen: windowed", fullScreen, {}, "showWindowed", 6, 5, 3);
    row("full screen: dialog", fullScreen, {}, "appDialogEvent", 9, 5, 3);
    row("full screen: exit", fullScreen, {}, "exitApp", 10, 5, 3);

    // In the default slide mode, hide and tray keep the windowed state until an animation result
    // arrives: hideApp gives 3 and a finished full slide gives 8.
    row("windowed: hide starts hiding", windowed, {}, "hideApplication", 6, 6, 3);
    row("windowed: tray starts hiding", windowed, {}, "trayIconTriggerActivation", 6, 6, 3);
    row("windowed hiding: hidden", windowed, {"hideApplication"}, "hideApp", 3, 6, 3);
    row("windowed hiding: fully slid", windowed, {"hideApplication"},
        "animationFinishedFullySlide", 8, 6, 3);
    row("windowed: dialog", windowed, {}, "appDialogEvent", 9, 12, 3);
    row("windowed: full screen with an empty pad", windowed, {}, "showFullScreenMode", 5, 6, 3);
    row("windowed: full screen hidden", windowed, {}, "showFullScreenHiddenMode", 5, 6, 3);
    row("windowed: transparent", windowed, {}, "showShownTransparentMode", 4, 6, 3);
    row("windowed: exit", windowed, {}, "exitApp", 10, 6, 3);
    row("windowed hiding: exit", windowed, {"hideApplication"}, "exitApp", 10, 6, 3);

    row("semi-slid: tray", windowed, toSemiSlid, "trayIconTriggerActivation", 7, 7, 3);
    row("semi-slid: quick access", windowed, toSemiSlid, "quickAccessButtonClicked", 7, 7, 3);
    row("semi-slid: animation done", windowed, toSemiSlid, "animationFinished", 6, 7, 3);
    row("semi-slid showing: animation done", windowed,
        toSemiSlid + Signals{"trayIconTriggerActivation"}, "animationFinished", 6, 7, 3);
    row("semi-slid: dialog", windowed, toSemiSlid, "appDialogEvent", 9, 12, 3);
    row("semi-slid: fully slid", windowed, toSemiSlid, "animationFinishedFullySlide", 8, 7, 3);
    row("semi-slid: full screen", windowed, toSemiSlid, "showFullScreenMode", 5, 7, 3);
    // exitApp in the slid states is ignored, like in transparent writing and under a dialog.
    row("semi-slid: exit ignored", windowed, toSemiSlid, "exitApp", 7, 8, 3);

    row("fully slid: tray", windowed, toFullySlid, "trayIconTriggerActivation", 8, 8, 3);
    row("fully slid: quick access", windowed, toFullySlid, "quickAccessButtonClicked", 8, 8, 3);
    // semiSlid alone keeps fully slid; only its finished animation gives 7, as the row below
    // shows.
    row("fully slid: semi-sliding", windowed, toFullySlid, "semiSlid", 8, 8, 3);
    row("fully slid showing: windowed", windowed, toFullySlid + Signals{"trayIconTriggerActivation"},
        "animationFinished", 6, 8, 3);
    row("fully slid semi-sliding: semi-slid", windowed, toFullySlid + Signals{"semiSlid"},
        "animationFinishedSemiSlide", 7, 8, 3);
    row("fully slid semi-sliding: tray shows", windowed,
        toFullySlid + Signals{"semiSlid", "trayIconTriggerActivation"}, "animationFinished", 6,
        8, 3);
    row("fully slid semi-sliding: quick access shows", windowed,
        toFullySlid + Signals{"semiSlid", "quickAccessButtonClicked"}, "animationFinished", 6,
        8, 3);
    row("fully slid: dialog", windowed, toFullySlid, "appDialogEvent", 9, 12, 3);
    row("fully slid: full screen", windowed, toFullySlid, "showFullScreenMode", 5, 8, 3);
    row("fully slid: exit ignored", windowed, toFullySlid, "exitApp", 8, 6, 3);

    // The animation's end keeps the under-dialog state; only the dialog's closing returns to
    // windowed.
    row("under dialog: animation done", windowed, toUnderDialog, "animationFinished", 9, 9, 3);
    row("under dialog: windowed", windowed, toUnderDialog, "generalDialogShownWindowedEvent", 6,
        9, 3);
    row("under dialog showing: windowed", windowed, toUnderDialog + Signals{"animationFinished"},
        "generalDialogShownWindowedEvent", 6, 9, 3);
    row("under dialog: exit ignored", windowed, toUnderDialog, "exitApp", 9, 12, 3);

    // Login ignores show, hide and exit; the state stays 11.
    row("login: show stays", login, {}, "showLogin", 11, 0, 3);
    row("login: hide stays", login, {}, "hideApplication", 11, 0, 3);
    row("login: exit ignored", login, {}, "exitApp", 11, 0, 3);
}

void TestStateMachine::transitions()
{
    QFETCH(QStringList, arguments);
    QFETCH(Signals, path);
    QFETCH(QByteArray, signal);
    QFETCH(int, state);
    QFETCH(int, previousState);
    QFETCH(int, previousSubstate);
    // Every row starts from OS version 10.0 in slide-left mode, set by init and start.
    start(arguments);
    emitSignals(path);
    emitSignals({signal});
    ScrivelApp *app = program().application();
    QCOMPARE(int(app->currentState()), state);
    QCOMPARE(int(app->previousState()), previousState);
    // The substate is read from the machine itself and not from the application.
    QCOMPARE(int(app->stateMachine()->previousSubstate()), previousSubstate);
}

void TestStateMachine::processEventsTimerRunsAfterFullScreen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Signals>("path");
    QTest::addColumn<bool>("running");
    const QStringList fullScreen{QStringLiteral("--fullscreen")};
    // Starting windowed or coming from the tray does not run the timer; reaching windowed from
    // full screen or transparent writing does.
    QTest::addRow("windowed from the start") << QStringList() << Signals() << false;
    QTest::addRow("windowed from the tray") << QStringList{QStringLiteral("--hide")}
                                            << Signals{"trayIconTriggerActivation"} << false;
    QTest::addRow("windowed after full screen") << fullScreen << Signals{"showWindowed"} << true;
    QTest::addRow("windowed after transparent writing")
        << fullScreen << Signals{"isNotVsdMoveBeforeWritingInApp", "showWindowed"} << true;
    // Sliding away from windowed stops the timer again.
    QTest::addRow("until the next state") << fullScreen
                                          << Signals{"showWindowed", "hideApplication",
                                                     "animationFinishedFullySlide"}
                                          << false;
}

void TestStateMachine::processEventsTimerRunsAfterFullScreen()
{
    QFETCH(QStringList, arguments);
    QFETCH(Signals, path);
    QFETCH(bool, running);
    start(arguments);
    emitSignals(path);
    QCOMPARE(program().application()->behaviour()->isProcessEventsTimerActive(), running);
}

void TestStateMachine::plainHidingEndsHidden_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addRow("hide") << QByteArray("hideApplication");
    QTest::addRow("tray") << QByteArray("trayIconTriggerActivation");
}

void TestStateMachine::plainHidingEndsHidden()
{
    QFETCH(QByteArray, signal);
    // Hide mode has no slide animation, so the panel goes straight to hidden, recording windowed
    // and Emptied as previous state and substate.
    start({}, BehaviourSettings::Hide);
    ScrivelApp *app = program().application();
    QVERIFY(app->panelWindow()->isVisible());
    emitSignals({signal});
    QTRY_COMPARE(app->currentState(), WindowState::Hidden);
    QCOMPARE(app->previousState(), WindowState::ShownWindowed);
    QCOMPARE(app->stateMachine()->previousSubstate(), TransparentExit::Emptied);
    QVERIFY(!app->panelWindow()->isVisible());
    // From hidden, the tray shows the panel again at once.
    emitSignals({"trayIconTriggerActivation"});
    QCOMPARE(app->currentState(), WindowState::ShownWindowed);
    QVERIFY(app->panelWindow()->isVisible());
}

void TestStateMachine::closeButtonHidesThePanel()
{
    start({}, BehaviourSettings::Hide);
    ScrivelApp *app = program().application();
    auto *panel = qobject_cast<MainFrame *>(app->panelWindow());
    // The skin's minimizeButton carries the panel's hide action, so a click goes through the same
    // path as the menu entry.
    auto *close = qobject_cast<SvgUIButton *>(
        panel->skin().widget(QStringLiteral("minimizeButton")));
    QVERIFY(close);
    QVERIFY(close->isVisible());
    QCOMPARE(close->defaultAction(), panel->getHideAction());
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_COMPARE(app->currentState(), WindowState::Hidden);
    QVERIFY(!panel->isVisible());
    // The context menu's show action brings the panel back.
    panel->menus()->showAction()->trigger();
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    QVERIFY(panel->isVisible());
}

void TestStateMachine::visibilityActionsFollowTheState_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Signals>("path");
    QTest::addColumn<bool>("showOffered");
    QTest::addRow("windowed") << QStringList() << Signals() << false;
    QTest::addRow("hidden") << QStringList{QStringLiteral("--hide")} << Signals() << true;
    QTest::addRow("fully slid") << QStringList()
                                << Signals{"hideApplication", "animationFinishedFullySlide"}
                                << true;
    QTest::addRow("full screen with its menu") << QStringList{QStringLiteral("--fullscreen")}
                                               << Signals() << false;
    // In full screen the tray hides the floating menu, so show is offered again.
    QTest::addRow("full screen, menu hidden") << QStringList{QStringLiteral("--fullscreen")}
                                              << Signals{"trayIconTriggerActivation"} << true;
    QTest::addRow("transparent") << QStringList{QStringLiteral("--fullscreen")}
                                 << Signals{"isNotVsdMoveBeforeWritingInApp"} << false;
}

void TestStateMachine::visibilityActionsFollowTheState()
{
    QFETCH(QStringList, arguments);
    QFETCH(Signals, path);
    QFETCH(bool, showOffered);
    start(arguments);
    emitSignals(path);
    auto *panel = qobject_cast<MainFrame *>(program().application()->panelWindow());
    const QList<QAction *> actions = panel->menus()->contextMenu()->actions();
    // The menu lists show, hide and Exit in that order, with at least one entry before show.
    const qsizetype show = actions.indexOf(panel->menus()->showAction());
    QVERIFY(show > 0);
    QCOMPARE(actions.value(show + 1), panel->getHideAction());
    QCOMPARE(actions.value(show + 2)->text(), QStringLiteral("Exit"));
    // Emitted by hand, since the menu is never opened here and visibility is updated before
    // showing.
    emit panel->menus()->contextMenu()->aboutToShow();
    // Show and hide are never offered together.
    QCOMPARE(panel->menus()->showAction()->isVisible(), showOffered);
    QCOMPARE(panel->getHideAction()->isVisible(), !showOffered);
}

void TestStateMachine::slideHidingEndsBehindTheTab_data()
{
    QTest::addColumn<int>("hidingMode");
    // The desktop runs from x 0 to 1823 over both screens; the tab is 600 wide.
    QTest::addColumn<int>("slidX");
    QTest::addColumn<int>("halfX");
    // Fully slid, 26 columns of the 600-wide tab stay on the desktop: -574 to 25 on the left, 1798
    // to 1823 on the right.
    QTest::addRow("left") << int(BehaviourSettings::SlideLeft) << 25 - 599 << 50 - 600;
    QTest::addRow("right") << int(BehaviourSettings::SlideRight) << 1823 - 25 << 1823 - 50;
}

void TestStateMachine::slideHidingEndsBehindTheTab()
{
    QFETCH(int, hidingMode);
    QFETCH(int, slidX);
    QFETCH(int, halfX);
    startOnModelledScreens(hidingMode, false);
    ScrivelApp *app = program().application();
    QWidget *panel = app->panelWindow();
    QCOMPARE(panel->pos(), QPoint(200, 150));
    SvgUIButton *tab = app->slider()->sliderButton();
    QVERIFY(tab);
    QVERIFY(!tab->isVisible());

    // Hiding swaps the panel for the tab at once, at the panel's size, before the slide ends.
    emitSignals({"hideApplication"});
    QVERIFY(tab->isVisible());
    QVERIFY(!panel->isVisible());
    QCOMPARE(tab->size(), QSize(600, 250));
    QTRY_COMPARE(app->currentState(), WindowState::ShownFullySlid);
    // The slide moves only x; y stays at the stored 150.
    QCOMPARE(tab->pos(), QPoint(slidX, 150));
    QVERIFY(app->isPanelHiddenState());

    // The pointer on the tab pulls it half out; it slides back fully on its own.
    emit tab->sigEnter();
    QTRY_COMPARE(app->currentState(), WindowState::ShownSemiSlid);
    QCOMPARE(tab->pos(), QPoint(halfX, 150));
    QTRY_COMPARE(app->currentState(), WindowState::ShownFullySlid);
    QCOMPARE(tab->pos(), QPoint(slidX, 150));

    // A click in the tab's top middle shows the panel again at its stored place, which is also the
    // slider's target.
    QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(tab->width() / 2, 10));
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    QVERIFY(panel->isVisible());
    QVERIFY(!tab->isVisible());
    QCOMPARE(panel->pos(), QPoint(200, 150));
    QCOMPARE(app->slider()->slideTarget(), QPoint(200, 150));
}

void TestStateMachine::dialogOverTheSlidPanelSlidesItBack()
{
    startOnModelledScreens(BehaviourSettings::SlideRight, false);
    ScrivelApp *app = program().application();
    emitSignals({"hideApplication"});
    QTRY_COMPARE(app->currentState(), WindowState::ShownFullySlid);
    emitSignals({"appDialogEvent"});
    // The dialog state is reached at once; the panel returns from behind the tab while the slide
    // back runs.
    QCOMPARE(app->currentState(), WindowState::ShownUnderDialog);
    QTRY_VERIFY(app->panelWindow()->isVisible());
    QVERIFY(!app->slider()->sliderButton()->isVisible());
    QCOMPARE(app->panelWindow()->pos(), QPoint(200, 150));
}

void TestStateMachine::dialogTakesTheHookAndTheTrayMenuAway_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addRow("windowed") << QStringList();
    QTest::addRow("hidden") << QStringList{QStringLiteral("--hide")};
    QTest::addRow("full screen") << QStringList{QStringLiteral("--fullscreen")};
}

void TestStateMachine::dialogTakesTheHookAndTheTrayMenuAway()
{
    QFETCH(QStringList, arguments);
    start(arguments);
    ScrivelApp *app = program().application();
    auto *panel = qobject_cast<MainFrame *>(app->panelWindow());
    // Outside a dialog, one hook is installed and the tray shows the panel's context menu.
    QCOMPARE(Desktop::instance()->hookCount(), 1);
    QCOMPARE(app->tray()->trayIcon()->contextMenu(), panel->menus()->contextMenu());
    emitSignals({"appDialogEvent"});
    QCOMPARE(app->currentState(), WindowState::ShownUnderDialog);
    // Under a dialog, the hook is removed and the tray has no menu; both come back once windowed.
    QCOMPARE(Desktop::instance()->hookCount(), 0);
    QVERIFY(!app->tray()->trayIcon()->contextMenu());
    emitSignals({"generalDialogShownWindowedEvent"});
    QCOMPARE(app->currentState(), WindowState::ShownWindowed);
    QCOMPARE(Desktop::instance()->hookCount(), 1);
    QCOMPARE(app->tray()->trayIcon()->contextMenu(), panel->menus()->contextMenu());
}

void TestStateMachine::pointerLeavingThePanelHidesIt_data()
{
    QTest::addColumn<bool>("fadeOut");
    QTest::addColumn<bool>("pointerBack");
    QTest::addColumn<int>("minimumDelay");
    QTest::addColumn<double>("opacity");
    // With fading, the panel hides after fadeStart 40 + fade 80 + autoHide 100 = 220 ms, at 0.30
    // opacity; without fading, after autoHide 100 at full 0.99.
    QTest::addRow("after the fade") << true << false << 40 + 80 + 100 << 0.30;
    QTest::addRow("without fading") << false << false << 100 << 0.99;
    QTest::addRow("pointer back over the panel") << true << true << 0 << 0.99;
}

void TestStateMachine::pointerLeavingThePanelHidesIt()
{
    QFETCH(bool, fadeOut);
    QFETCH(bool, pointerBack);
    QFETCH(int, minimumDelay);
    QFETCH(double, opacity);
    startOnModelledScreens(BehaviourSettings::Hide, fadeOut);
    ScrivelApp *app = program().application();
    QWidget *panel = app->panelWindow();
    double opacityAtHiding = -1;
    // Records the opacity when the hide is requested. The lambda captures locals by reference, so
    // the connection is removed before they go out of scope.
    QMetaObject::Connection watch = connect(app, &ScrivelApp::hideApplication, panel,
                                            [&] { opacityAtHiding = panel->windowOpacity(); });
    QElapsedTimer clock;
    clock.start();
    // Coming from outside does nothing: the pointer must have been over the panel.
    emit app->integrator()->mouseMove(QPoint(900, 600));
    emit app->integrator()->mouseMove(QPoint(300, 200));
    emit app->integrator()->mouseMove(QPoint(900, 600));
    if (pointerBack) {
        // 60 ms is past fadeStart 40, so the fade has begun when the pointer returns.
        QTest::qWait(60);
        emit app->integrator()->mouseMove(QPoint(300, 200));
        // 400 ms is longer than the whole 220 ms chain, so a hide that had not been stopped would
        // have happened by now.
        QTest::qWait(400);
        QCOMPARE(app->currentState(), WindowState::ShownWindowed);
        QVERIFY(panel->isVisible());
        QVERIFY(qAbs(panel->windowOpacity() - opacity) < 0.01);
    } else {
        QTRY_COMPARE(app->currentState(), WindowState::Hidden);
        QVERIFY(clock.elapsed() >= minimumDelay);
        QVERIFY(!panel->isVisible());
        QVERIFY2(qAbs(opacityAtHiding - opacity) < 0.01,
                 qPrintable(QString::number(opacityAtHiding)));
    }
    disconnect(watch);
}

// Hiding leaves the automatic hiding's timer running; a second instance's hide command stops
// it, so that no hide request follows the command's own.
void TestStateMachine::hideCommandStopsTheAutomaticHiding()
{
    startOnModelledScreens(BehaviourSettings::Hide, false);
    ScrivelApp *app = program().application();
    // The server is only passed as the message's origin.
    ThreadedLocalServer server(QStringLiteral("unused"));
    // The i message is the hide command. The second one comes while already hidden and must not
    // add a second request.
    app->serverCommands()->messageReceived(QStringLiteral("i"), &server);
    QTRY_COMPARE(app->currentState(), WindowState::Hidden);
    int requests = 0;
    QMetaObject::Connection count =
        connect(app, &ScrivelApp::hideApplication, app, [&requests] { ++requests; });
    app->serverCommands()->messageReceived(QStringLiteral("i"), &server);
    // 300 ms is three times autoHide 100, long enough for a timer left running to fire.
    QTest::qWait(300);
    disconnect(count);
    QCOMPARE(requests, 1);
    QCOMPARE(app->currentState(), WindowState::Hidden);
}

// The panel's own enter and leave events count, whether or not the mouse hook reports moves:
// nothing hides the panel while the pointer is over it, and leaving it starts the hiding.
void TestStateMachine::pointerOverThePanelHoldsTheHiding()
{
    startOnModelledScreens(BehaviourSettings::Hide, false);
    ScrivelApp *app = program().application();
    QWidget *panel = app->panelWindow();
    // The cursor is placed and the enter event sent directly, so the panel learns of the pointer
    // without any hook move.
    QCursor::setPos(panel->geometry().center());
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), panel->mapToGlobal(QPointF(10, 10)));
    QCoreApplication::sendEvent(panel, &enter);
    // A dialog over the panel, closed while the pointer is still over it.
    emit app->generalDialogEvent(true);
    QTRY_COMPARE(app->currentState(), WindowState::ShownUnderDialog);
    emit app->generalDialogEvent(false);
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    // 300 ms is well past autoHide 100, so a hide started by closing the dialog would have
    // happened.
    QTest::qWait(300);
    QCOMPARE(app->currentState(), WindowState::ShownWindowed);
    QCursor::setPos(panel->geometry().bottomRight() + QPoint(50, 50));
    QEvent leave(QEvent::Leave);
    // The leave event alone starts the hiding.
    QCoreApplication::sendEvent(panel, &leave);
    QTRY_COMPARE(app->currentState(), WindowState::Hidden);
}

void TestStateMachine::closedDialogLeavesThePanelToHide_data()
{
    QTest::addColumn<bool>("pointerOver");
    QTest::newRow("pointer elsewhere") << false;
    QTest::newRow("pointer over the panel") << true;
}

// The pointer went over the panel to open the settings and was elsewhere when they closed: the
// panel hides as after any other leave; over the panel it stays.
void TestStateMachine::closedDialogLeavesThePanelToHide()
{
    QFETCH(bool, pointerOver);
    startOnModelledScreens(BehaviourSettings::Hide, false);
    ScrivelApp *app = program().application();
    QWidget *panel = app->panelWindow();
    // A hook move over the panel first, since the pointer must have been over the panel before a
    // leave counts.
    emit app->integrator()->mouseMove(panel->geometry().center());
    emit app->generalDialogEvent(true);
    QTRY_COMPARE(app->currentState(), WindowState::ShownUnderDialog);
    // The cursor's place when the dialog closes decides whether the panel hides.
    QCursor::setPos(pointerOver ? panel->geometry().center()
                                : panel->geometry().bottomRight() + QPoint(50, 50));
    emit app->generalDialogEvent(false);
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    if (pointerOver) {
        QTest::qWait(300);
        QCOMPARE(app->currentState(), WindowState::ShownWindowed);
    } else {
        QTRY_COMPARE(app->currentState(), WindowState::Hidden);
    }
}

// A screen that changes its size narrows the panel and keeps it at the same proportions of the
// work area, and the tab of a slid panel keeps to the new edge.
void TestStateMachine::screenChangeRescalesThePanel()
{
    startOnModelledScreens(BehaviourSettings::SlideRight, false);
    ScrivelApp *app = program().application();
    QWidget *panel = app->panelWindow();
    QCOMPARE(panel->geometry(), QRect(200, 150, 600, 250));
    Desktop::instance()->setScreens({QRect(0, 0, 800, 600)}, {QRect(0, 0, 800, 560)});
    emit QGuiApplication::primaryScreen()->availableGeometryChanged(QRect(0, 0, 800, 560));
    // Position is scaled by the work areas: 200 × 800 / 1024 = 156 and 150 × 560 / 728 = 115 in
    // integer arithmetic.
    QTRY_COMPARE(panel->pos(), QPoint(200 * 800 / 1024, 150 * 560 / 728));
    // 600 × 800 / 1024 = 468, unless the panel's minimum width is larger.
    QCOMPARE(panel->width(), qMax(600 * 800 / 1024, panel->minimumWidth()));
    QCOMPARE(app->settings()->preferences().desktopSize, QSize(800, 560));

    emitSignals({"hideApplication"});
    QTRY_COMPARE(app->currentState(), WindowState::ShownFullySlid);
    QWidget *tab = app->slider()->sliderButton();
    // For SlideRight the tab's x is the screen's last column minus 25: 800 - 1 - 25 = 774.
    QTRY_COMPARE(tab->x(), 800 - 1 - 25);
    Desktop::instance()->setScreens({QRect(0, 0, 640, 480)}, {QRect(0, 0, 640, 480)});
    // A change of the screen's geometry moves the tab as well: 640 - 1 - 25 = 614.
    emit QGuiApplication::primaryScreen()->geometryChanged(QRect(0, 0, 640, 480));
    QTRY_COMPARE(tab->x(), 640 - 1 - 25);
    // Shown again, the panel is fitted to the screen it comes back to.
    emitSignals({"trayIconTriggerActivation"});
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    QVERIFY(QRect(0, 0, 640, 480).contains(panel->geometry()));
}

// The panel grown for a text is saved at the size it had before, which the next run starts at.
void TestStateMachine::grownPanelIsSavedAtItsOwnSize()
{
    startOnModelledScreens(BehaviourSettings::Hide, false);
    ScrivelApp *app = program().application();
    auto *panel = qobject_cast<MainFrame *>(app->panelWindow());
    QCOMPARE(panel->size(), QSize(600, 250));
    // Grows each side by 0.2: 600 × 1.2 = 720 and 250 × 1.2 = 300.
    panel->panelGeometry()->expandScrivelEvent(0.2f, 0.2f, Qt::AlignLeft, true);
    QCOMPARE(panel->size(), QSize(720, 300));
    app->settings()->saveSettings();
    // The saved size is the one from before the growth.
    QCOMPARE(SettingsStore().value(QStringLiteral("geoWindowedSize")).toSize(), QSize(600, 250));
    // A size the user gives the panel is its own.
    panel->resize(650, 280);
    app->settings()->saveSettings();
    QCOMPARE(SettingsStore().value(QStringLiteral("geoWindowedSize")).toSize(), QSize(650, 280));
}

// Once the user dragged the floating menu, writing no longer puts it beside the ink.
void TestStateMachine::draggedFloatingMenuStaysWhereItWasPut()
{
    start({QStringLiteral("--fullscreen")});
    ScrivelApp *app = program().application();
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    QVERIFY(menu->isVisible());
    // Before any drag, the menu still waits to be placed beside the ink.
    QVERIFY(app->floatingMenuBar()->floatingMenuNeedsPlacement());
    const QPoint start = menu->mapToGlobal(QPoint(3, 3));
    const QPoint target = start - QPoint(200, 150);
    // Press at (3, 3), one move with the left button held to 200 left and 150 up, then release: a
    // full drag.
    QTest::mousePress(menu, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QMouseEvent move(QEvent::MouseMove, menu->mapFromGlobal(QPointF(target)), QPointF(target),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &move);
    QTest::mouseRelease(menu, Qt::LeftButton, Qt::NoModifier, menu->mapFromGlobal(target));
    const QPoint dragged = menu->pos();
    // The dragged place is kept in the preferences.
    QCOMPARE(app->settings()->preferences().floatingMenuPosition, dragged);
    QVERIFY(!app->floatingMenuBar()->floatingMenuNeedsPlacement());
    // A new ink rectangle would place an unplaced menu; the dragged menu stays put.
    app->floatingMenuBar()->setFullScreenMinGUIWidgetPos(QRectF(50, 60, 200, 80));
    QCOMPARE(menu->pos(), dragged);
}

// Pen mode narrows the menu to its button row; switched back to pointer mode while hidden, it
// must be as wide as its keys again when it shows, and stand inside the work area.
void TestStateMachine::pointerModeMenuFitsItsKeys()
{
    start({QStringLiteral("--fullscreen")});
    ScrivelApp *app = program().application();
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    // Transparent writing and its finished layout put the menu in pen mode.
    emitSignals({"isNotVsdMoveBeforeWritingInApp", "layoutTimeLineFinished"});
    QVERIFY(menu->writeButton()->isChecked());
    emitSignals({"trayIconTriggerActivation"});
    QCOMPARE(app->currentState(), WindowState::FullScreenHidden);
    QVERIFY(!menu->isVisible());
    // The tray hides the menu in full-screen hidden and shows it again, back in pointer mode.
    emitSignals({"trayIconTriggerActivation"});
    QVERIFY(menu->isVisible());
    QVERIFY(menu->selectButton()->isChecked());
    QWidget *keys = menu->keyboardArea();
    // The whole keyboard area lies inside the menu.
    QVERIFY(menu->rect().contains(QRect(keys->mapTo(menu, QPoint()), keys->size())));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(menu->frameGeometry()));
}

void TestStateMachine::fullScreenHiddenShowsTheFloatingMenu()
{
    start({QStringLiteral("--fullscreen")});
    ScrivelApp *app = program().application();
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    QVERIFY(menu->isVisible());
    QVERIFY(!app->panelWindow()->isVisible());
    QVERIFY(menu->selectButton()->isChecked());
    QVERIFY(app->floatingMenuBar()->floatingMiniKeyboard()->isVisible());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The menu's frame ends 10 pixels left of and above the work area's bottom-right corner.
    QCOMPARE(menu->frameGeometry().bottomRight(), area.bottomRight() - QPoint(10, 10));

    emitSignals({"trayIconTriggerActivation"});
    QVERIFY(!menu->isVisible());
    emitSignals({"trayIconTriggerActivation"});
    QVERIFY(menu->isVisible());
    emitSignals({"hideApplication"});
    QVERIFY(!menu->isVisible());
    // Two quick-access clicks leave the menu shown and the state unchanged.
    emitSignals({"quickAccessButtonClicked", "quickAccessButtonClicked"});
    QVERIFY(menu->isVisible());
    QCOMPARE(app->currentState(), WindowState::FullScreenHidden);

    // Unchecking the full-screen button goes windowed, swapping the menu for the panel.
    emit menu->fullScreenButton()->clicked(false);
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    QVERIFY(!menu->isVisible());
    QVERIFY(app->panelWindow()->isVisible());
    emitSignals({"showFullScreenHiddenMode"});
    QCOMPARE(app->currentState(), WindowState::FullScreenHidden);
    QVERIFY(menu->isVisible());
    QVERIFY(!app->panelWindow()->isVisible());
    // A dialog hides the menu and shows the panel, as in dialogOverTransparentIsNotFullScreen.
    emitSignals({"appDialogEvent"});
    QVERIFY(!menu->isVisible());
    QVERIFY(app->panelWindow()->isVisible());
}

void TestStateMachine::floatingMenuKeepsItsStoredPlace()
{
    start({QStringLiteral("--hide")});
    ScrivelApp *app = program().application();
    // Set through the panel services while hidden, then used as is when full screen starts.
    program().panelServices()->setFloatingMenuPosition(QPoint(120, 90));
    emitSignals({"showFullScreenMode"});
    QCOMPARE(app->currentState(), WindowState::FullScreenHidden);
    QVERIFY(app->floatingMenuBar()->floatingMenu()->isVisible());
    QCOMPARE(app->floatingMenuBar()->floatingMenu()->pos(), QPoint(120, 90));
}

void TestStateMachine::dialogOverTransparentIsNotFullScreen()
{
    start({QStringLiteral("--fullscreen")});
    ScrivelApp *app = program().application();
    emitSignals({"isNotVsdMoveBeforeWritingInApp"});
    // Transparent writing counts as a full-screen state.
    QVERIFY(app->isFullScreenState());
    emitSignals({"appDialogEvent"});
    QCOMPARE(app->currentState(), WindowState::ShownUnderDialog);
    QVERIFY(!app->isFullScreenState());
    QVERIFY(app->panelWindow()->isVisible());
}

void TestStateMachine::dialogAnnouncementsDriveTheUnderDialogState()
{
    start({QStringLiteral("--hide")});
    ScrivelApp *app = program().application();
    // The dialog is announced open and then closed; the panel shows under it even from hidden.
    emit app->generalDialogEvent(true);
    QTRY_COMPARE(app->currentState(), WindowState::ShownUnderDialog);
    emit app->generalDialogEvent(false);
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    QCOMPARE(app->previousState(), WindowState::ShownUnderDialog);
}

void TestStateMachine::aboutBoxOverTheHiddenPanel()
{
    start({QStringLiteral("--hide")});
    ScrivelApp *app = program().application();
    AboutBox box(program().panelServices());
    // Showing the box is enough to move the panel under it, even from hidden.
    box.show();
    QTRY_COMPARE(app->currentState(), WindowState::ShownUnderDialog);
    QVERIFY(app->panelWindow()->isVisible());
    // Accepting leaves the panel windowed, not hidden as before.
    box.accept();
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
}

void TestStateMachine::aboutEntryRunsTheAboutBoxOverThePanel()
{
    start({});
    auto *panel = qobject_cast<MainFrame *>(program().application()->panelWindow());
    QAction *about = nullptr;
    for (QAction *action : panel->menus()->contextMenu()->actions()) {
        if (action->text() == QStringLiteral("About..."))
            about = action;
    }
    QVERIFY(about);
    QWidget *shown = nullptr;
    QTimer closer;
    // Polls every 10 ms for a modal About box, checks its parent is the panel and accepts it.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<AboutBox *>(QApplication::activeModalWidget())) {
            shown = box;
            QCOMPARE(box->parentWidget(), panel);
            box->accept();
        }
    });
    closer.start(10);
    about->trigger();
    // Checked straight after the trigger with no event loop in between, so the box must have been
    // found and closed while the trigger ran.
    QVERIFY(shown);
}

void TestStateMachine::settingsFileReachesThePanel()
{
    start({});
    ScrivelApp *app = program().application();
    auto *panel = qobject_cast<MainFrame *>(app->panelWindow());
    QVERIFY(panel->inputWidget());
    QCOMPARE(panel->inputWidget()->inputMode(), int(CursiveMode));
    const QString file = m_folder.filePath(QStringLiteral("subset.xml"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // A file without an XML declaration is accepted.
    out.write("<scrivelsettings version=\"3.2\">\n"
              "<setting key=\"lastInputMode\" value=\"isolated\"/>\n"
              "<setting key=\"showKeypad\" value=\"false\"/>\n"
              "<setting key=\"dockingMode\" value=\"true\"/>\n"
              "</scrivelsettings>\n");
    out.close();
    QVERIFY(app->settings()->importSettings(file));
    // The mode, keypad and docking values from the file reach the live panel, not only the
    // preferences.
    QCOMPARE(panel->inputWidget()->inputMode(), int(IsolatedMode));
    QVERIFY(!panel->menus()->keypadAction()->isChecked());
    // Docked, the panel spans the work area's width along its bottom.
    QVERIFY(app->settings()->preferences().behaviour.dockingMode);
    const QRect area = program().panelServices()->availableGeometry();
    QCOMPARE(panel->width(), area.width());
    QCOMPARE(panel->geometry().bottom(), area.bottom());
    QVERIFY(!app->settings()->preferences().behaviour.showKeypad);
    // The store opened by organization and application name, where the import wrote both values.
    QSettings store(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    store.beginGroup(settingsGroupName());
    QCOMPARE(store.value(QStringLiteral("lastInputMode")).toString(), QStringLiteral("isolated"));
    QCOMPARE(store.value(QStringLiteral("showKeypad")).toBool(), false);
    // An unknown mode name leaves the panel as it is; the keyboard is switched to like a pad.
    SettingsDocument subset;
    // A document made in memory; settingsGroupName() as its version makes applySettingsSubset
    // accept it.
    subset.setVersion(settingsGroupName());
    // An unknown mode name is accepted but leaves the panel in its isolated mode.
    subset.putGlobal(QStringLiteral("lastInputMode"), QStringLiteral("telepathy"));
    QVERIFY(app->settings()->applySettingsSubset(subset));
    QCOMPARE(panel->inputWidget()->inputMode(), int(IsolatedMode));
    subset.putGlobal(QStringLiteral("lastInputMode"), QStringLiteral("keyboard"));
    QVERIFY(app->settings()->applySettingsSubset(subset));
    QCOMPARE(panel->inputWidget()->inputMode(), int(KeyboardMode));
    subset.putGlobal(QStringLiteral("lastInputMode"), QStringLiteral("cursive"));
    QVERIFY(app->settings()->applySettingsSubset(subset));
    QCOMPARE(panel->inputWidget()->inputMode(), int(CursiveMode));
    // A subset of another version changes nothing.
    subset.setVersion(QStringLiteral("3.1"));
    subset.putGlobal(QStringLiteral("lastInputMode"), QStringLiteral("isolated"));
    // The false result and the unchanged cursive mode show that a refused subset applies nothing.
    QVERIFY(!app->settings()->applySettingsSubset(subset));
    QCOMPARE(panel->inputWidget()->inputMode(), int(CursiveMode));
}

void TestStateMachine::messageBoxOverADialogKeepsThePanelUnderIt()
{
    start({QStringLiteral("--hide")});
    ScrivelApp *app = program().application();
    AboutBox box(program().panelServices());
    box.show();
    QTRY_COMPARE(app->currentState(), WindowState::ShownUnderDialog);
    // The box is parented to the About box; the state stays under a dialog while both exist.
    ScrivelMsgBox::warning(app, &box, QStringLiteral("Inkora Scrivel"),
                           QStringLiteral("Careful"), QMessageBox::Ok, QMessageBox::Ok);
    // Prompt records the request at once, so a request is counted before any event is processed.
    QCOMPARE(Prompt::requests().size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(app->currentState(), WindowState::ShownUnderDialog);
    box.accept();
    // Only closing the About box returns the panel to windowed.
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
}

void TestStateMachine::messageBoxTakesThePanelUnderIt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addRow("hidden") << QStringList{QStringLiteral("--hide")};
    QTest::addRow("windowed") << QStringList();
    QTest::addRow("full screen") << QStringList{QStringLiteral("--fullscreen")};
}

void TestStateMachine::messageBoxTakesThePanelUnderIt()
{
    QFETCH(QStringList, arguments);
    start(arguments);
    ScrivelApp *app = program().application();
    WindowState stateWhileShown = WindowState::OsCheck;
    bool panelShown = false;
    const QMetaObject::Connection watch =
        connect(app, &ScrivelApp::generalDialogEvent, this, [&](bool shown) {
            if (!shown)
                return;
            stateWhileShown = app->currentState();
            panelShown = app->panelWindow()->isVisible();
        });
    const QMessageBox::StandardButton answer =
        ScrivelMsgBox::question(app, nullptr, QStringLiteral("Inkora Scrivel"),
                                QStringLiteral("Really?"), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No);
    disconnect(watch);
    // The answer is the default button passed in, No.
    QCOMPARE(answer, QMessageBox::No);
    QCOMPARE(Prompt::requests().size(), 1);
    QCOMPARE(stateWhileShown, WindowState::ShownUnderDialog);
    QVERIFY(panelShown);
    // Whatever the start, closing the box leaves the panel windowed, with the dialog state as
    // previous.
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    QCOMPARE(app->previousState(), WindowState::ShownUnderDialog);
    QVERIFY(app->panelWindow()->isVisible());
}

void TestStateMachine::failedOsCheckShowsCodeOneAndExitsOne()
{
    // 4.0 fails the OS check. The start helper is not used, since it fails on any prompt.
    Desktop::instance()->setOsVersion(4, 0);
    ScrivelApp *app = program().application();
    program().start(QStringList());
    // The check's prompt and exit run inside the event loop, which returns 1.
    QCOMPARE(runEventLoop(), 1);
    QCOMPARE(app->currentState(), WindowState::ExitScrivel);
    QCOMPARE(app->exitSequence()->exitCode(), 1);
    const QList<Prompt::Request> requests = Prompt::requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().icon, int(QMessageBox::Critical));
    QCOMPARE(requests.first().title, QStringLiteral("Inkora Scrivel"));
    QCOMPARE(requests.first().text,
             QStringLiteral("Inkora Scrivel does not support your operating system environment."
                            "\nPlease check minimum requirements, and note that earlier versions "
                            "of Inkora Scrivel may be suitable."));
    // The panel was never shown.
    QVERIFY(!app->panelWindow()->isVisible());
}

void TestStateMachine::brokenSkinShowsItsErrorAndExitsOne()
{
    ScrivelApp *app = program().application();
    // Torn down so the next start builds the panel again from the skin resource.
    program().tearDown();
    // The normal skin resource is removed and the broken one registered in its place.
    Q_CLEANUP_RESOURCE(skindocument);
    QVERIFY(QResource::registerResource(QStringLiteral(SCRIVEL_BROKEN_SKIN)));
    // The machine runs from the event loop, after the panel was built on the broken skin.
    program().start(QStringList());
    // The normal skin is restored at once; the panel already built keeps the broken one.
    QVERIFY(QResource::unregisterResource(QStringLiteral(SCRIVEL_BROKEN_SKIN)));
    Q_INIT_RESOURCE(skindocument);
    QCOMPARE(runEventLoop(), 1);
    // The failure is recorded as code 5, and the loop's result is 1.
    QCOMPARE(app->exitSequence()->exitCode(), 5);
    const QList<Prompt::Request> requests = Prompt::requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().icon, int(QMessageBox::Critical));
    QVERIFY2(requests.first().text.startsWith(
                 QStringLiteral("Resource loading error:\n:/data/skin/skin.xml (4, ")),
             qPrintable(requests.first().text));
    // Cleaned up and torn down by hand, so the next test builds its panel on the normal skin;
    // QtTest calls cleanup again afterwards.
    cleanup();
    program().tearDown();
}

void TestStateMachine::exitSequence_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("result");
    QTest::addRow("no error") << 0 << QString() << QString() << 0;
    // Code 4 shows a fixed message and ignores the detail.
    QTest::addRow("language resources")
        << 4 << QString()
        << QStringLiteral("Problem loading language resource files.\nReinstall Inkora Scrivel "
                          "or your language packs may solve this problem.")
        << 1;
    // Code 5 puts the detail under its heading.
    QTest::addRow("resource loading") << 5 << QStringLiteral("skin.xml:3: unexpected end")
                                      << QStringLiteral("Resource loading error:\n"
                                                        "skin.xml:3: unexpected end")
                                      << 1;
    // A code with no message still exits with 1; in these rows, each code but 0 gives 1.
    QTest::addRow("other code, no message") << 7 << QStringLiteral("x") << QString() << 1;
}

void TestStateMachine::exitSequence()
{
    QFETCH(int, code);
    QFETCH(QString, detail);
    QFETCH(QString, message);
    QFETCH(int, result);
    ScrivelApp *app = program().application();
    app->exitSequence()->setExitError(code, detail);
    // Queued, so the sequence runs inside runEventLoop's exec, where an exit can end it.
    QTimer::singleShot(0, app->exitSequence(), &ExitSequence::runExitSequence);
    QCOMPARE(runEventLoop(), result);
    const QList<Prompt::Request> requests = Prompt::requests();
    QCOMPARE(requests.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(requests.first().text, message);
        QCOMPARE(requests.first().icon, int(QMessageBox::Critical));
        QCOMPARE(requests.first().buttons, int(QMessageBox::Ok));
    }
}

void TestStateMachine::exitFromTheTrayQuitsWithoutMessage()
{
    start({QStringLiteral("--hide")});
    ScrivelApp *app = program().application();
    // Even with error 4 set, exitApp from hidden returns 0 and shows no message.
    app->exitSequence()->setExitError(4, QString());
    QTimer::singleShot(0, app, &ScrivelApp::exitApp);
    QCOMPARE(runEventLoop(), 0);
    QCOMPARE(app->currentState(), WindowState::ExitScrivel);
    QVERIFY(Prompt::requests().isEmpty());
}

void TestStateMachine::terminationAfterAnErrorWritesNoSettings()
{
    start({});
    ScrivelApp *app = program().application();
    app->settings()->saveSettings();
    const QString key = settingsGroupName() + QStringLiteral("/lastInputMode");
    QSettings store(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    // A value written behind the application's back. An unchanged value afterwards shows the
    // termination did not write the settings.
    store.setValue(key, QStringLiteral("calculator"));
    store.sync();
    app->exitSequence()->setExitError(4, QString());
    quitOnTerminationSignals(app);
    // Raised from a queued call, so the signal arrives while exec runs.
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    // Error 4 makes the termination exit with 1 and show its one message.
    QCOMPARE(runEventLoop(), 1);
    QCOMPARE(Prompt::requests().size(), 1);
    store.sync();
    QCOMPARE(store.value(key).toString(), QStringLiteral("calculator"));
}

namespace {

// A window that refuses to close, as the panel does when the user keeps a training.
class RefusingWindow : public QWidget
{
protected:
    // Every close event is refused, so the window stays open.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

void TestStateMachine::terminationEndsTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("refusingWindow");
    QTest::addRow("shown") << QStringList() << false;
    QTest::addRow("hidden") << QStringList{QStringLiteral("--hide")} << false;
    QTest::addRow("a window refuses to close") << QStringList() << true;
}

// A termination signal writes the settings and ends the program with 0, the first time and
// every time after, even where a window refuses to close.
void TestStateMachine::terminationEndsTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, refusingWindow);
    start(arguments);
    ScrivelApp *app = program().application();
    app->settings()->saveSettings();
    const QString key = settingsGroupName() + QStringLiteral("/lastInputMode");
    QSettings store(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    // The value the application itself wrote, which the termination must write again over the
    // calculator value put below.
    const QVariant written = store.value(key);
    store.setValue(key, QStringLiteral("calculator"));
    store.sync();
    RefusingWindow window;
    // Shown only in the refusing row, yet the program must still end with 0.
    window.setVisible(refusingWindow);
    quitOnTerminationSignals(app);
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QCOMPARE(runEventLoop(), 0);
    QVERIFY(Prompt::requests().isEmpty());
    store.sync();
    // The settings were written on termination, replacing the calculator value.
    QCOMPARE(store.value(key), written);
}

void TestStateMachine::trayIcon()
{
    start({QStringLiteral("--hide")});
    ScrivelApp *app = program().application();
    QSystemTrayIcon *tray = app->tray()->trayIcon();
    QVERIFY(tray);
    QVERIFY(tray->toolTip().startsWith(QStringLiteral("Inkora Scrivel 3.2.60.140 zk ")));
    QVERIFY(!tray->icon().isNull());
    // A double click and a context request leave the panel hidden; only the Trigger activation
    // shows it.
    emit tray->activated(QSystemTrayIcon::DoubleClick);
    emit tray->activated(QSystemTrayIcon::Context);
    QCoreApplication::processEvents();
    QCOMPARE(app->currentState(), WindowState::Hidden);
    emit tray->activated(QSystemTrayIcon::Trigger);
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    QVERIFY(app->panelWindow()->isVisible());
}

void TestStateMachine::floatingMenuBar()
{
    // The bar is assembled with the panel: each start here builds both anew in the stored input
    // mode, whatever the tests before left on them. The settings are read and written back
    // first, so that the stored mode is all that changes in the store.
    const auto startAnewIn = [this](InputMode mode) {
        // The first start only writes the current settings back, so the stored mode is the sole
        // change before the second start.
        start({QStringLiteral("--windowed")});
        program().application()->settings()->saveSettings();
        cleanup();
        program().tearDown();
        QSettings store(QCoreApplication::organizationName(),
                        QCoreApplication::applicationName());
        store.setValue(settingsGroupName() + QStringLiteral("/lastInputMode"),
                       inputModeName(mode));
        store.sync();
        start({QStringLiteral("--windowed")});
    };
    startAnewIn(CursiveMode);
    ScrivelApp *app = program().application();
    auto *panel = qobject_cast<MainFrame *>(app->panelWindow());
    QVERIFY(qobject_cast<Writepad *>(panel->inputWidget()));
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    QVERIFY(menu);
    QVERIFY(menu->keyboardArea() && menu->writeButtonArea());
    QVERIFY(menu->writeButton()->isChecked());
    QVERIFY(!menu->selectButton()->isChecked());

    // The two buttons are exclusive: checking select unchecks write. The keyboard area shows and
    // the write-button area hides.
    menu->selectButton()->setChecked(true);
    QVERIFY(!menu->writeButton()->isChecked());
    QCOMPARE(menu->maximumHeight(), menu->topMargin() + 57 + menu->bottomMargin());
    QVERIFY(!menu->keyboardArea()->isHidden());
    QVERIFY(menu->writeButtonArea()->isHidden());
    // The end of the layout animation switches to write mode, and the menu shrinks to the clear
    // button's row between the margins.
    emit app->layoutTimeLineFinished();
    QVERIFY(menu->writeButton()->isChecked());
    QCOMPARE(menu->maximumHeight(),
             menu->topMargin() + menu->clearButton()->height() + menu->bottomMargin());
    QVERIFY(menu->keyboardArea()->isHidden());
    // disconnect returns true only if the mini keyboard's exportModel had a connection, which the
    // cursive start makes; this also removes it.
    QVERIFY(QObject::disconnect(app->floatingMenuBar()->floatingMiniKeyboard(),
                                &InputWidget::exportModel, nullptr, nullptr));

    // A panel that starts on the on-screen keyboard gets a bar without the mini keyboard's keys.
    cleanup();
    startAnewIn(KeyboardMode);
    panel = qobject_cast<MainFrame *>(app->panelWindow());
    QCOMPARE(panel->inputWidget()->inputMode(), KeyboardMode);
    QVERIFY(app->floatingMenuBar()->floatingMiniKeyboard());
    // Started on the keyboard, the bar's mini keyboard exists but has no exportModel connection.
    QVERIFY(!QObject::disconnect(app->floatingMenuBar()->floatingMiniKeyboard(),
                                 &InputWidget::exportModel, nullptr, nullptr));
    cleanup();
    // The last start leaves cursive as the stored mode for the tests after this one.
    startAnewIn(CursiveMode);
}

void TestStateMachine::storedInputModeAtStart_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checkedAction");
    QTest::addColumn<int>("widgetMode");
    QTest::addRow("keyboard") << QStringLiteral("keyboard") << QStringLiteral("keyboardModeButton")
                              << int(KeyboardMode);
    QTest::addRow("isolated") << QStringLiteral("isolated") << QStringLiteral("isoLRModeButton")
                              << int(IsolatedMode);
    QTest::addRow("calculator") << QStringLiteral("calculator")
                                << QStringLiteral("calculatorCalcModeButton")
                                << int(CalculatorMode);
    // A name that is no mode, or a mode's name in the wrong case, falls back to the cursive button
    // and pad.
    QTest::addRow("no mode's name") << QStringLiteral("unknown")
                                    << QStringLiteral("cursiveLRModeButton") << int(CursiveMode);
    QTest::addRow("wrong case") << QStringLiteral("Keyboard")
                                << QStringLiteral("cursiveLRModeButton") << int(CursiveMode);
}

void TestStateMachine::storedInputModeAtStart()
{
    QFETCH(QString, stored);
    QFETCH(QString, checkedAction);
    QFETCH(int, widgetMode);
    ScrivelApp *app = program().application();
    start({});
    // Writes the settings, stops and tears down, so the next start builds a new panel that reads
    // the stored value below.
    app->settings()->saveSettings();
    cleanup();
    program().tearDown();
    const QString key = settingsGroupName() + QStringLiteral("/lastInputMode");
    QSettings store(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    store.setValue(key, stored);
    store.sync();

    start({});
    auto *panel = qobject_cast<MainFrame *>(app->panelWindow());
    const QAction *checked = panel->modeButtons()->modeGroup()->checkedAction();
    QVERIFY(checked);
    QCOMPARE(checked->objectName(), checkedAction);
    // UnknownMode stands for a panel without an input widget; every row expects one.
    QCOMPARE(panel->inputWidget() ? panel->inputWidget()->inputMode() : int(UnknownMode),
             widgetMode);
    // The mode the panel shows is the one stored again.
    app->settings()->saveSettings();
    store.sync();
    // For example the unknown row stores the cursive mode's name in place of unknown.
    QCOMPARE(store.value(key).toString(), inputModeName(checked->data().toInt()));
}

void TestStateMachine::loginModeKeepsTheStoredInputMode()
{
    ScrivelApp *app = program().application();
    start({});
    app->settings()->saveSettings();
    cleanup();
    program().tearDown();
    const QString key = settingsGroupName() + QStringLiteral("/lastInputMode");
    QSettings store(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    store.setValue(key, inputModeName(IsolatedMode));
    store.sync();

    start({QStringLiteral("--login")});
    auto *panel = qobject_cast<MainFrame *>(app->panelWindow());
    // Login uses the keyboard, but saving keeps the stored isolated mode.
    QCOMPARE(panel->inputWidget()->inputMode(), int(KeyboardMode));
    app->settings()->saveSettings();
    store.sync();
    QCOMPARE(store.value(key).toString(), inputModeName(IsolatedMode));
    // cleanup tears down after login, so the next start builds a normal panel.
    cleanup();

    start({});
    panel = qobject_cast<MainFrame *>(app->panelWindow());
    QCOMPARE(panel->inputWidget()->inputMode(), int(IsolatedMode));
    // The first mode action is the cursive one, as the stored name below shows.
    panel->modeButtons()->modeGroup()->actions().constFirst()->trigger();
    app->settings()->saveSettings();
    store.sync();
    QCOMPARE(store.value(key).toString(), inputModeName(CursiveMode));
}

SCRIVEL_APP_TEST_MAIN(TestStateMachine)
#include "tst_statemachine.moc"
