/*
 * Drives the program as separate processes and checks how a second start reaches a running one
 * over the local socket. Each process gets a fresh temporary home, and its environment comes from
 * programEnvironment. startFirst launches the first instance and reads its merged output until it
 * reports the wanted state. runSecond then runs a short-lived start and turns its exit status into
 * a comparable number. Pure helpers such as parseArguments, instanceCommand, instanceExitCode and
 * ThreadedLocalServer are checked in-process, while the socket cases speak the length-framed
 * protocol directly through frame and readFrame.
 */
#include "app/runninginstance.h"
#include "app/threadedlocalserver.h"
#include "programenvironment.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>

// A second start of the program hands its command to the running one over the local
// socket. Each case runs the program with a private home and runtime folder.
class TestInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandOfTheOptions_data();
    void commandOfTheOptions();
    void exitCodeOfTheAnswer_data();
    void exitCodeOfTheAnswer();
    void privateFolder_data();
    void privateFolder();
    void addressLiesInThePrivateRuntimeFolder();
    void withoutAPrivateFolderTheProgramRunsOnItsOwn();
    void secondStartActsOnTheRunningInstance_data();
    void secondStartActsOnTheRunningInstance();
    void settingsThroughTheRunningInstance();
    void firstInstanceCarriesOutItsSettingsOptions();
    void loginModeHasItsOwnInstance();
    void instanceThatDiedDoesNotBlockANewStart();
    void hostileMessagesAreDropped_data();
    void hostileMessagesAreDropped();
    void silentClientDoesNotHoldUpASecondStart();
    void startWithoutADisplay_data();
    void startWithoutADisplay();

private:
    // Starts the first instance and waits until it has entered its start state.
    std::unique_ptr<QProcess> startFirst(const QStringList &arguments, const QByteArray &state);
    int runSecond(const QStringList &arguments);
    QProcessEnvironment environment() const;

    QString m_program;
    // Replaced for each first start or case that needs a home; replacing it deletes the previous
    // temporary folder together with anything left in it.
    std::unique_ptr<QTemporaryDir> m_home;
    // Everything the current first instance has printed so far, appended by startFirst and by the
    // cases that poll it, and printed when a check fails.
    QByteArray m_output;
};

// Every case needs the built program, so when it is absent the whole test is skipped rather than
// failed.
void TestInstance::initTestCase()
{
    m_program = QStringLiteral(SCRIVEL_BIN_DIR "/InkoraScrivel");
    if (!QFile::exists(m_program))
        QSKIP("the program is not part of this build");
}

// Reads m_home, so it may only be called once startFirst or the case itself has created the home.
QProcessEnvironment TestInstance::environment() const
{
    return programEnvironment(m_home->path());
}

// Each call makes a new home, so a previous instance's socket and lock are never seen. The
// searched text ends with a comma so that, for example, waiting for state 1 cannot match a line
// reporting state 11. Returns nullptr if the process fails to start or the state line does not
// appear within 20 seconds, letting callers print m_output.
std::unique_ptr<QProcess> TestInstance::startFirst(const QStringList &arguments,
                                                   const QByteArray &state)
{
    m_home = std::make_unique<QTemporaryDir>();
    m_output.clear();
    auto program = std::make_unique<QProcess>();
    program->setProcessEnvironment(environment());
    program->setProcessChannelMode(QProcess::MergedChannels);
    program->start(m_program, arguments);
    const QByteArray entered = "state " + state + ",";
    // Output is accumulated rather than replaced because the state line may arrive split across
    // several reads.
    if (!program->waitForStarted()
        || !QTest::qWaitFor([&] { return (m_output += program->readAll()).contains(entered); },
                            20000))
        return nullptr;
    return program;
}

// Returns the exit code narrowed to a signed byte, so an exit status of 255 compares as -1. 1000
// marks a start that had to be killed after 15 seconds, and 1001 one that crashed; both lie
// outside the range of a real narrowed code.
int TestInstance::runSecond(const QStringList &arguments)
{
    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(m_program, arguments);
    if (!second.waitForFinished(15000)) {
        second.kill();
        second.waitForFinished();
        return 1000;
    }
    return second.exitStatus() == QProcess::NormalExit ? qint8(second.exitCode()) : 1001;
}

// Each row pairs options with the command a second start would send: one letter, optionally
// followed by a space and an argument. The rows expect options to match without regard to case and
// in slash form too, a relative settings file to be made absolute against the current folder, and
// several --set values to be joined with spaces.
void TestInstance::commandOfTheOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("command");
    const QString absolute = QDir::current().absoluteFilePath(QStringLiteral("out.xml"));
    QTest::addRow("none") << QStringList{} << QStringLiteral("s");
    QTest::addRow("unknown only") << QStringList{QStringLiteral("--what")} << QStringLiteral("s");
    // With both options given, the expected command is the hide letter.
    QTest::addRow("hide before full screen")
        << QStringList{QStringLiteral("--fullscreen"), QStringLiteral("--HIDE")}
        << QStringLiteral("i");
    QTest::addRow("test") << QStringList{QStringLiteral("/t")} << QStringLiteral("t");
    // With both options given, the expected command is the quit letter.
    QTest::addRow("quit before windowed")
        << QStringList{QStringLiteral("--windowed"), QStringLiteral("--exit")}
        << QStringLiteral("q");
    QTest::addRow("save, relative name")
        << QStringList{QStringLiteral("--savesettings"), QStringLiteral("out.xml")}
        << QStringLiteral("d ") + absolute;
    QTest::addRow("load") << QStringList{QStringLiteral("--loadsettings"), absolute}
                          << QStringLiteral("f ") + absolute;
    QTest::addRow("two values")
        << QStringList{QStringLiteral("--set"), QStringLiteral("a=1"), QStringLiteral("--set"),
                       QStringLiteral("b=2")}
        << QStringLiteral("u a=1 b=2");
    QTest::addRow("full screen") << QStringList{QStringLiteral("--fullscreen")}
                                 << QStringLiteral("x");
    QTest::addRow("windowed") << QStringList{QStringLiteral("--windowed")} << QStringLiteral("w");
    QTest::addRow("show cursor") << QStringList{QStringLiteral("--showcursor")}
                                 << QStringLiteral("z");
    // --login alone yields no command at all, unlike an empty argument list, which asks for the
    // show letter.
    QTest::addRow("login alone") << QStringList{QStringLiteral("--login")} << QString();
}

void TestInstance::commandOfTheOptions()
{
    QFETCH(QStringList, arguments);
    // parseArguments expects the program name first, as in argv.
    const ParsedArguments parsed =
        parseArguments(QStringList{QStringLiteral("InkoraScrivel")} + arguments);
    QTEST(instanceCommand(parsed), "command");
}

// Only a folder owned by the user with mode 0700 counts as private. A group or other bit, a plain
// file, a missing path or another owner each make it fail.
void TestInstance::privateFolder_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<bool>("isPrivate");
    QTest::addRow("the user's alone") << "dir" << 0700 << true << true;
    QTest::addRow("the group may enter") << "dir" << 0710 << true << false;
    QTest::addRow("others may read") << "dir" << 0704 << true << false;
    QTest::addRow("open to all") << "dir" << 0777 << true << false;
    QTest::addRow("a file") << "file" << 0700 << true << false;
    QTest::addRow("missing") << "" << 0700 << true << false;
    QTest::addRow("another user's") << "dir" << 0700 << false << false;
}

void TestInstance::privateFolder()
{
    QFETCH(QString, entry);
    QFETCH(int, permissions);
    QFETCH(bool, owner);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString path = base.filePath(QStringLiteral("runtime"));
    if (entry == QLatin1String("dir"))
        QVERIFY(QDir().mkdir(path));
    if (entry == QLatin1String("file"))
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    if (!entry.isEmpty())
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(permissions)), 0);
    // Handing the folder to another user id needs superuser rights, so ordinary runs skip this
    // row.
    if (!owner && ::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
        QSKIP("only the superuser can give a folder away");
    QTEST(ThreadedLocalServer::isPrivateFolder(path), "isPrivate");
}

void TestInstance::addressLiesInThePrivateRuntimeFolder()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString address = ThreadedLocalServer::address(QStringLiteral("Inkora Scrivel"));
    // The old value is restored before comparing so a failing comparison does not leave the
    // variable changed for later cases.
    qputenv("XDG_RUNTIME_DIR", previous);
    QCOMPARE(address, runtime.filePath(QStringLiteral("Inkora Scrivel")));
}

// With the runtime folder open to others and the temporary one's fallback held by another user,
// the program neither listens nor locks anywhere: it runs alone.
void TestInstance::withoutAPrivateFolderTheProgramRunsOnItsOwn()
{
    m_home = std::make_unique<QTemporaryDir>();
    const QString open = m_home->filePath(QStringLiteral("open"));
    const QString temp = m_home->filePath(QStringLiteral("tmp"));
    // Built as the test expects the program to build its fallback: runtime- plus USER, or root
    // when USER is unset.
    const QString taken = temp + QStringLiteral("/runtime-") + qEnvironmentVariable("USER", "root");
    QVERIFY(QDir().mkpath(open) && QDir().mkpath(taken));
    // Mode 0777 makes the runtime folder fail the privacy check, and the chown below does the same
    // for the fallback.
    QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    if (::chown(QFile::encodeName(taken).constData(), 65534, 65534) != 0)
        QSKIP("only the superuser can give a folder away");
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), open);
    env.insert(QStringLiteral("TMPDIR"), temp);
    QProcess program;
    program.setProcessEnvironment(env);
    // Working in the home lets the final check also catch a socket or lock created in the current
    // folder.
    program.setWorkingDirectory(m_home->path());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(m_program, {});
    QVERIFY(program.waitForStarted());
    QByteArray output;
    // The panel showing proves the program went on without a server instead of exiting.
    QTRY_VERIFY_WITH_TIMEOUT((output += program.readAll()).contains("panel shown"), 20000);
    ::kill(program.processId(), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    output += program.readAll();
    QVERIFY2(output.contains("No private runtime folder"), output.constData());
    QCOMPARE(program.exitCode(), 0);
    // No entry starting with the socket name may exist in any candidate folder, neither a socket
    // nor a lock file.
    for (const QString &folder : {m_home->path(), open, temp, taken})
        QVERIFY2(QDir(folder).entryList({QStringLiteral("Inkora Scrivel*")}).isEmpty(),
                 qPrintable(folder));
}

// The answer is matched exactly and by case. Only Shown, Hidden and Fail map to 2, 3 and -1; every
// other text, including a misspelling, an empty answer or lowercase, gives 1.
void TestInstance::exitCodeOfTheAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("code");
    QTest::addRow("Shown") << QStringLiteral("Shown") << 2;
    QTest::addRow("Hidden") << QStringLiteral("Hidden") << 3;
    QTest::addRow("Fail") << QStringLiteral("Fail") << -1;
    QTest::addRow("Ok") << QStringLiteral("Ok") << 1;
    QTest::addRow("Hidding") << QStringLiteral("Hidding") << 1;
    QTest::addRow("none") << QString() << 1;
    QTest::addRow("other case") << QStringLiteral("shown") << 1;
}

void TestInstance::exitCodeOfTheAnswer()
{
    QFETCH(QString, answer);
    QTEST(instanceExitCode(answer), "code");
}

// The rows pair a shown panel with state 6, --hide with 3 and --fullscreen with 5. An empty after
// means the state stays, and ends means the first instance quits.
void TestInstance::secondStartActsOnTheRunningInstance_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QByteArray>("firstState");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<int>("code");
    // The state the first instance enters then; empty when it ends.
    QTest::addColumn<QByteArray>("after");
    const QStringList shown;
    const QStringList hidden{QStringLiteral("--hide")};
    QTest::addRow("state of a shown panel") << shown << QByteArray("6")
                                            << QStringList{QStringLiteral("--test")} << 2
                                            << QByteArray();
    QTest::addRow("state of a hidden panel") << hidden << QByteArray("3")
                                             << QStringList{QStringLiteral("--test")} << 3
                                             << QByteArray();
    QTest::addRow("hide") << shown << QByteArray("6") << QStringList{QStringLiteral("--HIDE")}
                          << 1 << QByteArray("3");
    QTest::addRow("show") << hidden << QByteArray("3") << QStringList{} << 1 << QByteArray("6");
    QTest::addRow("full screen") << hidden << QByteArray("3")
                                 << QStringList{QStringLiteral("--fullscreen")} << 1
                                 << QByteArray("5");
    QTest::addRow("windowed to a shown panel")
        << shown << QByteArray("6") << QStringList{QStringLiteral("--windowed")} << 1
        << QByteArray();
    QTest::addRow("windowed from full screen")
        << QStringList{QStringLiteral("--fullscreen")} << QByteArray("5")
        << QStringList{QStringLiteral("--windowed")} << 1 << QByteArray("6");
    QTest::addRow("quit") << hidden << QByteArray("3") << QStringList{QStringLiteral("-q")} << 1
                          << QByteArray("ends");
}

void TestInstance::secondStartActsOnTheRunningInstance()
{
    QFETCH(QStringList, first);
    QFETCH(QByteArray, firstState);
    QFETCH(QStringList, second);
    QFETCH(QByteArray, after);
    std::unique_ptr<QProcess> program = startFirst(first, firstState);
    QVERIFY2(program, m_output.constData());
    m_output += program->readAll();
    // Only output after this offset is searched, so a state line printed before the second start
    // cannot satisfy the wait.
    const qsizetype before = m_output.size();
    QTEST(runSecond(second), "code");
    if (after == "ends") {
        QVERIFY(program->waitForFinished(10000));
        QCOMPARE(program->exitCode(), 0);
        return;
    }
    if (!after.isEmpty())
        QTRY_VERIFY2_WITH_TIMEOUT(
            (m_output += program->readAll()).mid(before).contains("state " + after + ","),
            m_output.constData(), 10000);
    // A --test start then confirms the state: state 3 exits 3, and any other state exits 2. For
    // example, the full screen row ends in state 5 and expects 2.
    const QByteArray now = after.isEmpty() ? firstState : after;
    QCOMPARE(runSecond({QStringLiteral("--test")}), now == "3" ? 3 : 2);
    // The first instance must survive the exchange.
    QCOMPARE(program->state(), QProcess::Running);
    ::kill(program->processId(), SIGTERM);
    QVERIFY(program->waitForFinished(10000));
}

// A second start writes, reads and sets the running instance's settings; a file that cannot
// be written or read ends it with -1 and the running instance names the reason.
void TestInstance::settingsThroughTheRunningInstance()
{
    std::unique_ptr<QProcess> program = startFirst({}, "6");
    QVERIFY2(program, m_output.constData());
    const QDir home(m_home->path());
    auto fileText = [&home](const QString &name) {
        QFile file(home.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    auto save = [&](const QString &name) {
        return runSecond({QStringLiteral("--savesettings"), home.filePath(name)});
    };
    QCOMPARE(save(QStringLiteral("first.xml")), 1);
    const QByteArray first = fileText(QStringLiteral("first.xml"));
    // The saved file carries the settings root with its version and the running value of
    // autoSendSpeed.
    QVERIFY(first.contains("<scrivelsettings version=\"3.2\">"));
    QVERIFY(first.contains("<setting key=\"autoSendSpeed\" value=\"3000\"/>"));

    // These pairs are accepted although malformed: the checks on set.xml expect inkWidth 4 and
    // nbOfDecimal 3.
    QCOMPARE(runSecond({QStringLiteral("--set"), QStringLiteral("autoSendSpeed=1500"),
                        QStringLiteral("--set"), QStringLiteral("inkWidth=4 nbOfDecimal"),
                        QStringLiteral("--set"), QStringLiteral("nbOfDecimal=2=3")}),
             1);
    QCOMPARE(save(QStringLiteral("set.xml")), 1);
    const QByteArray set = fileText(QStringLiteral("set.xml"));
    QVERIFY(set.contains("<setting key=\"autoSendSpeed\" value=\"1500\"/>"));
    QVERIFY(set.contains("<setting key=\"inkWidth\" value=\"4\"/>"));
    QVERIFY(set.contains("<setting key=\"nbOfDecimal\" value=\"3\"/>"));

    QFile in(home.filePath(QStringLiteral("in.xml")));
    QVERIFY(in.open(QIODevice::WriteOnly));
    in.write("<scrivelsettings version=\"3.2\"><setting key=\"nbOfDecimal\" value=\"8\"/>"
             "</scrivelsettings>");
    in.close();
    QCOMPARE(runSecond({QStringLiteral("--loadsettings"), in.fileName()}), 1);
    QCOMPARE(save(QStringLiteral("loaded.xml")), 1);
    QVERIFY(fileText(QStringLiteral("loaded.xml"))
                .contains("<setting key=\"nbOfDecimal\" value=\"8\"/>"));

    auto load = [&](const QString &name) {
        return runSecond({QStringLiteral("--loadsettings"), home.filePath(name)});
    };
    // Three failures end with -1: a missing file, a path that runs through the file set.xml, and a
    // save into folders that do not exist.
    QCOMPARE(load(QStringLiteral("none.xml")), -1);
    QCOMPARE(load(QStringLiteral("set.xml/x")), -1);
    QCOMPARE(save(QStringLiteral("no/folder/out.xml")), -1);
    // The reason is printed by the running instance, not by the second start, so it is looked for
    // in the first instance's log.
    QTRY_VERIFY2_WITH_TIMEOUT(
        (m_output += program->readAll()).contains("none.xml cannot be read"),
        m_output.constData(), 5000);
    // After the failures, the instance still answers and is still shown.
    QCOMPARE(runSecond({QStringLiteral("--test")}), 2);
    ::kill(program->processId(), SIGTERM);
    QVERIFY(program->waitForFinished(10000));
}

// A first start reads, sets and then writes settings before it goes on into the tray; a file
// it cannot read is named in its log and changes nothing.
void TestInstance::firstInstanceCarriesOutItsSettingsOptions()
{
    QTemporaryDir files;
    QVERIFY(files.isValid());
    QFile in(files.filePath(QStringLiteral("in.xml")));
    QVERIFY(in.open(QIODevice::WriteOnly));
    in.write("<scrivelsettings version=\"3.2\"><setting key=\"nbOfDecimal\" value=\"8\"/>"
             "<setting key=\"inkWidth\" value=\"5\"/></scrivelsettings>");
    in.close();
    const QString out = files.filePath(QStringLiteral("out.xml"));
    // Waiting for state 3 means the options were carried out before the instance went on, so
    // out.xml can be read at once. The loaded nbOfDecimal is kept, while the later --set overrides
    // the loaded inkWidth of 5.
    std::unique_ptr<QProcess> program =
        startFirst({QStringLiteral("--loadsettings"), in.fileName(), QStringLiteral("--set"),
                    QStringLiteral("inkWidth=2"), QStringLiteral("--savesettings"), out},
                   "3");
    QVERIFY2(program, m_output.constData());
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    QVERIFY(text.contains("<setting key=\"nbOfDecimal\" value=\"8\"/>"));
    QVERIFY(text.contains("<setting key=\"inkWidth\" value=\"2\"/>"));
    ::kill(program->processId(), SIGTERM);
    QVERIFY(program->waitForFinished(10000));

    // startFirst makes a new home and clears m_output, so only this start's log is searched.
    program = startFirst({QStringLiteral("--loadsettings"), files.filePath(QStringLiteral("none"))},
                         "3");
    QVERIFY2(program, m_output.constData());
    QTRY_VERIFY2_WITH_TIMEOUT((m_output += program->readAll()).contains("none cannot be read"),
                              m_output.constData(), 5000);
    ::kill(program->processId(), SIGTERM);
    QVERIFY(program->waitForFinished(10000));
}

// The login instance and the normal one do not meet; a login start with nothing more to say
// ends at once.
void TestInstance::loginModeHasItsOwnInstance()
{
    std::unique_ptr<QProcess> program = startFirst({QStringLiteral("--hide")}, "3");
    QVERIFY2(program, m_output.constData());
    // A --login start does not reach the hidden normal instance; it answers 0, as a first start
    // that only asks does.
    QCOMPARE(runSecond({QStringLiteral("--login"), QStringLiteral("--test")}), 0);
    QProcess login;
    login.setProcessEnvironment(environment());
    login.setProcessChannelMode(QProcess::MergedChannels);
    login.start(m_program, {QStringLiteral("--login")});
    QVERIFY(QTest::qWaitFor([&] { return login.readAll().contains("state 11,"); }, 20000));
    QElapsedTimer clock;
    clock.start();
    // A normal second start must still be served quickly while a login instance is also running.
    QCOMPARE(runSecond({QStringLiteral("--keyboard")}), 1);
    QVERIFY(clock.elapsed() < 4000);
    // The normal instance is still hidden, so the login instance did not take its commands.
    QCOMPARE(runSecond({QStringLiteral("--test")}), 3);
    // --login --quit reaches the login instance, which then ends, while the normal instance keeps
    // running.
    QCOMPARE(runSecond({QStringLiteral("--login"), QStringLiteral("--quit")}), 1);
    QVERIFY(login.waitForFinished(10000));
    QCOMPARE(program->state(), QProcess::Running);
    ::kill(program->processId(), SIGTERM);
    QVERIFY(program->waitForFinished(10000));
}

// A killed instance leaves its lock and its socket behind; the next start takes both over.
void TestInstance::instanceThatDiedDoesNotBlockANewStart()
{
    std::unique_ptr<QProcess> program = startFirst({}, "6");
    QVERIFY2(program, m_output.constData());
    ::kill(program->processId(), SIGKILL);
    QVERIFY(program->waitForFinished(10000));
    QVERIFY(QFile::exists(m_home->filePath(QStringLiteral("Inkora Scrivel"))));
    QProcess next;
    next.setProcessEnvironment(environment());
    next.setProcessChannelMode(QProcess::MergedChannels);
    // The new start must take over the stale socket and lock instead of treating them as a running
    // instance, then reach state 3 and answer --test.
    next.start(m_program, {QStringLiteral("--hide")});
    QVERIFY(QTest::qWaitFor([&] { return next.readAll().contains("state 3,"); }, 20000));
    QCOMPARE(runSecond({QStringLiteral("--test")}), 3);
    ::kill(next.processId(), SIGTERM);
    QVERIFY(next.waitForFinished(10000));
}

namespace {

// Builds a message as the server reads it: a 4-byte length written by QDataStream, big-endian by
// default, followed by the raw bytes. For Inkora Scrivel:t, which is 16 bytes, the header is 00 00
// 00 10.
QByteArray frame(const QByteArray &text)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(text.size());
    return bytes + text;
}

// Returns the body of the next frame, or the text none when no complete header arrives within
// timeout milliseconds. One clock covers both waits, so the whole read is bounded by timeout, and
// a body cut short by it comes back shorter than its header says.
QByteArray readFrame(QLocalSocket *socket, int timeout)
{
    QElapsedTimer clock;
    clock.start();
    while (socket->bytesAvailable() < 4 && clock.elapsed() < timeout)
        socket->waitForReadyRead(100);
    if (socket->bytesAvailable() < 4)
        return "none";
    QDataStream stream(socket);
    qint32 length = 0;
    stream >> length;
    while (socket->bytesAvailable() < length && clock.elapsed() < timeout)
        socket->waitForReadyRead(100);
    return socket->read(length);
}

} // namespace

// A well-formed frame holds the program name, a colon and one command letter, and the rows break
// each part. A wrong name, unframed bytes, a bad length, a cut frame or silence get no answer. A
// known name with an unknown, capitalised or invalid UTF-8 letter is answered Fail.
void TestInstance::hostileMessagesAreDropped_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("answer");
    const QByteArray prefix = "Inkora Scrivel:";
    QTest::addRow("state") << frame(prefix + "t") << QByteArray("Shown");
    QTest::addRow("text ends at a zero byte") << frame(prefix + "t\0junk") << QByteArray("Shown");
    QTest::addRow("unknown letter") << frame(prefix + "k") << QByteArray("Fail");
    QTest::addRow("letter in capitals") << frame(prefix + "T") << QByteArray("Fail");
    QTest::addRow("foreign name") << frame("Other:t") << QByteArray("none");
    QTest::addRow("garbage") << QByteArray("\x01\x02garbage\xff\xfe", 12) << QByteArray("none");
    // The header declares 2147483647 bytes that never come; the expected answer is none within the
    // read's time limit.
    QTest::addRow("huge length") << QByteArray("\x7f\xff\xff\xff", 4) + prefix + "t"
                                 << QByteArray("none");
    // Read as a qint32, this header is -16.
    QTest::addRow("negative length") << QByteArray("\xff\xff\xff\xf0", 4) + prefix + "t"
                                     << QByteArray("none");
    // Ten bytes keep the 4-byte header and only 6 of the 16 text bytes.
    QTest::addRow("cut off") << frame(prefix + "t").left(10) << QByteArray("none");
    QTest::addRow("silence") << QByteArray() << QByteArray("none");
    QTest::addRow("invalid UTF-8") << frame(prefix + "\xc3\x28") << QByteArray("Fail");
}

// The running instance answers what it knows, drops the rest, and still serves the next start.
void TestInstance::hostileMessagesAreDropped()
{
    QFETCH(QByteArray, sent);
    std::unique_ptr<QProcess> program = startFirst({}, "6");
    QVERIFY2(program, m_output.constData());
    QLocalSocket socket;
    socket.connectToServer(m_home->filePath(QStringLiteral("Inkora Scrivel")));
    QVERIFY(socket.waitForConnected(2000));
    // On connect, the server first sends its own name as a frame.
    QCOMPARE(readFrame(&socket, 5000), QByteArray("Inkora Scrivel"));
    socket.write(sent);
    socket.waitForBytesWritten(1000);
    QTEST(readFrame(&socket, 1500), "answer");
    // The client drops out, and the next start must still be served with the panel still shown.
    socket.abort();
    QCOMPARE(runSecond({QStringLiteral("--test")}), 2);
    QCOMPARE(program->state(), QProcess::Running);
    ::kill(program->processId(), SIGTERM);
    QVERIFY(program->waitForFinished(10000));
}

// While one client holds the socket without a word, a second start is answered at once.
void TestInstance::silentClientDoesNotHoldUpASecondStart()
{
    std::unique_ptr<QProcess> program = startFirst({QStringLiteral("--hide")}, "3");
    QVERIFY2(program, m_output.constData());
    QLocalSocket silent;
    silent.connectToServer(m_home->filePath(QStringLiteral("Inkora Scrivel")));
    QVERIFY(silent.waitForConnected(2000));
    // This client takes the greeting and then sends nothing for the rest of the case.
    QCOMPARE(readFrame(&silent, 5000), QByteArray("Inkora Scrivel"));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(runSecond({QStringLiteral("--test")}), 3);
    QCOMPARE(runSecond({QStringLiteral("--quit")}), 1);
    // Both starts finishing within 4 seconds shows the silent connection does not block other
    // clients.
    QVERIFY(clock.elapsed() < 4000);
    // --quit ends the first instance, which must exit with 0.
    QVERIFY(program->waitForFinished(10000));
    QCOMPARE(program->exitCode(), 0);
}

// Without a display, only a first start that would show the panel fails, with 1. Asking or
// quitting with no instance running ends with 0, and with an instance running the answers match
// the normal second-start codes.
void TestInstance::startWithoutADisplay_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addRow("first start") << false << QStringList{} << 1;
    QTest::addRow("first start that asks") << false << QStringList{QStringLiteral("--test")} << 0;
    QTest::addRow("first start that quits") << false << QStringList{QStringLiteral("-q")} << 0;
    QTest::addRow("second start that asks") << true << QStringList{QStringLiteral("--test")} << 3;
    QTest::addRow("second start that quits") << true << QStringList{QStringLiteral("--quit")} << 1;
}

// Without a display a start that would show the panel ends with 1 and says why; one that only
// talks to the running instance, or has nothing to do, needs no display at all.
void TestInstance::startWithoutADisplay()
{
    QFETCH(bool, running);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    std::unique_ptr<QProcess> program;
    if (running) {
        program = startFirst({QStringLiteral("--hide")}, "3");
        QVERIFY2(program, m_output.constData());
    } else {
        m_home = std::make_unique<QTemporaryDir>();
    }
    QProcessEnvironment env = environment();
    // xcb is forced and both display variables are removed so that no display can be opened,
    // whatever session the test runs in.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess start;
    start.setProcessEnvironment(env);
    start.setProcessChannelMode(QProcess::MergedChannels);
    start.start(m_program, arguments);
    QVERIFY(start.waitForFinished(15000));
    const QByteArray output = start.readAll();
    QCOMPARE(start.exitStatus(), QProcess::NormalExit);
    // Narrowed to a signed byte, as in runSecond.
    QCOMPARE(int(qint8(start.exitCode())), code);
    if (!running && code == 1)
        QVERIFY2(output.contains("cannot start: no display can be opened"), output.constData());
    if (!program)
        return;
    // A --quit row ends the first instance, so it must finish instead of still running.
    if (arguments.contains(QStringLiteral("--quit"))) {
        QVERIFY(program->waitForFinished(10000));
        return;
    }
    QCOMPARE(program->state(), QProcess::Running);
    ::kill(program->processId(), SIGTERM);
    QVERIFY(program->waitForFinished(10000));
}

// The tested program runs in its own processes, so the test itself needs no GUI application.
QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
