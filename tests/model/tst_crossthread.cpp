/*
 * Checks that recognition results and segment trees keep their values across threads. The
 * metatypes are registered and looked up by name and size. A RecognitionResult goes to a worker
 * thread over a queued connection and comes back, and is then compared by value. Eight threads
 * read one freshly built tree at once, and each thread's answers must match those computed
 * single-threaded on a separate tree. The helpers below make the strokes, build the word tree and
 * gather the answers that every test compares.
 */
#include "model/gestureset.h"
#include "model/metatypes.h"
#include "model/resultbuilding.h"
#include "modelfixtures.h"

#include <QTest>
#include <QThread>

#include <atomic>

namespace {

using namespace ModelFixtures;

// Stroke i is three points starting at x = i * 10, so strokes sit side by side; for i = 2 the
// points are (20, 0), (23, 8) and (26, 1).
QList<Stroke> penStrokes(int count)
{
    QList<Stroke> strokes;
    for (int i = 0; i < count; ++i)
        strokes << penThrough({{i * 10.0, 0}, {i * 10.0 + 3, 8}, {i * 10.0 + 6, 1}});
    return strokes;
}

// A text of one word per stroke group, each word of one-stroke characters.
Segment textOf(const QList<Stroke> &strokes, int charsPerWord)
{
    QList<Segment> words;
    // Word w takes strokes from w * charsPerWord on, and the last word may be shorter; six strokes
    // at three per word give two words of "abc".
    for (int w = 0; w * charsPerWord < strokes.size(); ++w) {
        QList<Segment> characters;
        for (int c = 0; c < charsPerWord && w * charsPerWord + c < strokes.size(); ++c) {
            const Stroke s = strokes[w * charsPerWord + c];
            // The letter comes from c, the character's place within its word, so every word starts
            // again at 'a'.
            characters << leaf(QString(QChar('a' + c)), InkRange::fromStroke(s));
        }
        words << branch(characters);
    }
    return resultOfWords(words).root();
}

struct Answers
{
    QString label;
    int words = 0;
    QRectF rect;
    QPointF centroid;
    QRectF firstStroke;

    bool operator==(const Answers &o) const
    {
        return label == o.label && words == o.words && rect == o.rect
               && centroid == o.centroid && firstStroke == o.firstStroke;
    }
};

// Reads each lazily computed value the tests compare: word labels followed by the root label, word
// count, bounding rect, centroid and the first piece's stroke rect.
Answers ask(const Segment &root)
{
    Answers a;
    const QList<Segment> words = root.segmentsOfType(ResultNode::Word);
    for (const Segment &w : words)
        a.label += w.selectedCandidate().label();
    a.label += root.selectedCandidate().label();
    a.words = words.size();
    a.rect = root.ink().boundingRect();
    a.centroid = root.ink().centroid();
    // Needs the root's ink to hold at least one piece.
    a.firstStroke = root.ink().pieces().first().stroke().boundingRect();
    return a;
}

} // namespace

class Echo : public QObject
{
    Q_OBJECT

public slots:
    void take(const RecognitionResult &r)
    {
        // The answers are thrown away; the call only makes the worker thread compute the tree's
        // lazy values before the result is sent back.
        ask(r.root());
        emit result(r);
    }

signals:
    void result(const RecognitionResult &r);
};

class TestCrossThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesRegistered_data();
    void namesRegistered();
    void resultCrossesQueuedSignals();
    void lazyCachesReadFromManyThreads();

signals:
    void send(const RecognitionResult &r);
};

void TestCrossThread::initTestCase()
{
    registerModelMetaTypes();
    // The second call checks that registering again still leaves the names usable in
    // namesRegistered.
    registerModelMetaTypes();
}

void TestCrossThread::namesRegistered_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("size");
    // GestureSet is expected to be registered with the size of an int.
    QTest::newRow("GestureSet") << QByteArray("GestureSet") << int(sizeof(int));
    QTest::newRow("Segment") << QByteArray("Segment") << int(sizeof(Segment));
    QTest::newRow("InkRange") << QByteArray("InkRange") << int(sizeof(InkRange));
    QTest::newRow("InkLocation") << QByteArray("InkLocation") << int(sizeof(InkLocation));
    QTest::newRow("RecognitionResult") << QByteArray("RecognitionResult")
                                       << int(sizeof(RecognitionResult));
}

void TestCrossThread::namesRegistered()
{
    QFETCH(QByteArray, name);
    QFETCH(int, size);
    const QMetaType type = QMetaType::fromName(name);
    QVERIFY(type.isValid());
    QCOMPARE(int(type.sizeOf()), size);
}

void TestCrossThread::resultCrossesQueuedSignals()
{
    const QList<Stroke> strokes = penStrokes(6);
    RecognitionResult sent = resultFromStrokes(strokes, "w", 2, 0);
    sent.setRoot(textOf(strokes, 3));
    sent.storeInkOfType(1, InkRange::fromStroke(strokes[2]));
    sent.setTransform(QTransform::fromTranslate(5, -2).scale(2, 2));
    sent.layout().lineSpacing = 40.5;
    sent.layout().linePositions = {10.0, 50.5};
    sent.layout().alignment = Qt::AlignLeft;
    sent.layout().flags = 2;

    QThread worker;
    Echo echo;
    echo.moveToThread(&worker);
    worker.start();
    // Echo lives in the worker, so take runs on the worker's thread; the queued connection needs
    // the result type to be registered.
    QVERIFY(connect(this, &TestCrossThread::send, &echo, &Echo::take, Qt::QueuedConnection));
    // Received back in this thread through a queued connection.
    QList<RecognitionResult> received;
    // With this as context the lambda runs in the test thread, so received is only touched here.
    connect(&echo, &Echo::result, this,
            [&received](const RecognitionResult &r) { received << r; });
    emit send(sent);
    // Spins the event loop for up to 5000 ms so both queued deliveries can happen.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 5000);
    // The worker is stopped and joined before received is read.
    worker.quit();
    worker.wait();

    const RecognitionResult back = received.first();
    QCOMPARE(back, sent);
    QCOMPARE(back.root().ink().strokes(), strokes);
    for (int i = 0; i < strokes.size(); ++i)
        QCOMPARE(back.root().ink().strokes()[i].stamp(), strokes[i].stamp());
    QCOMPARE(back.inkTypes(), sent.inkTypes());
    QCOMPARE(back.layout(), sent.layout());
    QCOMPARE(back.root().selectedCandidate().label(), QString("abcabc"));

    // Built again from the same strokes: equal by value, sharing nothing.
    RecognitionResult again;
    again.setRoot(textOf(strokes, 3));
    again.storeInkOfType(1, InkRange::fromStroke(strokes[2]));
    again.setTransform(sent.transform());
    again.layout() = sent.layout();
    // The separately built result must compare equal to the one that crossed threads.
    QCOMPARE(back, again);
}

void TestCrossThread::lazyCachesReadFromManyThreads()
{
    constexpr int threadCount = 8;
    const QList<Stroke> strokes = penStrokes(96);
    // Computed on a tree of its own before any thread starts, as the reference for every reader.
    const Answers expected = ask(textOf(strokes, 4));

    for (int round = 0; round < 20; ++round) {
        // A fresh tree: nothing computed yet, every reader races to fill in.
        const Segment shared = textOf(strokes, 4);
        // A countdown barrier: each reader decrements, then yields until all have arrived, so all
        // of them call ask at nearly the same moment.
        std::atomic<int> waiting{threadCount};
        QList<Answers> answers(threadCount);
        QList<QThread *> readers;
        for (int t = 0; t < threadCount; ++t) {
            readers << QThread::create([&, t] {
                --waiting;
                while (waiting.load() > 0)
                    QThread::yieldCurrentThread();
                // Each reader writes only slot t, and the list is sized up front, so writes never
                // reallocate it.
                answers[t] = ask(shared);
            });
            readers.last()->start();
        }
        for (QThread *reader : readers) {
            // The lambdas capture shared and answers by reference, so each reader must finish
            // before the round's locals go away.
            reader->wait();
            delete reader;
        }
        for (const Answers &a : answers)
            QVERIFY(a == expected);
    }
}

QTEST_GUILESS_MAIN(TestCrossThread)
#include "tst_crossthread.moc"
