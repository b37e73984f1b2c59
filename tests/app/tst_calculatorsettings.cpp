/*
 * Drives the running application end to end to check the calculator settings. Each test opens the
 * Settings dialog from the panel's menu, sets the send form, the formula-only box and the decimals
 * on the calculator page, and writes an expression on the calculator pad as mouse strokes. It then
 * triggers the send action and compares what the modelled editor window received. initTestCase
 * writes preferences to the store before start, so the application comes up windowed in calculator
 * mode with sample ink off. init gives each test a fresh editor that must become the integrator's
 * target, and cleanup clears the pad and destroys that editor.
 */
#include "app/appsettings.h"
#include "app/preferencesstore.h"
#include "panel/panelmenus.h"
#include "panel/paneltext.h"
#include "appmain.h"
#include "calcpadwriter.h"
#include "calculator/calculatorupdater.h"
#include "calculator/calculatorwritepad.h"
#include "pad/undotype.h"
#include "panel/calculatortab.h"
#include "panel/mainframe.h"
#include "panel/panelpreferences.h"
#include "panel/prefdialog.h"
#include "platform/desktop.h"
#include "recognition/enginebinding.h"
#include "recognition/inputmode.h"
#include "tests/shippedlanguages.h"
#include "windows/imfintegrator.h"
#include "windows/settingsstore.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Thread id given to the desktop model when init creates each editor window.
constexpr DWORD editorThread = 0x640;

// Expected text for "12+3=" sent in the MathML (HtmlButton) form; it is compared whole, so every
// space and line break counts.
const char mathML[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">\n"
                      " <semantics>\n"
                      "  <mrow>\n"
                      "   <mn>12</mn>\n"
                      "   <mo>+</mo>\n"
                      "   <mn>3</mn>\n"
                      "   <mo>=</mo>\n"
                      "   <mn>15</mn>\n"
                      "  </mrow>\n"
                      " </semantics>\n"
                      "</math>";

// The label of the root's selected candidate is the text the panel shows for the pad's ink, for
// example "12+3=15" once solved.
QString textOf(const RecognitionResult &result)
{
    return result.root().selectedCandidate().label();
}

// What the user sets on the calculator page.
struct CalculatorChoice
{
    // Id of a button in the page's send group; choose looks the radio button up by this id.
    CalculatorTab::SendButton send = CalculatorTab::TextButton;
    // True checks the formula-only box; the data rows show the pad then keeps "12+3=" unsolved and
    // sends it as written.
    bool formulaOnly = false;
    // Set directly on the decimals spin box; choiceSurvivesARestart reads it back as nbOfDecimals.
    int decimals = 3;
};

} // namespace

// Registers the enum with the meta-type system so addColumn and QFETCH can carry it as a data
// column.
Q_DECLARE_METATYPE(CalculatorTab::SendButton)

// The calculator's send form, solving and decimals chosen in the Settings dialog of the running
// application, as the modelled application receives a written expression, and as the next
// start reads them from the store.
class TestCalculatorSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void chosenFormReachesTheApplication_data();
    void chosenFormReachesTheApplication();
    void formChosenAfterWritingIsSent();
    void choiceSurvivesARestart();
    void decimalSeparatorOfTheWritingLanguage_data();
    void decimalSeparatorOfTheWritingLanguage();

private:
    static ScrivelApp *app() { return program().application(); }
    // qobject_cast yields null unless the panel window is a MainFrame; initTestCase verifies it is
    // non-null before any test runs.
    static MainFrame *panel() { return qobject_cast<MainFrame *>(app()->panelWindow()); }
    // Opens Settings from the panel's menu, runs `inPage` on its calculator page, then OK.
    static void changeCalculatorPage(const std::function<void(CalculatorTab *)> &inPage);
    // Sets every field of the page in one Settings session, so no choice from an earlier test
    // carries over.
    static void choose(const CalculatorChoice &choice);
    // Writes the expression on the calculator pad with the mouse, one stroke after the other.
    static bool write(const QString &expression);
    // Writes one over two, a bar between them, and an equals sign beside the bar.
    static bool writeHalf();
    // Picks the writing language from the panel's language menu.
    static bool chooseLanguage(const QString &locale);

    // Holds the program's folders for the whole run through useProgramFolders, and is removed with
    // the test object.
    QTemporaryDir m_folder;
    // Editor of the current test; init creates it and cleanup destroys it.
    HWND m_editor = nullptr;
};

void TestCalculatorSettings::initTestCase()
{
    QVERIFY(m_folder.isValid());
    useProgramFolders(m_folder);
    QVERIFY(startEngine());
    // One 1280x1024 screen whose available area is 30 pixels shorter (994 high).
    Desktop::instance()->setScreens({QRect(0, 0, 1280, 1024)}, {QRect(0, 0, 1280, 994)});
    AppPreferences prefs;
    prefs.windowedPosition = QPoint(100, 100);
    prefs.windowedSize = QSize(1100, 400);
    prefs.behaviour.displayCalculatorSampleInk = false;
    SettingsStore store;
    // Written before start so the application reads them on launch, with CalculatorMode making the
    // calculator writepad the input widget.
    writePreferences(store, prefs,
                     LocalePrefs{QStringLiteral("en_US"), QStringLiteral("en_US "),
                                 QStringLiteral("en_US ")},
                     CalculatorMode);
    // A failed sync would leave the start reading stale values, so it is verified.
    QVERIFY(store.sync());
    LocalePrefs locale;
    int mode = 0;
    // The locale and mode this call fills in are not used further.
    app()->settings()->loadSettings(&locale, &mode);
    // The panel stays shown while the test writes and sends, the pointer outside it.
    ScrivelApp::BehaviourTimings timings;
    // 3600000 ms is one hour, longer than any test here runs.
    timings.autoHide = 3600000;
    app()->setBehaviourTimings(timings);
    program().start(QStringList());
    // Waits, with QTest's default timeout, until start has shown the panel windowed.
    QTRY_COMPARE(app()->currentState(), WindowState::ShownWindowed);
    QVERIFY(panel());
    // Retried because the pad may be built after the panel shows.
    QTRY_VERIFY(qobject_cast<CalculatorWritepad *>(panel()->inputWidget()));
}

void TestCalculatorSettings::cleanupTestCase()
{
    // The application is dismantled while the engine it started with is still running.
    program().tearDown();
    stopEngine();
}

void TestCalculatorSettings::init()
{
    m_editor = Desktop::instance()->createWindow("Editor", editorThread);
    Desktop::instance()->activate(m_editor);
    // Sent text goes to the integrator's target, so the test waits until activation has made the
    // new editor that target.
    QTRY_COMPARE(app()->integrator()->targetWindow(), m_editor);
}

void TestCalculatorSettings::cleanup()
{
    // Clearing the pad keeps leftover ink from joining the next test's expression.
    panel()->undoEvent(Clear);
    Desktop::instance()->destroyWindow(m_editor);
}

void TestCalculatorSettings::changeCalculatorPage(
    const std::function<void(CalculatorTab *)> &inPage)
{
    bool ran = false;
    // trigger() must run the dialog before returning, so the page work is queued as a zero-time
    // timer that fires inside it. Clicking OK closes the dialog and lets trigger return. A failing
    // check inside the lambda returns early, leaving ran false.
    QTimer::singleShot(0, panel(), [&] {
        PrefDialog *dialog = panel()->preferences()->prefDialog();
        QVERIFY(dialog && dialog->isVisible());
        auto *page = dialog->findChild<CalculatorTab *>();
        QVERIFY(page);
        // The calculator page is brought to the front so the clicks land on visible widgets.
        dialog->tabs()->setCurrentWidget(page);
        inPage(page);
        ran = true;
        QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    panel()->menus()->settingsAction()->trigger();
    QVERIFY(ran);
    const PrefDialog *dialog = panel()->preferences()->prefDialog();
    // After OK the dialog is either gone or hidden.
    QVERIFY(!dialog || !dialog->isVisible());
}

void TestCalculatorSettings::choose(const CalculatorChoice &choice)
{
    changeCalculatorPage([&choice](CalculatorTab *page) {
        // The form is chosen while solving is on: the send options are disabled without it.
        if (page->formulaOnlyBox()->isChecked())
            QTest::mouseClick(page->formulaOnlyBox(), Qt::LeftButton);
        QAbstractButton *form = page->sendButtons()->button(choice.send);
        // Style options taken from the button give the indicator rect for its current style and
        // size.
        QStyleOptionButton option;
        option.initFrom(form);
        const QRect indicator =
            form->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, form);
        // The click goes to the centre of the radio indicator, not the button's own centre.
        QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, indicator.center());
        QVERIFY(form->isChecked());
        // The value is set straight on the spin box rather than typed.
        page->decimalsBox()->setValue(choice.decimals);
        // Checked only after the form is set; the compare proves the box ended in the wanted state
        // either way.
        if (choice.formulaOnly)
            QTest::mouseClick(page->formulaOnlyBox(), Qt::LeftButton);
        QCOMPARE(page->formulaOnlyBox()->isChecked(), choice.formulaOnly);
    });
}

bool TestCalculatorSettings::write(const QString &expression)
{
    // The expression is laid out as one line of symbols and written stroke by stroke; false means
    // the pad did not take the ink.
    return calcink::writeOnPad(qobject_cast<CalculatorWritepad *>(panel()->inputWidget()),
                               calcink::line(expression, 0, 0, 100));
}

bool TestCalculatorSettings::writeHalf()
{
    // The bar's rect spans 0 to 120 across and 285 to 315 down. The "1" is given 270, above the
    // bar's top, the "2" 430, below it, and "=" 230 across, past the bar's end.
    QList<calcink::Symbol> half = calcink::line(QStringLiteral("1"), 20, 270, 100);
    half << calcink::mark(QLatin1Char('-'), QRectF(0, 285, 120, 30))
         << calcink::line(QStringLiteral("2"), 20, 430, 100)
         << calcink::line(QStringLiteral("="), 230, 350, 100);
    return calcink::writeOnPad(qobject_cast<CalculatorWritepad *>(panel()->inputWidget()), half);
}

bool TestCalculatorSettings::chooseLanguage(const QString &locale)
{
    const QList<QAction *> languages = panel()->getLanguageGroup()->actions();
    // Each action's data ends in a space and a locale, so "en_US" matches data ending in " en_US";
    // the space keeps a locale from matching the tail of a longer one.
    const auto found = std::find_if(languages.cbegin(), languages.cend(), [&](QAction *a) {
        return a->data().toString().endsWith(QLatin1Char(' ') + locale);
    });
    // False makes the caller's QVERIFY fail instead of writing in the previous language.
    if (found == languages.cend())
        return false;
    (*found)->trigger();
    // True only if the menus report the locale as current once the action has run.
    return panel()->menus()->currentWritingLanguage() == locale;
}

void TestCalculatorSettings::chosenFormReachesTheApplication_data()
{
    QTest::addColumn<CalculatorTab::SendButton>("form");
    QTest::addColumn<bool>("formulaOnly");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::newRow("text") << CalculatorTab::TextButton << false << "12+3=15" << "12+3=15";
    // The pad still shows the solved line, but only the answer "15" is sent.
    QTest::newRow("answer only") << CalculatorTab::ResultButton << false << "12+3=15" << "15";
    QTest::newRow("MathML") << CalculatorTab::HtmlButton << false << "12+3=15"
                            << QString::fromLatin1(mathML);
    // The spreadsheet form sends the formula with a leading "=" and without its result.
    QTest::newRow("spreadsheet") << CalculatorTab::SpreadsheetButton << false << "12+3=15"
                                 << "=12+3";
    // With formula only on, the HTML form is overridden and the unsolved text is sent as written.
    QTest::newRow("formula only, whatever the form")
        << CalculatorTab::HtmlButton << true << "12+3=" << "12+3=";
}

void TestCalculatorSettings::chosenFormReachesTheApplication()
{
    QFETCH(CalculatorTab::SendButton, form);
    QFETCH(bool, formulaOnly);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    // Decimals stay at 3; the integer result 15 is unaffected by them.
    choose({form, formulaOnly, 3});
    QVERIFY(write(QStringLiteral("12+3=")));
    // Recognition and solving run asynchronously, so the shown text is awaited for up to 20
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(panel()->text()->current()), shown, 20000);

    panel()->menus()->sendAction()->trigger();
    // typedText gathers what the modelled editor has received since init created it.
    QTRY_COMPARE_WITH_TIMEOUT(Desktop::instance()->typedText(m_editor), typed, 20000);
}

// The form chosen while an expression waits on the pad is the form it is sent in.
void TestCalculatorSettings::formChosenAfterWritingIsSent()
{
    choose({CalculatorTab::TextButton, false, 3});
    QVERIFY(write(QStringLiteral("12+3=")));
    QTRY_COMPARE_WITH_TIMEOUT(textOf(panel()->text()->current()), QStringLiteral("12+3=15"), 20000);
    // The second choice comes after the result is shown and before send, so the form used is the
    // one in force at send time.
    choose({CalculatorTab::HtmlButton, false, 3});
    panel()->menus()->sendAction()->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(Desktop::instance()->typedText(m_editor),
                              QString::fromLatin1(mathML), 20000);
}

void TestCalculatorSettings::choiceSurvivesARestart()
{
    // Every field differs from CalculatorChoice's defaults, so values read back from defaults
    // cannot pass.
    choose({CalculatorTab::SpreadsheetButton, true, 5});

    // A new start reads the store's file afresh.
    QSettings file(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    // The send form is stored as the text "Spreadsheet" under this key.
    QCOMPARE(file.value(QStringLiteral("3.2/calcSendMode")).toString(),
             QStringLiteral("Spreadsheet"));
    SettingsStore store;
    // The running integrator already uses the new form, before any restart.
    QCOMPARE(app()->integrator()->calcSendForm(), CalcOutputMode::Spreadsheet);
    AppPreferences read;
    readPreferences(store, &read, QRect(), QRect());
    QCOMPARE(read.behaviour.calcSendMode, CalcOutputMode::Spreadsheet);
    // solveAuto is the inverse of formulaOnly: a checked box is stored as false.
    QCOMPARE(read.behaviour.solveAuto, false);
    QCOMPARE(read.behaviour.nbOfDecimals, 5);

    // The reopened page must show the stored values; OK then closes it with nothing changed.
    changeCalculatorPage([](CalculatorTab *page) {
        QCOMPARE(page->sendButtons()->checkedId(), int(CalculatorTab::SpreadsheetButton));
        QVERIFY(page->formulaOnlyBox()->isChecked());
        QCOMPARE(page->decimalsBox()->value(), 5);
    });
}

void TestCalculatorSettings::decimalSeparatorOfTheWritingLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    const QString point = QStringLiteral("0.5");
    const QString comma = QStringLiteral("0,5");
    for (const ShippedLanguage &language : shippedLanguages()) {
        // Only these three locales expect a point; every other shipped language expects a comma,
        // so a new point-using language must be added here.
        const bool usesPoint = QStringList{"en_US", "ja_JP", "zh_CN"}.contains(language.locale);
        QTest::addRow("%s", qPrintable(language.locale))
            << language.locale << (usesPoint ? point : comma);
    }
}

// The calculator sends a fraction's decimal answer with the separator of the writing language.
void TestCalculatorSettings::decimalSeparatorOfTheWritingLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    // The answer-only form sends just the result: for one over two, "0.5" or "0,5", with no
    // trailing zeros despite 3 decimals.
    choose({CalculatorTab::ResultButton, false, 3});
    QVERIFY(chooseLanguage(locale));
    QVERIFY(writeHalf());
    panel()->menus()->sendAction()->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(Desktop::instance()->typedText(m_editor), typed, 20000);
    // Restores the default language for later rows and tests; a row that fails earlier returns
    // before this line.
    QVERIFY(chooseLanguage(QStringLiteral("en_US")));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
SCRIVEL_APP_TEST_MAIN(TestCalculatorSettings)
#include "tst_calculatorsettings.moc"
