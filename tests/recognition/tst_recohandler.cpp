/*
 * Tests the threaded recognition event handler against a recording engine whose calls are kept as
 * a list of text lines. The tests cover construction and its configuration calls, how a result
 * model is fed in as input (boxes, pen strokes, guide boxes, character labels), folding rapid
 * updates into one run, aborting a run, and loading resources and lexicons. init starts a
 * RecordingSession and empties the call log. cleanup deletes the session and requires that no
 * engine object is left alive, so every handler must be destroyed inside its test. Most tests
 * empty the log again after building the handler, so only the input calls are compared.
 */
#include "recofixtures.h"
#include "recognition/threadedrecoeventhandler.h"

#include <QSignalSpy>
#include <QtTest>

using namespace fixtures;

namespace {

// Builds engine parameters from the given speed and flags, with parameters 2 to 4 fixed at 3, 4
// and 6. The construction test expects these back as the three "prop 12d000…" calls, in the order
// 6, 4, 3.
RecognizerEngine parametersWith(qint32 speed, quint32 flags)
{
    RecognizerEngine p;
    p.speedQualityCompromise = speed;
    p.parameter2 = 3;
    p.parameter3 = 4;
    p.parameter4 = 6;
    p.flags = flags;
    return p;
}

// The calls that feed the input, without object bookkeeping.
QStringList inputCalls()
{
    // Keeps the recorded calls in their order but drops every line starting with create, release
    // or prop. A comparison then sees only how the input was fed, not which objects the handler
    // made or which properties it set.
    QStringList calls;
    for (const QString &c : RecordingEngine::calls()) {
        if (!c.startsWith("create") && !c.startsWith("release") && !c.startsWith("prop"))
            calls.append(c);
    }
    return calls;
}

// A handler whose resource operations are open to the tests.
class ResourceProbe : public ThreadedRecoEventHandler
{
public:
    // Built on the shared engine with default parameters. The using declarations lift the
    // protected resource methods to public so the tests can call them directly.
    ResourceProbe() : ThreadedRecoEventHandler(engineBinding().engine, RecognizerEngine()) {}
    using ThreadedRecoEventHandler::addResource;
    using ThreadedRecoEventHandler::attachResource;
    using ThreadedRecoEventHandler::buildLexicon;
};

} // namespace

class TestRecoHandler : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void construction_data();
    void construction();
    void failedObjectsLeaveItUnconfigured_data();
    void failedObjectsLeaveItUnconfigured();
    void freeWritingInput_data();
    void freeWritingInput();
    void boxedInput();
    void penStrokesInWritingOrder();
    void characterLabels_data();
    void characterLabels();
    void alienCharacterIsCentredInTheLineBox();
    void burstOfUpdatesRunsOnce();
    void queuedUnitKind();
    void abortedRunEmitsNothing();
    void resources_data();
    void resources();
    void lexicon();

private:
    // Created in init and deleted in cleanup for every test function, so each test runs against a
    // fresh recording session.
    RecordingSession *session = nullptr;
};

void TestRecoHandler::init()
{
    session = new RecordingSession;
    QVERIFY(session->started);
    // Empties the call log so that a handler constructed in the test starts from nothing; the
    // construction test compares the full log and relies on this.
    RecordingEngine::reset();
}

void TestRecoHandler::cleanup()
{
    delete session;
    // Every handler lives on the stack inside its test and is gone by now, so a non-zero count
    // means some engine object created during the test was never released.
    QCOMPARE(RecordingEngine::liveObjects(), 0);
}

void TestRecoHandler::construction_data()
{
    QTest::addColumn<qint32>("speed");
    QTest::addColumn<QStringList>("calls");
    // Expected in both rows between the two creations; they carry the fixed values set by
    // parametersWith.
    const QStringList limits = {"prop 12d0001 6 4", "prop 12d0002 4 4", "prop 12d0003 3 4"};
    // A speed of 0 produces no speed property call, only the two creations and the three limit
    // calls.
    QTest::newRow("speed 0 not sent") << 0 << QStringList({"create 303"}) + limits
                                             + QStringList({"create 108"});
    // Only the low byte of the speed is sent: 0x17f is 383, and its low byte 0x7f gives the 127 in
    // the expected property call.
    QTest::newRow("speed as its low byte")
        << 0x17f << QStringList({"create 303", "prop 12c0000 127 1"}) + limits
                        + QStringList({"create 108"});
}

void TestRecoHandler::construction()
{
    QFETCH(qint32, speed);
    QFETCH(QStringList, calls);
    // No reset follows the constructor here, so the whole log, from the first creation on, must
    // match the row.
    ThreadedRecoEventHandler handler(engineBinding().engine, parametersWith(speed, 0));
    QVERIFY(handler.isConfigured());
    QCOMPARE(RecordingEngine::calls(), calls);
    QCOMPARE(handler.logPrefix(), QStringLiteral("Recognizer[?] :"));
}

void TestRecoHandler::failedObjectsLeaveItUnconfigured_data()
{
    QTest::addColumn<uint>("failing");
    // failCreate makes the engine refuse objects of the given type; either refusal must leave
    // isConfigured() false.
    QTest::newRow("recognizer") << uint(ZK_TYPE_RECOGNIZER);
    QTest::newRow("input") << uint(ZK_TYPE_INK_INPUT);
}

void TestRecoHandler::failedObjectsLeaveItUnconfigured()
{
    QFETCH(uint, failing);
    RecordingEngine::failCreate(failing);
    ThreadedRecoEventHandler handler(engineBinding().engine, RecognizerEngine());
    QVERIFY(!handler.isConfigured());
}

void TestRecoHandler::freeWritingInput_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QStringList>("calls");
    // Boxes written right to left, then a pen word; the boxes reach the
    // engine in the order of the language.
    const QStringList head = {"clear", "unit 2000003"};
    // The pen word always follows the boxed characters, whatever the writing direction.
    const QStringList tail = {"stroke 10 60,0"};
    // Both rows feed the same model and only the direction flag changes. That flag alone decides
    // the order of the three char calls: ascending x for left to right, descending for right to
    // left.
    QTest::newRow("left to right")
        << quint32(RecognizerConfig::LeftToRight)
        << head + QStringList({"char a 0 0 10 10", "char b 20 0 10 10", "char c 40 0 10 10"})
               + tail;
    QTest::newRow("right to left")
        << quint32(RecognizerConfig::RightToLeft)
        << head + QStringList({"char c 40 0 10 10", "char b 20 0 10 10", "char a 0 0 10 10"})
               + tail;
}

void TestRecoHandler::freeWritingInput()
{
    QFETCH(quint32, flags);
    QFETCH(QStringList, calls);
    ThreadedRecoEventHandler handler(engineBinding().engine, parametersWith(0, flags));
    RecordingEngine::reset();
    // The model lists the characters right to left (x 40, 20, 0), so the left-to-right row shows
    // that the handler reorders them rather than keeping the model's order.
    const Segment typed = word({character({box(40, 0)}, "c"), character({box(20, 0)}, "b"),
                                character({box(0, 0)}, "a")});
    // A guide box without height is not passed.
    handler.updateRecognitionResultEvent(
        model({typed, word({character({pen(60, 0)}, "#")})}), QRectF(0, 0, 10, 0));
    // Comparing through inputCalls ignores any create, release or prop lines the update produces.
    QCOMPARE(inputCalls(), calls);
}

void TestRecoHandler::boxedInput()
{
    ThreadedRecoEventHandler handler(engineBinding().engine, parametersWith(0, RecognizerConfig::LeftToRight));
    RecordingEngine::reset();
    const Segment typed = word({character({box(0, 0)}, "a"), character({box(20, 0)}, "b")});
    // With the third argument true, each typed character goes in as its own unit followed by a
    // string call instead of a char call. The pen word gets a unit of its own, with the guide box
    // sent before its two strokes.
    handler.updateRecognitionResultEvent(
        model({typed, word({character({pen(40, 0), pen(42, 5)}, "#")})}),
        QRectF(40, 0, 30, 30), true);
    QCOMPARE(inputCalls(), QStringList({"clear", "unit 2000000", "string a", "unit 2000000",
                                        "string b", "unit 2000000", "guide 40 0 30 30",
                                        "stroke 10 40,0", "stroke 10 42,5"}));
}

// Written free, the strokes reach the engine in the order they were written, not in the order
// of the words the last reading found (which keeps a line the engine split in two).
void TestRecoHandler::penStrokesInWritingOrder()
{
    ThreadedRecoEventHandler handler(engineBinding().engine, parametersWith(0, RecognizerConfig::LeftToRight));
    RecordingEngine::reset();
    // The strokes are made in the order first, second, third, but the model lists them by word as
    // second, third, first. The expected calls follow the making order: 100, 0, 50.
    const Stroke first = pen(100, 0), second = pen(0, 0), third = pen(50, 0);
    handler.updateRecognitionResultEvent(model({word({character({second}, "a")}),
                                                word({character({third}, "b")}),
                                                word({character({first}, "c")})}));
    QCOMPARE(inputCalls(), QStringList({"clear", "unit 2000003", "stroke 10 100,0",
                                        "stroke 10 0,0", "stroke 10 50,0"}));
}

void TestRecoHandler::characterLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("given");
    // Full-width forms are passed as their ASCII counterparts; ASCII symbols and ideographs pass
    // unchanged.
    QTest::newRow("full-width symbol") << QStringLiteral("＋") << "+";
    QTest::newRow("full-width letter") << QStringLiteral("Ａ") << "A";
    QTest::newRow("ascii symbol") << "+" << "+";
    QTest::newRow("ideograph") << QStringLiteral("漢") << QStringLiteral("漢");
}

void TestRecoHandler::characterLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, given);
    ThreadedRecoEventHandler handler(engineBinding().engine, RecognizerEngine());
    RecordingEngine::reset();
    handler.updateRecognitionResultEvent(model({word({character({box(0, 0)}, label)})}));
    // Index 2 skips the clear and unit calls to reach the first char call. value() gives an empty
    // string if the log is shorter, so the comparison fails instead of reading past the end.
    QCOMPARE(inputCalls().value(2), "char " + given + " 0 0 10 10");
}

void TestRecoHandler::alienCharacterIsCentredInTheLineBox()
{
    ThreadedRecoEventHandler handler(engineBinding().engine, parametersWith(0, RecognizerConfig::LeftToRight));
    RecordingEngine::reset();
    const Segment alien = character({box(100, 0, 20)}, QStringLiteral("∑"));
    RecognitionResult r = model({word({character({box(0, 0)}, "a"), alien})});
    // The alien character's ink is stored under type 2, and the layout gets one line at 50 with
    // spacing 8. The expected call shows the alien is then sent with a box taken from that line
    // instead of its own written box.
    r.storeInkOfType(2, alien.ink());
    r.layout().lineSpacing = 8;
    r.layout().linePositions = {50};
    // Worked numbers: the line box is 8 wide and 16 high, with its top at 50 − 16 = 34. Centring
    // it on x 110 puts its left at 110 − 8 / 2 = 106. Character a keeps its own written box.
    handler.updateRecognitionResultEvent(r);
    // Line box (0, 50 - 16, 8, 16) centred on the written box's centre x 110.
    QCOMPARE(inputCalls().mid(2), QStringList({"char a 0 0 10 10", "char 8 106 34 8 16"}));
}

void TestRecoHandler::burstOfUpdatesRunsOnce()
{
    // The scripted answer has a single root candidate holding one word segment, whose only
    // character candidate is labelled x.
    RecordingEngine::setResult(
        {branch({segment({record(0, 0, 0, 0, 0, 9)},
                         {branch({segment({record(0, 0, 0, 0, 0, 9)}, {leaf("x")})})})})});
    ThreadedRecoEventHandler handler(engineBinding().engine, RecognizerEngine());
    QSignalSpy spy(&handler, &ThreadedRecoEventHandler::result);
    handler.updateRecognitionResultEvent(model({word({character({pen(0, 0)}, "#")})}));
    // A second update arrives before the first has been recognized; it carries two pen strokes.
    handler.updateRecognitionResultEvent(
        model({word({character({pen(0, 0)}, "#")}), word({character({pen(30, 0)}, "#")})}));
    // Waits for the first emission, then lets 20 ms more pass so that a late second emission would
    // still be counted.
    QVERIFY(spy.wait(1000));
    QTest::qWait(20);
    QCOMPARE(spy.size(), 1);
    // One run and one bind show that both updates were handled by a single recognition.
    QCOMPARE(RecordingEngine::calls().count("run"), 1);
    QCOMPARE(RecordingEngine::calls().count("bind"), 1);
    const RecognitionResult r = spy.at(0).at(0).value<RecognitionResult>();
    QCOMPARE(r.root().selectedCandidate().label(), QStringLiteral("x"));
    // Two ink pieces show that the single run used the later, two-stroke model.
    QCOMPARE(r.root().ink().pieces().size(), 2);
}

void TestRecoHandler::queuedUnitKind()
{
    ThreadedRecoEventHandler handler(engineBinding().engine, RecognizerEngine());
    RecordingEngine::reset();
    // The slot is invoked by name through a queued connection, so it runs only once the event loop
    // turns. QTRY_VERIFY spins the loop until the unit call shows up or its timeout expires.
    QVERIFY(QMetaObject::invokeMethod(&handler, "startRecognitionUnit", Qt::QueuedConnection,
                                      Q_ARG(zkId, ZK_UNIT_BOXED)));
    QTRY_VERIFY(RecordingEngine::calls().contains("unit 2000000"));
}

void TestRecoHandler::abortedRunEmitsNothing()
{
    // An answer with one empty branch, plus a progress callback that the engine makes three times
    // during a run.
    RecordingEngine::setResult({branch({})});
    RecordingEngine::setProgressCalls(3);
    ThreadedRecoEventHandler handler(engineBinding().engine, RecognizerEngine());
    QSignalSpy spy(&handler, &ThreadedRecoEventHandler::result);
    // An abort before a run is forgotten by the run.
    handler.abortRecognition();
    handler.recognize();
    QCOMPARE(spy.size(), 1);
    // The engine asks for progress; an abort meanwhile stops the run.
    RecordingEngine::reset();
    RecordingEngine::setResult({branch({})});
    // With 5000 progress callbacks the run lasts long enough for the other thread to act. That
    // thread spins until the engine reports the run has started and only then aborts, so the abort
    // lands mid-run.
    RecordingEngine::setProgressCalls(5000);
    std::unique_ptr<QThread> aborter(QThread::create([&handler] {
        while (!RecordingEngine::runStarted())
            QThread::yieldCurrentThread();
        handler.abortRecognition();
    }));
    aborter->start();
    QElapsedTimer clock;
    clock.start();
    handler.recognize();
    aborter->wait();
    // The run must end within 2.5 s, and the spy must still hold only the first run's result, so
    // the aborted run emitted nothing.
    QVERIFY(clock.elapsed() < 2500);
    QCOMPARE(spy.size(), 1);
}

void TestRecoHandler::resources_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("calls");
    // Expected log for an ordinary resource: the file's bytes loaded, then one attach and one
    // release of the same kind.
    const QStringList plain = {"load data", "attach 320", "release 320"};
    QTest::newRow("plain") << "lm.res" << QByteArray() << true << plain;
    // An "-ak" in a folder name does not count; only the file name is looked at.
    QTest::newRow("-ak in the folder only") << "x-ak/lm.res" << QByteArray() << true << plain;
    // For a file name containing "-ak", the plain load is followed by a second object that is
    // created, prepared, given two entries and attached.
    const QStringList extra = {"create 318", "prepare", "entry f3b08080", "entry f3b08081",
                               "attach 318", "release 318"};
    QTest::newRow("-ak adds two entries")
        << "en-ak-cur.res" << QByteArray() << true
        << QStringList({"load data", "attach 320", "release 320"}) + extra;
    // When the engine refuses the file's bytes (every file here holds "data"), addResource fails
    // and none of the extra calls follow.
    QTest::newRow("refused") << "en-ak-cur.res" << QByteArray("data") << false
                             << QStringList({"load data", "attach 320", "release 320"});
    // A missing file fails before any engine call is made.
    QTest::newRow("missing file") << "none-ak.res" << QByteArray() << false << QStringList();
}

void TestRecoHandler::resources()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, refused);
    QFETCH(bool, ok);
    QFETCH(QStringList, calls);
    QTemporaryDir dir;
    QFile file(dir.filePath(name));
    // Rows whose name starts with "none" leave the file uncreated. The others write four bytes,
    // making the subfolder first when the name has one.
    if (!name.startsWith("none")) {
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("data");
        file.close();
    }
    {
        ResourceProbe handler;
        RecordingEngine::reset();
        RecordingEngine::refuseResource(refused);
        QCOMPARE(handler.addResource(file.fileName()), ok);
        QCOMPARE(RecordingEngine::calls(), calls);
        // Attaching id 0 must fail.
        QVERIFY(!handler.attachResource(0));
        // Emptied so that after the block the log holds only the destructor's calls, none of which
        // may be an attach.
        RecordingEngine::reset();
    }
    // The destructor detaches what was attached and releases its objects.
    for (const QString &c : RecordingEngine::calls())
        QVERIFY2(!c.startsWith("attach"), qPrintable(c));
}

void TestRecoHandler::lexicon()
{
    ResourceProbe handler;
    RecordingEngine::reset();
    // A lexicon takes one create, one word call per entry in order, and a finish; the returned id
    // is non-zero on success.
    const zkId lexicon = handler.buildLexicon({"cat", "dog"});
    QVERIFY(lexicon);
    QCOMPARE(RecordingEngine::calls(),
             QStringList({"create 315", "word cat", "word dog", "finish"}));
    QVERIFY(handler.attachResource(lexicon));
    // A refused word gives no lexicon and leaves no object behind.
    const int alive = RecordingEngine::liveObjects();
    // An empty word is refused. buildLexicon returns 0, and the unchanged live count shows the
    // half-built lexicon was released.
    QCOMPARE(handler.buildLexicon({"cat", ""}), 0u);
    QCOMPARE(RecordingEngine::liveObjects(), alive);
}

// Runs without a GUI application; signal spies and queued calls still work through its event loop.
QTEST_GUILESS_MAIN(TestRecoHandler)
#include "tst_recohandler.moc"
