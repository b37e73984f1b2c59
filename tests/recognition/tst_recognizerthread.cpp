/*
 * Checks the life cycle of a threaded recognizer. Its engine is set up in its own thread and the
 * outcome is announced through configured, after which its handler, living in that thread, answers
 * queued updates with result signals. RecordingEngine is scripted before each start and counts
 * engine objects and calls. cleanup requires every engine object to be gone, so each test must
 * delete its recognizer. Several tests delete a recognizer while it starts, runs or has a request
 * pending, and check that deletion joins promptly, emits nothing afterwards and causes no
 * cross-thread timer warnings.
 */
#include "recofixtures.h"
#include "recognition/instantrecognizer.h"
#include "recognition/threadedrecoeventhandler.h"
#include "recognition/trainingrecognizer.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>

using namespace fixtures;

namespace {

void scriptOneWord()
{
    // Scripts the engine to return a single word labelled x, which
    // handlerLivesInTheThreadAndAnswers reads back.
    RecordingEngine::setResult(
        {branch({segment({record(0, 0, 0, 0, 0, 9)},
                         {branch({segment({record(0, 0, 0, 0, 0, 9)}, {leaf("x")})})})})});
}

void queueUpdate(ThreadedRecoEventHandler *handler)
{
    // Invoked by name through a queued connection, so the slot runs in the handler's thread as an
    // owner's call would.
    QMetaObject::invokeMethod(
        handler, "updateRecognitionResultEvent", Qt::QueuedConnection,
        Q_ARG(RecognitionResult, model({word({character({pen(0, 0)}, "#")})})));
}

// Starts a recognizer as its owners do and waits for its configured signal.
// Returns once the handler's thread has handled every event queued to it before.
void drain(ThreadedRecoEventHandler *handler)
{
    // Results emitted meanwhile are only posted to the calling thread, so sendPostedEvents must
    // follow to deliver them. Calling this from the handler's own thread would block forever.
    QMetaObject::invokeMethod(handler, [] {}, Qt::BlockingQueuedConnection);
}

// The handler's results as its owners get them: queued into the thread that reads them.
class Results : public QObject
{
public:
    explicit Results(ThreadedRecoEventHandler *handler)
    {
        // The receiver lives in the test thread, so the connection is queued. Results arrive only
        // while this thread processes events, as in the QTRY loops or sendPostedEvents.
        connect(handler, &ThreadedRecoEventHandler::result, this,
                [this](const RecognitionResult &result) { m_list << result; });
    }
    qsizetype size() const { return m_list.size(); }
    const RecognitionResult &at(qsizetype i) const { return m_list.at(i); }

private:
    QList<RecognitionResult> m_list;
};

bool startAndWait(ThreadedRecognizer *recognizer)
{
    // The spy is attached before start, so a configured signal emitted at once is not missed.
    QSignalSpy configured(recognizer, &ThreadedRecognizer::configured);
    recognizer->start(QThread::LowPriority);
    // False on a five-second timeout or when configured carries false.
    return configured.wait(5000) && configured.at(0).at(0).toBool();
}

// Counts the warnings about timers touched from a thread that does not own them.
class TimerWarnings
{
public:
    TimerWarnings()
    {
        // Reset on each construction. The counter and the saved handler are static because a
        // message handler is a plain function, so instances must not overlap.
        s_count = 0;
        s_previous = qInstallMessageHandler(&TimerWarnings::handle);
    }
    ~TimerWarnings() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Warnings can be raised in the recognizer thread, hence the atomic counter.
        if (type == QtWarningMsg && message.contains(QLatin1String("from another thread")))
            ++s_count;
        // Forwarding keeps the usual output and QTest's own message handling.
        s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::atomic<int> s_count{0};
};

} // namespace

class TestRecognizerThread : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setParameter_data();
    void setParameter();
    void withoutEngineConfiguredIsFalse_data();
    void withoutEngineConfiguredIsFalse();
    void handlerLivesInTheThreadAndAnswers();
    void deletingJoinsAndReleases();
    void replacedRecognizerAnnouncesNothing();
    void abortStopsTheRunningRecognition();
    void deletingDuringALongRunReturnsPromptly();
    void deletingWithARequestPendingWarnsNothing_data();
    void deletingWithARequestPendingWarnsNothing();
    void deletingADerivedRecognizerWhileItStarts_data();
    void deletingADerivedRecognizerWhileItStarts();

private:
    // Made in init and deleted in cleanup; withoutEngineConfiguredIsFalse deletes and recreates
    // it.
    RecordingSession *session = nullptr;
};

void TestRecognizerThread::init()
{
    session = new RecordingSession;
    QVERIFY(session->started);
}

void TestRecognizerThread::cleanup()
{
    delete session;
    // Every engine object a test created must be released by the time its session ends.
    QCOMPARE(RecordingEngine::liveObjects(), 0);
}

void TestRecognizerThread::setParameter_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<qint32>>("words");
    // The defaults read 2, 1, 5, 5. Index 0 sets parameter2 to 9, 1 sets parameter3 and 2 sets
    // parameter4. parameter1 stays 2 in every row, and 3 or -1 change nothing.
    QTest::newRow("0") << 0 << QList<qint32>{2, 9, 5, 5};
    QTest::newRow("1") << 1 << QList<qint32>{2, 1, 9, 5};
    QTest::newRow("2") << 2 << QList<qint32>{2, 1, 5, 9};
    QTest::newRow("3") << 3 << QList<qint32>{2, 1, 5, 5};
    QTest::newRow("-1") << -1 << QList<qint32>{2, 1, 5, 5};
}

void TestRecognizerThread::setParameter()
{
    QFETCH(int, index);
    QFETCH(QList<qint32>, words);
    RecognizerEngine block{RecognizerConfig()};
    block.setParameter(index, 9);
    QCOMPARE(QList<qint32>({block.parameter1, block.parameter2, block.parameter3,
                            block.parameter4}),
             words);
}

void TestRecognizerThread::withoutEngineConfiguredIsFalse_data()
{
    QTest::addColumn<bool>("instant");
    QTest::newRow("threaded") << false;
    QTest::newRow("instant") << true;
}

void TestRecognizerThread::withoutEngineConfiguredIsFalse()
{
    QFETCH(bool, instant);
    // With no session no engine is bound, so both recognizer kinds must report false without
    // making any engine call.
    delete session;
    session = nullptr;
    RecordingEngine::reset();
    QVERIFY(!engineBinding().isBound());
    RecognizerConfig config;
    config.languageName = "recotest";
    config.resources = QStringList{":/data/languages/recotest/lm.res"};
    std::unique_ptr<ThreadedRecognizer> recognizer(
        instant ? new InstantRecognizer(config) : new ThreadedRecognizer(config));
    QVERIFY(!startAndWait(recognizer.get()));
    // A handler exists even when configuration fails.
    QVERIFY(recognizer->handler());
    recognizer.reset();
    QVERIFY(RecordingEngine::calls().isEmpty());
    // A fresh session lets cleanup delete it and check the count.
    session = new RecordingSession;
}

void TestRecognizerThread::handlerLivesInTheThreadAndAnswers()
{
    scriptOneWord();
    ThreadedRecognizer recognizer{RecognizerConfig()};
    QVERIFY(startAndWait(&recognizer));
    // ThreadedRecognizer is itself the QThread, so the handler's affinity is the recognizer.
    QCOMPARE(recognizer.handler()->thread(), &recognizer);
    const Results results(recognizer.handler());
    queueUpdate(recognizer.handler());
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 5000);
    QCOMPARE(results.at(0).root().selectedCandidate().label(), QStringLiteral("x"));
}

void TestRecognizerThread::deletingJoinsAndReleases()
{
    // Compared with the count taken first, so only the objects this recognizer made must be
    // released.
    const int alive = RecordingEngine::liveObjects();
    auto *recognizer = new ThreadedRecognizer(RecognizerConfig());
    QVERIFY(startAndWait(recognizer));
    QVERIFY(RecordingEngine::liveObjects() > alive);
    QSignalSpy finished(recognizer, &QThread::finished);
    delete recognizer;
    // QSignalSpy records directly in the emitting thread, so finished is already counted once
    // deletion returns.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(RecordingEngine::liveObjects(), alive);
}

void TestRecognizerThread::replacedRecognizerAnnouncesNothing()
{
    QObject owner;
    int announced = 0;
    auto *recognizer = new ThreadedRecognizer(RecognizerConfig());
    connect(recognizer, &ThreadedRecognizer::configured, &owner, [&announced] { ++announced; });
    // The thread posts its announcement before its event loop runs: once the loop has
    // served the probe, the announcement waits in this thread's queue.
    auto *probe = new QObject;
    probe->moveToThread(recognizer);
    recognizer->start();
    // Returns only after the thread's event loop has run the lambda; the probe then deletes itself
    // in that thread.
    QMetaObject::invokeMethod(
        probe, [probe] { probe->deleteLater(); }, Qt::BlockingQueuedConnection);
    // The announcement is still queued when the recognizer goes; the test expects processEvents
    // not to deliver it.
    delete recognizer;
    QCoreApplication::processEvents();
    QCOMPARE(announced, 0);
}

void TestRecognizerThread::abortStopsTheRunningRecognition()
{
    scriptOneWord();
    // A large progress-call count keeps the scripted run going long enough to act on it mid-run.
    RecordingEngine::setProgressCalls(5000);
    ThreadedRecognizer recognizer{RecognizerConfig()};
    QVERIFY(startAndWait(&recognizer));
    const Results results(recognizer.handler());
    queueUpdate(recognizer.handler());
    QTRY_VERIFY_WITH_TIMEOUT(RecordingEngine::runStarted(), 5000);
    // Called from the test thread while the handler's thread is inside the run.
    recognizer.handler()->abortRecognition();
    // The next update is recognised again.
    RecordingEngine::setProgressCalls(1);
    queueUpdate(recognizer.handler());
    // Only the second update yields a result; the aborted run emits none.
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 2500);
    drain(recognizer.handler());
    // Delivers anything still pending, so a late result from the aborted run would show here as a
    // second entry.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(results.size(), 1);
    // Both updates reached the engine, the aborted one included.
    QCOMPARE(RecordingEngine::calls().count("run"), 2);
}

void TestRecognizerThread::deletingDuringALongRunReturnsPromptly()
{
    scriptOneWord();
    RecordingEngine::setProgressCalls(5000);
    auto *recognizer = new ThreadedRecognizer(RecognizerConfig());
    QVERIFY(startAndWait(recognizer));
    QSignalSpy result(recognizer->handler(), &ThreadedRecoEventHandler::result);
    queueUpdate(recognizer->handler());
    QTRY_VERIFY_WITH_TIMEOUT(RecordingEngine::runStarted(), 5000);
    QElapsedTimer clock;
    clock.start();
    delete recognizer;
    // Deletion must cut the run short rather than wait for its 5000 progress calls.
    QVERIFY(clock.elapsed() < 2500);
    // The thread is joined and the spy records in the emitting thread: nothing can follow.
    QCOMPARE(result.size(), 0);
}

void TestRecognizerThread::deletingWithARequestPendingWarnsNothing_data()
{
    QTest::addColumn<int>("progressCalls");
    QTest::newRow("idle") << 1;
    QTest::newRow("during a long run") << 5000;
}

// A request that arms the handler's timer just before the recognizer goes:
// the timer must be stopped in the recognizer thread, not by the deleter.
void TestRecognizerThread::deletingWithARequestPendingWarnsNothing()
{
    QFETCH(int, progressCalls);
    scriptOneWord();
    RecordingEngine::setProgressCalls(progressCalls);
    const TimerWarnings warnings;
    // Three rounds give the deletion several chances to meet an armed timer.
    for (int round = 0; round < 3; ++round) {
        auto *recognizer = new ThreadedRecognizer(RecognizerConfig());
        QVERIFY(startAndWait(recognizer));
        queueUpdate(recognizer->handler());
        // In the long-run row, a second update arrives while the first is running, so it is still
        // pending at deletion.
        if (progressCalls > 1) {
            QTRY_VERIFY_WITH_TIMEOUT(RecordingEngine::runStarted(), 5000);
            queueUpdate(recognizer->handler());
        }
        delete recognizer;
    }
    QCOMPARE(warnings.count(), 0);
}

void TestRecognizerThread::deletingADerivedRecognizerWhileItStarts_data()
{
    QTest::addColumn<bool>("training");
    QTest::addColumn<bool>("waitForTheEngine");
    QTest::newRow("instant, at once") << false << false;
    QTest::newRow("instant, while creating its handler") << false << true;
    QTest::newRow("training, at once") << true << false;
    QTest::newRow("training, while creating its handler") << true << true;
}

// The thread makes its handler from the derived recognizer's own members:
// deleting the recognizer while the thread starts must stop the thread
// before those members go (a fault sanitizer builds show).
void TestRecognizerThread::deletingADerivedRecognizerWhileItStarts()
{
    QFETCH(bool, training);
    QFETCH(bool, waitForTheEngine);
    const int alive = RecordingEngine::liveObjects();
    QTemporaryFile trainingData;
    QVERIFY(trainingData.open());
    trainingData.write("ab cd\n");
    trainingData.flush();
    RecognizerConfig config;
    config.languageName = QStringLiteral("recotest");
    config.trainingData = trainingData.fileName();
    // Forty rounds vary when deletion lands relative to the thread's start.
    for (int round = 0; round < 40; ++round) {
        ThreadedRecognizer *recognizer = training
            ? static_cast<ThreadedRecognizer *>(new TrainingRecognizer(config, QString()))
            : new InstantRecognizer(config);
        QSignalSpy finished(recognizer, &QThread::finished);
        recognizer->start();
        if (waitForTheEngine) {
            QDeadlineTimer deadline(5000);
            // Spins until the engine has made an object, the thread has ended or five seconds
            // pass, so deletion lands while the handler is being made.
            while (RecordingEngine::liveObjects() == alive && !recognizer->isFinished()
                   && !deadline.hasExpired())
                QThread::yieldCurrentThread();
        }
        delete recognizer;
        QCOMPARE(finished.size(), 1);
        // Engine objects made during start must be released even when deletion interrupts it.
        QCOMPARE(RecordingEngine::liveObjects(), alive);
    }
}

// No test here needs a GUI application.
QTEST_GUILESS_MAIN(TestRecognizerThread)
#include "tst_recognizerthread.moc"
