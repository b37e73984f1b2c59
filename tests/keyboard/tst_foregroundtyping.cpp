/*
 * Drives the program's on-screen keyboard through scripted steps and checks the text that a
 * simulated foreground editor window receives. Each data row writes preferences for one locale,
 * starts the program windowed, and replays its steps through act: key clicks, layout buttons, or
 * mouse releases reported by the hook. It then rebuilds the editor's text from the desktop input
 * log with shownIn and compares it with the expected text. init clears the log and creates and
 * activates a fresh editor window, and cleanup tears the program down and destroys that window, so
 * no row sees another row's input. initTestCase gives the program a temporary folder and starts
 * the engine once for every row.
 */
#include "../app/appmain.h"
#include "app/apptray.h"
#include "app/preferencesstore.h"
#include "keyboard/scrivelkeyboard.h"
#include "keyboard/scrivelkeyboardbutton.h"
#include "panel/mainframe.h"
#include "platform/desktop.h"
#include "platform/winapi.h"
#include "recognition/enginebinding.h"
#include "recognition/inputmode.h"
#include "windows/imfintegrator.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr DWORD editorThread = 0x700;
// Windows virtual-key code for Backspace; shownIn reads it as deleting the last character rather
// than showing "[8]".
constexpr WORD backspaceKey = 8;

// What the window shows after the keys typed into it: Unicode units are
// inserted, a backspace deletes the last one, other keys read "[<virtual key>]".
QString shownIn(HWND window)
{
    QString text;
    for (const Desktop::InputRecord &record : Desktop::instance()->inputLog()) {
        const KEYBDINPUT &key = record.input.ki;
        // Only key-down events sent while this window was in the foreground count, so each press
        // adds its text once.
        if (record.foreground != window || record.input.type != INPUT_KEYBOARD
            || (key.dwFlags & KEYEVENTF_KEYUP))
            continue;
        // Example from the "special keys" row: a and b give "ab", Backspace chops to "a", and
        // Enter, Left and Del add their codes, giving "a[13][37][46]". Chopping an empty string
        // leaves it empty, as the Korean rows that backspace to nothing rely on.
        if (key.dwFlags & KEYEVENTF_UNICODE)
            text += QChar(key.wScan);
        else if (key.wVk == backspaceKey)
            text.chop(1);
        else
            text += QStringLiteral("[%1]").arg(key.wVk);
    }
    return text;
}

} // namespace

// The program's panel on its on-screen keyboard, built and wired by the application as the
// program does it, types into the foreground application; the releases that the mouse hook
// reports reach the keyboard through the program's own message filter.
class TestForegroundTyping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void typesIntoTheForegroundWindow_data();
    void typesIntoTheForegroundWindow();

private:
    static ScrivelApp *app() { return program().application(); }
    static MainFrame *panel() { return qobject_cast<MainFrame *>(app()->panelWindow()); }
    // The panel shown on the keyboard of `locale`, as stored by an earlier run.
    void start(const QString &locale);
    bool act(const QString &step);
    void hookRelease(const QPoint &point);

    // Holds the program's folders for the whole test case, so it must stay valid until
    // cleanupTestCase has run.
    QTemporaryDir m_folder;
    ScrivelKeyboard *m_keyboard = nullptr;
    HWND m_editor = nullptr;
    // Recreated by start for each row once the integrator exists; hookRelease measures each
    // release against its count.
    std::unique_ptr<QSignalSpy> m_releases;
};

void TestForegroundTyping::initTestCase()
{
    QVERIFY(m_folder.isValid());
    useProgramFolders(m_folder);
    QVERIFY(startEngine());
}

void TestForegroundTyping::cleanupTestCase()
{
    // The panel window is deleted before the engine stops.
    delete app()->panelWindow();
    stopEngine();
}

void TestForegroundTyping::init()
{
    Desktop::instance()->clearInputLog();
    m_editor = Desktop::instance()->createWindow("Editor", editorThread);
    Desktop::instance()->activate(m_editor);
}

void TestForegroundTyping::cleanup()
{
    // The spy and the keyboard pointer refer to objects of the running program, so they are
    // dropped before the program is torn down.
    m_releases.reset();
    m_keyboard = nullptr;
    program().tearDown();
    app()->tray()->appAccessibilityChangedEvent(false);
    Desktop::instance()->destroyWindow(m_editor);
}

void TestForegroundTyping::start(const QString &locale)
{
    AppPreferences prefs;
    prefs.windowedPosition = QPoint(100, 400);
    prefs.windowedSize = QSize(800, 300);
    prefs.behaviour.hidingMode = BehaviourSettings::Hide;
    SettingsStore store;
    writePreferences(store, prefs, LocalePrefs{locale, locale + ' ', locale + ' '}, KeyboardMode);
    // Flushes the stored preferences before the program starts and reads them.
    store.sync();
    program().start({QStringLiteral("--windowed")});
    QTRY_COMPARE(app()->currentState(), WindowState::ShownWindowed);
    m_keyboard = qobject_cast<ScrivelKeyboard *>(panel()->inputWidget());
    QVERIFY(m_keyboard);
    QCOMPARE(m_keyboard->language().locale().name(), locale);
    // The spy can only be built after program().start, because the integrator belongs to the
    // started program.
    m_releases = std::make_unique<QSignalSpy>(app()->integrator(), &IMFIntegratorBase::mouseUp);
    // The row's first step waits until the editor is the integrator's target window.
    QTRY_VERIFY(app()->integrator()->targetWindow() == m_editor);
}

// A key label, or ":math" and ":standard" for the layout buttons, ":inside"
// and ":outside" for a release the mouse hook reports inside or outside the panel.
bool TestForegroundTyping::act(const QString &step)
{
    const QRect frame = panel()->frameGeometry();
    if (step == QLatin1String(":math") || step == QLatin1String(":standard")) {
        QAbstractButton *button = step == QLatin1String(":math") ? m_keyboard->mathLayoutButton()
                                                                 : m_keyboard->standardLayoutButton();
        if (!button)
            return false;
        button->click();
    } else if (step == QLatin1String(":inside")) {
        hookRelease(frame.center());
    } else if (step == QLatin1String(":outside")) {
        // A point 40 pixels beyond both edges of the bottom-right corner is always outside the
        // frame.
        hookRelease(frame.bottomRight() + QPoint(40, 40));
    } else {
        // Only the keys of the current layout are searched, so a label from the math layout needs
        // a ":math" step first. If no key matches, the step fails and QVERIFY2 names it.
        for (ScrivelKeyboardButton *key : m_keyboard->buttons(m_keyboard->currentLayoutId())) {
            if (key->accessibleName() == step) {
                QTest::mouseClick(key, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }
    return true;
}

// The hook sees the release in whatever window it happens; its report reaches the keyboard
// from the event loop.
void TestForegroundTyping::hookRelease(const QPoint &point)
{
    const qsizetype before = m_releases->size();
    Desktop::instance()->injectMouse(WM_LBUTTONUP, point.x(), point.y());
    // Waits for exactly one more mouseUp signal, so the next step runs only after this release has
    // been reported.
    QTRY_COMPARE(m_releases->size(), before + 1);
}

void TestForegroundTyping::typesIntoTheForegroundWindow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letters") << "en_US" << QStringList{"q", "w", "1"} << "qw1";
    QTest::newRow("shifted letters")
        << "en_US" << QStringList{"Shift", "a", "b", "Caps", "c", "d"} << "AbCD";
    // A latched modifier shows as its virtual-key code and turns the next key into a code too; the
    // key after that is typed as text again.
    QTest::newRow("ctrl combination") << "en_US" << QStringList{"Ctrl", "c", "v"} << "[17][67]v";
    QTest::newRow("alt and win prefixes")
        << "en_US" << QStringList{"Alt", "Win", "x"} << "[164][91][88]";
    QTest::newRow("lone alt") << "en_US" << QStringList{"a", "Alt", "Alt"} << "a[164]";
    QTest::newRow("special keys")
        << "en_US" << QStringList{"a", "b", "Backspace", "Enter", "Left", "Del"}
        << "a[13][37][46]";
    QTest::newRow("maths layout and back")
        << "en_US" << QStringList{":math", "π", "√", "7", ":standard", "a"} << "π√7a";
    QTest::newRow("dead key and its return")
        << "fr_FR" << QStringList{"^", "ê", "e", "^", "â"} << "êeâ";
    QTest::newRow("national letters, third level and a shifted dead key")
        << "de_DE" << QStringList{"ß", "ü", "AltGr", "e", "Shift", "◌́", "à"} << "ßü€à";
    QTest::newRow("nordic letters and a dead key on the third level")
        << "sv_SE" << QStringList{"å", "ä", "ö", "AltGr", "◌̈", "ñ"} << "åäöñ";
    QTest::newRow("korean syllables replace their jamo")
        << "ko_KR" << QStringList{"ㄱ", "ㅏ", "ㅇ", "ㅏ"} << "가아";
    QTest::newRow("korean backspace takes back the compound final")
        << "ko_KR" << QStringList{"ㄷ", "ㅏ", "ㄹ", "ㄱ", "Backspace", "ㅣ"} << "다리";
    QTest::newRow("korean backspaces to nothing")
        << "ko_KR" << QStringList{"ㄱ", "ㅗ", "ㅏ", "Backspace", "Backspace", "Backspace"} << "";
    // The Korean rows expect a release inside the panel to keep the syllable being composed and a
    // release outside to end it, so a later jamo starts a new character.
    QTest::newRow("korean release inside the panel")
        << "ko_KR" << QStringList{"ㄱ", ":inside", "ㅏ", ":inside", "ㄴ"} << "간";
    QTest::newRow("korean release outside ends the syllable")
        << "ko_KR" << QStringList{"ㄱ", "ㅏ", ":outside", "ㄴ"} << "가ㄴ";
}

void TestForegroundTyping::typesIntoTheForegroundWindow()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);

    start(locale);
    for (const QString &step : steps)
        QVERIFY2(act(step), qPrintable(step));
    QCOMPARE(shownIn(m_editor), shown);
}

SCRIVEL_APP_TEST_MAIN(TestForegroundTyping)
#include "tst_foregroundtyping.moc"
