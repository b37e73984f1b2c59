/*
 * Runs the handwriting engine end to end. initTestCase starts the engine and records its
 * live-object count. Each recognition test builds a RecognizerConfig from packaged language
 * resources, runs an InstantRecognizer on its own thread and waits for its configured and result
 * signals. It then compares the labels, word segments, ink and layout with strokes read from the
 * fixture ink files. The training tests drive ThreadedRecoEventHandler directly, adding boxed
 * samples and storing a trained resource. cleanupTestCase needs the live-object count back at its
 * start value, so every engine object a test creates must be gone by then.
 */
#include "inkreader.h"
#include "platform/winapi.h"
#include "recognition/enginebinding.h"
#include "recognition/instantrecognizer.h"
#include "recognition/threadedrecoeventhandler.h"

#include <QSignalSpy>
#include <QtTest>

// Handwriting through the engine library and its language packages, from a
// pad's model to the recognition result.
class TestHandwriting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void englishLine();
    void boxedIdeographs_data();
    void boxedIdeographs();
    void gesturePresetLoadsItsPackage();
    void trainingSetReadBack();
    void trainingWithoutAStoredResourceFails();

private:
    RecognitionResult recognize(const RecognizerConfig &config, const RecognitionResult &model,
                                const QRectF &box = QRectF(), bool boxed = false);
    int liveObjects() const;

    // The engine's live-object count just after it started, the baseline for the leak check in
    // cleanupTestCase.
    int aliveAtStart = 0;
};

static QString dataFile(const char *name)
{
    // SCRIVEL_SOURCE_DIR is joined to the literal at compile time, so fixtures are read from the
    // source tree, not from resources.
    return QStringLiteral(SCRIVEL_SOURCE_DIR "/tests/recognition/data/") + name;
}

// The same strokes in any order.
static bool sameStrokes(const QList<Stroke> &a, const QList<Stroke> &b)
{
    // Sizes are compared first; then each stroke of a must occur somewhere in b, whatever its
    // position.
    if (a.size() != b.size())
        return false;
    for (const Stroke &s : a) {
        if (!b.contains(s))
            return false;
    }
    return true;
}

static RecognizerConfig languageConfig(const QString &language, const QStringList &files)
{
    // Every language here is set left to right, the CJK ones included.
    RecognizerConfig config;
    config.languageName = language;
    config.setResourceName(language);
    config.setFlag(RecognizerConfig::LeftToRight, true);
    for (const QString &f : files)
        config.resources.append(":/data/languages/" + language + "/" + language + f);
    return config;
}

// One boxed training sample per label, written with the label's ink.
static bool addSamples(ThreadedRecoEventHandler &handler,
                       const QMap<QString, QList<Stroke>> &inks, const QStringList &labels)
{
    for (const QString &label : labels) {
        // Each label gets its own boxed unit with a 100 by 100 guide box, the same box the boxed
        // recognition test uses.
        handler.startRecognitionUnit(ThreadedRecoEventHandler::BoxedUnit);
        handler.setGuideBox(0, 0, 100, 100);
        // A label missing from inks gives an empty list, so its sample is added with no strokes.
        for (const Stroke &s : inks.value(label))
            handler.addStroke(s);
        // The first rejected sample stops the loop, and the remaining labels are not added.
        if (!handler.addTrainingSample(label))
            return false;
        // Clearing keeps one label's strokes out of the next label's sample.
        handler.clear();
    }
    return true;
}

int TestHandwriting::liveObjects() const
{
    using Count = int32_t (*)();
    // The count is taken from the exported function zkLiveObjectCount of the loaded engine
    // library; -1 when the library has no such export, which initTestCase rejects.
    const auto count = reinterpret_cast<Count>(
        GetProcAddress(engineBinding().library, "zkLiveObjectCount"));
    return count ? count() : -1;
}

void TestHandwriting::initTestCase()
{
    // The engine must be running before its library can be asked for the count.
    QVERIFY(startEngine());
    aliveAtStart = liveObjects();
    QVERIFY(aliveAtStart >= 0);
}

void TestHandwriting::cleanupTestCase()
{
    // The count is read while the engine is still running, before stopEngine.
    QCOMPARE(liveObjects(), aliveAtStart);
    stopEngine();
}

RecognitionResult TestHandwriting::recognize(const RecognizerConfig &config,
                                             const RecognitionResult &model, const QRectF &box,
                                             bool boxed)
{
    InstantRecognizer recognizer(config);
    QSignalSpy configured(&recognizer, &ThreadedRecognizer::configured);
    recognizer.start(QThread::LowPriority);
    // The first argument of configured reports whether the configuration loaded; a timeout of 10 s
    // or false yields an empty result.
    if (!configured.wait(10000) || !configured.at(0).at(0).toBool())
        return RecognitionResult();
    // The spy is made before the call is queued, so a result emitted at once is not missed.
    QSignalSpy result(recognizer.handler(), &ThreadedRecoEventHandler::result);
    // The handler is reached by method name through a queued call, so the work runs in the
    // handler's own thread; the handler must keep an invokable of this name and signature, or no
    // result arrives and an empty result comes back after 10 s.
    QMetaObject::invokeMethod(recognizer.handler(), "updateRecognitionResultEvent",
                              Qt::QueuedConnection, Q_ARG(RecognitionResult, model),
                              Q_ARG(QRectF, box), Q_ARG(bool, boxed));
    if (!QTest::qWaitFor([&result] { return result.size() > 0; }, 10000))
        return RecognitionResult();
    return result.at(0).at(0).value<RecognitionResult>();
}

void TestHandwriting::englishLine()
{
    // The fixture file maps each label to the strokes written for it.
    const QList<Stroke> ink = readInkFile(dataFile("latin.ink")).value("hello world");
    QVERIFY(!ink.isEmpty());
    const RecognitionResult r =
        recognize(languageConfig("en_US", {"-ak-cur.res", "-lk-text.res"}),
                  unrecognisedModel(ink));
    QCOMPARE(r.root().selectedCandidate().label(), QStringLiteral("hello world"));

    const QList<Segment> words = r.root().segmentsOfType(ResultNode::Word);
    // Three word segments: "hello", the space between them and "world".
    QCOMPARE(words.size(), 3);
    QCOMPARE(words.at(1).selectedCandidate().label(), QStringLiteral(" "));
    QVERIFY(words.at(0).candidates().size() > 1);
    // Each word's ink is exactly the strokes written for it: "hello" has 6.
    QVERIFY(sameStrokes(words.at(0).ink().strokes(), ink.mid(0, 6)));
    QVERIFY(sameStrokes(words.at(2).ink().strokes(), ink.mid(6)));
    // The space segment has no ink of its own.
    QVERIFY(words.at(1).ink().isEmpty());
    // The root holds every stroke written, none lost or added by segmentation.
    QCOMPARE(r.root().ink().strokes().size(), ink.size());

    QCOMPARE(r.layout().alignment, int(Qt::AlignLeft));
    QCOMPARE(r.layout().linePositions.size(), 1);
    QVERIFY(r.layout().lineSpacing > 0);
    // The baseline lies near the foot of the letters (y 87 in the fixture).
    QVERIFY2(qAbs(r.layout().linePositions.first() - 87) < 15,
             qPrintable(QString::number(r.layout().linePositions.first())));
}

void TestHandwriting::boxedIdeographs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("inkFile");
    QTest::addColumn<QString>("label");
    // Each row gives the language, the fixture file and the label whose ink is recognised; the
    // Chinese rows for characters shared with Japanese reuse japanese.ink.
    QTest::newRow("Japanese 日") << "ja_JP" << "japanese.ink" << QStringLiteral("日");
    QTest::newRow("Japanese 十") << "ja_JP" << "japanese.ink" << QStringLiteral("十");
    QTest::newRow("Japanese 人") << "ja_JP" << "japanese.ink" << QStringLiteral("人");
    QTest::newRow("Chinese 中") << "zh_CN" << "chinese.ink" << QStringLiteral("中");
    QTest::newRow("Chinese 文") << "zh_CN" << "chinese.ink" << QStringLiteral("文");
    QTest::newRow("Chinese 日") << "zh_CN" << "japanese.ink" << QStringLiteral("日");
    // The Chinese model alone takes 人 for 入.
    QTest::newRow("Chinese 人") << "zh_CN" << "japanese.ink" << QStringLiteral("人");
    QTest::newRow("Chinese 十") << "zh_CN" << "japanese.ink" << QStringLiteral("十");
}

void TestHandwriting::boxedIdeographs()
{
    QFETCH(QString, language);
    QFETCH(QString, inkFile);
    QFETCH(QString, label);
    const QList<Stroke> ink =
        readInkFile(dataFile(inkFile.toLatin1().constData())).value(label);
    QVERIFY(!ink.isEmpty());
    // Isolated-character and common-lexicon resources, with CjkWords set so that each character
    // comes back as one word.
    RecognizerConfig config = languageConfig(language, {"-ak-iso.res", "-lk-common.res"});
    config.setFlag(RecognizerConfig::CjkWords, true);
    const RecognitionResult r =
        recognize(config, unrecognisedModel(ink), QRectF(0, 0, 100, 100), true);
    const QList<Segment> words = r.root().segmentsOfType(ResultNode::Word);
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.first().selectedCandidate().label(), label);
    QVERIFY(words.first().candidates().size() > 1);
    QVERIFY(sameStrokes(words.first().ink().strokes(), ink));
}

void TestHandwriting::gesturePresetLoadsItsPackage()
{
    RecognizerConfig config;
    config.setGestures();
    InstantRecognizer recognizer(config);
    QSignalSpy configured(&recognizer, &ThreadedRecognizer::configured);
    // The gesture preset is given no resources here; the test passes only when the preset loads
    // its own package and reports success.
    recognizer.start();
    QVERIFY(configured.wait(10000));
    QVERIFY(configured.at(0).at(0).toBool());
}

void TestHandwriting::trainingSetReadBack()
{
    const QMap<QString, QList<Stroke>> inks = readInkFile(dataFile("japanese.ink"));
    // The handler is built on the running engine with a default-constructed RecognizerEngine.
    ThreadedRecoEventHandler handler(engineBinding().engine, RecognizerEngine());
    QVERIFY(handler.initTrainer());
    // After the three samples, index 1 (十) is removed, so the result reads "日人".
    QVERIFY(addSamples(handler, inks, {"日", "十", "人"}));
    QVERIFY(handler.removeTrainingSample(1));
    const int penStrokes = inks.value("日").size() + inks.value("人").size();

    const RecognitionResult r = handler.convertEngineResult();
    QCOMPARE(r.root().selectedCandidate().label(), QStringLiteral("日人"));
    int boxes = 0, pens = 0;
    for (const Stroke &s : r.root().ink().strokes())
        ++(s.kind() == Stroke::Box ? boxes : pens);
    QCOMPARE(boxes, 2);
    QCOMPARE(pens, penStrokes);

    // Training succeeds only with its resource stored.
    QTemporaryDir dir;
    const QString stored = dir.filePath("user-ak-iso.res");
    // Success alone is not enough: the file must exist afterwards with some content.
    QVERIFY(handler.trainAndStore(stored));
    QVERIFY(QFileInfo(stored).size() > 0);
}

void TestHandwriting::trainingWithoutAStoredResourceFails()
{
    const QMap<QString, QList<Stroke>> inks = readInkFile(dataFile("japanese.ink"));
    ThreadedRecoEventHandler handler(engineBinding().engine, RecognizerEngine());
    QVERIFY(handler.initTrainer());
    QVERIFY(addSamples(handler, inks, {"日", "人"}));
    // The target folder does not exist, so storing, and with it training, must fail.
    QVERIFY(!handler.trainAndStore(QStringLiteral("/nonexistent/folder/user-ak-iso.res")));
}

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(TestHandwriting)
#include "tst_handwriting.moc"
