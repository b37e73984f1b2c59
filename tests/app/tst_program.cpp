/*
 * Starts the built program as a separate process with a private home and checks its start states,
 * its handling of SIGTERM, what it stores across restarts, where the panel shows, the settings
 * dialog and the interface and writing languages. When steps are given, the environment preloads a
 * library that plays them from SCRIVEL_USER_STEPS and prints "user: …" lines into the merged
 * output. run() is the common path: it starts the program, may wait for a marker before sending
 * SIGTERM, then waits for the end. It appends "still running" or "exit code N", which endedCleanly
 * looks for. Tests seed or read the store as an INI file in the home's config folder, and the
 * checks rely on /proc and POSIX signals.
 */
#include "programenvironment.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <csignal>

namespace {

// What run() returned tells of a program that ended with 0 in time.
bool endedCleanly(const QByteArray &output)
{
    // Both markers are appended only by run() and activeLanguageAfterStart's own checks; a program
    // line containing either text would also count as failure.
    return !output.contains("exit code") && !output.contains("still running");
}

// The program's settings store in the private home.
QString storePath(const QTemporaryDir &home)
{
    // Tests seed and read the store at this path, so it must match where the started program keeps
    // its settings under the private home.
    return home.filePath(QStringLiteral("config/Tarvell/Inkora Scrivel.conf"));
}

// A store from an earlier run holding the values given.
void storeSettings(const QTemporaryDir &home, const QVariantMap &values)
{
    // Writing "exists" into the "3.2" group makes the program treat the store as one from an
    // earlier run, not as a first start.
    QSettings store(storePath(home), QSettings::IniFormat);
    store.beginGroup(QStringLiteral("3.2"));
    store.setValue(QStringLiteral("exists"), true);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.setValue(it.key(), it.value());
}

// Whether the process catches SIGTERM, as its status in /proc says.
bool catchesTermination(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray prefix = "SigCgt:";
    // SigCgt is a hexadecimal mask of the signals the process catches, with signal n at bit n - 1;
    // SIGTERM, 15 on Linux, is bit 14, 0x4000.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().toULongLong(nullptr, 16)
                   & (1ULL << (SIGTERM - 1));
    }
    // An unreadable status, for instance from a process that has already ended, reads as not
    // catching, so the caller keeps polling.
    return false;
}

// The panel's "Exit" as the language's built-in translation gives it; right to left, an English
// text ends with a left-to-right mark that keeps it in order.
QByteArray builtInExitText(const QByteArray &language, bool rightToLeft)
{
    QTranslator translator;
    QString text;
    // QTranslator::load adds ".qm" when needed; the file comes from the test binary's own
    // resources.
    if (translator.load(QStringLiteral(":/data/localisations/scrivel_")
                        + QString::fromLatin1(language)))
        text = translator.translate("MainFrame", "Exit");
    if (text.isEmpty())
        text = QStringLiteral("Exit");
    // An English fallback inside a right-to-left layout gets U+200E so that its characters stay in
    // reading order.
    if (rightToLeft && !text.isRightToLeft())
        text += QChar(0x200E);
    return text.toUtf8();
}

} // namespace

// The program itself, started as a process with a private home and configuration folder.
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsItsPanelAndQuitsCleanly();
    void terminationDuringStartUpEndsCleanly_data();
    void terminationDuringStartUpEndsCleanly();
    void startsInTheStateOfItsCommandLine_data();
    void startsInTheStateOfItsCommandLine();
    void firstInstanceAskedOnlyToQuitEndsAtOnce_data();
    void firstInstanceAskedOnlyToQuitEndsAtOnce();
    void inputModeComesBackAfterRestart_data();
    void inputModeComesBackAfterRestart();
    void panelShowsAtItsStoredPlace_data();
    void panelShowsAtItsStoredPlace();
    void settingsChangedInTheDialogComeBack();
    void hidingChosenInTheDialogActsAtOnce();
    void activeLanguageComesBack_data();
    void activeLanguageComesBack();
    void interfaceLanguage_data();
    void interfaceLanguage();
    void firstStartTakesTheWritingLanguageOfTheLocale_data();
    void firstStartTakesTheWritingLanguageOfTheLocale();
    void storedLanguageNotInstalled_data();
    void storedLanguageNotInstalled();

private:
    QProcessEnvironment environment() const;
    QProcessEnvironment environment(const QString &home, const QString &steps) const;
    // Starts the program with the user's steps and returns what it wrote once it has ended;
    // when `terminateAfter` is given, SIGTERM ends it once it has written that.
    QByteArray run(const QString &home, const QString &steps,
                   const QByteArray &terminateAfter = QByteArray(),
                   const QStringList &arguments = QStringList());
    // Starts the program in the tray under the locale, ends it and returns the writing language
    // it stored, or what it wrote when it did not end cleanly.
    QString activeLanguageAfterStart(const QTemporaryDir &home, const QString &locale);
    // m_program is the built program's path, and m_home is the shared home used by tests that call
    // environment() with no arguments.
    QString m_program;
    QTemporaryDir m_home;
};

void TestProgram::initTestCase()
{
    m_program = QStringLiteral(SCRIVEL_BIN_DIR "/InkoraScrivel");
    // The whole class is skipped when the build has no program to start.
    if (!QFile::exists(m_program))
        QSKIP("the program is not part of this build");
    QVERIFY(m_home.isValid());
}

QProcessEnvironment TestProgram::environment() const
{
    return environment(m_home.path(), QString());
}

QProcessEnvironment TestProgram::environment(const QString &home, const QString &steps) const
{
    QProcessEnvironment env = programEnvironment(home);
    // Without steps the program runs on its own; with steps the preloaded library drives it as a
    // user would.
    if (!steps.isEmpty()) {
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SCRIVEL_PROGRAM_USER));
        env.insert(QStringLiteral("SCRIVEL_USER_STEPS"), steps);
    }
    return env;
}

QByteArray TestProgram::run(const QString &home, const QString &steps,
                            const QByteArray &terminateAfter, const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment env = environment(home, steps);
    // Started in the tray, the user acts on the panel without waiting for it to show.
    if (arguments.contains(QStringLiteral("--hide")))
        env.insert(QStringLiteral("SCRIVEL_USER_HIDDEN"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    // Merged channels put the program's log lines and the "user:" lines into one stream for the
    // checks.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(m_program, arguments);
    if (!program.waitForStarted())
        return "not started\nexit code -1";
    QByteArray output;
    if (!terminateAfter.isEmpty()) {
        // Each poll appends the newly read output, for up to 20 seconds. If the marker never
        // appears, the output is marked "still running" and SIGTERM is sent anyway.
        if (!QTest::qWaitFor(
                [&] { return (output += program.readAll()).contains(terminateAfter); }, 20000))
            output += "\nstill running";
        ::kill(program.processId(), SIGTERM);
    }
    // With no terminateAfter, the steps themselves must end the program, for example with "exit".
    // A program still running after 20 seconds is killed and marked.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return output + program.readAll() + "\nstill running";
    }
    output += program.readAll();
    // A crash or a nonzero exit code appends the marker that endedCleanly rejects.
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        output += "\nexit code " + QByteArray::number(program.exitCode());
    return output;
}

void TestProgram::showsItsPanelAndQuitsCleanly()
{
    QProcess program;
    program.setProcessEnvironment(environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(m_program, {});
    QVERIFY(program.waitForStarted());
    QByteArray output;
    // Output is gathered on every poll so the "state 6" check can see everything written before
    // the panel showed.
    QTRY_VERIFY_WITH_TIMEOUT((output += program.readAll()).contains("panel shown"), 20000);
    QVERIFY2(output.contains("state 6"), output.constData());
    ::kill(program.processId(), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    output += program.readAll();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, output.constData());
}

void TestProgram::terminationDuringStartUpEndsCleanly_data()
{
    QTest::addColumn<bool>("inHandshake");
    QTest::addColumn<int>("code");
    // A start held up by an instance that does not answer is expected to end with code 1, while
    // one past the handshake ends with 0.
    QTest::addRow("held up by a running instance that does not answer") << true << 1;
    QTest::addRow("as soon as the program catches it") << false << 0;
}

// A SIGTERM that comes while the program starts, before its event loop runs, ends it normally:
// a start that a silent running instance holds up ends with that instance's failed answer once
// it gives up, and one past the handshake goes through the exit sequence.
void TestProgram::terminationDuringStartUpEndsCleanly()
{
    QFETCH(bool, inHandshake);
    QFETCH(int, code);
    QTemporaryDir home;
    // The lock and the listening server are declared outside the branch so that they stay held
    // until the program has ended.
    QLockFile running(home.filePath(QStringLiteral("Inkora Scrivel.lock")));
    QLocalServer silent;
    if (inHandshake) {
        QVERIFY(running.tryLock(0));
        QVERIFY(silent.listen(home.filePath(QStringLiteral("Inkora Scrivel"))));
    }
    QProcess program;
    program.setProcessEnvironment(environment(home.path(), QString()));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(m_program, {});
    QVERIFY(program.waitForStarted());
    if (inHandshake)
        QVERIFY(silent.waitForNewConnection(20000));
    else
        QTRY_VERIFY_WITH_TIMEOUT(catchesTermination(program.processId()), 20000);
    ::kill(program.processId(), SIGTERM);
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("still running");
    }
    const QByteArray output = program.readAll();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == code, output.constData());
}

void TestProgram::startsInTheStateOfItsCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("shown");
    // Each row gives the state number the option must log and whether the panel must show.
    QTest::addRow("--windowed") << QStringList{QStringLiteral("--windowed")} << QByteArray("6")
                                << true;
    QTest::addRow("--hide") << QStringList{QStringLiteral("--hide")} << QByteArray("3") << false;
    QTest::addRow("--fullscreen") << QStringList{QStringLiteral("--fullscreen")}
                                  << QByteArray("5") << false;
    QTest::addRow("--login") << QStringList{QStringLiteral("--login")} << QByteArray("11")
                             << true;
}

// Each start state logs itself; SIGTERM then ends the program with 0 from there.
void TestProgram::startsInTheStateOfItsCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, state);
    QFETCH(bool, shown);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The trailing comma keeps one state from matching another that starts with the same digits,
    // such as "state 1," against "state 11,".
    const QByteArray entered = "scrivel.app.state: state " + state + ",";
    const QByteArray output = run(home.path(), QString(), entered, arguments);
    QVERIFY2(output.contains(entered), output.constData());
    QCOMPARE(output.contains("panel shown"), shown);
    QVERIFY2(endedCleanly(output), output.constData());
}

void TestProgram::firstInstanceAskedOnlyToQuitEndsAtOnce_data()
{
    QTest::addColumn<QString>("option");
    // Each of these options asks a first instance only to quit. It must exit with 0 within 5
    // seconds without logging any state.
    QTest::addRow("--quit") << QStringLiteral("--quit");
    QTest::addRow("/Q") << QStringLiteral("/Q");
    QTest::addRow("--test") << QStringLiteral("--test");
}

void TestProgram::firstInstanceAskedOnlyToQuitEndsAtOnce()
{
    QFETCH(QString, option);
    QProcess program;
    program.setProcessEnvironment(environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    program.start(m_program, {option});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!program.readAll().contains("state"));
    QVERIFY(clock.elapsed() < 5000);
}

void TestProgram::inputModeComesBackAfterRestart_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("quit");
    QTest::addColumn<QStringList>("arguments");
    const QString exit = QStringLiteral("exit");
    // A null quit step means no last step, so run() sends SIGTERM right after the mode change is
    // reported.
    const QString terminate;
    // "tray" hides the panel first, and SIGTERM then ends the program from the tray.
    const QString hideAndTerminate = QStringLiteral("tray");
    const QStringList none;
    const QStringList hide{QStringLiteral("--hide")};
    const QString boxed = QStringLiteral("isoLRModeButton");
    const QString keyboard = QStringLiteral("keyboardModeButton");
    QTest::addRow("boxed, Exit") << boxed << exit << none;
    QTest::addRow("boxed, SIGTERM") << boxed << terminate << none;
    QTest::addRow("boxed, hidden, SIGTERM") << boxed << hideAndTerminate << none;
    QTest::addRow("boxed, in the tray from the start, Exit") << boxed << exit << hide;
    QTest::addRow("keyboard, Exit") << keyboard << exit << none;
    QTest::addRow("keyboard, SIGTERM") << keyboard << terminate << none;
    QTest::addRow("calculator, Exit") << QStringLiteral("calculatorCalcModeButton") << exit
                                      << none;
}

// `quit` is a last step, "exit" or "tray"; SIGTERM ends the program unless it is "exit".
void TestProgram::inputModeComesBackAfterRestart()
{
    QFETCH(QString, mode);
    QFETCH(QString, quit);
    QFETCH(QStringList, arguments);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The steps are "report;mode:<button>" plus ";exit" or ";tray" when quit is given; report
    // prints which mode button is checked.
    QString change = QStringLiteral("report;mode:") + mode;
    if (!quit.isEmpty())
        change += QLatin1Char(';') + quit;
    const QByteArray changed = "user: mode " + mode.toUtf8();
    // SIGTERM waits for the last thing the steps print: the mode change, or "user: tray". It is
    // not used at all when the program exits by its own step.
    const QByteArray last = quit.isEmpty() ? changed : "user: " + quit.toUtf8();
    QByteArray output = run(home.path(), change,
                            quit == QLatin1String("exit") ? QByteArray() : last, arguments);
    // A fresh home starts in cursive, so a mode that later comes back was really stored by the
    // first run.
    QVERIFY2(output.contains("user: checked cursiveLRModeButton"), output.constData());
    QVERIFY2(output.contains(changed), output.constData());
    QVERIFY2(endedCleanly(output), output.constData());

    // The second run only reports and exits; the checked button must be the mode chosen in the
    // first run.
    output = run(home.path(), QStringLiteral("report;exit"));
    QVERIFY2(output.contains("user: checked " + mode.toUtf8()), output.constData());
    QVERIFY2(endedCleanly(output), output.constData());
}

void TestProgram::panelShowsAtItsStoredPlace_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QByteArray>("shown");
    // The offscreen screen is 800 by 800.
    QTest::addRow("on the screen") << QPoint(120, 80) << QByteArray("geometry 120 80 600 250");
    QTest::addRow("at the origin") << QPoint(0, 0) << QByteArray("geometry 0 0 600 250");
    // 500 + 600 passes the 800 wide screen, so x is pulled in to 800 - 600 = 200, and y stays at
    // 300 because 300 + 250 fits.
    QTest::addRow("partly past the right, pulled in")
        << QPoint(500, 300) << QByteArray("geometry 200 300 600 250");
    // Off the screen entirely, the panel is centred: ((800 - 600) / 2, (800 - 250) / 2) = (100,
    // 275).
    QTest::addRow("off the screen, centred") << QPoint(-3000, -3000)
                                             << QByteArray("geometry 100 275 600 250");
}

// From its first showing on, the panel stands where the store put it, kept whole on the screen,
// and stays there.
void TestProgram::panelShowsAtItsStoredPlace()
{
    QFETCH(QPoint, stored);
    QFETCH(QByteArray, shown);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    storeSettings(home, {{QStringLiteral("geoWindowedPosition"), stored},
                         {QStringLiteral("geoWindowedSize"), QSize(600, 250)}});
    const QByteArray output = run(home.path(), QStringLiteral("geometry;exit"));
    // The newline keeps the expected geometry from matching only the start of a longer line.
    QVERIFY2(output.contains("user: " + shown + "\n"), output.constData());
    QVERIFY2(endedCleanly(output), output.constData());
}

// Values changed in the Settings dialog act at once (the language menu) and are there again,
// in the dialog, after the program exits and starts again.
void TestProgram::settingsChangedInTheDialogComeBack()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The steps change each control, add the word "zebra" and uncheck Japanese in the dialog.
    // Controls are named by their labels, shortcut ampersands included.
    const QString changes =
        QStringLiteral("settings:spin:Ink &thickness:=7|radio:Slide to l&eft side of the screen"
                       "|radio:Calculation as &HTML|check:Send input &automatically=1"
                       "|check:Show &keypad when writing area is empty=0|word:zebra"
                       "|language:Japanese=0");
    QByteArray output = run(home.path(), QStringLiteral("languages;") + changes
                                             + QStringLiteral(";languages;exit"));
    QVERIFY2(output.contains("user: settings ok"), output.constData());
    QVERIFY2(!output.contains("user: no "), output.constData());
    // The output is split where the dialog is accepted: Japanese must be listed before that point
    // and absent after it.
    const int applied = output.indexOf("user: settings ok");
    const QByteArray before = output.left(applied);
    const QByteArray after = output.mid(applied);
    QVERIFY2(before.contains("user: language ja_JP ja_JP"), output.constData());
    QVERIFY2(!after.contains("user: language ja_JP"), output.constData());
    QVERIFY2(after.contains("user: language en_US en_US"), output.constData());
    QVERIFY2(endedCleanly(output), output.constData());

    // A second run prints the dialog's values ("prefs") and the language menu, so every change
    // must have been stored.
    output = run(home.path(), QStringLiteral("prefs;languages;exit"));
    for (const char *line :
         {"user: pref spin Ink &thickness: 7", "user: pref radio Slide to l&eft side of the screen",
          "user: pref radio Calculation as &HTML", "user: pref check Send input &automatically 1",
          "user: pref check Show &keypad when writing area is empty 0",
          "user: pref word zebra"})
        QVERIFY2(output.contains(line), qPrintable(QString::fromUtf8(line) + "\n" + output));
    QVERIFY2(!output.contains("user: language ja_JP"), output.constData());
    QVERIFY2(endedCleanly(output), output.constData());
}

// A tray click after choosing to slide to the left slides the panel out (state 8) instead of
// hiding it (state 3).
void TestProgram::hidingChosenInTheDialogActsAtOnce()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray output =
        run(home.path(), QStringLiteral("settings:radio:Slide to l&eft side of the screen;tray"),
            "state 8, panel hidden");
    QVERIFY2(output.contains("user: settings ok"), output.constData());
    QVERIFY2(!output.contains("still running"), output.constData());
    QVERIFY2(!output.contains("state 3,"), output.constData());
}

void TestProgram::activeLanguageComesBack_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("detected");
    // An empty detected value leaves the key out of the store, and "en_US " lists less than the
    // program finds installed.
    QTest::addRow("English, nothing detected") << "en_US" << "";
    QTest::addRow("English, others found since") << "en_US" << "en_US ";
    QTest::addRow("Japanese, nothing detected") << "ja_JP" << "";
}

// A stored active language is the one saved again at exit, whatever languages the program
// finds installed that the store did not list.
void TestProgram::activeLanguageComesBack()
{
    QFETCH(QString, active);
    QFETCH(QString, detected);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The working list is the active language followed by a space, the form the program stores.
    QVariantMap values{{QStringLiteral("workingLanguages"), QString(active + ' ')},
                       {QStringLiteral("activeLanguage"), active}};
    if (!detected.isEmpty())
        values.insert(QStringLiteral("detectedLanguages"), detected);
    storeSettings(home, values);
    const QByteArray output = run(home.path(), QStringLiteral("exit"));
    QVERIFY2(endedCleanly(output), output.constData());
    // The store is read only after the program has ended, so its saving at exit is complete.
    QSettings store(storePath(home), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("3.2/activeLanguage")).toString(), active);
}

void TestProgram::interfaceLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("direction");
    QTest::addColumn<QByteArray>("exitText");
    // Expected texts for German, Arabic and Hebrew come from the built-in translations at data
    // time. For right-to-left languages an English fallback carries its left-to-right mark.
    QTest::addRow("German") << QByteArray("de") << QByteArray("ltr")
                            << builtInExitText("de", false);
    QTest::addRow("Arabic") << QByteArray("ar") << QByteArray("rtl")
                            << builtInExitText("ar", true);
    QTest::addRow("Hebrew") << QByteArray("he_IL") << QByteArray("rtl")
                            << builtInExitText("he_IL", true);
    // Both Norwegian codes expect the text from the scrivel_no.qm copied into the installation's
    // own localisations folder.
    QTest::addRow("Norwegian Bokmal") << QByteArray("nb") << QByteArray("ltr")
                                      << QByteArray("Avslutt");
    QTest::addRow("Norwegian Bokmal, Norway") << QByteArray("nb_NO") << QByteArray("ltr")
                                              << QByteArray("Avslutt");
}

// The interface language of an installation (the first line of "ui_lang.txt" in the common
// data folder) sets the layout direction and picks the built-in translation, or the one in
// "localisations" there, which takes precedence.
void TestProgram::interfaceLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, direction);
    QFETCH(QByteArray, exitText);
#ifndef SCRIVEL_NORWEGIAN_QM
    QSKIP("no translation tools in this build");
#else
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // This common data folder under the private home must match where the started program looks
    // for ui_lang.txt and localisations.
    const QString common = home.filePath(QStringLiteral("shared/Tarvell/Inkora Scrivel"));
    QVERIFY(QDir().mkpath(common + QStringLiteral("/localisations")));
    QVERIFY(QFile::copy(QStringLiteral(SCRIVEL_NORWEGIAN_QM),
                        common + QStringLiteral("/localisations/scrivel_no.qm")));
    QFile file(common + QStringLiteral("/ui_lang.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(language + "\n");
    file.close();

    // The program is ended once the Exit action's text has been printed.
    const QByteArray output =
        run(home.path(), QStringLiteral("direction;actions"), "user: action " + exitText);
    QVERIFY2(output.contains("user: direction " + direction), output.constData());
    // The newline makes the match cover the whole action text, left-to-right mark included.
    QVERIFY2(output.contains("user: action " + exitText + "\n"), output.constData());
    QVERIFY2(endedCleanly(output), output.constData());
#endif
}

void TestProgram::firstStartTakesTheWritingLanguageOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("active");
    // Locales that name no language give en_US. Others map to the program's writing language, such
    // as fr_CA to fr_FR and nb_NO to no_NO.
    QTest::addRow("C") << "C" << "en_US";
    QTest::addRow("POSIX") << "POSIX" << "en_US";
    QTest::addRow("Japanese") << "ja_JP.UTF-8" << "ja_JP";
    QTest::addRow("Simplified Chinese") << "zh_CN.UTF-8" << "zh_CN";
    QTest::addRow("German") << "de_DE.UTF-8" << "de_DE";
    QTest::addRow("French of Canada") << "fr_CA.UTF-8" << "fr_FR";
    QTest::addRow("Norwegian Bokmal") << "nb_NO.UTF-8" << "no_NO";
    QTest::addRow("Portuguese of Brazil") << "pt_BR.UTF-8" << "pt_BR";
    QTest::addRow("Turkish") << "tr_TR.UTF-8" << "tr_TR";
    QTest::addRow("Greek") << "el_GR.UTF-8" << "el_GR";
    QTest::addRow("Russian") << "ru_RU.UTF-8" << "ru_RU";
    // Arabic has no writing package here, so English is chosen instead.
    QTest::addRow("Arabic, no package") << "ar_SA.UTF-8" << "en_US";
}

// With no language stored, the locale of the environment chooses; one that names no language
// gives English.
void TestProgram::firstStartTakesTheWritingLanguageOfTheLocale()
{
    QFETCH(QString, locale);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QTEST(activeLanguageAfterStart(home, locale), "active");
}

void TestProgram::storedLanguageNotInstalled_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("active");
    QTest::addRow("C") << "C" << "en_US";
    QTest::addRow("Japanese") << "ja_JP.UTF-8" << "ja_JP";
}

// A stored writing language whose package has gone gives way to the locale's, else English,
// which is stored in its place.
void TestProgram::storedLanguageNotInstalled()
{
    QFETCH(QString, locale);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // he_IL is stored as active and listed, though its package is not installed.
    const QString languages = QStringLiteral("he_IL en_US ja_JP zh_CN ");
    storeSettings(home, {{QStringLiteral("activeLanguage"), QStringLiteral("he_IL")},
                         {QStringLiteral("workingLanguages"), languages},
                         {QStringLiteral("detectedLanguages"), languages}});
    QTEST(activeLanguageAfterStart(home, locale), "active");
}

QString TestProgram::activeLanguageAfterStart(const QTemporaryDir &home, const QString &locale)
{
    QProcessEnvironment env = environment(home.path(), QString());
    // All three variables carry the locale, so no inherited value decides the language.
    for (const char *name : {"LANG", "LC_ALL", "LC_MESSAGES"})
        env.insert(QLatin1String(name), locale);
    // LANGUAGE is removed because it can override the others for the message language.
    env.remove(QStringLiteral("LANGUAGE"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(m_program, {QStringLiteral("--hide")});
    if (!program.waitForStarted())
        return QStringLiteral("not started");
    QByteArray output;
    // "state 3," is the tray state reached with --hide. A timeout only logs the output, and
    // SIGTERM is still sent.
    if (!QTest::qWaitFor([&] { return (output += program.readAll()).contains("state 3,"); }, 20000))
        qWarning("%s", output.constData());
    ::kill(program.processId(), SIGTERM);
    // A program that does not end, or ends with a nonzero code, returns its output instead of a
    // language, so the QTEST mismatch shows what happened.
    if (!program.waitForFinished(10000) || program.exitCode() != 0) {
        program.kill();
        program.waitForFinished();
        return QString::fromLocal8Bit(output + program.readAll() + "\nnot ended cleanly");
    }
    QSettings store(storePath(home), QSettings::IniFormat);
    // The language is read from the store that the program wrote while ending.
    return store.value(QStringLiteral("3.2/activeLanguage")).toString();
}

// The test runner needs no GUI of its own, because the program under test runs as a separate
// process.
QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
