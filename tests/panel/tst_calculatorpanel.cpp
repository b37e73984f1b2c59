/*
 * Drives the calculator pad through a whole MainFrame, against the modelled desktop and a running
 * recognition engine. The engine starts once for the run. Before each test, init freezes PadClock
 * at Start, makes fixed stamps and the behaviour services, and sets up the editor desktop.
 * makeFrame then stores the input mode, builds the frame and waits until the integrator targets
 * the editor. advance moves the stamp clock and PadClock together, and writeExpression uses it to
 * push recognition on until the layout animation ends. cleanup takes things down in reverse order
 * and thaws the clock.
 */
#include "calcpadwriter.h"
#include "panelfixture.h"

#include "calculator/calculatoroutput.h"
#include "calculator/calculatorupdater.h"
#include "calculator/calculatorwritepad.h"
#include "modes/cursivewritepad.h"
#include "pad/demoplayer.h"
#include "pad/minikeyboard.h"
#include "pad/padclock.h"
#include "pad/scrivelview.h"
#include "pad/strokeitem.h"
#include "pad/styleditem.h"
#include "panel/mainframe.h"
#include "panel/modebuttons.h"
#include "panel/panelmenus.h"
#include "panel/paneltext.h"
#include "platform/desktop.h"
#include "platform/winapi.h"
#include "recognition/enginebinding.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"
#include "tests/fixedstampclock.h"
#include "tests/testidentity.h"
#include "windows/imfintegrator.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace calcink;

namespace {

// Both clocks count from here, and m_elapsed holds the milliseconds added since.
const QTime Start(10, 0);

// The fixture's services with a behaviour of the test's choice.
class BehaviourServices : public FixtureServices
{
public:
    // Tests set its fields before makeFrame. behaviour() then returns a copy of it each time it is
    // asked.
    BehaviourSettings chosen;
    BehaviourSettings behaviour() const override { return chosen; }
};

} // namespace

// The calculator pad hosted by the panel: chosen by the stored input mode, written with the
// mouse, solved and typed into the modelled foreground window in the chosen form.
class TestCalculatorPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void storedModeHostsTheCalculator_data();
    void storedModeHostsTheCalculator();
    void solvedExpressionIsTyped_data();
    void solvedExpressionIsTyped();
    void modeButtonsKeepEachModesText();
    void keypadKeysNeedNoDemonstration();
    void sampleInkStaysBesideTheKeypad_data();
    void sampleInkStaysBesideTheKeypad();
    void squaredPaperBehindTheCalculator_data();
    void squaredPaperBehindTheCalculator();

private:
    void makeFrame(int mode);
    CalculatorWritepad *calculatorPad() const;
    void advance(int ms);
    // Writes "12+3=" across the calculator pad with the mouse and lets it be solved and laid out.
    bool writeExpression();
    void clickModeButton(const char *name);

    QTemporaryDir m_folders;
    std::unique_ptr<BehaviourServices> m_services;
    CalculatorOutput m_calculator;
    std::unique_ptr<IMFIntegrator> m_integrator;
    MainFrame *m_frame = nullptr;
    HWND m_editor = nullptr;
    std::unique_ptr<FixedStampClock> m_stamps;
    qint64 m_elapsed = 0;
};

// The identity is set before the engine starts, and a failed start fails the whole test case.
void TestCalculatorPanel::initTestCase()
{
    useTestIdentity();
    QVERIFY(startEngine());
}

void TestCalculatorPanel::cleanupTestCase()
{
    stopEngine();
}

void TestCalculatorPanel::init()
{
    // Reset on every test, so each test's stamps begin again at Start.
    m_elapsed = 0;
    PadClock::freeze(Start);
    m_stamps = std::make_unique<FixedStampClock>(Start.msecsSinceStartOfDay());
    m_services = std::make_unique<BehaviourServices>();
    // Off by default, so the pad draws no sample ink of its own; sampleInkStaysBesideTheKeypad
    // turns it back on.
    m_services->chosen.displayCalculatorSampleInk = false;
    m_services->setWindowedSize(QSize(1100, 400));
    m_editor = setUpEditorDesktop(m_folders, m_services.get(), &m_integrator, &m_calculator);
}

void TestCalculatorPanel::cleanup()
{
    // The frame goes first because it was built on the raw services pointer and works with the
    // integrator, and both are still alive at this point.
    delete m_frame;
    m_frame = nullptr;
    m_integrator.reset();
    m_services.reset();
    m_stamps.reset();
    PadClock::thaw();
}

void TestCalculatorPanel::makeFrame(int mode)
{
    // Stored before construction, because the frame reads its starting mode through loadSettings
    // while it is being built.
    m_services->lastMode = mode;
    m_frame = new MainFrame(m_services.get());
    m_frame->show();
    QTRY_COMPARE(m_integrator->targetWindow(), m_editor);
}

CalculatorWritepad *TestCalculatorPanel::calculatorPad() const
{
    // Null when the current widget is not a calculator pad, which the tests check with QVERIFY.
    return qobject_cast<CalculatorWritepad *>(m_frame->inputWidget());
}

void TestCalculatorPanel::advance(int ms)
{
    // For example, two calls of advance(100) set the stamps to 36000000 + 200 ms since midnight,
    // and PadClock moves by the same 200 ms.
    m_elapsed += ms;
    m_stamps->set(Start.msecsSinceStartOfDay() + m_elapsed);
    PadClock::advance(ms);
}

void TestCalculatorPanel::storedModeHostsTheCalculator_data()
{
    QTest::addColumn<bool>("solveAuto");
    QTest::addColumn<QString>("checkedButton");
    // With automatic solving, the solving button is the checked one; without it, the formula
    // button is.
    QTest::newRow("solving") << true << "calculatorCalcModeButton";
    QTest::newRow("formula only") << false << "calculatorFormulaModeButton";
}

// A panel that stored the calculator as its last mode starts with the calculator pad, the
// calculator button of the solving preference checked.
void TestCalculatorPanel::storedModeHostsTheCalculator()
{
    QFETCH(bool, solveAuto);
    QFETCH(QString, checkedButton);
    m_services->chosen.solveAuto = solveAuto;
    makeFrame(CalculatorMode);
    QVERIFY(calculatorPad());
    QCOMPARE(m_frame->inputWidget()->inputMode(), CalculatorMode);
    const QAction *checked = m_frame->modeButtons()->modeGroup()->checkedAction();
    QVERIFY(checked);
    QCOMPARE(checked->objectName(), checkedButton);
}

void TestCalculatorPanel::solvedExpressionIsTyped_data()
{
    // The same handwritten 12+3= is solved to 15 and then typed in three different forms.
    QTest::addColumn<CalcOutputMode>("sendMode");
    QTest::addColumn<QString>("typed");
    QTest::newRow("text") << CalcOutputMode::Text << "12+3=15";
    QTest::newRow("answer only") << CalcOutputMode::ResultOnly << "15";
    QTest::newRow("spreadsheet formula") << CalcOutputMode::Spreadsheet << "=12+3";
}

void TestCalculatorPanel::solvedExpressionIsTyped()
{
    QFETCH(CalcOutputMode, sendMode);
    QFETCH(QString, typed);
    // The send form is set on the integrator before the frame exists.
    m_integrator->setCalcSendForm(sendMode, true, 3);
    makeFrame(CalculatorMode);
    QVERIFY(writeExpression());
    // The panel's text always holds the whole solved line; the chosen form applies only when it is
    // typed.
    QCOMPARE(textOf(m_frame->text()->current()), QStringLiteral("12+3=15"));

    m_frame->menus()->sendAction()->trigger();
    // Typing into the modelled editor is given up to 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(Desktop::instance()->typedText(m_editor), typed, 20000);
}

// Space, Enter and Backspace reach the expression as they are: the calculator plays no
// gesture for them.
void TestCalculatorPanel::keypadKeysNeedNoDemonstration()
{
    // Animation ink is on, so a key that played a gesture would leave a demo timeline behind.
    m_services->chosen.displayAnimationInk = true;
    makeFrame(CalculatorMode);
    CalculatorWritepad *pad = calculatorPad();
    QVERIFY(pad && pad->miniKeyboard());
    // Waits for the pad to unblock its scene before any key is sent.
    QTRY_VERIFY_WITH_TIMEOUT(!pad->scene()->isBlocked(), 20000);
    CalculatorUpdater *controller = pad->calculatorUpdater();
    QSignalSpy exported(controller, &Updater::exportModel);
    pad->miniKeyboard()->sendKey(MiniKeyboard::Space);
    // The Space key reaches the model at once, as a single export.
    QCOMPARE(exported.size(), 1);
    // After 700 ms there is still no timeline, no second export and nothing left in the key queue.
    QTest::qWait(700);
    QVERIFY(!controller->demoPlayer()->timeLine());
    QCOMPARE(exported.size(), 1);
    QVERIFY(controller->keyQueue().isEmpty());
}

void TestCalculatorPanel::sampleInkStaysBesideTheKeypad_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("keypad on the right") << false;
    QTest::newRow("right-to-left interface, keypad on the left") << true;
}

// The dimmed sample expression is drawn where the user can write, not under the keypad.
void TestCalculatorPanel::sampleInkStaysBesideTheKeypad()
{
    QFETCH(bool, rightToLeft);
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    m_services->chosen.displayCalculatorSampleInk = true;
    m_services->chosen.showKeypad = true;
    m_services->setShowKeypad(true);
    // Narrow enough for the sample to reach the keypad.
    m_services->setWindowedSize(QSize(560, 220));
    makeFrame(CalculatorMode);
    CalculatorWritepad *pad = calculatorPad();
    QVERIFY(pad && pad->miniKeyboard());
    QVERIFY(pad->miniKeyboard()->isVisible());
    DemoPlayer *sample = pad->calculatorUpdater()->demoPlayer();
    QVERIFY(sample->isSampleShown());
    QTRY_VERIFY_WITH_TIMEOUT(!sample->timeLine(), 15000);
    QWidget *viewport = pad->view()->viewport();
    // The keypad's corner is mapped to global coordinates and then into the viewport. mapFromScene
    // also answers in viewport coordinates, so the two rectangles can be compared.
    const QRect keypad(viewport->mapFromGlobal(pad->miniKeyboard()->mapToGlobal(QPoint())),
                       pad->miniKeyboard()->size());
    int strokes = 0;
    for (const QGraphicsItem *item : pad->scene()->items()) {
        if (!dynamic_cast<const StrokeItem *>(item))
            continue;
        ++strokes;
        const QRect drawn = pad->view()->mapFromScene(item->sceneBoundingRect()).boundingRect();
        // Each stroke must lie wholly to the left or to the right of the keypad; vertical overlap
        // is not checked.
        QVERIFY2(drawn.right() < keypad.left() || drawn.left() > keypad.right(),
                 qPrintable(QStringLiteral("%1-%2 over the keypad %3-%4")
                                .arg(drawn.left())
                                .arg(drawn.right())
                                .arg(keypad.left())
                                .arg(keypad.right())));
    }
    // Requiring at least one stroke means the loop above checked something.
    QVERIFY(strokes > 0);
}

void TestCalculatorPanel::squaredPaperBehindTheCalculator_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("grid");
    QTest::newRow("calculator") << int(CalculatorMode) << true;
    QTest::newRow("writing pad") << int(CursiveMode) << false;
}

// Through the calculator pad the panel shows squares of 20 pixels: a column on a grid line
// differs from one between lines; elsewhere the background changes only from top to bottom.
void TestCalculatorPanel::squaredPaperBehindTheCalculator()
{
    QFETCH(int, mode);
    QFETCH(bool, grid);
    makeFrame(mode);
    QVERIFY(m_frame->inputWidget());
    const QImage shot = m_frame->grab().toImage();
    const QRect pad(m_frame->inputWidget()->mapTo(m_frame, QPoint(0, 0)),
                    m_frame->inputWidget()->size());
    // y is 1 to 20 pixels below the pad's centre, 10 pixels past a multiple of 20. For example, a
    // centre at 95 gives 105 - 5 + 10 = 110.
    const int y = pad.center().y() + 10 - (pad.center().y() + 10) % 20 + 10;
    // A multiple of 20 that is 21 to 40 pixels right of the pad's left edge. For example, a left
    // edge at 13 gives 40. The column 10 pixels to its right is halfway to the next multiple of
    // 20.
    const int onLine = pad.left() + 40 - pad.left() % 20;
    QCOMPARE(shot.pixelColor(onLine, y) != shot.pixelColor(onLine + 10, y), grid);
}

bool TestCalculatorPanel::writeExpression()
{
    CalculatorWritepad *pad = calculatorPad();
    // Written across most of the pad, digits a fifth of its height.
    if (!writeOnPad(pad, line("12+3=", 0, 0, 100)))
        return false;
    CalculatorUpdater *controller = pad->calculatorUpdater();
    // The spy exists before the clock moves, so a layout that finishes during advance is still
    // caught.
    QSignalSpy finished(controller, &CalculatorUpdater::localLayoutTimeLineFinished);
    // Pushes pad time on by at most 40 steps of 100 ms (4 seconds), stopping once a layout
    // timeline exists or the layout has already finished.
    for (int i = 0; i < 40 && !controller->layoutTimeLine() && finished.isEmpty(); ++i)
        advance(100);
    // The layout timeline is then given up to 5 seconds of real time to end.
    return QTest::qWaitFor([&] { return !finished.isEmpty(); }, 5000);
}

void TestCalculatorPanel::clickModeButton(const char *name)
{
    // The button is found by its skin object name and clicked at its centre.
    SvgUIButton *button = m_frame->skin().button(QString::fromLatin1(name));
    QVERIFY(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// The mode buttons hand the panel's text from pad to pad: the cursive text goes through the
// calculator pad untouched, and a solved expression stays the panel's text through the cursive
// pad and is back on the calculator pad.
void TestCalculatorPanel::modeButtonsKeepEachModesText()
{
    makeFrame(CursiveMode);
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    // The cursive text is put straight into the frame as a written result, with no writing on the
    // pad.
    m_frame->importModelEvent(writtenResult("hello"));
    clickModeButton("calculatorCalcModeButton");
    QVERIFY(calculatorPad());
    QCOMPARE(textOf(m_frame->text()->current()), QStringLiteral("hello"));
    clickModeButton("cursiveLRModeButton");
    auto *cursive = qobject_cast<CursiveWritepad *>(m_frame->inputWidget());
    QVERIFY(cursive);
    QCOMPARE(textOf(m_frame->text()->current()), QStringLiteral("hello"));
    // Retried, because the cursive pad's model receives the text after the switch.
    QTRY_COMPARE(textOf(cursive->updater()->model()), QStringLiteral("hello"));

    clickModeButton("calculatorCalcModeButton");
    QVERIFY(writeExpression());
    QCOMPARE(textOf(m_frame->text()->current()), QStringLiteral("12+3=15"));
    // The number of typeset items is kept, to compare once the expression comes back.
    const int glyphs = int(calculatorPad()->calculatorUpdater()->typeSetItems().size());
    QVERIFY(glyphs >= 5);
    clickModeButton("cursiveLRModeButton");
    QVERIFY(qobject_cast<CursiveWritepad *>(m_frame->inputWidget()));
    QCOMPARE(textOf(m_frame->text()->current()), QStringLiteral("12+3=15"));
    clickModeButton("calculatorCalcModeButton");
    CalculatorWritepad *pad = calculatorPad();
    QVERIFY(pad);
    QTRY_COMPARE(textOf(pad->updater()->model()), QStringLiteral("12+3=15"));
    QCOMPARE(textOf(m_frame->text()->current()), QStringLiteral("12+3=15"));
    // The expression is back as typeset glyphs, not as ink.
    CalculatorUpdater *controller = pad->calculatorUpdater();
    QCOMPARE(int(controller->typeSetItems().size()), glyphs);
    // Stroke items may remain in the scene, but none may be visible.
    for (const QGraphicsItem *item : pad->scene()->items())
        QVERIFY(item->type() != StyledItem::StrokeItemType || !item->isVisible());
}

QTEST_MAIN(TestCalculatorPanel)
#include "tst_calculatorpanel.moc"
