/*
 * Tests the quick-access icon by driving the whole application. Each test first calls start(),
 * which stores preferences and launches the program with command-line arguments. It then injects
 * mouse messages through the Desktop singleton as the system-wide hook would see them and pumps
 * events so the hook's posted reports reach the integrator. Checks cover the icon's state, form,
 * position and visibility, the application's window state, and the mode byte at the start of the
 * hook's shared mapping. init() builds one screen and an active editor window before every test,
 * and cleanup() stops the program and deletes the icon so the next test starts without one.
 */
#include "app/appsettings.h"
#include "app/apptray.h"
#include "app/floatingmenubar.h"
#include "app/fullscreenbehaviour.h"
#include "app/fullscreenwriting.h"
#include "app/preferencesstore.h"
#include "app/quickaccessholder.h"
#include "app/scrivelmenu.h"
#include "app/windowstatebehaviour.h"
#include "app/windowstatemachine.h"
#include "panel/panelmenus.h"
#include "appmain.h"
#include "hook/hookprotocol.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/strokeitem.h"
#include "pad/writepad.h"
#include "panel/floatingmenu.h"
#include "panel/mainframe.h"
#include "panel/quickaccessicon.h"
#include "platform/desktop.h"
#include "platform/winapi.h"
#include "recognition/enginebinding.h"
#include "recognition/inputmode.h"
#include "skin/svguibutton.h"
#include "windows/imfintegrator.h"

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Thread identifier passed to createWindow for the editor window that init() creates and activates
// before each test.
constexpr DWORD editorThread = 0x700;

// Reads the first byte of the hook's shared mapping, which the tests compare against the value
// expected for each pen state.
char hookMode()
{
    const QByteArray block =
        Desktop::instance()->mappingContents(QString::fromLatin1(scrivelHookMappingName));
    // An empty or absent mapping gives NUL, so it never equals the characters the tests compare
    // against.
    return block.isEmpty() ? '\0' : block.at(0);
}

} // namespace

// The quick-access icon as the application makes it: the pen cursor of full-screen writing
// driven by the system-wide hook's reports of clicks in another application, and the
// quick-access button of the hidden panel.
class TestQuickAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void ibeamClickShowsThePenBesideTheCaret();
    void dragFromThePenWritesInPlace();
    void iconFollowsTheWindowStates_data();
    void iconFollowsTheWindowStates();
    void noIconWhileTraining();
    void quickAccessButtonShowsThePanel();
    void cursorGoesBackAfterTransparentWriting();
    void clickBeforePenModeIsWhereTheCursorGoesBack();
    void longSessionKeepsFewMessages();
    void panelMenusHoldThePanel();

private:
    void start(const QStringList &arguments, bool quickAccess = true);
    static ScrivelApp *app() { return program().application(); }
    static MainFrame *panel();
    static QuickAccessIcon *icon() { return app()->quickAccess()->quickAccessIcon(); }
    // Gives -1 when no icon exists, so a comparison with any QuickAccessIcon state fails instead
    // of dereferencing null.
    static int iconState() { return icon() ? icon()->quickAccessState() : -1; }
    // A press, moves and a release that the hook sees in the editor.
    static void press(const QPoint &point);
    static void move(const QPoint &point);
    static void release(const QPoint &point);
    // Lets the hook's posted reports reach the integrator.
    static void deliver();

    // Holds the program's folders for the whole test case; it must stay alive until
    // cleanupTestCase tears the program down.
    QTemporaryDir m_folder;
    // Created in init() and destroyed in cleanup(), so each test gets a fresh editor window.
    HWND m_editor = nullptr;
};

void TestQuickAccess::initTestCase()
{
    // The folder must be valid before useProgramFolders points the program at it; otherwise
    // settings would land elsewhere.
    QVERIFY(m_folder.isValid());
    useProgramFolders(m_folder);
    QVERIFY(startEngine());
    // Preferences are written once, before any start, with cursive as the input mode; start()
    // later reads them back and changes only a few fields.
    AppPreferences prefs;
    prefs.behaviour.hidingMode = BehaviourSettings::Hide;
    SettingsStore store;
    writePreferences(store, prefs, LocalePrefs{QStringLiteral("en_US"), QStringLiteral("en_US "),
                                               QStringLiteral("en_US ")},
                     CursiveMode);
}

void TestQuickAccess::cleanupTestCase()
{
    // The program is torn down before the engine stops, so nothing still bound to the engine
    // outlives it.
    program().tearDown();
    stopEngine();
}

void TestQuickAccess::init()
{
    // One 1280x1024 screen whose work area ends at y 994; the edge placement in
    // quickAccessButtonShowsThePanel relies on these bounds.
    Desktop::instance()->setScreens({QRect(0, 0, 1280, 1024)}, {QRect(0, 0, 1280, 994)});
    // An I-beam by default, so an injected press counts as a click in text unless a test switches
    // to the arrow.
    Desktop::instance()->setCursorShape(Desktop::IBeamCursor);
    m_editor = Desktop::instance()->createWindow("Editor", editorThread);
    Desktop::instance()->activate(m_editor);
}

void TestQuickAccess::cleanup()
{
    program().stop();
    // The icon is deleted explicitly because a test may end while it still exists.
    app()->quickAccess()->deleteQuickAccessIcon();
    // Flushes deleteLater so the deleted icon is gone before the next test counts top-level
    // QuickAccessIcon widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app()->tray()->appAccessibilityChangedEvent(false);
    Desktop::instance()->destroyWindow(m_editor);
}

// Starts from the stored preferences so the input mode set elsewhere is kept, and fixes only
// windowed geometry, hiding mode and whether the quick-access button is used.
void TestQuickAccess::start(const QStringList &arguments, bool quickAccess)
{
    AppPreferences prefs = app()->settings()->preferences();
    prefs.windowedPosition = QPoint(200, 150);
    prefs.windowedSize = QSize(700, 250);
    prefs.behaviour.hidingMode = BehaviourSettings::Hide;
    prefs.behaviour.quickAccessButton = quickAccess;
    app()->settings()->setPreferences(prefs);
    program().start(arguments);
    // Start-up is not finished on return, so this waits, within QTRY's timeout, until the state
    // machine has left OsCheck.
    QTRY_VERIFY(app()->currentState() != WindowState::OsCheck);
    QVERIFY(panel());
}

MainFrame *TestQuickAccess::panel()
{
    // qobject_cast gives null when the panel window is not a MainFrame; start() fails the test on
    // that null.
    return qobject_cast<MainFrame *>(app()->panelWindow());
}

void TestQuickAccess::deliver()
{
    // Two passes, so events posted while the first pass handles the hook's reports are handled as
    // well.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void TestQuickAccess::press(const QPoint &point)
{
    Desktop::instance()->injectMouse(WM_LBUTTONDOWN, point.x(), point.y());
    deliver();
}

void TestQuickAccess::move(const QPoint &point)
{
    Desktop::instance()->injectMouse(WM_MOUSEMOVE, point.x(), point.y());
    deliver();
}

void TestQuickAccess::release(const QPoint &point)
{
    Desktop::instance()->injectMouse(WM_LBUTTONUP, point.x(), point.y());
    deliver();
}

void TestQuickAccess::ibeamClickShowsThePenBesideTheCaret()
{
    start({QStringLiteral("--fullscreen")});
    QCOMPARE(app()->currentState(), WindowState::FullScreenHidden);
    // Full-screen writing starts in pointer mode, with the pen cursor.
    QVERIFY(icon());
    // The full-screen mode gives the pen-cursor form of the icon rather than the button.
    QVERIFY(icon()->getFullScreenAppMode());
    QTRY_COMPARE(iconState(), int(QuickAccessIcon::ShownWaitDown));
    QCOMPARE(hookMode(), '0');
    // Without a click the pen goes.
    icon()->setHideDelay(20);
    icon()->restartStateMachine();
    QTRY_COMPARE(iconState(), int(QuickAccessIcon::NotShownWaitDown));
    // The previous state records that the pen was hidden by the timeout from ShownWaitDown.
    QCOMPARE(icon()->getPreviousQuickAccessState(), int(QuickAccessIcon::ShownWaitDown));
    QVERIFY(!icon()->isVisible());
    QCOMPARE(hookMode(), '1');
    // A long delay again, so the pen cannot vanish by timeout during the rest of the test.
    icon()->setHideDelay(60000);

    // A click on an arrow cursor is not a click in a text.
    Desktop::instance()->setCursorShape(Desktop::ArrowCursor);
    press(QPoint(300, 400));
    QCOMPARE(iconState(), int(QuickAccessIcon::NotShownWaitDown));
    release(QPoint(300, 400));
    QCOMPARE(iconState(), int(QuickAccessIcon::NotShownWaitDown));

    Desktop::instance()->setCursorShape(Desktop::IBeamCursor);
    const QPoint caret(400, 300);
    // With the pen hidden, injectMouse returns false: the press is not kept from the editor.
    QVERIFY(!Desktop::instance()->injectMouse(WM_LBUTTONDOWN, caret.x(), caret.y()));
    deliver();
    QCOMPARE(iconState(), int(QuickAccessIcon::NotShownMouseDown));
    release(caret + QPoint(3, 1));
    QCOMPARE(iconState(), int(QuickAccessIcon::ShownWaitDown));
    QCOMPARE(hookMode(), '0');
    QVERIFY(icon()->isVisible());
    // Beside the caret: 10 to its right, 15 above the I-beam's point.
    QCOMPARE(icon()->pos(), caret + QPoint(3, 1) + QPoint(10, -15));

    // The pen shown, the hook keeps the next press from the application; a click that comes
    // up on the spot is given back to it where the mouse came up.
    Desktop::instance()->clearInputLog();
    QVERIFY(Desktop::instance()->injectMouse(WM_LBUTTONDOWN, caret.x(), caret.y()));
    deliver();
    QCOMPARE(iconState(), int(QuickAccessIcon::ShownMouseDown));
    // While the mouse is down on the shown pen, the behaviour's timer for processing events runs.
    QVERIFY(app()->behaviour()->isProcessEventsTimerActive());
    release(caret + QPoint(2, 2));
    QCOMPARE(iconState(), int(QuickAccessIcon::ShownWaitDown));
    // Both halves of the click are replayed at the release point, caret+(2,2), which is (402,302),
    // not at the press.
    QCOMPARE(Desktop::instance()->keyTrace(), (QStringList{"L+@402,302", "L-@402,302"}));
    QCOMPARE(hookMode(), '0');
}

void TestQuickAccess::dragFromThePenWritesInPlace()
{
    start({QStringLiteral("--fullscreen")});
    QTRY_COMPARE(iconState(), int(QuickAccessIcon::ShownWaitDown));
    // The panel's input widget must be a Writepad for its scene's penUp signal to be watched.
    auto *pad = qobject_cast<Writepad *>(panel()->inputWidget());
    QVERIFY(pad);
    QPainterPath written;
    // Keeps the finished stroke in scene coordinates, so it can be mapped to the screen after the
    // release.
    connect(pad->scene(), &ScrivelScene::penUp, this,
            [&written](StrokeItem *item) { written = item->mapToScene(item->path()); });

    // The test expects transparent writing to have begun by the second move, at (520,404), 20
    // pixels right of the press.
    const QList<QPoint> path{{500, 400}, {504, 401}, {520, 404}, {540, 410}, {560, 420},
                             {580, 425}};
    press(path.first());
    for (int i = 1; i < path.size(); ++i) {
        move(path.at(i));
        if (i == 2) {
            // Leaving the pen starts transparent writing, and what was drawn so far is
            // replayed to the full-screen surface.
            QCOMPARE(app()->currentState(), WindowState::ShownTransparent);
            QCOMPARE(iconState(), int(QuickAccessIcon::NoMouseMonitoring));
            QVERIFY(!icon()->isVisible());
            QCOMPARE(hookMode(), '1');
        }
    }
    // No stroke ends before the release, so penUp has not yet fired.
    QVERIFY(written.isEmpty());
    release(QPoint(590, 426));
    QCOMPARE(iconState(), int(QuickAccessIcon::Writing));
    // The replayed points and the later moves all go into the stroke, so it has at least as many
    // elements as the path has points.
    QCOMPARE(written.elementCount() >= path.size(), true);
    ScrivelView *view = app()->fullScreenWriting()->getFullScreenInputWidgetView();
    QVERIFY(view && view->isVisible());
    // The stroke lies where the pen went on the screen.
    auto onScreen = [view](const QPointF &scene) {
        return view->viewport()->mapToGlobal(view->mapFromScene(scene));
    };
    const QPoint first = onScreen(written.elementAt(0));
    const QPoint last = onScreen(written.elementAt(written.elementCount() - 1));
    // Allows 2 pixels of Manhattan distance for rounding between scene and screen; on failure the
    // message shows the mapped point.
    QVERIFY2((first - path.first()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(first.x()).arg(first.y())));
    QVERIFY2((last - QPoint(590, 426)).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(last.x()).arg(last.y())));
}

// Each row gives start arguments, names of application methods called in order, the expected
// WindowState as an int, the expected icon form and the expected icon element name.
void TestQuickAccess::iconFollowsTheWindowStates_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<QByteArray>>("path");
    QTest::addColumn<int>("state");
    // The state column holds WindowState values stored as ints and converted back before
    // comparison.
    QTest::addColumn<int>("form"); // -1 none, 0 button, 1 pen cursor
    QTest::addColumn<QString>("element");
    const QStringList fullScreen{QStringLiteral("--fullscreen")};
    const QStringList hide{QStringLiteral("--hide")};
    QTest::newRow("hidden: the button") << hide << QList<QByteArray>() << 3 << 0 << "pen_icon";
    QTest::newRow("shown: none") << QStringList() << QList<QByteArray>() << 6 << -1 << "";
    QTest::newRow("hidden, then shown: none")
        << hide << QList<QByteArray>{"trayIconTriggerActivation"} << 6 << -1 << "";
    QTest::newRow("full screen: the pen cursor") << fullScreen << QList<QByteArray>() << 5 << 1
                                                 << "pen_cursor";
    QTest::newRow("full screen, menu hidden: the full pen")
        << fullScreen << QList<QByteArray>{"trayIconTriggerActivation"} << 5 << 0
        << "full_pen_icon";
    QTest::newRow("full screen, menu back: the pen cursor")
        << fullScreen << QList<QByteArray>{"trayIconTriggerActivation", "quickAccessButtonClicked"}
        << 5 << 1 << "pen_cursor";
    QTest::newRow("transparent: the pen cursor")
        << fullScreen << QList<QByteArray>{"isNotVsdMoveBeforeWritingInApp"} << 4 << 1
        << "pen_cursor";
    QTest::newRow("transparent, hidden: the full pen")
        << fullScreen << QList<QByteArray>{"isNotVsdMoveBeforeWritingInApp", "hideApplication"}
        << 5 << 0 << "full_pen_icon";
    QTest::newRow("full screen, then windowed: none")
        << fullScreen << QList<QByteArray>{"showWindowed"} << 6 << -1 << "";
    QTest::newRow("under a dialog: none") << hide << QList<QByteArray>{"appDialogEvent"} << 9
                                          << -1 << "";
    QTest::newRow("login: the button") << QStringList{QStringLiteral("--login")}
                                       << QList<QByteArray>() << 11 << 0 << "pen_icon";
    QTest::newRow("login shown: none") << QStringList{QStringLiteral("--login")}
                                       << QList<QByteArray>{"showLogin"} << 11 << -1 << "";
}

void TestQuickAccess::iconFollowsTheWindowStates()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<QByteArray>, path);
    QFETCH(int, state);
    QFETCH(int, form);
    QFETCH(QString, element);
    start(arguments);
    for (const QByteArray &name : path) {
        // invokeMethod fails when the name is not invokable on the application; the failure
        // message then names it.
        QVERIFY2(QMetaObject::invokeMethod(app(), name.constData()), name.constData());
        deliver();
    }
    // QTRY waits, since the state can settle after the invoked methods return.
    QTRY_COMPARE(app()->currentState(), WindowState(state));
    // getFullScreenAppMode as an int is 1 for the pen cursor and 0 for the button; no icon gives
    // -1, matching the form column.
    QCOMPARE(icon() ? int(icon()->getFullScreenAppMode()) : -1, form);
    if (icon())
        QCOMPARE(icon()->element(), element);
    // At most one icon lives at a time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](const QWidget *window) {
                               return qobject_cast<const QuickAccessIcon *>(window) != nullptr;
                           }),
             form < 0 ? 0 : 1);
}

void TestQuickAccess::noIconWhileTraining()
{
    start({QStringLiteral("--hide")});
    QVERIFY(icon());
    QAction training;
    // changeMainInputMode reads the mode from the action's data.
    training.setData(int(IsoTrainerMode));
    panel()->changeMainInputMode(&training);
    QCOMPARE(panel()->inputWidget()->inputMode(), int(IsoTrainerMode));
    // Each of these calls would otherwise bring the icon in some form; in trainer mode none of
    // them may create one.
    for (const char *signal : {"trayIconTriggerActivation", "hideApplication", "hideApp",
                               "showFullScreenMode"}) {
        QVERIFY(QMetaObject::invokeMethod(app(), signal));
        deliver();
        QVERIFY2(!icon(), signal);
    }
    QCOMPARE(app()->currentState(), WindowState::FullScreenHidden);
    // Checking the floating menu's select button creates no icon in trainer mode either.
    app()->floatingMenuBar()->floatingMenu()->selectButton()->setChecked(true);
    QVERIFY(!icon());
    QAction cursive;
    cursive.setData(int(CursiveMode));
    // Back to cursive, because the following tests share the program and start from its current
    // preferences.
    panel()->changeMainInputMode(&cursive);
}

void TestQuickAccess::quickAccessButtonShowsThePanel()
{
    start({QStringLiteral("--hide")});
    QCOMPARE(app()->currentState(), WindowState::Hidden);
    QVERIFY(icon());
    QVERIFY(!icon()->isVisible());
    Desktop::instance()->setCursorShape(Desktop::ArrowCursor);
    // With the arrow cursor a press is not a click in text, so the button stays hidden.
    press(QPoint(600, 500));
    QVERIFY(!icon()->isVisible());

    Desktop::instance()->setCursorShape(Desktop::IBeamCursor);
    press(QPoint(600, 500));
    QVERIFY(icon()->isVisible());
    // Offset 20 right and 20 down from the press: (600,500) gives (620,520), while clickPoint
    // keeps the press itself.
    QCOMPARE(icon()->pos(), QPoint(620, 520));
    QCOMPARE(icon()->clickPoint(), QPoint(600, 500));
    // Near the screen's right and bottom edges it goes to the other side of the click.
    press(QPoint(1270, 990));
    // Past the work area's edges the offset flips: with width w, x is 1270-20-w, that is 1250-w,
    // and y is 970 minus the height.
    QCOMPARE(icon()->pos(), QPoint(1270 - 20 - icon()->width(), 990 - 20 - icon()->height()));
    // A press on the icon itself leaves it where it is; its click shows the panel.
    const QPoint on = icon()->geometry().center();
    const QPoint place = icon()->pos();
    // A press on the icon itself is not treated as a new click in text, so the icon does not move.
    press(on);
    QCOMPARE(icon()->pos(), place);
    QTest::mouseClick(icon(), Qt::LeftButton);
    QTRY_COMPARE(app()->currentState(), WindowState::ShownWindowed);
    QVERIFY(panel()->isVisible());
    // Showing the panel windowed removes the icon.
    QVERIFY(!icon());
}

// Writing from the pen beside the caret ends with nothing written: the pointer goes back to
// where the user clicked in the text.
void TestQuickAccess::cursorGoesBackAfterTransparentWriting()
{
    start({QStringLiteral("--fullscreen")});
    QTRY_COMPARE(iconState(), int(QuickAccessIcon::ShownWaitDown));
    const QPoint caret(400, 300);
    press(caret);
    release(caret);
    // The full-screen behaviour records the point of a click in text as the place to return the
    // pointer to.
    QCOMPARE(app()->fullScreenBehaviour()->getCursorPos(), caret);
    // A click on the floating menu does not count.
    release(app()->floatingMenuBar()->floatingMenu()->geometry().center());
    QCOMPARE(app()->fullScreenBehaviour()->getCursorPos(), caret);
    QTRY_COMPARE(iconState(), int(QuickAccessIcon::ShownWaitDown));

    // Moving far from the pen starts transparent writing, as in dragFromThePenWritesInPlace.
    press(caret);
    for (const QPoint &point : {QPoint(420, 305), QPoint(480, 330), QPoint(600, 360)})
        move(point);
    QCOMPARE(app()->currentState(), WindowState::ShownTransparent);
    release(QPoint(620, 365));
    // The pen's own release is no place to go back to.
    QCOMPARE(app()->fullScreenBehaviour()->getCursorPos(), caret);
    // An empty full-screen writepad ends transparent writing, and the state machine records the
    // Emptied substate.
    emit app()->emptyFullScreenWritepadEvent();
    QTRY_COMPARE(app()->currentState(), WindowState::FullScreenHidden);
    QCOMPARE(app()->stateMachine()->previousSubstate(), TransparentExit::Emptied);
    // GetCursorPos is expected to return the recorded caret, showing the pointer was moved back
    // there.
    POINT pointer{};
    QVERIFY(GetCursorPos(&pointer));
    QCOMPARE(QPoint(pointer.x, pointer.y), caret);
}

// A click in the text and at once a click on the floating menu's write button: the hook's
// report of the first, posted before the second came, counts before the pen mode takes the
// pen cursor away.
void TestQuickAccess::clickBeforePenModeIsWhereTheCursorGoesBack()
{
    start({QStringLiteral("--fullscreen")});
    QTRY_COMPARE(iconState(), int(QuickAccessIcon::ShownWaitDown));
    const QPoint caret(350, 280);
    // Both messages are injected without delivering, so their reports stay posted while the write
    // button is clicked.
    Desktop::instance()->injectMouse(WM_LBUTTONDOWN, caret.x(), caret.y());
    Desktop::instance()->injectMouse(WM_LBUTTONUP, caret.x(), caret.y());
    SvgUIButton *write = app()->floatingMenuBar()->floatingMenu()->writeButton();
    QTest::mouseClick(write, Qt::LeftButton);
    QVERIFY(write->isChecked());
    // Pen mode removes the icon before the posted click is handled.
    QVERIFY(!icon());
    deliver();
    // The posted click is still recorded as the cursor position after the icon is gone.
    QCOMPARE(app()->fullScreenBehaviour()->getCursorPos(), caret);
}

// Every click and motion of a long session reaches the program, through its own message
// filter, and only the latest messages stay posted.
void TestQuickAccess::longSessionKeepsFewMessages()
{
    start({QStringLiteral("--hide")});
    // Each spy counts one integrator signal, so every injected message must reach the program to
    // be counted.
    QSignalSpy downs(app()->integrator(), &IMFIntegratorBase::mouseDown);
    QSignalSpy moves(app()->integrator(), &IMFIntegratorBase::mouseMove);
    QSignalSpy ups(app()->integrator(), &IMFIntegratorBase::mouseUp);
    constexpr int clicks = 2500;
    for (int i = 0; i < clicks; ++i) {
        // x cycles from 10 to 1009, so positions repeat every 1000 clicks.
        const int x = 10 + i % 1000;
        Desktop::instance()->injectMouse(WM_LBUTTONDOWN, x, 200);
        Desktop::instance()->injectMouse(WM_MOUSEMOVE, x + 1, 201);
        Desktop::instance()->injectMouse(WM_MOUSEMOVE, x + 2, 202);
        Desktop::instance()->injectMouse(WM_LBUTTONUP, x + 2, 202);
        // Delivering only every 100 clicks lets posted messages pile up between passes.
        if (i % 100 == 0)
            deliver();
    }
    // QTRY waits until the last posted reports are handled.
    QTRY_COMPARE(ups.size(), clicks);
    QCOMPARE(downs.size(), clicks);
    QCOMPARE(moves.size(), 2 * clicks);
    // The messages still posted to the panel's native window after all deliveries.
    const QList<MSG> kept = Desktop::instance()->postedMessages(widgetWindow(panel()));
    QVERIFY2(kept.size() <= 64, qPrintable(QString::number(kept.size())));
    // The last kept message is the final release; its wParam and lParam carry x and y: 2499 % 1000
    // is 499, so x is 10+499+2 = 511 and y is 202.
    QCOMPARE(kept.constLast().message, WM_SCRIVELHOOK_LBUTTONUP);
    QCOMPARE(QPoint(int(kept.constLast().wParam), int(kept.constLast().lParam)),
             QPoint(10 + (clicks - 1) % 1000 + 2, 202));
}

// The panel's menus are the application's: open, they keep the panel from hiding, and the
// press that opened one cannot pick an entry.
void TestQuickAccess::panelMenusHoldThePanel()
{
    start({});
    for (QMenu *menu : {panel()->menus()->contextMenu(), panel()->menus()->languageMenu()}) {
        auto *scrivelMenu = qobject_cast<ScrivelMenu *>(menu);
        QVERIFY(scrivelMenu);
        // An open menu locks the application against hiding and is guarded against the press that
        // opened it.
        scrivelMenu->popup(QPoint(300, 300));
        QVERIFY(app()->isHidingLocked());
        QVERIFY(scrivelMenu->isGuarded());
        // Hiding the menu releases the lock, so the second menu is checked from the same unlocked
        // start.
        scrivelMenu->hide();
        QVERIFY(!app()->isHidingLocked());
    }
}

// The application's test main, which builds the program that program() returns to these tests.
SCRIVEL_APP_TEST_MAIN(TestQuickAccess)
#include "tst_quickaccess.moc"
