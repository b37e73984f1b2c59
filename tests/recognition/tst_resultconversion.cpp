/*
 * Tests how the handler turns the engine's scripted answer into the result tree it gives back. It
 * covers how many candidates each level keeps, how ink records map back to input strokes, the CJK
 * word flag, the line layout, an empty answer, and reuse of words converted in the previous run.
 * Probe lifts the protected conversion steps to public and adds run(), which calls recognize while
 * a local spy is connected to result. Each test scripts the answer with setResult, feeds a model
 * through updateRecognitionResultEvent, calls run, and then converts or builds. init starts a
 * recording session; cleanup deletes it and requires every engine object to have been released.
 */
#include "recofixtures.h"
#include "recognition/threadedrecoeventhandler.h"

#include <QSignalSpy>
#include <QtTest>

using namespace fixtures;

namespace {

// Opens the conversion steps of the handler to the tests.
class Probe : public ThreadedRecoEventHandler
{
public:
    explicit Probe(const RecognizerEngine &parameters)
        : ThreadedRecoEventHandler(engineBinding().engine, parameters)
    {
    }
    using ThreadedRecoEventHandler::buildRecognitionResult;
    using ThreadedRecoEventHandler::convertedWords;
    using ThreadedRecoEventHandler::convertSegment;

    // Runs the engine on the current input without emitting.
    void run()
    {
        QSignalSpy spy(this, &ThreadedRecoEventHandler::result);
        recognize();
    }
};

// Sets only the flags and parameter1. The tests pass the same value as the last argument of
// convertSegment: 2 by default, 1 in the ink test.
RecognizerEngine withFlags(quint32 flags, qint32 lastLevel = 2)
{
    RecognizerEngine p;
    p.flags = flags;
    p.parameter1 = lastLevel;
    return p;
}

using Piece = QPair<int, QPair<int, int>>; // stroke index, first point, last point

// Flattens the segment's ink into (stroke index, first point, last point) triples, looking each
// stroke up in the given list, where indexOf gives −1 for a stroke not there. Sorting makes the
// comparison independent of the order in which pieces are stored.
QList<Piece> piecesOf(const Segment &s, const QList<Stroke> &strokes)
{
    QList<Piece> pieces;
    for (const StrokeRange &r : s.ink().pieces()) {
        for (const Interval &i : r.intervals())
            pieces.append({int(strokes.indexOf(r.stroke())), {i.first, i.last}});
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

// A word of the engine's answer: its label spelled by one character over the given strokes.
ScriptedSegment answerWord(const QString &label, int firstStroke, int lastStroke,
                           float score = 1.0f)
{
    const QList<zkInkRecord> ink{record(0, firstStroke, 0, 0, lastStroke, 9)};
    ScriptedCandidate candidate = branch({segment(ink, {leaf(label), leaf(label.toUpper())})}, score);
    candidate.label = label;
    return segment(ink, {candidate, leaf(label + QLatin1Char('s'))});
}

// One word with a "#" character per stroke, in the list's order.
RecognitionResult strokesModel(const QList<Stroke> &strokes)
{
    QList<Segment> characters;
    for (const Stroke &s : strokes)
        characters.append(character({s}, QStringLiteral("#")));
    return model({word(characters)});
}

} // namespace

class TestResultConversion : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void limitsKeepTheFirstChoice();
    void inkRecordsMapToStrokes_data();
    void inkRecordsMapToStrokes();
    void cjkWordFlag_data();
    void cjkWordFlag();
    void layout_data();
    void layout();
    void noCandidatesGivesAnEmptyResult();
    void wordsAnsweredAsBeforeAreNotConvertedAgain_data();
    void wordsAnsweredAsBeforeAreNotConvertedAgain();

private:
    RecordingSession *session = nullptr;
};

void TestResultConversion::init()
{
    session = new RecordingSession;
    QVERIFY(session->started);
}

void TestResultConversion::cleanup()
{
    delete session;
    QCOMPARE(RecordingEngine::liveObjects(), 0);
}

void TestResultConversion::limitsKeepTheFirstChoice()
{
    QList<ScriptedCandidate> characters;
    // Seven character candidates scored 1.0, 0.9, … down to 0.4.
    for (int i = 0; i < 7; ++i)
        characters.append(leaf(QString(QChar('a' + i)), 1.0f - i * 0.1f));
    QList<ScriptedCandidate> words;
    // Seven word candidates, each a branch over the same character list. As the checks below show,
    // the trailing 0 here and 6 in the root segment set the selected index.
    for (int i = 0; i < 7; ++i)
        words.append(branch({segment({record(0, 0, 0, 0, 0, 9)}, characters, 0)}));
    // Besides the branch holding the words, the root answer has a second, empty branch.
    RecordingEngine::setResult({branch({segment({record(0, 0, 0, 0, 0, 9)}, words, 6)}),
                                branch({})});
    Probe probe(withFlags(RecognizerConfig::LeftToRight));
    probe.updateRecognitionResultEvent(model({word({character({pen(0, 0)}, "#")})}));
    probe.run();

    const Segment root = probe.convertSegment(0, 0, 2);
    // The root keeps only one of its two scripted branches.
    QCOMPARE(root.candidates().size(), 1);
    const Segment w = root.selectedCandidate().children().value(0);
    // All seven word candidates are kept, and the selection of the seventh (index 6) survives.
    QCOMPARE(w.candidates().size(), 7);
    QCOMPARE(w.selectedIndex(), 6);
    const Segment c = w.selectedCandidate().children().value(0);
    // Characters are cut to five, keeping the first choice a; the fifth one kept scores 1.0 − 4 ×
    // 0.1 = 0.6.
    QCOMPARE(c.candidates().size(), 5);
    QCOMPARE(c.selectedCandidate().label(), QStringLiteral("a"));
    QCOMPARE(c.candidates().at(4).score(), 0.6f);
}

void TestResultConversion::inkRecordsMapToStrokes_data()
{
    QTest::addColumn<bool>("boxes");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<zkInkRecord>>("records");
    QTest::addColumn<QList<Piece>>("expected");

    // In pen rows this one record yields stroke 0 from point 2, stroke 1 whole, and stroke 2 up to
    // point 4.
    const zkInkRecord all = record(0, 0, 2, 0, 2, 4);
    QTest::newRow("pen, points cut at the ends")
        << false << "ab" << QList<zkInkRecord>{all}
        << QList<Piece>{{0, {2, 9}}, {1, {0, 9}}, {2, {0, 4}}};
    QTest::newRow("pen, one stroke")
        << false << "a" << QList<zkInkRecord>{record(0, 1, 3, 0, 1, 6)}
        << QList<Piece>{{1, {3, 6}}};
    // A last point of 300 is clamped to the stroke's end, which is point 9 for these pen strokes.
    QTest::newRow("pen, points beyond the stroke")
        << false << "a" << QList<zkInkRecord>{record(0, 2, 0, 0, 2, 300)}
        << QList<Piece>{{2, {0, 9}}};
    QTest::newRow("pen, outside the input skipped")
        << false << "a" << QList<zkInkRecord>{record(0, 3, 0, 0, 7, 3), record(4, 0, 0, 6, 0, 1),
                                              record(-2, -1, 0, 0, 0, 1)}
        << QList<Piece>{{0, {0, 1}}};
    // Blank or empty labels get no ink at all in pen rows, even though the record covers all three
    // strokes.
    QTest::newRow("pen, space") << false << " " << QList<zkInkRecord>{all} << QList<Piece>{};
    QTest::newRow("pen, new line") << false << "\n" << QList<zkInkRecord>{all} << QList<Piece>{};
    QTest::newRow("pen, no-break space")
        << false << QString(QChar(0xA0)) << QList<zkInkRecord>{all} << QList<Piece>{};
    QTest::newRow("pen, empty label") << false << "" << QList<zkInkRecord>{all} << QList<Piece>{};
    // With box strokes, the record over all three gives each box whole, from point 0 to 1.
    QTest::newRow("boxes")
        << true << "abc" << QList<zkInkRecord>{all}
        << QList<Piece>{{0, {0, 1}}, {1, {0, 1}}, {2, {0, 1}}};
    // In boxed input a space still keeps the middle box, unlike the pen rows.
    QTest::newRow("boxes, space keeps the inner box")
        << true << " " << QList<zkInkRecord>{all} << QList<Piece>{{1, {0, 1}}};
}

void TestResultConversion::inkRecordsMapToStrokes()
{
    QFETCH(bool, boxes);
    QFETCH(QString, label);
    QFETCH(QList<zkInkRecord>, records);
    QFETCH(QList<Piece>, expected);

    QList<Stroke> strokes;
    QList<Segment> characters;
    // Three strokes 20 apart, each its own character a, b, c, all in one word.
    for (int i = 0; i < 3; ++i) {
        strokes.append(boxes ? box(i * 20, 0) : pen(i * 20, 0));
        characters.append(character({strokes.last()}, QString(QChar('a' + i))));
    }
    RecordingEngine::setResult({branch({segment(records, {leaf(label)})})});
    Probe probe(withFlags(RecognizerConfig::LeftToRight, 1));
    probe.updateRecognitionResultEvent(model({word(characters)}));
    probe.run();

    const Segment root = probe.convertSegment(0, 0, 1);
    // The root's ink keeps all three input strokes, whatever the word's record covers.
    QCOMPARE(root.ink().pieces().size(), 3);
    const Segment w = root.selectedCandidate().children().value(0);
    QCOMPARE(w.selectedCandidate().label(), label);
    QCOMPARE(piecesOf(w, strokes), expected);
}

void TestResultConversion::cjkWordFlag_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("wordFlag");
    const quint32 cjk = RecognizerConfig::CjkWords;
    // With CjkWords set, ideographs and kana get word flag 1, while CJK punctuation and Latin
    // letters get 0. Without the flag, the ideograph also gets 0.
    QTest::newRow("ideograph") << cjk << QStringLiteral("漢") << 1;
    QTest::newRow("kana") << cjk << QStringLiteral("か") << 1;
    QTest::newRow("CJK punctuation") << cjk << QStringLiteral("。") << 0;
    QTest::newRow("latin") << cjk << QStringLiteral("a") << 0;
    QTest::newRow("ideograph, flag off") << 0u << QStringLiteral("漢") << 0;
}

void TestResultConversion::cjkWordFlag()
{
    QFETCH(quint32, flags);
    QFETCH(QString, label);
    QFETCH(int, wordFlag);
    RecordingEngine::setResult(
        {branch({segment({record(0, 0, 0, 0, 0, 9)},
                         {branch({segment({record(0, 0, 0, 0, 0, 9)}, {leaf(label)})})})})});
    Probe probe(withFlags(flags));
    probe.updateRecognitionResultEvent(model({word({character({pen(0, 0)}, "#")})}));
    probe.run();
    const Segment w = probe.convertSegment(0, 0, 2).selectedCandidate().children().value(0);
    // The character node sits two levels below the converted root: root candidate, then word, then
    // character.
    const ResultNode c = w.selectedCandidate().children().value(0).selectedCandidate();
    QCOMPARE(c.label(), label);
    QCOMPARE(c.wordFlag(), wordFlag);
}

void TestResultConversion::layout_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("metrics");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("baseline");
    QTest::addColumn<double>("spacing");
    // The line's ink spans x 10 .. 19 and y 30 .. 34.
    const quint32 ltr = RecognizerConfig::LeftToRight;
    const quint32 rtl = RecognizerConfig::RightToLeft;
    // Worked numbers: the metrics give spacing 12 and a baseline of x × 0.5 + 3. Left to right
    // uses the ink's right edge, 19 (12.5), and right to left its left edge, 10 (8). With both
    // flags the alignment is right but x is still 19; with neither flag the line is centred and x
    // is 10.
    QTest::newRow("left to right") << ltr << true << int(Qt::AlignLeft) << 19 * 0.5 + 3 << 12.0;
    QTest::newRow("right to left") << rtl << true << int(Qt::AlignRight) << 10 * 0.5 + 3 << 12.0;
    QTest::newRow("both, right wins") << (ltr | rtl) << true << int(Qt::AlignRight)
                                      << 19 * 0.5 + 3 << 12.0;
    QTest::newRow("neither") << 0u << true << int(Qt::AlignCenter) << 10 * 0.5 + 3 << 12.0;
    // Without metrics the baseline is the ink's bottom, 34, and the spacing is its height, 34 − 30
    // = 4.
    QTest::newRow("no metrics") << ltr << false << int(Qt::AlignLeft) << 34.0 << 4.0;
}

void TestResultConversion::layout()
{
    QFETCH(quint32, flags);
    QFETCH(bool, metrics);
    QFETCH(int, alignment);
    QFETCH(double, baseline);
    QFETCH(double, spacing);
    if (metrics)
        RecordingEngine::setLineMetrics({zkLineMetrics{0.5f, 3.0f, 12.0f}});
    const zkInkRecord ink = record(0, 0, 0, 0, 0, 9);
    RecordingEngine::setResult(
        {branch({segment({ink}, {branch({segment({ink}, {leaf("hi")})})})})});
    Probe probe(withFlags(flags));
    probe.updateRecognitionResultEvent(model({word({character({pen(10, 30)}, "#")})}));
    probe.run();

    // Builds the full result, root and layout, from the last run.
    const RecognitionResult r = probe.buildRecognitionResult();
    QCOMPARE(r.root().selectedCandidate().label(), QStringLiteral("hi"));
    QCOMPARE(r.layout().alignment, alignment);
    QCOMPARE(r.layout().linePositions, QList<double>{baseline});
    QCOMPARE(r.layout().lineSpacing, spacing);
}

void TestResultConversion::noCandidatesGivesAnEmptyResult()
{
    // An answer with no candidates at all.
    RecordingEngine::setResult({});
    ThreadedRecoEventHandler handler(engineBinding().engine, RecognizerEngine());
    QSignalSpy spy(&handler, &ThreadedRecoEventHandler::result);
    handler.updateRecognitionResultEvent(model({word({character({pen(0, 0)}, "#")})}));
    handler.recognize();
    QCOMPARE(spy.size(), 1);
    // The emitted result equals a default-constructed one.
    QCOMPARE(spy.at(0).at(0).value<RecognitionResult>(), RecognitionResult());
}

void TestResultConversion::wordsAnsweredAsBeforeAreNotConvertedAgain_data()
{
    QTest::addColumn<QList<ScriptedSegment>>("answer");
    QTest::addColumn<int>("redrawn"); // the stroke drawn anew, -1 for none
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("misses");
    // one and two are shared by several rows, so the first two words repeat the first run exactly.
    const ScriptedSegment one = answerWord("ab", 0, 0), two = answerWord("cd", 1, 1);
    // Every word read as before over the same strokes is a hit.
    QTest::newRow("the same answer") << QList<ScriptedSegment>{one, two, answerWord("ef", 2, 2)}
                                     << -1 << 3 << 0;
    // Any change to a word, whether in its strokes, label or score, makes it a miss while the
    // other two stay hits.
    QTest::newRow("a stroke more in the last word")
        << QList<ScriptedSegment>{one, two, answerWord("ef", 2, 3)} << -1 << 2 << 1;
    QTest::newRow("the last word read otherwise")
        << QList<ScriptedSegment>{one, two, answerWord("eg", 2, 2)} << -1 << 2 << 1;
    QTest::newRow("the last word's score changed")
        << QList<ScriptedSegment>{one, two, answerWord("ef", 2, 2, 0.5f)} << -1 << 2 << 1;
    // Redrawing stroke 2 also gives a miss although the scripted answer is unchanged, so a hit
    // needs the very same strokes, not only the same indices.
    QTest::newRow("the last word's stroke drawn anew")
        << QList<ScriptedSegment>{one, two, answerWord("ef", 2, 2)} << 2 << 2 << 1;
    // The engine takes the strokes in the order they were written: the one drawn anew comes
    // last, and the words after it reach other strokes.
    QTest::newRow("the first word's stroke drawn anew")
        << QList<ScriptedSegment>{answerWord("ab", 2, 2), answerWord("cd", 0, 0),
                                  answerWord("ef", 1, 1)}
        << 0 << 0 << 3;
}

// The pad sends the whole line at every stroke: the words the engine answers as before over
// the same strokes are taken from the last result, and the result is the one a new handler
// converts.
void TestResultConversion::wordsAnsweredAsBeforeAreNotConvertedAgain()
{
    QFETCH(QList<ScriptedSegment>, answer);
    QFETCH(int, redrawn);
    QFETCH(int, hits);
    QFETCH(int, misses);
    QList<Stroke> strokes{pen(0, 0), pen(20, 0), pen(40, 0)};
    RecordingEngine::setResult(
        {branch({answerWord("ab", 0, 0), answerWord("cd", 1, 1), answerWord("ef", 2, 2)})});
    Probe probe(withFlags(RecognizerConfig::LeftToRight));
    // The first run converts all three words, each one a miss.
    probe.updateRecognitionResultEvent(strokesModel(strokes));
    probe.run(); // converts the result it emits
    QCOMPARE(probe.convertedWords().misses(), 3);
    // Hits are counted cumulatively, so the second run's hits are taken as a difference from here.
    const int hitsBefore = probe.convertedWords().hits();

    // A redrawn stroke keeps its left edge but moves down to y 2, making it a new stroke at almost
    // the same place.
    if (redrawn >= 0)
        strokes[redrawn] = pen(strokes[redrawn].boundingRect().left(), 2);
    // A fourth stroke is added on every row, so the second model always differs from the first.
    strokes.append(pen(45, 0));
    RecordingEngine::setResult({branch(answer)});
    probe.updateRecognitionResultEvent(strokesModel(strokes));
    probe.run();
    QCOMPARE(probe.convertedWords().hits() - hitsBefore, hits);
    // Subtracting 3 removes the first run's misses.
    QCOMPARE(probe.convertedWords().misses() - 3, misses);
    const RecognitionResult again = probe.buildRecognitionResult();

    // A fresh handler over the same strokes and answer has no earlier words to reuse, so its
    // result is the reference.
    Probe fresh(withFlags(RecognizerConfig::LeftToRight));
    fresh.updateRecognitionResultEvent(strokesModel(strokes));
    fresh.run();
    const RecognitionResult expected = fresh.buildRecognitionResult();
    QCOMPARE(again.root().selectedCandidate().label(), expected.root().selectedCandidate().label());
    // The whole tree must match, not only the label compared above.
    QVERIFY(again.root() == expected.root());
}

// Runs without a GUI application.
QTEST_GUILESS_MAIN(TestResultConversion)
#include "tst_resultconversion.moc"
