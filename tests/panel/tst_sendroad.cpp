/*
 * Drives the panel's MainFrame over a modelled desktop and checks that text and keys reach the
 * editor window that setUpEditorDesktop returns. initTestCase starts the recognition engine once
 * and reads the latin ink samples. init builds fresh FixtureServices and a desktop for each test,
 * and makeFrame must be called with a mode before the frame, its input widget or the integrator's
 * target are used. Cursive tests wait for the pad's recognizer, then either replay strokes through
 * write or import a written result, and send through the menu's send action or sendInput. Faults
 * are injected with Desktop::setFailure, and the user's warnings are caught with
 * Prompt::setHandler.
 */
#include "inkreader.h"
#include "panelfixture.h"

#include "keyboard/scrivelkeyboard.h"
#include "keyboard/scrivelkeyboardbutton.h"
#include "modes/cursivewritepad.h"
#include "pad/scrivelview.h"
#include "pad/updater.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "panel/paneltext.h"
#include "platform/desktop.h"
#include "platform/prompt.h"
#include "platform/winapi.h"
#include "recognition/enginebinding.h"
#include "tests/strokepoints.h"
#include "tests/testidentity.h"
#include "windows/imfintegrator.h"

#include <QAction>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The road from the panel's input widget to the modelled foreground window, through the
// output integrator, with the engine reading the ink.
class TestSendRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void writtenLineReachesTheTarget();
    void undeliveredTextStaysAndIsReported_data();
    void undeliveredTextStaysAndIsReported();
    void keyboardKeysAreTyped();
    void undeliveredKeysStayInOrder();
    void nationalKeysAreTyped_data();
    void nationalKeysAreTyped();

private:
    // Stores the mode in lastMode before MainFrame is built, so the frame opens in that mode. It
    // then waits until the integrator targets the editor, which every later check of typed text
    // relies on.
    void makeFrame(int mode);
    // Clicks the on-screen keyboard's key that carries the label; false when there is none.
    bool clickKey(const QString &label);
    // False when the input widget is not a CursiveWritepad, or when its recognizer is not bound
    // within 20 seconds.
    bool waitForCursivePad();
    // Replays each stroke as a left press, moves and a release on the pad's viewport. The frame's
    // input widget must be a CursiveWritepad, since the cast result is used as it is.
    void write(const QList<Stroke> &ink);

    // Handed to setUpEditorDesktop in every init; it lives for the whole test case.
    QTemporaryDir m_folders;
    // Ink samples keyed by the text they spell, read once in initTestCase.
    QMap<QString, QList<Stroke>> m_latin;
    // Owns the services the frame is built on; replaced in each init and released in cleanup,
    // after the frame.
    std::unique_ptr<FixtureServices> m_services;
    // Filled by setUpEditorDesktop through its pointer argument.
    std::unique_ptr<IMFIntegrator> m_integrator;
    // Made by makeFrame and deleted in cleanup.
    MainFrame *m_frame = nullptr;
    // The editor window whose typed text the tests compare.
    HWND m_editor = nullptr;
};

void TestSendRoad::initTestCase()
{
    useTestIdentity();
    // A failed start fails the whole test case here, because every cursive test needs the engine.
    QVERIFY(startEngine());
    m_latin = readInkFile(QStringLiteral(SCRIVEL_SOURCE_DIR "/tests/recognition/data/latin.ink"));
    // An empty sample would make write send nothing, and writtenLineReachesTheTarget would only
    // time out waiting for recognition.
    QVERIFY(!m_latin.value("hello world").isEmpty());
}

void TestSendRoad::cleanupTestCase()
{
    stopEngine();
}

void TestSendRoad::init()
{
    m_services = std::make_unique<FixtureServices>();
    m_services->languages.detectedLanguages = QStringLiteral("en_US ja_JP ");
    m_services->setWindowedSize(QSize(1100, 300));
    m_editor = setUpEditorDesktop(m_folders, m_services.get(), &m_integrator);
}

void TestSendRoad::cleanup()
{
    // The frame goes before the integrator and the services it was given, so it never outlives
    // them.
    delete m_frame;
    m_frame = nullptr;
    m_integrator.reset();
    m_services.reset();
}

void TestSendRoad::makeFrame(int mode)
{
    m_services->lastMode = mode;
    m_frame = new MainFrame(m_services.get());
    m_frame->show();
    // QTRY polls up to its default five seconds for the integrator to settle on the editor.
    QTRY_COMPARE(m_integrator->targetWindow(), m_editor);
}

bool TestSendRoad::waitForCursivePad()
{
    auto *pad = qobject_cast<CursiveWritepad *>(m_frame->inputWidget());
    // qWaitFor returns true as soon as the recognizer is bound, false after 20000 ms.
    return pad && QTest::qWaitFor([pad] { return pad->isRecognizerBound(); }, 20000);
}

void TestSendRoad::write(const QList<Stroke> &ink)
{
    auto *pad = qobject_cast<CursiveWritepad *>(m_frame->inputWidget());
    QWidget *viewport = pad->view()->viewport();
    for (const Stroke &s : ink) {
        QList<QPoint> pixels;
        // Each point is doubled and shifted by (100, 300) in scene units before being mapped to
        // viewport pixels; a point at (10, 20) lands at scene (120, 340).
        for (const QPointF &p : pointsOf(s))
            pixels << pad->view()->mapFromScene(QPointF(100, 300) + p * 2.0);
        // Each stroke needs at least one point, since first() and last() are read; a one-point
        // stroke gives a press and a release at the same pixel.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pixels.first());
        // Only the inner points become moves, because the first and last go with the press and the
        // release; a two-point stroke has no move.
        for (int i = 1; i + 1 < pixels.size(); ++i)
            QTest::mouseMove(viewport, pixels.at(i));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pixels.last());
    }
}

void TestSendRoad::writtenLineReachesTheTarget()
{
    makeFrame(CursiveMode);
    QVERIFY(waitForCursivePad());
    write(m_latin.value("hello world"));
    QTRY_COMPARE_WITH_TIMEOUT(textOf(m_frame->text()->current()).trimmed(),
                              QString("hello world"), 20000);
    // The send goes through the menu action, as the user's send does.
    m_frame->menus()->sendAction()->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(Desktop::instance()->typedText(m_editor).trimmed(),
                              QString("hello world"), 20000);
    // After delivery the editor is still the foreground, the sent text leaves exactly one undo
    // step, the panel is empty and the integrator holds nothing back.
    QCOMPARE(GetForegroundWindow(), m_editor);
    QCOMPARE(m_frame->text()->undoStack().size(), 1);
    QCOMPARE(textOf(m_frame->text()->current()), QString());
    QCOMPARE(m_integrator->pendingText(), QString());
}

void TestSendRoad::undeliveredTextStaysAndIsReported_data()
{
    // The fault is stored as an int and cast back to Desktop::Failure in the test.
    QTest::addColumn<int>("fault");
    QTest::addRow("the target refuses the foreground") << int(Desktop::RefuseForeground);
    QTest::addRow("the keys are refused") << int(Desktop::SendInputFails);
}

// A text that reaches no window stays on the panel, whole, and the user is told once; more
// text written meanwhile joins it as a word of its own, and a later send delivers it all.
void TestSendRoad::undeliveredTextStaysAndIsReported()
{
    QFETCH(int, fault);
    QList<Prompt::Request> told;
    Prompt::setHandler([&told](const Prompt::Request &request) {
        told << request;
        return QVariant();
    });
    makeFrame(CursiveMode);
    QVERIFY(waitForCursivePad());
    // Puts the text on the panel without writing any ink.
    m_frame->importModelEvent(writtenResult("hello"));
    // With the taskbar active, the send must bring the editor forward first, where the injected
    // fault applies.
    Desktop::instance()->activate(Desktop::instance()->taskbarWindow());
    Desktop::instance()->setFailure(Desktop::Failure(fault));

    m_frame->text()->sendInput(true);
    // The whole text stays on the panel, and the same text waits in the integrator.
    QCOMPARE(textOf(m_frame->text()->current()), QString("hello"));
    QCOMPARE(m_integrator->pendingText(), QString("hello"));
    // QTRY, because the warning may come after sendInput returns.
    QTRY_COMPARE(told.size(), 1);
    QCOMPARE(told.constFirst().kind, Prompt::Message);
    QCOMPARE(told.constFirst().icon, int(QMessageBox::Warning));
    QVERIFY(told.constFirst().text.contains("not sent"));
    // Sent again by itself, as automatic sending does, the text is not reported again; sent
    // by the user, it is.
    m_frame->text()->sendInput(true);
    // Gives a deferred warning time to appear before the count is checked.
    QTest::qWait(50);
    QCOMPARE(told.size(), 1);
    m_frame->menus()->sendAction()->trigger();
    QTRY_COMPARE(told.size(), 2);

    m_frame->importModelEvent(writtenResult("hello world"));
    // Clears the same fault, so the next send gets through.
    Desktop::instance()->setFailure(Desktop::Failure(fault), false);
    m_frame->text()->sendInput(true);
    // One send types the whole line; the pending "hello" is not typed a second time.
    QCOMPARE(Desktop::instance()->typedText(m_editor), QString("hello world"));
    QCOMPARE(textOf(m_frame->text()->current()), QString());
    QTest::qWait(50);
    // A send that gets through warns nobody, so the count stays at two.
    QCOMPARE(told.size(), 2);
    // The handler captures the local list by reference, so it is removed before the list goes out
    // of scope.
    Prompt::setHandler(nullptr);
}

// Keys typed on the on-screen keyboard while no window takes them are kept in the order they
// were typed, told once, and typed before the next key that gets through.
void TestSendRoad::undeliveredKeysStayInOrder()
{
    QList<Prompt::Request> told;
    Prompt::setHandler([&told](const Prompt::Request &request) {
        told << request;
        return QVariant();
    });
    makeFrame(KeyboardMode);
    Desktop::instance()->activate(Desktop::instance()->taskbarWindow());
    Desktop::instance()->setFailure(Desktop::RefuseForeground);
    for (const QString &label : {QString("h"), QString("i")})
        QVERIFY2(clickKey(label), qPrintable(label));
    // Both refused keys are kept in the order they were clicked.
    QCOMPARE(m_integrator->pendingText(), QString("hi"));
    QTRY_COMPARE(told.size(), 1);
    Desktop::instance()->setFailure(Desktop::RefuseForeground, false);
    QVERIFY(clickKey("j"));
    // The first key that gets through is typed after the kept ones: "hi" then "j" gives "hij".
    QCOMPARE(Desktop::instance()->typedText(m_editor), QString("hij"));
    QCOMPARE(m_integrator->pendingText(), QString());
    QVERIFY(clickKey("k"));
    QCOMPARE(Desktop::instance()->typedText(m_editor), QString("hijk"));
    // Keys that pass warn nobody, so the single warning from the refused keys is the only one.
    QCOMPARE(told.size(), 1);
    Prompt::setHandler(nullptr);
}

bool TestSendRoad::clickKey(const QString &label)
{
    auto *keyboard = qobject_cast<ScrivelKeyboard *>(m_frame->inputWidget());
    if (!keyboard)
        return false;
    // Only the current layout's buttons are searched, by accessible name, and the first match is
    // clicked.
    for (ScrivelKeyboardButton *key : keyboard->buttons(keyboard->currentLayoutId())) {
        if (key->accessibleName() == label) {
            QTest::mouseClick(key, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

void TestSendRoad::keyboardKeysAreTyped()
{
    makeFrame(KeyboardMode);
    for (const QString &label : {QString("h"), QString("i")})
        QVERIFY2(clickKey(label), qPrintable(label));
    QCOMPARE(Desktop::instance()->typedText(m_editor), QString("hi"));
    // Two keys typed one after another leave a single undo entry.
    QCOMPARE(m_frame->text()->undoStack().size(), 1);
}

void TestSendRoad::nationalKeysAreTyped_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("typed");
    // Each row pairs the labels clicked, in order, with the text the editor must show; AltGr
    // applies to the next key only, so in the French row AltGr then "à" gives "@", and the final
    // "é" types itself.
    QTest::newRow("French, AltGr")
        << "fr_FR" << QStringList{"AltGr", "à", "AltGr", "e", "AltGr", "(", "é"} << "@€[é";
    QTest::newRow("German, AltGr") << "de_DE" << QStringList{"AltGr", "q", "ß", "ü"} << "@ßü";
    QTest::newRow("Spanish") << "es_ES" << QStringList{"ñ", "ç"} << "ñç";
    QTest::newRow("Polish, AltGr") << "pl_PL" << QStringList{"AltGr", "a", "AltGr", "l"} << "ął";
}

// The writing language chosen in the menu brings its national keyboard, whose keys, AltGr's
// third level among them, type their characters.
void TestSendRoad::nationalKeysAreTyped()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, keys);
    makeFrame(KeyboardMode);
    // Triggers each language action whose data ends in a space and the locale; with no match, the
    // check that follows fails.
    for (QAction *a : m_frame->getLanguageGroup()->actions()) {
        if (a->data().toString().endsWith(' ' + locale))
            a->trigger();
    }
    QCOMPARE(m_frame->menus()->currentWritingLanguage(), locale);
    for (const QString &label : keys)
        QVERIFY2(clickKey(label), qPrintable(label));
    // QTEST compares against the row's "typed" column.
    QTEST(Desktop::instance()->typedText(m_editor), "typed");
}

QTEST_MAIN(TestSendRoad)
#include "tst_sendroad.moc"
