/*
 * Prepares a shared run for the panel tests and drives the program for each one. initTestCase()
 * sends the program's folders to a temporary folder, starts the engine, loads the "hello world"
 * ink and writes preferences with locales and a screen. Each test then calls start() or one of its
 * variants, which reset the window preferences, start the program and wait for the state machine
 * and the pad's recognizer. cleanup() stops the program and clears the pad after every test,
 * tearing the program down first when compositing was switched off.
 */
#include "enginepaneltest.h"

#include "app/appsettings.h"
#include "app/apptray.h"
#include "app/commandline.h"
#include "app/fullscreenwriting.h"
#include "app/preferencesstore.h"
#include "panel/paneltext.h"
#include "appmain.h"
#include "inkreader.h"
#include "pad/scrivelview.h"
#include "pad/updater.h"
#include "pad/writepad.h"
#include "panel/mainframe.h"
#include "recognition/enginebinding.h"

#include <QGraphicsView>
#include <QTest>

void EnginePanelTest::initTestCase()
{
    // Everything that follows writes inside this folder, so it must exist.
    QVERIFY(m_folder.isValid());
    useProgramFolders(m_folder);
    QVERIFY(startEngine());
    // value() yields an empty list when the file has no "hello world" ink, and the check below
    // catches that.
    m_ink = readInkFile(QStringLiteral(SCRIVEL_SOURCE_DIR "/tests/recognition/data/latin.ink"))
                .value(QStringLiteral("hello world"));
    QVERIFY(!m_ink.isEmpty());
    // The panel reads English ink from the first start on.
    AppPreferences prefs;
    prefs.windowedPosition = QPoint(200, 150);
    prefs.windowedSize = QSize(900, 300);
    // Written before any start, together with the locale preferences and the cursive mode, so the
    // program reads them from its store.
    prefs.behaviour.hidingMode = BehaviourSettings::Hide;
    prefs.behaviour.autoSend = false;
    SettingsStore store;
    writePreferences(store, prefs, LocalePrefs{QStringLiteral("en_US"), QStringLiteral("en_US "),
                                               QStringLiteral("en_US ")},
                     CursiveMode);
    // One screen whose second rectangle is 30 pixels shorter than the first.
    Desktop::instance()->setScreens({QRect(0, 0, 1280, 1024)}, {QRect(0, 0, 1280, 994)});
}

void EnginePanelTest::cleanupTestCase()
{
    program().tearDown();
    stopEngine();
}

void EnginePanelTest::cleanup()
{
    // The program is torn down before compositing comes back, so the next start builds its panel
    // on a composited desktop.
    if (m_uncomposited) {
        program().tearDown();
        Desktop::instance()->setCompositionActive(true);
        m_uncomposited = false;
    }
    program().stop();
    // Sends Clear so the next test starts with no ink on the pad.
    if (panel())
        panel()->undoEvent(Clear);
}

bool EnginePanelTest::start(const QStringList &arguments)
{
    ScrivelApp *app = program().application();
    // Reapplied on each start so a test's changes do not carry over; docking is also turned off
    // here.
    AppPreferences prefs = app->settings()->preferences();
    prefs.windowedPosition = QPoint(200, 150);
    prefs.windowedSize = QSize(900, 300);
    prefs.behaviour.hidingMode = BehaviourSettings::Hide;
    prefs.behaviour.dockingMode = false;
    prefs.behaviour.autoSend = false;
    app->settings()->setPreferences(prefs);
    program().start(arguments);
    // The default qWaitFor timeout of five seconds applies here.
    if (!QTest::qWaitFor([app] { return app->currentState() != WindowState::OsCheck; })) {
        qWarning("the state machine stays in its first state");
        return false;
    }
    if (!pad() || !pad()->updater()) {
        qWarning("no writing pad with an updater");
        return false;
    }
    // Binding the recognizer gets up to twenty seconds.
    return QTest::qWaitFor([] { return pad()->isRecognizerBound(); }, 20000);
}

bool EnginePanelTest::startWritingOnTheDesktop()
{
    ScrivelApp *app = program().application();
    if (!start({QStringLiteral("--fullscreen")}))
        return false;
    // A --fullscreen start is expected to wait hidden before any writing.
    if (app->currentState() != WindowState::FullScreenHidden) {
        qWarning("started in state %d, not hidden in full screen", int(app->currentState()));
        return false;
    }
    // The signal is emitted directly, standing for the pen leaving the icon.
    emit app->isNotVsdMoveBeforeWritingInApp();
    return QTest::qWaitFor(
        [app] { return app->currentState() == WindowState::ShownTransparent; });
}

bool EnginePanelTest::startWithoutCompositing(const QStringList &arguments)
{
    ScrivelApp *app = program().application();
    // Torn down before compositing is turned off, so start() builds the panel's windows anew on
    // the uncomposited desktop.
    program().tearDown();
    Desktop::instance()->setCompositionActive(false);
    m_uncomposited = true;
    if (!start(arguments))
        return false;
    // The hook went with the earlier panel's window.
    app->tray()->appAccessibilityChangedEvent(false);
    app->tray()->appAccessibilityChangedEvent(true);
    return true;
}

MainFrame *EnginePanelTest::panel()
{
    return qobject_cast<MainFrame *>(program().application()->panelWindow());
}

Writepad *EnginePanelTest::pad()
{
    return panel() ? qobject_cast<Writepad *>(panel()->inputWidget()) : nullptr;
}

ScrivelView *EnginePanelTest::fullScreenView()
{
    return program().application()->fullScreenWriting()->getFullScreenInputWidgetView();
}

QString EnginePanelTest::writtenText()
{
    // The label of the selected candidate at the root of the panel's current text.
    return panel()->text()->current().root().selectedCandidate().label().trimmed();
}

bool EnginePanelTest::waitForText(const QString &text)
{
    return QTest::qWaitFor([text] { return writtenText() == text; }, 20000);
}

QList<QList<QPointF>> EnginePanelTest::strokePixels(QGraphicsView *view,
                                                    const QPointF &scenePlace) const
{
    QList<QList<QPointF>> strokes;
    for (const Stroke &stroke : m_ink) {
        const QPainterPath path = stroke.path();
        QList<QPointF> pixels;
        // Each path element is doubled, offset by scenePlace in scene units and mapped to the
        // viewport: element (10, 5) at (100, 50) becomes scene point (120, 60).
        for (int i = 0; i < path.elementCount(); ++i)
            pixels << view->viewportTransform().map(scenePlace
                                                    + QPointF(path.elementAt(i)) * 2.0);
        strokes << pixels;
    }
    return strokes;
}
