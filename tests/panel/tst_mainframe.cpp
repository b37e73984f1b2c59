/*
 * Tests how MainFrame keeps the recognised text. Each imported result is pushed on an undo stack
 * that starts with one empty entry and holds at most ten entries; undo and redo move entries
 * between it and a redo stack, while clear, send and a change of input widget act on them in their
 * own ways. A StubWidget stands in for the input widget and records what the frame imports into
 * it, the button states it is given and the scroll origins it is sent to. A RecordingIntegrator
 * records the pending text and what gets delivered. init builds a new frame and stub for every
 * test, and cleanup deletes the frame.
 */
#include "panelfixture.h"

#include "pad/minikeyboard.h"
#include "pad/padevents.h"
#include "pad/padscreen.h"
#include "pad/writepad.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "panel/panelservices.h"
#include "panel/paneltext.h"
#include "skin/skinreader.h"

#include <QAbstractButton>
#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace {

// Maps each result to its text, so whole stacks can be compared as string lists.
QStringList textsOf(const QList<RecognitionResult> &results)
{
    QStringList texts;
    for (const RecognitionResult &r : results)
        texts << textOf(r);
    return texts;
}

} // namespace

class TestMainFrame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tenResultsAreKept();
    void stackOperations_data();
    void stackOperations();
    void impossibleUndoRepublishes();
    void sendDeliversAndResets();
    void sendFromBoxedPadScrollsToFirstBox();
    void failedSendKeepsTheText();
    void discardedSendDeliversNothing();
    void sendActionAsksTheWidgetToFinish();
    void trainingResultsStayOffTheStacks();
    void widgetChangeKeepsTheText();
    void handsItsPadsTheHostAndScreenChanges();
    void padKeypadFadesOnlyOverTheCalculator_data();
    void padKeypadFadesOnlyOverTheCalculator();
    void leavingButtonsEndTheEditionWizard_data();
    void leavingButtonsEndTheEditionWizard();

private:
    MainFrame *frame = nullptr;
    StubWidget *widget = nullptr;
    RecordingIntegrator integrator;
    FixtureServices services;
};

// The services and the integrator are members kept across tests, so the integrator is set back to
// delivering with an empty record before each new frame is built on them.
void TestMainFrame::init()
{
    services.setIntegrator(&integrator);
    integrator.delivers = true;
    integrator.delivered.clear();
    frame = new MainFrame(&services);
    widget = new StubWidget(CursiveMode);
    frame->setInputWidget(widget);
}

void TestMainFrame::cleanup()
{
    delete frame;
}

void TestMainFrame::tenResultsAreKept()
{
    // Ten imports fill the stack: the expected list starts at 1, so the empty starting entry has
    // been pushed out to keep ten.
    for (int i = 1; i <= 10; ++i)
        frame->importModelEvent(writtenResult(QString::number(i)));
    QCOMPARE(textsOf(frame->text()->undoStack()),
             QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Nine undos reach the oldest entry, and a tenth changes nothing, because the bottom entry
    // cannot be undone; the redo stack therefore stays at nine.
    for (int i = 0; i < 9; ++i)
        frame->undoEvent(Undo);
    QCOMPARE(textOf(frame->text()->current()), QString("1"));
    frame->undoEvent(Undo);
    QCOMPARE(textOf(frame->text()->current()), QString("1"));
    QCOMPARE(frame->text()->redoStack().size(), 9);
    for (int i = 0; i < 9; ++i)
        frame->undoEvent(Redo);
    // After all nine are redone, an eleventh import drops the oldest entry, 1, and the size stays
    // at ten.
    frame->importModelEvent(writtenResult("11"));
    QCOMPARE(textsOf(frame->text()->undoStack()).first(), QString("2"));
    QCOMPARE(frame->text()->undoStack().size(), 10);
}

// Operations: a letter imports that text, u undoes, r redoes, c clears.
void TestMainFrame::stackOperations_data()
{
    QTest::addColumn<QString>("operations");
    QTest::addColumn<QStringList>("undo");
    QTest::addColumn<QStringList>("redo");
    // The empty entry stays at the bottom, under the imported texts.
    QTest::newRow("imports") << "a b" << QStringList({"", "a", "b"}) << QStringList();
    QTest::newRow("undo") << "a b u" << QStringList({"", "a"}) << QStringList({"b"});
    // An import after an undo empties the redo stack.
    QTest::newRow("import drops redo") << "a b u c" << QStringList({"", "a", "c"})
                                       << QStringList();
    // Three undos minus one redo: c goes back on the undo stack and b stays to be redone.
    QTest::newRow("redo keeps the rest") << "a b c u u r" << QStringList({"", "a", "b"})
                                         << QStringList({"c"});
    // Clear leaves only the empty entry but keeps the redo stack, so the next row's redo puts b
    // straight on top of the empty entry.
    QTest::newRow("clear keeps redo") << "a b u x" << QStringList({""}) << QStringList({"b"});
    QTest::newRow("redo after clear") << "a b u x r" << QStringList({"", "b"})
                                      << QStringList();
    // Undo with only the empty entry left changes nothing.
    QTest::newRow("undo at the bottom") << "u u" << QStringList({""}) << QStringList();
    // Redo with nothing to redo changes nothing.
    QTest::newRow("redo on empty") << "a r" << QStringList({"", "a"}) << QStringList();
}

void TestMainFrame::stackOperations()
{
    QFETCH(QString, operations);
    for (const QString &op : operations.split(' ')) {
        if (op == "u")
            frame->undoEvent(Undo);
        else if (op == "r")
            frame->undoEvent(Redo);
        else if (op == "x")
            frame->undoEvent(Clear);
        else
            frame->importModelEvent(writtenResult(op));
    }
    QTEST(textsOf(frame->text()->undoStack()), "undo");
    QTEST(textsOf(frame->text()->redoStack()), "redo");
    // After any sequence the integrator's pending text equals the current entry's text, so every
    // stack change republishes it.
    QCOMPARE(integrator.pending, textOf(frame->text()->current()));
}

// An undo that cannot move still republishes: the empty current result is imported into the widget
// once, the pending text is cleared and the button states are sent again.
void TestMainFrame::impossibleUndoRepublishes()
{
    frame->importModelEvent(writtenResult("a"));
    frame->undoEvent(Undo);
    widget->imported.clear();
    widget->buttonStates.clear();
    // A stale pending value shows whether the no-op undo publishes again.
    integrator.pending = "stale";
    frame->undoEvent(Undo);
    QCOMPARE(widget->imported.size(), 1);
    QCOMPARE(textOf(widget->imported.first()), QString());
    QCOMPARE(integrator.pending, QString());
    // Each pair is a button and whether it is enabled: nothing to undo or clear, but a can be
    // redone.
    const QList<QPair<int, bool>> states{{Undo, false}, {Redo, true}, {Clear, false}};
    QCOMPARE(widget->buttonStates, states);
}

void TestMainFrame::sendDeliversAndResets()
{
    frame->importModelEvent(writtenResult("a"));
    frame->importModelEvent(writtenResult("hello"));
    // Undo, redo and undo again leave a as the current text and hello on the redo stack.
    frame->undoEvent(Undo);
    frame->undoEvent(Redo);
    frame->undoEvent(Undo);
    widget->imported.clear();
    // Sending with true delivers the current text, a, then resets the undo stack to its empty
    // entry, keeps the redo stack, imports the empty result into the widget, and sends the cursive
    // stub no scroll origin.
    frame->text()->sendInput(true);
    QCOMPARE(integrator.delivered, QStringList({"a"}));
    QCOMPARE(textsOf(frame->text()->undoStack()), QStringList({""}));
    QCOMPARE(textsOf(frame->text()->redoStack()), QStringList({"hello"}));
    QCOMPARE(textsOf(widget->imported), QStringList({""}));
    QVERIFY(widget->origins.isEmpty());
}

void TestMainFrame::sendFromBoxedPadScrollsToFirstBox()
{
    // Unlike the cursive stub, a boxed widget is scrolled back to origin 0 after a send.
    auto *boxed = new StubWidget(IsolatedMode);
    frame->setInputWidget(boxed);
    frame->importModelEvent(writtenResult("abc"));
    frame->text()->sendInput(true);
    QCOMPARE(boxed->origins, QList<int>({0}));
}

void TestMainFrame::failedSendKeepsTheText()
{
    frame->importModelEvent(writtenResult("hello"));
    // When the integrator refuses delivery, the text stays current and pending and nothing is
    // imported into the widget; the next send that succeeds delivers the text and resets the
    // stack.
    integrator.delivers = false;
    widget->imported.clear();
    frame->text()->sendInput(true);
    QCOMPARE(textsOf(frame->text()->undoStack()), QStringList({"", "hello"}));
    QCOMPARE(integrator.pending, QString("hello"));
    QVERIFY(widget->imported.isEmpty());
    integrator.delivers = true;
    frame->text()->sendInput(true);
    QCOMPARE(integrator.delivered, QStringList({"hello"}));
    QCOMPARE(textsOf(frame->text()->undoStack()), QStringList({""}));
}

void TestMainFrame::discardedSendDeliversNothing()
{
    frame->importModelEvent(writtenResult("hello"));
    // Sending with false discards the text: nothing is delivered, the pending text is cleared and
    // the stack is reset all the same.
    frame->text()->sendInput(false);
    QVERIFY(integrator.delivered.isEmpty());
    QCOMPARE(integrator.pending, QString());
    QCOMPARE(textsOf(frame->text()->undoStack()), QStringList({""}));
}

void TestMainFrame::sendActionAsksTheWidgetToFinish()
{
    frame->importModelEvent(writtenResult("hello"));
    // Triggering the menu's send action ends in the same delivery as sendInput(true).
    frame->menus()->sendAction()->trigger();
    QCOMPARE(integrator.delivered, QStringList({"hello"}));
}

void TestMainFrame::trainingResultsStayOffTheStacks()
{
    frame->importModelEvent(writtenResult("a"));
    // Results that arrive while a trainer-mode widget is in place are not pushed on the undo
    // stack.
    frame->setInputWidget(new StubWidget(IsoTrainerMode));
    frame->importModelEvent(writtenResult("b"));
    QCOMPARE(textsOf(frame->text()->undoStack()), QStringList({"", "a"}));
}

void TestMainFrame::widgetChangeKeepsTheText()
{
    frame->importModelEvent(writtenResult("hello"));
    auto *boxed = new StubWidget(IsolatedMode);
    // Each widget switched to gets the current result imported into it, and the switch pushes no
    // entry.
    frame->setInputWidget(boxed);
    QCOMPARE(textsOf(boxed->imported), QStringList({"hello"}));
    auto *cursive = new StubWidget(CursiveMode);
    frame->setInputWidget(cursive);
    QCOMPARE(textsOf(cursive->imported), QStringList({"hello"}));
    QCOMPARE(textsOf(frame->text()->undoStack()), QStringList({"", "hello"}));
}

// The pads the panel makes are handed the panel's host, and hear of a screen change once the
// panel has fitted itself to it.
void TestMainFrame::handsItsPadsTheHostAndScreenChanges()
{
    // The host carries the screen and event objects; the frame built with it must pass it to the
    // pad it makes.
    PadScreen screen;
    PadEvents events;
    PadHost host;
    host.screen = &screen;
    host.events = &events;
    delete frame;
    // With lastMode set, the frame starts with a cursive pad of its own instead of a stub; it is
    // set back to 0 right after, so later frames are not affected.
    services.lastMode = CursiveMode;
    frame = new MainFrame(&services, host);
    services.lastMode = 0;
    const auto *pad = qobject_cast<const Writepad *>(frame->inputWidget());
    QVERIFY(pad);
    QCOMPARE(pad->host().screen, &screen);
    QCOMPARE(pad->host().events, &events);

    // A known geometry before the work area changes.
    frame->setGeometry(120, 80, 640, 260);
    QSignalSpy changed(&events, &PadEvents::newScreenChanged);
    QRect fitted;
    // Records the frame's geometry at the moment the signal arrives; it equals the final geometry,
    // so the panel had been fitted before the pads heard of the change.
    connect(&events, &PadEvents::newScreenChanged, this, [&] { fitted = frame->geometry(); });
    // The integrator's work-area signal leads to exactly one newScreenChanged.
    emit integrator.workAreaResized();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(fitted, frame->geometry());
    // The pads go before the host they were handed.
    delete frame;
    // Null, so that cleanup does not delete the frame a second time.
    frame = nullptr;
}

void TestMainFrame::padKeypadFadesOnlyOverTheCalculator_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("faded");
    QTest::newRow("cursive") << int(CursiveMode) << false;
    QTest::newRow("boxed") << int(IsolatedMode) << false;
    QTest::newRow("calculator") << int(CalculatorMode) << true;
}

void TestMainFrame::padKeypadFadesOnlyOverTheCalculator()
{
    QFETCH(int, mode);
    QFETCH(bool, faded);
    // The frame is rebuilt to start in the row's mode, so it makes a real Writepad instead of a
    // stub.
    delete frame;
    services.lastMode = mode;
    frame = new MainFrame(&services);
    services.lastMode = 0;
    const auto *pad = qobject_cast<const Writepad *>(frame->inputWidget());
    QVERIFY(pad);
    QCOMPARE(int(pad->inputMode()), mode);
    QVERIFY(pad->miniKeyboard());
    // Only the calculator pad's mini keyboard reports that it lies over the calculator.
    QCOMPARE(pad->miniKeyboard()->isOverCalculator(), faded);
}

void TestMainFrame::leavingButtonsEndTheEditionWizard_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("full screen") << "fullScreenButton";
    QTest::newRow("settings") << "menuButton";
}

void TestMainFrame::leavingButtonsEndTheEditionWizard()
{
    QFETCH(QString, button);
    // The skin button is looked up by its object name from the data row.
    auto *clicked = qobject_cast<QAbstractButton *>(frame->skin().widget(button));
    QVERIFY(clicked);
    // The settings dialog would wait for an answer.
    frame->menus()->settingsAction()->setEnabled(false);
    // The magic action is switched on first, so the click can be seen switching it off.
    frame->menus()->magicAction()->setEnabled(true);
    frame->menus()->magicAction()->setChecked(true);
    // Enabled so the click is not ignored.
    clicked->setEnabled(true);
    clicked->click();
    QVERIFY(!frame->menus()->magicAction()->isChecked());
}

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
