/*
 * Tests EditionOracle, which decides whether strokes drawn among existing ink pieces are an erase,
 * an insert, an overwrite, an update, a quick key gesture, or plain writing to append.
 * ScriptedOracle replaces the per-target scoring with table lookups keyed by each piece's label.
 * It snapshots the scores left after the oracle's label rules, and can override the final scores,
 * so each test fixes what reaches the decision. The gesture's label comes from the recognition
 * engine started in initTestCase. AnswerLog records the kinds, values and delays of the answers.
 * Requests held for more writing are answered only after resume().
 */
#include "oraclefixtures.h"
#include "pad/editionoracle.h"
#include "model/resultbuilding.h"
#include "pad/editrequest.h"
#include "recognition/enginebinding.h"

#include <QtTest>

using namespace oraclefixtures;

namespace {

using Scores = QList<float>; // erase A, erase B, insert, overwrite, update
using ScoreTable = QMap<QString, Scores>;

// Labels the gesture recognizer reports for the backspace and newline keys; quickGestures accepts
// only these two.
const QString backspace = QString::fromUcs4(U"\U000F0002");
const QString newline = QString::fromUcs4(U"\U000F0004");
const QString rootSign = QStringLiteral("\u221A");

// An oracle whose scores are given by the labels of the targets: `scores`
// before the label rules, `finals` in place of its own decision. It notes
// the gesture's label and the scores the label rules left.
class ScriptedOracle : public EditionOracle
{
public:
    // The 1500 passed here is the delay the hold tests expect to find in log.delays.
    ScriptedOracle(bool holdForMoreWriting, WritingDirection direction, bool strict)
        : EditionOracle(2, 1500, holdForMoreWriting, direction)
    {
        setStrictTargets(strict);
    }

    // Scores set before the label rules, keyed by target label in the order erase A, erase B,
    // insert, overwrite, update.
    ScoreTable scores;
    // Scores written over the rule results just before the oracle decides, which fixes the winner.
    ScoreTable finals;
    // Per-target copy of the scores as decideEdit found them, after the label rules.
    ScoreTable afterLabelRules;
    QString label;
    // Set only when decideEdit runs. The shortcuts tests use it to tell a decided answer from a
    // shortcut.
    bool decided = false;

protected:
    void computeGestureScores() override { apply(scores); }
    // The float argument is ignored. The label and the rule results are captured before finals
    // overwrite the scores.
    void decideEdit(float) override
    {
        decided = true;
        label = currentRequest()->label();
        for (const GestureCandidate *c : currentRequest()->targets())
            afterLabelRules[c->info.label()] = Scores(c->scores.begin(), c->scores.end());
        apply(finals);
    }

private:
    // Targets whose label is missing from the table get an empty list and keep their scores. A
    // shorter list sets only the leading scores; {0.5} changes erase A alone.
    void apply(const ScoreTable &table)
    {
        for (GestureCandidate *c : currentRequest()->targets()) {
            const Scores s = table.value(c->info.label());
            for (int k = 0; k < s.size(); ++k)
                c->scores[size_t(k)] = s.at(k);
        }
    }
};

// Three pieces on a line: "a" at 0, "b" at 150 and "c" at 300, 100 wide.
QList<InkRangeInfo> line3()
{
    return {piece(QRectF(0, 0, 100, 60), "a"), piece(QRectF(150, 0, 100, 60), "b"),
            piece(QRectF(300, 0, 100, 60), "c")};
}

// Builds legs + 1 points evenly spaced from x0 to x1, with y0 at even indices and y1 at odd ones.
// zigzag(160, 240, 5, 55, 8) gives x 160, 170, ..., 240.
Stroke zigzag(double x0, double x1, double y0, double y1, int legs)
{
    QList<QPointF> points;
    for (int i = 0; i <= legs; ++i)
        points << QPointF(x0 + (x1 - x0) * i / legs, i % 2 ? y1 : y0);
    return pen(points);
}

// Horizontal stroke at y 30 from x 140 to 260. It crosses all of "b" (150 to 250) and reaches only
// into the gaps around it.
Stroke strike() { return line({140, 30}, {260, 30}, 12); }

// Union of the ink of every piece whose label is listed. No matching piece gives an empty
// InkRange, the expected value when nothing is answered.
InkRange unite(const QList<InkRangeInfo> &infos, const QStringList &labels)
{
    InkRange ink;
    for (const InkRangeInfo &info : infos) {
        if (labels.contains(info.label()))
            ink = ink.united(info.ink());
    }
    return ink;
}

} // namespace

// Registers the score types so they can be QFETCH columns.
Q_DECLARE_METATYPE(Scores)
Q_DECLARE_METATYPE(ScoreTable)

class TestEditionOracle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(startEngine()); }
    void cleanupTestCase() { stopEngine(); }
    void labelRules_data();
    void labelRules();
    void labelPatterns_data();
    void labelPatterns();
    void winner_data();
    void winner();
    void erasedInk_data();
    void erasedInk();
    void quickGestures_data();
    void quickGestures();
    void keysGoingOnFromALetterAreWriting_data();
    void keysGoingOnFromALetterAreWriting();
    void shortcuts_data();
    void shortcuts();
    void resumedOnceAfterADelay();
    void newerRequestSupersedesADelayedOne();
};

// Each row pairs a stroke with the label the engine must read for it, and the factors the rules
// apply to the near target "b".
void TestEditionOracle::labelRules_data()
{
    QTest::addColumn<Stroke>("stroke");
    QTest::addColumn<QString>("label");
    QTest::addColumn<Scores>("factors"); // erase A, erase B, insert, overwrite
    // "b" is the one near target and the left neighbour, "c" the right one.
    QTest::newRow("strike") << strike() << "-" << Scores{1.0f, 0.7f, 0.1f, 0.7f};
    QTest::newRow("backspace") << line({260, 30}, {140, 30}, 12) << backspace
                               << Scores{1.0f, 0.7f, 0.1f, 0.7f};
    QTest::newRow("scribble") << zigzag(160, 240, 5, 55, 8) << "W"
                              << Scores{0.5f, 1.0f, 0.1f, 1.0f};
    QTest::newRow("insert mark") << line({200, -10}, {200, 70}, 12) << "|"
                                 << Scores{0.5f, 0.7f, 1.0f, 0.7f};
}

// The label factors, applied in double precision to single-precision scores.
void TestEditionOracle::labelRules()
{
    QFETCH(Stroke, stroke);
    QFETCH(QString, label);
    QFETCH(Scores, factors);
    ScriptedOracle oracle(false, WritingDirection::LeftToRight, false);
    // Every score starts at 0.3, so each result reveals its factor. scaled multiplies in double
    // and rounds to float, so QCOMPARE can match floats exactly; with a factor of 0.7 the expected
    // value is float(double(0.3f) * 0.7).
    const Scores start{0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    oracle.scores = {{"a", start}, {"b", start}, {"c", start}};
    AnswerLog log(&oracle);
    oracle.request({stroke}, line3(), 1);
    QVERIFY(log.wait());
    QCOMPARE(oracle.label, label);
    const auto scaled = [](float f) { return float(double(0.3f) * double(f)); };
    // The fifth score, update, stays at 0.3 under every rule.
    QCOMPARE(oracle.afterLabelRules["b"],
             Scores({scaled(factors[0]), scaled(factors[1]), scaled(factors[2]),
                     scaled(factors[3]), 0.3f}));
    // Far targets keep their scores but for the neighbour's insert score.
    QCOMPARE(oracle.afterLabelRules["c"], Scores({0.3f, 0.3f, scaled(factors[2]), 0.3f, 0.3f}));
    // "a" lies farther off and is left unchanged.
    QCOMPARE(oracle.afterLabelRules["a"], start);
}

// Labels fed straight into gestureRecoEvent. For example, "a-b" scores overwrite 1.0 where a lone
// "-" gives 0.7, and an empty label gets the lowest factor in each column.
void TestEditionOracle::labelPatterns_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<Scores>("factors"); // erase A, erase B, insert, overwrite
    const QString space = QString::fromUcs4(U"\U000F0003");
    QTest::newRow("hyphen-minus") << "-" << Scores{1.0f, 0.7f, 0.1f, 0.7f};
    QTest::newRow("hyphen inside a word") << "a-b" << Scores{1.0f, 0.7f, 0.1f, 1.0f};
    QTest::newRow("space key") << space << Scores{1.0f, 0.7f, 0.1f, 0.7f};
    QTest::newRow("m") << "m" << Scores{0.5f, 1.0f, 0.1f, 1.0f};
    QTest::newRow("8") << "8" << Scores{0.5f, 1.0f, 0.1f, 1.0f};
    QTest::newRow("@") << "@" << Scores{0.5f, 1.0f, 0.1f, 0.7f};
    QTest::newRow("a") << "a" << Scores{0.5f, 0.7f, 0.1f, 1.0f};
    QTest::newRow("l") << "l" << Scores{0.5f, 0.7f, 1.0f, 1.0f};
    QTest::newRow("backslash") << "\\" << Scores{0.5f, 0.7f, 1.0f, 0.7f};
    QTest::newRow("two insert marks") << "ll" << Scores{0.5f, 0.7f, 0.1f, 1.0f};
    QTest::newRow("nothing read") << "" << Scores{0.5f, 0.7f, 0.1f, 0.7f};
}

// The label rules on labels the gesture recognizer does not draw from
// these strokes: its answer is replaced by one of the test's.
void TestEditionOracle::labelPatterns()
{
    QFETCH(QString, label);
    QFETCH(Scores, factors);
    ScriptedOracle oracle(false, WritingDirection::LeftToRight, false);
    const Scores start{0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    oracle.scores = {{"a", start}, {"b", start}, {"c", start}};
    AnswerLog log(&oracle);
    // Waits for the oracle to ask for recognition, then answers with the test's label.
    QSignalSpy asked(&oracle,
                     qOverload<RecognitionResult, QRectF, bool>(&EditionOracle::recoRequest));
    const Stroke stroke = strike();
    oracle.request({stroke}, line3(), 1);
    QVERIFY(asked.wait(10000));
    oracle.gestureRecoEvent(resultFromStroke(stroke, label, 2, 0));
    QVERIFY(log.wait());
    QTest::qWait(20);
    // The short wait lets any second answer arrive; exactly one must be logged.
    QCOMPARE(log.kinds.size(), 1);
    QCOMPARE(oracle.label, label);
    const auto scaled = [](float f) { return float(double(0.3f) * double(f)); };
    QCOMPARE(oracle.afterLabelRules["b"],
             Scores({scaled(factors[0]), scaled(factors[1]), scaled(factors[2]),
                     scaled(factors[3]), 0.3f}));
}

// Final scores below 0.2 leave the stroke as writing. On equal scores the earlier kind wins, in
// the order erase B, insert, overwrite, update. A higher score of a later kind still wins. An
// insert anchors at the next piece in the writing direction, and becomes writing when no piece
// follows. An overwrite takes every target scoring at least 0.2.
void TestEditionOracle::winner_data()
{
    QTest::addColumn<Stroke>("stroke");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("withRight");
    QTest::addColumn<ScoreTable>("finals");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("targets"); // the pieces answered, or the anchor of an insert
    const Stroke down = line({200, -10}, {200, 70}, 12);
    const Stroke up = line({200, 70}, {200, -10}, 12);
    QTest::newRow("below 0.2: writing")
        << strike() << 1 << true << ScoreTable{{"b", {0.19f, 0, 0, 0, 0}}} << "append"
        << QStringList();
    QTest::newRow("0.2 passes") << strike() << 1 << true << ScoreTable{{"b", {0.2f, 0, 0, 0, 0}}}
                                << "erase" << QStringList{"b"};
    QTest::newRow("erase B before insert") << down << 1 << true
                                           << ScoreTable{{"b", {0, 0.5f, 0.5f, 0, 0}}} << "erase"
                                           << QStringList{"b"};
    QTest::newRow("insert before overwrite") << down << 1 << true
                                             << ScoreTable{{"b", {0, 0, 0.5f, 0.5f, 0}}} << "insert"
                                             << QStringList{"c"};
    QTest::newRow("overwrite before update")
        << strike() << 1 << true << ScoreTable{{"b", {0, 0, 0, 0.5f, 0.5f}}} << "overwrite"
        << QStringList{"b"};
    QTest::newRow("the higher score of a later kind")
        << strike() << 1 << true << ScoreTable{{"b", {0.3f, 0, 0, 0, 0.6f}}} << "update"
        << QStringList{"b"};
    QTest::newRow("a far target can win") << strike() << 1 << true
                                          << ScoreTable{{"a", {0, 0, 0, 0.5f, 0}}} << "overwrite"
                                          << QStringList{"a"};
    QTest::newRow("overwrite takes every target at 0.2")
        << strike() << 1 << true
        << ScoreTable{{"b", {0, 0, 0, 0.5f, 0}}, {"c", {0, 0, 0, 0.2f, 0}},
                 {"a", {0, 0, 0, 0.1f, 0}}}
        << "overwrite" << QStringList{"b", "c"};
    QTest::newRow("insert drawn upward") << up << 1 << true
                                         << ScoreTable{{"b", {0, 0, 0.5f, 0, 0}}}
                                         << "insert upward" << QStringList{"c"};
    QTest::newRow("right to left: the left neighbour") << down << 2 << true
                                                       << ScoreTable{{"b", {0, 0, 0.5f, 0, 0}}}
                                                       << "insert" << QStringList{"b"};
    QTest::newRow("no piece follows: writing") << down << 1 << false
                                               << ScoreTable{{"b", {0, 0, 0.5f, 0, 0}}} << "append"
                                               << QStringList();
}

void TestEditionOracle::winner()
{
    QFETCH(Stroke, stroke);
    QFETCH(int, direction);
    QFETCH(bool, withRight);
    QFETCH(ScoreTable, finals);
    QFETCH(QString, kind);
    QFETCH(QStringList, targets);
    ScriptedOracle oracle(false, WritingDirection(direction), false);
    oracle.finals = finals;
    QList<InkRangeInfo> pieces = line3();
    // Dropping "c" leaves no piece to the right of "b".
    if (!withRight)
        pieces.removeLast();
    AnswerLog log(&oracle);
    oracle.request({stroke}, pieces, 1);
    QVERIFY(log.wait());
    // Lets any further answer arrive, so the comparison proves exactly one.
    QTest::qWait(10);
    QCOMPARE(log.kinds, QStringList{kind});
    const QVariant value = log.values.first();
    // An append carries the number of strokes appended, 1 here. An insert carries the first
    // location of its anchor pieces. Every other kind carries the united ink of its pieces.
    if (kind == "append")
        QCOMPARE(value, QVariant(1));
    else if (kind.startsWith("insert"))
        QCOMPARE(value.value<InkLocation>(), unite(pieces, targets).firstLocation());
    else
        QCOMPARE(value.value<InkRange>(), unite(pieces, targets));
}

// The strike runs from 140 to 300, across the scored piece and over "d". In strict mode "d" is
// left out, and with a root sign as the scored label even "x" inside its box is left out.
void TestEditionOracle::erasedInk_data()
{
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QString>("scored");   // label of the piece at (150, 0, 100, 60)
    QTest::addColumn<QStringList>("erased");
    // Beside the scored piece: "x" inside its box, "d" at (260, 0, 30, 60)
    // under the strike; neither scores.
    QTest::newRow("spanned pieces go with the scored one") << false << "b"
                                                           << QStringList{"b", "x", "d"};
    QTest::newRow("strict: only scored pieces, and what the box holds")
        << true << "b" << QStringList{"b", "x"};
    QTest::newRow("strict: a root sign does not widen the box")
        << true << rootSign << QStringList{rootSign};
}

void TestEditionOracle::erasedInk()
{
    QFETCH(bool, strict);
    QFETCH(QString, scored);
    QFETCH(QStringList, erased);
    const QList<InkRangeInfo> pieces{piece(QRectF(150, 0, 100, 60), scored),
                                     piece(QRectF(170, 15, 60, 30), "x"),
                                     piece(QRectF(260, 0, 30, 60), "d")};
    ScriptedOracle oracle(false, WritingDirection::LeftToRight, strict);
    // Only the scored piece gets a final score, erase A at 0.5, so only it can win.
    oracle.finals = {{scored, {0.5f, 0, 0, 0, 0}}};
    AnswerLog log(&oracle);
    oracle.request({line({140, 30}, {300, 30}, 16)}, pieces, 1);
    QVERIFY(log.wait());
    QCOMPARE(log.kinds, QStringList{"erase"});
    QCOMPARE(log.values.first().value<InkRange>(), unite(pieces, erased));
}

// The wide return's foot runs from x 300 to 100, the narrow one's from 250 to 150. Gesture set 0
// allows no key gestures, 1 the return but not the backspace, and 2 both. A gesture answer is
// logged with a 650 delay, and a held append with 1500.
void TestEditionOracle::quickGestures_data()
{
    QTest::addColumn<Stroke>("stroke");
    QTest::addColumn<int>("gestureSet");
    QTest::addColumn<bool>("afterRecentInk"); // on a pad that holds for more writing
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<QString>("kind");
    const Stroke wideReturn = pen({{300, 0}, {300, 40}, {300, 80}, {200, 80}, {100, 80}});
    const Stroke narrowReturn = pen({{250, 0}, {250, 40}, {250, 80}, {200, 80}, {150, 80}});
    const Stroke wideBackspace = line({300, 40}, {100, 40}, 12);
    QTest::newRow("return wider than 150") << wideReturn << 1 << false << QList<int>{650}
                                           << "gesture";
    QTest::newRow("return 150 wide is writing") << narrowReturn << 1 << false << QList<int>{}
                                                << "append";
    QTest::newRow("a key before the hold for more writing")
        << wideReturn << 1 << true << QList<int>{650} << "gesture";
    QTest::newRow("held, 150 wide") << narrowReturn << 1 << true << QList<int>{1500} << "append";
    QTest::newRow("backspace with the key set") << wideBackspace << 2 << false
                                                << QList<int>{650} << "gesture";
    QTest::newRow("backspace without the key set") << wideBackspace << 1 << false
                                                   << QList<int>{} << "append";
    QTest::newRow("no gestures at all") << wideReturn << 0 << false << QList<int>{}
                                        << "append";
}

void TestEditionOracle::quickGestures()
{
    QFETCH(Stroke, stroke);
    QFETCH(int, gestureSet);
    QFETCH(bool, afterRecentInk);
    QFETCH(QList<int>, delays);
    QFETCH(QString, kind);
    ScriptedOracle oracle(afterRecentInk, WritingDirection::LeftToRight, false);
    AnswerLog log(&oracle);
    QList<InkRangeInfo> pieces;
    // Recent unrecognised ink, 200 ms old, makes the holding oracle wait.
    if (afterRecentInk)
        pieces << piece(QRectF(0, 0, 100, 60), "#", 200);
    oracle.request({stroke}, pieces, gestureSet);
    QVERIFY(log.wait());
    QTest::qWait(10);
    // The engine must read one of the two key labels, whichever answer follows.
    QVERIFY2(oracle.label == newline || oracle.label == backspace, qPrintable(oracle.label));
    QCOMPARE(log.delays, delays);
    QCOMPARE(log.kinds, QStringList{kind});
    if (kind == "gesture")
        QCOMPARE(log.values.first().toString(), oracle.label);
}

// The letter's box spans x 200 to 240. The tail starts inside it at 238 and the second stroke
// starts just beside it at 244. The return starts at 300, a gap away. The 5000 ms row makes the
// letter old.
void TestEditionOracle::keysGoingOnFromALetterAreWriting_data()
{
    QTest::addColumn<Stroke>("stroke");
    QTest::addColumn<int>("age"); // of the letter, in ms
    QTest::addColumn<int>("gestureSet");
    QTest::addColumn<QString>("kind");
    // The bowl of a g from 200 to 240, 40 high; its tail goes down from its right side.
    const Stroke tail = pen({{238, 4}, {238, 60}, {238, 110}, {160, 112}, {70, 114}});
    QTest::newRow("the tail of a g") << tail << 200 << 1 << "append";
    QTest::newRow("the tail started beside the bowl")
        << pen({{244, 4}, {244, 60}, {244, 110}, {160, 112}, {70, 114}}) << 200 << 1 << "append";
    QTest::newRow("a return a gap after the letter")
        << pen({{300, 4}, {300, 60}, {300, 110}, {200, 112}, {100, 114}}) << 200 << 1
        << "gesture";
    QTest::newRow("a return over text written a while ago") << tail << 5000 << 1 << "gesture";
    QTest::newRow("a backspace from the letter")
        << line({236, 20}, {30, 22}, 12) << 200 << 2 << "append";
}

// A stroke that starts at a letter just written on its line goes on with the writing however
// much it looks like a key: the tail of a g is no Return.
void TestEditionOracle::keysGoingOnFromALetterAreWriting()
{
    QFETCH(Stroke, stroke);
    QFETCH(int, age);
    QFETCH(int, gestureSet);
    QFETCH(QString, kind);
    ScriptedOracle oracle(false, WritingDirection::LeftToRight, false);
    AnswerLog log(&oracle);
    oracle.request({stroke}, {piece(QRectF(200, 0, 40, 40), "#", age)}, gestureSet);
    QVERIFY(log.wait());
    QTest::qWait(10);
    QCOMPARE(log.kinds, QStringList{kind});
}

// Stroke "after" lies right of the piece at x 0 to 100 and "before" lies left of it. Unrecognised
// ink 200 ms old makes a holding oracle wait 1500, while at 1600 ms it no longer does. The decided
// column tells whether decideEdit ran or a shortcut answered.
void TestEditionOracle::shortcuts_data()
{
    QTest::addColumn<bool>("hold");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<Stroke>>("strokes");
    QTest::addColumn<QList<InkRangeInfo>>("pieces");
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<bool>("decided"); // whether the answer came from the decision
    QTest::addColumn<int>("count");
    const Stroke after = line({140, 20}, {240, 50}, 6);
    const Stroke before = line({-140, 20}, {-40, 50}, 6);
    const InkRangeInfo unrecognised = piece(QRectF(0, 0, 100, 60), "#", 200);
    const InkRangeInfo unrecognisedOld = piece(QRectF(0, 0, 100, 60), "#", 1600);
    const InkRangeInfo word = piece(QRectF(0, 0, 100, 60), "a");
    const QList<Stroke> three{line({0, 0}, {30, 40}), line({50, 0}, {80, 40}),
                              line({100, 0}, {130, 40})};
    QTest::newRow("first stroke on an empty pad")
        << true << 1 << QList<Stroke>{after} << QList<InkRangeInfo>{} << QList<int>{} << false << 1;
    QTest::newRow("after ink written a moment ago: wait")
        << true << 1 << QList<Stroke>{after} << QList<InkRangeInfo>{unrecognised}
        << QList<int>{1500} << true << 1;
    QTest::newRow("after ink written 1.6 s ago") << true << 1 << QList<Stroke>{after}
                                                 << QList<InkRangeInfo>{unrecognisedOld}
                                                 << QList<int>{} << false << 1;
    QTest::newRow("after recognised ink") << true << 1 << QList<Stroke>{after}
                                          << QList<InkRangeInfo>{word} << QList<int>{} << false
                                          << 1;
    QTest::newRow("before recognised ink: decided") << true << 1 << QList<Stroke>{before}
                                                    << QList<InkRangeInfo>{word} << QList<int>{}
                                                    << true << 1;
    QTest::newRow("three strokes after all ink") << true << 1 << three << QList<InkRangeInfo>{}
                                                 << QList<int>{} << false << 3;
    QTest::newRow("three strokes, no shortcuts: the first two are writing")
        << false << 1 << three << QList<InkRangeInfo>{} << QList<int>{} << false << 2;
    QTest::newRow("right to left: before recognised ink")
        << true << 2 << QList<Stroke>{before} << QList<InkRangeInfo>{word} << QList<int>{}
        << false << 1;
    QTest::newRow("right to left: after recognised ink: decided")
        << true << 2 << QList<Stroke>{after} << QList<InkRangeInfo>{word} << QList<int>{} << true
        << 1;
    QTest::newRow("no shortcuts") << false << 1 << QList<Stroke>{after} << QList<InkRangeInfo>{}
                                  << QList<int>{} << true << 1;
}

// Every row ends in a single append. The rows differ in the count appended, in any delay logged
// and in whether the decision ran.
void TestEditionOracle::shortcuts()
{
    QFETCH(bool, hold);
    QFETCH(int, direction);
    QFETCH(QList<Stroke>, strokes);
    QFETCH(QList<InkRangeInfo>, pieces);
    QFETCH(QList<int>, delays);
    QFETCH(bool, decided);
    QFETCH(int, count);
    ScriptedOracle oracle(hold, WritingDirection(direction), false);
    AnswerLog log(&oracle);
    oracle.request(strokes, pieces, 1);
    QVERIFY(log.wait());
    QTest::qWait(10);
    QCOMPARE(log.delays, delays);
    QCOMPARE(log.kinds, QStringList{"append"});
    QCOMPARE(log.values.first(), QVariant(count));
    QCOMPARE(oracle.decided, decided);
}

// A resume answers only a request told to wait, and only once.
void TestEditionOracle::resumedOnceAfterADelay()
{
    // The first request is held: a delay is logged before any answer. Two resumes then give
    // exactly one append.
    ScriptedOracle oracle(true, WritingDirection::LeftToRight, false);
    AnswerLog log(&oracle, false);
    oracle.request({line({140, 20}, {240, 50}, 6)}, {piece(QRectF(0, 0, 100, 60), "#", 200)}, 1);
    QVERIFY(QTest::qWaitFor([&] { return !log.delays.isEmpty(); }, 10000));
    QVERIFY(log.kinds.isEmpty());
    oracle.resume();
    oracle.resume();
    QTest::qWait(10);
    QCOMPARE(log.kinds, QStringList{"append"});

    // With no pieces, this request is answered without a delay, and the later resume adds no
    // answer.
    oracle.request({line({140, 20}, {240, 50}, 6)}, {}, 1);
    QVERIFY(log.wait(2));
    oracle.resume();
    QTest::qWait(10);
    QCOMPARE(log.kinds, QStringList({"append", "append"}));
    // Only the first request logged a delay.
    QCOMPARE(log.delays.size(), 1);
}

void TestEditionOracle::newerRequestSupersedesADelayedOne()
{
    ScriptedOracle oracle(true, WritingDirection::LeftToRight, false);
    AnswerLog log(&oracle, false);
    const InkRangeInfo recent = piece(QRectF(0, 0, 100, 60), "#", 200);
    // The second request comes while the first is held. Only one append follows, along with the
    // 1500 delay the first request logged.
    oracle.request({line({140, 20}, {240, 50}, 6)}, {recent}, 1);
    oracle.request({line({300, 20}, {400, 50}, 6)}, {}, 1);
    QVERIFY(log.wait());
    QTest::qWait(10);
    QCOMPARE(log.delays, QList<int>{1500});
    QCOMPARE(log.kinds, QStringList{"append"});
    // The late resume of the first request finds nothing to decide.
    oracle.resume();
    QTest::qWait(10);
    QCOMPARE(log.kinds, QStringList{"append"});
    // decideEdit never ran for either request.
    QVERIFY(!oracle.decided);
}

QTEST_MAIN(TestEditionOracle)
#include "tst_editionoracle.moc"
