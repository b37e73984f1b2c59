/*
 * Tests IMFIntegrator, which types recognized text into a target window, follows the foreground to
 * choose that target, filters panel window messages, runs a mouse hook with a watchdog and binds
 * ink collectors to writing views. Each test runs against the Desktop singleton, which the tests
 * use to create and activate windows, inject mouse input and failures, and read back keys, typed
 * text, posted messages, hooks and ink collectors. init resets the singleton and builds a fresh
 * panel and integrator with an Editor window in front. cleanup destroys the integrator before its
 * panel and clears the stored settings.
 */
#include "calculator/calculatoroutput.h"
#include "calculator/calcsegmenttypes.h"
#include "hook/hookprotocol.h"
#include "model/resultbuilding.h"
#include "platform/desktop.h"
#include "platform/prompt.h"
#include "platform/winapi.h"
#include "windows/imfintegrator.h"
#include "windows/rtscrivelevent.h"
#include "windows/settingsstore.h"
#include "windows/winutils.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Thread ids given to created windows, so threadInputFollowsTarget can check which thread the GUI
// thread's input is attached to.
constexpr DWORD editorThread = 0x500;
constexpr DWORD mailThread = 0x600;

// Builds one code point at 0xF0000 + offset, above U+FFFF, so the string holds two UTF-16 units;
// the row names say which key each offset stands for.
QString special(int offset)
{
    return QString::fromUcs4(std::u32string{char32_t(0xF0000 + offset)}.c_str());
}

// Splits an expected trace on spaces, dropping empty parts, for comparison with Desktop's
// keyTrace.
QStringList trace(const QString &words)
{
    return words.split(' ', Qt::SkipEmptyParts);
}

// A writing view that records the pen events it receives.
class PenView : public QGraphicsView
{
public:
    // Each pen event received, written as kind(x,y), where kind is its RTScrivelEvent::Kind value.
    QStringList events;

protected:
    // Tries every kind from Press to Release, which relies on those values being consecutive. A
    // matching event is recorded and accepted; anything else goes on to QGraphicsView.
    bool event(QEvent *event) override
    {
        for (int kind = RTScrivelEvent::Press; kind <= RTScrivelEvent::Release; ++kind) {
            if (event->type() == RTScrivelEvent::eventType(RTScrivelEvent::Kind(kind))) {
                const QPointF p = static_cast<RTScrivelEvent *>(event)->point();
                events << QStringLiteral("%1(%2,%3)").arg(kind).arg(p.x()).arg(p.y());
                return true;
            }
        }
        return QGraphicsView::event(event);
    }
};

} // namespace

class TestIMFIntegrator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typesText_data();
    void typesText();
    void typesLongText();
    void failedSendKeepsText_data();
    void failedSendKeepsText();
    void closedTargetFallsBackToPrevious();
    void windowFocusedJustBeforeSendIsTheTarget();
    void watchIgnoresTaskbarAndPanel();
    void activationGivesFocusBack();
    void threadInputFollowsTarget();
    void appActivationIsForwarded();
    void filtersMessages_data();
    void filtersMessages();
    void hookReportsAndSwallowsClicks();
    void watchdogReinstallsDroppedHook_data();
    void watchdogReinstallsDroppedHook();
    void failingHookWarnsOnceAcrossReinstalls_data();
    void failingHookWarnsOnceAcrossReinstalls();
    void underDialogClearsActiveWindow();
    void workAreaChangeIsRelayed();
    void calculatorResults_data();
    void calculatorResults();
    void calculatorResultIsSolved_data();
    void calculatorResultIsSolved();
    void calculatorFormIsReadWhenSent();
    void penEventsReachView();
    void inkSetUpRetriesRefusedRelease();
    void inkRetryOfAViewThatWent();
    void inkSetUpAfterAnIntegratorLeftARetry();
    void inkSetUpGoesOnWhenTheRetriesEnd();
    void inkNeedsVista();

private:
    void send(const QString &text);
    HWND panelWindow() { return widgetWindow(m_panel.get()); }

    void useIntegrator(const CalcOutput *calculator);

    // Passed by init to each integrator as its calculator output.
    CalculatorOutput m_calculator;
    std::unique_ptr<QWidget> m_panel;
    // cleanup resets this before m_panel, so the integrator never outlives the panel widget it was
    // given.
    std::unique_ptr<IMFIntegrator> m_integrator;
    // The current Editor window; useIntegrator and failedSendKeepsText replace it whenever they
    // create a new one.
    HWND m_editor = nullptr;
};

void TestIMFIntegrator::initTestCase()
{
    // Test mode points QStandardPaths at test locations, and the names are set before any test
    // builds an integrator.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("InkoraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("IntegratorTest"));
}

void TestIMFIntegrator::init()
{
    // Clearing the desktop and the pending prompts first keeps windows, failures and warnings from
    // leaking in from the previous test.
    Desktop::instance()->reset();
    Prompt::clearRequests();
    m_panel = std::make_unique<QWidget>();
    useIntegrator(&m_calculator);
}

// A new integrator for the panel, the editor in front.
void TestIMFIntegrator::useIntegrator(const CalcOutput *calculator)
{
    // Both Desktop callbacks below are set again for the new integrator, whose raw pointer they
    // capture.
    m_integrator = std::make_unique<IMFIntegrator>(nullptr, calculator);
    m_integrator->setPanelWidget(m_panel.get());
    IMFIntegrator *integrator = m_integrator.get();
    Desktop::instance()->setMessageFilter(
        [integrator](MSG *msg, LRESULT *result) {
            return integrator->filterWindowsMessage(msg, result);
        });
    Desktop::instance()->setWindowHandler(panelWindow(), [integrator](MSG *msg, LRESULT *result) {
        return integrator->handleActivationMessage(msg, result);
    });
    m_editor = Desktop::instance()->createWindow("Editor", editorThread);
    Desktop::instance()->activate(m_editor);
    // The integrator notices the foreground window on its own rather than at once, hence the
    // retrying compare.
    QTRY_COMPARE(m_integrator->targetWindow(), m_editor);
}

void TestIMFIntegrator::cleanup()
{
    // The integrator is destroyed before the panel widget it was given.
    m_integrator.reset();
    m_panel.reset();
    SettingsStore().file().clear();
}

void TestIMFIntegrator::send(const QString &text)
{
    // update makes the text pending; a successful sendInput types it and leaves nothing pending.
    m_integrator->update(resultFromText(text, 0));
    QCOMPARE(m_integrator->pendingText(), text);
    QVERIFY(m_integrator->sendInput());
    QCOMPARE(m_integrator->pendingText(), QString());
}

void TestIMFIntegrator::typesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");
    // Each key shows in the key trace as a down token and an up token.
    QTest::newRow("ab") << "ab" << trace("a+ a- b+ b-");
    QTest::newRow("accent") << QString::fromUtf8("h\u00e9llo")
                            << trace("h+ h- u00e9+ u00e9- l+ l- l+ l- o+ o-");
    // A code point above U+FFFF goes out as its two UTF-16 code units, each pressed and released.
    QTest::newRow("outside the BMP") << QString::fromUtf8("\U0001F600")
                                     << trace("ud83d+ ud83d- ude00+ ude00-");
    QTest::newRow("return alone") << special(4) << trace("13+ 13-");
    QTest::newRow("keys after return") << special(4) + "ab" << trace("13+ 13- a+ a- b+ b-");
    QTest::newRow("two backspaces") << special(2) + special(2) << trace("8+ 8- 8+ 8-");
    QTest::newRow("tab and arrows")
        << special(7) + special(0x1D) + special(0x1E) + special(0x22) + special(0x23)
        << trace("9+ 9- 37x+ 37x- 39x+ 39x- 38x+ 38x- 40x+ 40x-");
    QTest::newRow("function keys") << special(0x0F) + special(0x1A) << trace("112+ 112- 123+ 123-");
    QTest::newRow("delete, insert, windows") << special(0x1C) + special(0x21) + special(5)
                                             << trace("46x+ 46x- 45x+ 45x- 91x+ 91x-");
    // Some special characters become key combinations, with the modifier held around the other
    // key.
    QTest::newRow("copy") << special(0x1F) << trace("17+ 45x+ 45x- 17-");
    QTest::newRow("paste then text") << special(0x20) + "x" << trace("16+ 45x+ 45x- 16- x+ x-");
    QTest::newRow("control with letter") << special(0x0B) + "c" << trace("17+ 67+ 67- 17-");
    QTest::newRow("shift with digit") << special(9) + "1z" << trace("16+ 49+ 49- 16- z+ z-");
    // With punctuation the shift is pressed and released on its own, and the character is then
    // sent as itself.
    QTest::newRow("shift with punctuation") << special(9) + "." << trace("16+ 16- .+ .-");
    QTest::newRow("alt held to the end") << "a" + special(0x0E) << trace("a+ a- 164+ 164-");
    QTest::newRow("special space") << "a" + special(3) + "b" << trace("a+ a- u0020+ u0020- b+ b-");
}

void TestIMFIntegrator::typesText()
{
    QFETCH(QString, text);
    send(text);
    // Besides the key trace, every input record must have been made while the editor was in front.
    QTEST(Desktop::instance()->keyTrace(), "keys");
    for (const Desktop::InputRecord &record : Desktop::instance()->inputLog())
        QCOMPARE(record.foreground, m_editor);
}

void TestIMFIntegrator::typesLongText()
{
    QString text(100000, QChar('k'));
    // The special character fills two UTF-16 units, so the text holds 99998 'k's and one special
    // character.
    text[50000] = special(4).at(0);
    text[50001] = special(4).at(1);
    send(text);
    // A down and an up for each 'k' plus two for the special character gives 2 × 99998 + 2
    // records; the special character types no text into the editor.
    QCOMPARE(Desktop::instance()->inputLog().size(), 2 * 99998 + 2);
    QCOMPARE(Desktop::instance()->typedText(m_editor), QString(99998, QChar('k')));
}

void TestIMFIntegrator::failedSendKeepsText_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("foreground refused") << "foreground";
    QTest::newRow("input refused") << "input";
    QTest::newRow("target and previous hidden") << "hidden";
    QTest::newRow("target closed, no previous") << "closed";
}

void TestIMFIntegrator::failedSendKeepsText()
{
    QFETCH(QString, failure);
    // With the taskbar in front the integrator must bring the editor forward, and each row blocks
    // the send in its own way.
    Desktop::instance()->activate(Desktop::instance()->taskbarWindow());
    if (failure == "foreground")
        Desktop::instance()->setFailure(Desktop::RefuseForeground);
    else if (failure == "input")
        Desktop::instance()->setFailure(Desktop::SendInputFails);
    else if (failure == "hidden")
        Desktop::instance()->setWindowVisible(m_editor, false);
    else
        Desktop::instance()->destroyWindow(m_editor);

    // Whatever the failure, "hi" stays pending and nothing is typed.
    m_integrator->update(resultFromText("hi", 0));
    QVERIFY(!m_integrator->sendInput());
    QCOMPARE(m_integrator->pendingText(), QStringLiteral("hi"));
    QCOMPARE(Desktop::instance()->typedText(m_editor), QString());

    // After a reset, a new Editor on thread 1 comes to the front, and the same pending text goes
    // out on the next send without another update.
    Desktop::instance()->reset();
    Desktop::instance()->activate(m_editor = Desktop::instance()->createWindow("Editor", 1));
    QTRY_COMPARE(m_integrator->targetWindow(), m_editor);
    QVERIFY(m_integrator->sendInput());
    QCOMPARE(Desktop::instance()->typedText(m_editor), QStringLiteral("hi"));
}

void TestIMFIntegrator::closedTargetFallsBackToPrevious()
{
    HWND mail = Desktop::instance()->createWindow("Mail", mailThread);
    Desktop::instance()->activate(mail);
    QTRY_COMPARE(m_integrator->targetWindow(), mail);
    // With its current target destroyed, the send falls back to the previous target, the editor,
    // and brings it to the front.
    Desktop::instance()->destroyWindow(mail);
    send("ok");
    QCOMPARE(m_integrator->targetWindow(), m_editor);
    QCOMPARE(GetForegroundWindow(), m_editor);
    QCOMPARE(Desktop::instance()->typedText(m_editor), QStringLiteral("ok"));
}

// A window that took the focus since the foreground was last watched gets the text.
void TestIMFIntegrator::windowFocusedJustBeforeSendIsTheTarget()
{
    HWND mail = Desktop::instance()->createWindow("Mail", mailThread);
    Desktop::instance()->activate(mail);
    // There is no retrying wait after the activation: sendInput itself must notice the new
    // foreground window.
    send("now");
    QCOMPARE(m_integrator->targetWindow(), mail);
    QCOMPARE(Desktop::instance()->typedText(mail), QStringLiteral("now"));
    QCOMPARE(Desktop::instance()->typedText(m_editor), QString());
}

void TestIMFIntegrator::watchIgnoresTaskbarAndPanel()
{
    Desktop::instance()->activate(Desktop::instance()->taskbarWindow());
    // Neither an activation message to the panel nor the taskbar or the panel coming to the front
    // changes the target; the waits give the foreground watch time to act.
    Desktop::instance()->sendMessage(panelWindow(), WM_ACTIVATE, 0, 0);
    QTest::qWait(120);
    Desktop::instance()->activate(panelWindow());
    QTest::qWait(120);
    QCOMPARE(m_integrator->targetWindow(), m_editor);
}

void TestIMFIntegrator::activationGivesFocusBack()
{
    Desktop::instance()->activate(panelWindow());
    // wParam 1 reports the panel as activated, and the integrator hands the foreground straight
    // back to the target.
    Desktop::instance()->sendMessage(panelWindow(), WM_ACTIVATE, 1, 0);
    QCOMPARE(GetForegroundWindow(), m_editor);
}

void TestIMFIntegrator::threadInputFollowsTarget()
{
    const DWORD gui = GetCurrentThreadId();
    // Showing the panel attaches the GUI thread's input to the target's thread. Showing it again
    // after the target has moved detaches from the old thread and attaches to the new one.
    Desktop::instance()->sendMessage(panelWindow(), WM_SHOWWINDOW, 1, 0);
    QVERIFY(Desktop::instance()->isAttached(gui, editorThread));
    HWND mail = Desktop::instance()->createWindow("Mail", mailThread);
    Desktop::instance()->activate(mail);
    QTRY_COMPARE(m_integrator->targetWindow(), mail);
    Desktop::instance()->sendMessage(panelWindow(), WM_SHOWWINDOW, 1, 0);
    QVERIFY(!Desktop::instance()->isAttached(gui, editorThread));
    QVERIFY(Desktop::instance()->isAttached(gui, mailThread));
    // Destroying the integrator removes every attachment.
    m_integrator.reset();
    QCOMPARE(Desktop::instance()->attachmentCount(), 0);
}

void TestIMFIntegrator::appActivationIsForwarded()
{
    // The target's copy must carry wParam 1 and lParam 77 unchanged, and the panel gets a
    // WM_MOUSELEAVE of its own.
    Desktop::instance()->sendMessage(panelWindow(), WM_ACTIVATEAPP, 1, 77);
    const QList<MSG> toPanel = Desktop::instance()->postedMessages(panelWindow());
    QCOMPARE(toPanel.size(), 1);
    QCOMPARE(toPanel.at(0).message, WM_MOUSELEAVE);
    const QList<MSG> toTarget = Desktop::instance()->postedMessages(m_editor);
    QCOMPARE(toTarget.size(), 1);
    QCOMPARE(toTarget.at(0).message, WM_ACTIVATEAPP);
    QCOMPARE(toTarget.at(0).wParam, WPARAM(1));
    QCOMPARE(toTarget.at(0).lParam, LPARAM(77));
}

void TestIMFIntegrator::filtersMessages_data()
{
    QTest::addColumn<uint>("message");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<qint64>("result");
    QTest::addColumn<QString>("signal");
    // Handled rows set result; unhandled ones leave the -1 that the test starts with.
    QTest::newRow("gesture status") << uint(WM_TABLET_QUERYSYSTEMGESTURESTATUS) << true
                                    << qint64(0x10019) << QString();
    QTest::newRow("mouse activate") << uint(WM_MOUSEACTIVATE) << true << qint64(3) << QString();
    // Each of the three hook messages emits one mouse signal but is not reported as handled.
    QTest::newRow("hook down") << uint(1054) << false << qint64(-1) << "down";
    QTest::newRow("hook move") << uint(1055) << false << qint64(-1) << "move";
    QTest::newRow("hook up") << uint(1056) << false << qint64(-1) << "up";
    QTest::newRow("other") << uint(WM_ACTIVATE) << false << qint64(-1) << QString();
}

void TestIMFIntegrator::filtersMessages()
{
    QFETCH(uint, message);
    QFETCH(QString, signal);
    QSignalSpy down(m_integrator.get(), &IMFIntegratorBase::mouseDown);
    QSignalSpy move(m_integrator.get(), &IMFIntegratorBase::mouseMove);
    QSignalSpy up(m_integrator.get(), &IMFIntegratorBase::mouseUp);
    // wParam -20 and lParam 300 become the signal's point (-20, 300), so a negative x survives the
    // trip through WPARAM.
    MSG msg{panelWindow(), message, WPARAM(-20), 300, 0, {0, 0}};
    LRESULT result = -1;
    QTEST(m_integrator->filterWindowsMessage(&msg, &result), "handled");
    QTEST(qint64(result), "result");
    QCOMPARE(down.size(), signal == "down" ? 1 : 0);
    QCOMPARE(move.size(), signal == "move" ? 1 : 0);
    QCOMPARE(up.size(), signal == "up" ? 1 : 0);
    for (QSignalSpy *spy : {&down, &move, &up}) {
        if (!spy->isEmpty())
            QCOMPARE(spy->at(0).at(0).toPoint(), QPoint(-20, 300));
    }
    // A null message is never handled.
    QVERIFY(!m_integrator->filterWindowsMessage(nullptr, &result));
}

void TestIMFIntegrator::hookReportsAndSwallowsClicks()
{
    QSignalSpy down(m_integrator.get(), &IMFIntegratorBase::mouseDown);
    QSignalSpy up(m_integrator.get(), &IMFIntegratorBase::mouseUp);
    QVERIFY(m_integrator->installMouseHook(true));
    // The no-argument writeHookMode can learn the mode only from the action that triggered it, and
    // the two actions differ only in object name.
    QAction waitDown;
    waitDown.setObjectName("ShownWaitDown");
    QAction mouseUp;
    mouseUp.setObjectName("isUpIBeam");
    for (QAction *state : {&waitDown, &mouseUp})
        connect(state, &QAction::triggered, m_integrator.get(),
                qOverload<>(&IMFIntegrator::writeHookMode));

    // In this mode both the press and the release are reported; the release arrives later, hence
    // the retrying compare.
    waitDown.trigger();
    QVERIFY(Desktop::instance()->injectMouse(WM_LBUTTONDOWN, 100, 200));
    QVERIFY(Desktop::instance()->injectMouse(WM_LBUTTONUP, 101, 201));
    QTRY_COMPARE(up.size(), 1);
    QCOMPARE(down.size(), 1);
    QCOMPARE(down.at(0).at(0).toPoint(), QPoint(100, 200));

    // After the switch, the key trace holds a left down and up, both at the release position
    // 101,201 rather than at the press position.
    mouseUp.trigger();
    QCOMPARE(Desktop::instance()->keyTrace(), trace("L+@101,201 L-@101,201"));
    QVERIFY(!Desktop::instance()->injectMouse(WM_LBUTTONDOWN, 5, 5));

    // writeHookMode(true) stores '1' as the first byte of the mapping named
    // scrivelHookMappingName.
    QVERIFY(m_integrator->writeHookMode(true));
    QCOMPARE(Desktop::instance()->mappingContents(scrivelHookMappingName).at(0), '1');
    QVERIFY(m_integrator->installMouseHook(false));
    QCOMPARE(Desktop::instance()->hookCount(), 0);
}

void TestIMFIntegrator::watchdogReinstallsDroppedHook_data()
{
    QTest::addColumn<bool>("hookMessage");
    QTest::addColumn<int>("hooks");
    QTest::newRow("no hook message: reinstalled") << false << 1;
    QTest::newRow("hook message stops the watchdog") << true << 0;
}

void TestIMFIntegrator::watchdogReinstallsDroppedHook()
{
    QFETCH(bool, hookMessage);
    QVERIFY(m_integrator->installMouseHook(true));
    // The watchdog checks every 100 ms, and the 250 ms wait after the drop leaves room for two
    // checks.
    m_integrator->startHookWatchdog(100);
    if (hookMessage) {
        // A hook message seen before the drop stops the watchdog, so nothing is reinstalled.
        Desktop::instance()->injectMouse(WM_MOUSEMOVE, 1, 1);
        QCoreApplication::processEvents();
    }
    Desktop::instance()->dropHooks();
    QTest::qWait(250);
    QTEST(Desktop::instance()->hookCount(), "hooks");
    // In neither case is a warning shown.
    QCOMPARE(Prompt::requests().size(), 0);
}

void TestIMFIntegrator::failingHookWarnsOnceAcrossReinstalls_data()
{
    QTest::addColumn<QString>("missing"); // empty: the system refuses the hook
    QTest::newRow("hook refused") << QString();
    QTest::newRow("library missing") << QStringLiteral("library");
    QTest::newRow("set function missing") << QStringLiteral("setScrivelHook");
}

// Full-screen writing starts the watchdog at each entry: a hook that cannot be set must not
// bring its warning back every time.
void TestIMFIntegrator::failingHookWarnsOnceAcrossReinstalls()
{
    QFETCH(QString, missing);
    // The rows make the hook fail in three ways: the system refuses it, the library is hidden, or
    // its set function is not exported.
    if (missing.isEmpty())
        Desktop::instance()->setFailure(Desktop::HookInstallFails);
    else if (missing == QLatin1String("library"))
        Desktop::instance()->hideModule(scrivelHookLibrary);
    else
        Desktop::instance()->hideExport(scrivelHookLibrary, missing);
    QVERIFY(!m_integrator->installMouseHook(true));
    // Three watchdog starts, each with time for several 10 ms ticks, must still add up to a single
    // prompt.
    for (int i = 0; i < 3; ++i) {
        m_integrator->startHookWatchdog(10);
        QTest::qWait(40);
    }
    QCOMPARE(Prompt::requests().size(), 1);
    QCOMPARE(Desktop::instance()->hookCount(), 0);
}

void TestIMFIntegrator::underDialogClearsActiveWindow()
{
    WindowState state = WindowState::ShownTransparent;
    // The lambda reads state by reference, so changing state below changes what the integrator
    // sees on the next message.
    m_integrator->setAppStateQuery([&state] { return state; });
    QWidget dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QCOMPARE(QApplication::activeWindow(), &dialog);
    // While the panel is shown transparent, the dialog stays active. Once the state is under a
    // dialog, the next show clears the application's active window.
    Desktop::instance()->sendMessage(panelWindow(), WM_SHOWWINDOW, 1, 0);
    QCOMPARE(QApplication::activeWindow(), &dialog);
    state = WindowState::ShownUnderDialog;
    Desktop::instance()->sendMessage(panelWindow(), WM_SHOWWINDOW, 1, 0);
    QCOMPARE(QApplication::activeWindow(), nullptr);
}

void TestIMFIntegrator::workAreaChangeIsRelayed()
{
    QSignalSpy resized(m_integrator.get(), &IMFIntegratorBase::workAreaResized);
    // Setting the available geometry makes one work-area change: one signal, and the new geometry
    // can be read back.
    Desktop::instance()->setScreens({QRect(0, 0, 800, 600)}, {QRect(0, 0, 800, 560)});
    Desktop::instance()->setAvailableGeometry(0, QRect(0, 40, 800, 560));
    QCOMPARE(resized.size(), 1);
    QCOMPARE(Desktop::instance()->availableGeometry(0), QRect(0, 40, 800, 560));
}

// A written calculator line: one symbol segment per character, each on a stroke of its own.
static RecognitionResult calculatorLine(const QString &text)
{
    // Each character becomes a selected CalcSymbol candidate on a stroke from (x, 0) to (x + 5,
    // 10), with x growing by 12 so the strokes never overlap; the root holds all the ink and
    // selects the single CalcRow.
    ResultNode row;
    row.setType(CalcRow);
    Segment root;
    qreal x = 0;
    for (const QChar c : text) {
        QPainterPath path(QPointF(x, 0));
        path.lineTo(x + 5, 10);
        x += 12;
        Segment symbol;
        symbol.addInk(InkRange::fromStroke(makePathStroke(path)));
        ResultNode candidate;
        candidate.setType(CalcSymbol);
        candidate.setLabel(c);
        symbol.appendCandidate(candidate);
        symbol.setSelectedCandidate(0);
        row.appendChild(symbol);
        root.addInk(symbol.ink());
    }
    root.appendCandidate(row);
    root.setSelectedCandidate(0);
    RecognitionResult result;
    result.setRoot(root);
    result.layout().flags |= 4;
    return result;
}

void TestIMFIntegrator::calculatorResults_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<CalcOutputMode>("sendMode");
    QTest::addColumn<bool>("solveAuto");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("typed");
    QTest::newRow("result only") << "1+2=" << CalcOutputMode::ResultOnly << true << 3 << "3";
    QTest::newRow("spreadsheet formula")
        << "1+2=" << CalcOutputMode::Spreadsheet << true << 3 << "=1+2";
    QTest::newRow("MathML") << "1+2=" << CalcOutputMode::Html << true << 3
                            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">\n"
                               " <semantics>\n"
                               "  <mrow>\n"
                               "   <mn>1</mn>\n"
                               "   <mo>+</mo>\n"
                               "   <mn>2</mn>\n"
                               "   <mo>=</mo>\n"
                               "   <mn>3</mn>\n"
                               "  </mrow>\n"
                               " </semantics>\n"
                               "</math>";
    QTest::newRow("plain text") << "1+2=" << CalcOutputMode::Text << true << 3 << "1+2=3";
    QTest::newRow("MathML, solving off: plain text as written")
        << "1+2=" << CalcOutputMode::Html << false << 3 << "1+2=";
    // 2/3 is 0.666…; with two decimals the sent text is cut to 0.66 and marked with an ellipsis
    // instead of being rounded to 0.67.
    QTest::newRow("two decimal places") << "2/3=" << CalcOutputMode::Text << true << 2
                                        << QString("2/3=0.66") + QChar(0x2026);
}

void TestIMFIntegrator::calculatorResults()
{
    QFETCH(QString, written);
    QFETCH(CalcOutputMode, sendMode);
    QFETCH(bool, solveAuto);
    QFETCH(int, decimals);
    m_integrator->setCalcSendForm(sendMode, solveAuto, decimals);
    m_integrator->update(calculatorLine(written));
    QVERIFY(m_integrator->sendInput());
    const QString typed = Desktop::instance()->typedText(m_editor);
    QTEST(typed, "typed");
    // The MathML output must also be well-formed XML, read through to the end.
    if (sendMode == CalcOutputMode::Html && solveAuto) {
        QXmlStreamReader reader(typed);
        while (!reader.atEnd())
            reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    }

    // A plain-text result sent after a calculator result is still typed, ending in 'x'.
    m_integrator->update(resultFromText("x", 0));
    QVERIFY(m_integrator->sendInput());
    QVERIFY(Desktop::instance()->typedText(m_editor).endsWith('x'));
}

void TestIMFIntegrator::calculatorResultIsSolved_data()
{
    QTest::addColumn<bool>("solverInstalled");
    QTest::addColumn<QString>("typed");
    QTest::newRow("solver installed") << true << "1+2=3";
    QTest::newRow("no solver: sent as written") << false << "1+2=";
}

void TestIMFIntegrator::calculatorResultIsSolved()
{
    QFETCH(bool, solverInstalled);
    // Rebuilds the integrator with no calculator output; this also creates a new Editor and makes
    // it m_editor.
    if (!solverInstalled)
        useIntegrator(nullptr);
    m_integrator->setCalcSendForm(CalcOutputMode::Text, true, 3);
    m_integrator->update(calculatorLine("1+2="));
    QVERIFY(m_integrator->sendInput());
    QTEST(Desktop::instance()->typedText(m_editor), "typed");
}

// A form chosen after the result came is the form it goes in, and a sent result is not sent
// again.
void TestIMFIntegrator::calculatorFormIsReadWhenSent()
{
    m_integrator->setCalcSendForm(CalcOutputMode::Text, true, 3);
    m_integrator->update(calculatorLine("1+2="));
    // The pending text follows the form that was set before update.
    QCOMPARE(m_integrator->pendingText(), QStringLiteral("1+2=3"));
    m_integrator->setCalcSendForm(CalcOutputMode::Spreadsheet, true, 3);
    // The send uses the form set after update, so the editor receives the spreadsheet formula.
    QVERIFY(m_integrator->sendInput());
    QCOMPARE(Desktop::instance()->typedText(m_editor), QStringLiteral("=1+2"));
    // A second send still reports success but types nothing more.
    QVERIFY(m_integrator->sendInput());
    QCOMPARE(Desktop::instance()->typedText(m_editor), QStringLiteral("=1+2"));
}

void TestIMFIntegrator::penEventsReachView()
{
    PenView view;
    // Only the pad slot is set up, so enabling full-screen ink fails, and slot 7 is no slot at
    // all.
    m_integrator->setupInk(IMFIntegrator::PadInk, &view);
    HWND viewport = widgetWindow(view.viewport());
    QVERIFY(m_integrator->enableInk(IMFIntegrator::PadInk, true));
    QVERIFY(!m_integrator->enableInk(IMFIntegrator::FullScreenInk, true));
    QVERIFY(!m_integrator->enableInk(IMFIntegrator::InkSlot(7), true));
    Desktop::instance()->inkCursorButtonDown(viewport);
    // The packet values reach the events unscaled, and the release repeats the last packet's
    // point.
    Desktop::instance()->inkPackets(viewport, {2540, 1270, 2600, 1300}, 2);
    Desktop::instance()->inkCursorButtonUp(viewport);
    // The pen events are posted, so they must be delivered before the check.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(view.events, trace("0(2540,1270) 1(2600,1300) 2(2600,1300)"));
}

void TestIMFIntegrator::inkSetUpRetriesRefusedRelease()
{
    PenView first;
    PenView second;
    PenView fullScreen;
    m_integrator->setupInk(IMFIntegrator::PadInk, &first);
    // The next release of the first view's collector is refused once, so the second view's set-up
    // has to wait and retry.
    Desktop::instance()->failInkDisable(1);
    m_integrator->setupInk(IMFIntegrator::PadInk, &second);
    m_integrator->setupInk(IMFIntegrator::FullScreenInk, &fullScreen);
    QList<Desktop::InkCollectorInfo> collectors = Desktop::instance()->inkCollectors();
    // Right afterwards only the first collector exists, and the full-screen set-up waits behind
    // the retry.
    QCOMPARE(collectors.size(), 1);
    QCOMPARE(collectors.at(0).window, widgetWindow(first.viewport()));

    // Once the retry succeeds, the first collector is gone and both later views are bound.
    QTRY_COMPARE(Desktop::instance()->inkCollectors().size(), 2);
    QSet<HWND> windows;
    for (const Desktop::InkCollectorInfo &info : Desktop::instance()->inkCollectors())
        windows << info.window;
    QCOMPARE(windows, (QSet<HWND>{widgetWindow(second.viewport()),
                                  widgetWindow(fullScreen.viewport())}));
}

void TestIMFIntegrator::inkRetryOfAViewThatWent()
{
    PenView first;
    auto second = std::make_unique<PenView>();
    PenView fullScreen;
    m_integrator->setupInk(IMFIntegrator::PadInk, &first);
    Desktop::instance()->failInkDisable(1);
    m_integrator->setupInk(IMFIntegrator::PadInk, second.get());
    m_integrator->setupInk(IMFIntegrator::FullScreenInk, &fullScreen);
    // The second view is destroyed while its set-up is still waiting.
    second.reset();

    // The retry releases the first collector, binds nothing for the view that went and goes
    // on with the full-screen view.
    QTRY_COMPARE(Desktop::instance()->inkCollectors().size(), 1);
    QTRY_COMPARE(Desktop::instance()->inkCollectors().at(0).window,
                 widgetWindow(fullScreen.viewport()));
    QVERIFY(!m_integrator->enableInk(IMFIntegrator::PadInk, true));
    QVERIFY(m_integrator->enableInk(IMFIntegrator::FullScreenInk, true));
}

// The set-up state is the process's: an integrator that goes while its retry waits leaves the
// next one free to bind.
void TestIMFIntegrator::inkSetUpAfterAnIntegratorLeftARetry()
{
    PenView first;
    PenView second;
    m_integrator->setupInk(IMFIntegrator::PadInk, &first);
    Desktop::instance()->failInkDisable(1);
    m_integrator->setupInk(IMFIntegrator::PadInk, &second);
    // Replacing the integrator destroys the old one, which leaves no collector bound.
    m_integrator = std::make_unique<IMFIntegrator>();
    QCOMPARE(Desktop::instance()->inkCollectors().size(), 0);
    m_integrator->setupInk(IMFIntegrator::PadInk, &second);
    QCOMPARE(Desktop::instance()->inkCollectors().size(), 1);
    QCOMPARE(Desktop::instance()->inkCollectors().at(0).window, widgetWindow(second.viewport()));
}

// A release refused every time: once the retry delay has grown to the limit the view is bound
// all the same, and the set-up is free for the next view.
void TestIMFIntegrator::inkSetUpGoesOnWhenTheRetriesEnd()
{
    // Shortens the retry limit for this test; the guard restores the default even if a check ends
    // the test early.
    IMFIntegrator::setInkRetryLimit(500);
    const auto restore =
        qScopeGuard([] { IMFIntegrator::setInkRetryLimit(IMFIntegrator::InkRetryLimit); });
    PenView first;
    PenView second;
    PenView fullScreen;
    m_integrator->setupInk(IMFIntegrator::PadInk, &first);
    // A thousand refusals outlast every retry.
    Desktop::instance()->failInkDisable(1000);
    QElapsedTimer waited;
    waited.start();
    m_integrator->setupInk(IMFIntegrator::PadInk, &second);
    auto boundTo = [](const PenView &view) {
        const QList<Desktop::InkCollectorInfo> collectors = Desktop::instance()->inkCollectors();
        return std::any_of(collectors.cbegin(), collectors.cend(), [&view](const auto &info) {
            return info.window == widgetWindow(view.viewport());
        });
    };
    // The view is not bound at once, only after the retries end.
    QVERIFY(!boundTo(second));
    QTRY_VERIFY(boundTo(second));
    // Retried after 300 and 400 ms, given up at 500.
    QVERIFY2(waited.elapsed() >= 600, qPrintable(QString::number(waited.elapsed())));
    // After the forced bind the pad slot works, and the next set-up binds straight away.
    QVERIFY(m_integrator->enableInk(IMFIntegrator::PadInk, true));
    m_integrator->setupInk(IMFIntegrator::FullScreenInk, &fullScreen);
    QVERIFY(boundTo(fullScreen));
}

void TestIMFIntegrator::inkNeedsVista()
{
    // With an OS version below the one the test name asks for, no collector is made and ink cannot
    // be enabled.
    Desktop::instance()->setOsVersion(5, 1);
    PenView view;
    m_integrator->setupInk(IMFIntegrator::PadInk, &view);
    QCOMPARE(Desktop::instance()->inkCollectors().size(), 0);
    QVERIFY(!m_integrator->enableInk(IMFIntegrator::PadInk, true));
}

QTEST_MAIN(TestIMFIntegrator)
#include "tst_imfintegrator.moc"
