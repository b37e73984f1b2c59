/*
 * Builds small tessel parsers whose terminals answer from fixed Terminal records, runs them over
 * hand-drawn strokes and checks the geometry and cost of the composite object that results. The
 * recognizer callback answer turns a Terminal into one candidate of the chosen kind. pairParser,
 * or the bracket test itself, joins two or three such symbols into a pair or parenthesis rule
 * under a start symbol. Each test reads candidate 0 of the run's result and then destroys the
 * parser.
 */
#include "tesselfixture.h"

#include <QtTest>

// Geometry and cost of composite objects.
class TestObjects : public QObject
{
    Q_OBJECT

private slots:
    void pairGeometry_data();
    void pairGeometry();
    void weightsTakeEffectAfterClear();
    void pairCallbacks_data();
    void pairCallbacks();
    void bracketCostsScaleWithHeight_data();
    void bracketCostsScaleWithHeight();
};

namespace {

// Selects which zkTesselResultAdd...Candidate function answer calls; the data rows carry it as
// int, and the tests cast it back to Kind.
enum Kind { Plain, ThinBaseline, ThinCentred, Stretchable, Shrinkable };

// Fixed answer for one recognizer symbol: the candidate's cost, base line y and height h. answer
// reads it each time the parser runs, so a Terminal must outlive every run of the parser it was
// given to.
struct Terminal
{
    Kind kind;
    double cost;
    double y;
    double h;
};

// Recognizer callback whose user pointer is the Terminal registered with the rule. Every call adds
// exactly one candidate labelled "a" with that terminal's cost, y and h, whatever the region
// holds, and returns 0.
int answer(Result *target, Region *region, void *user)
{
    const Terminal &t = *static_cast<const Terminal *>(user);
    switch (t.kind) {
    case Plain:
        zkTesselResultAddCandidate(target, region, "a", t.cost, t.y, t.h);
        break;
    case ThinBaseline:
        zkTesselResultAddThinBaselineCandidate(target, region, "a", t.cost, t.y, t.h);
        break;
    case ThinCentred:
        zkTesselResultAddThinCenteredCandidate(target, region, "a", t.cost, t.y, t.h);
        break;
    case Stretchable:
        zkTesselResultAddStretchableCandidate(target, region, "a", t.cost, t.y, t.h);
        break;
    case Shrinkable:
        zkTesselResultAddShrinkableCandidate(target, region, "a", t.cost, t.y, t.h);
        break;
    }
    return 0;
}

enum PairRule { Unchecked, Checked };

// Cost callback that ignores its object and answers 0.25, so pairCallbacks can see whether a
// rule's callback cost replaces the pair's own penalty or adds to it.
double quarter(ParseObject *)
{
    return 0.25;
}

// Two strokes far apart, paired as first then second terminal.
Parser *pairParser(Terminal *first, Terminal *second, PairRule rule = Unchecked,
                   tessel::CostCallback callback = nullptr)
{
    // Symbols a and b each get one recognizer rule and pair is the start symbol; the caller owns
    // the returned parser and must free it with zkTesselDestroy.
    Parser *parser = zkCreateTessel();
    const int pair = zkTesselCreateSymbol(parser);
    const int a = zkTesselCreateSymbol(parser);
    const int b = zkTesselCreateSymbol(parser);
    zkTesselAddRecognizerRule(parser, a, &answer, first);
    zkTesselAddRecognizerRule(parser, b, &answer, second);
    if (rule == Checked)
        zkTesselAddCheckedHPairRule(parser, pair, a, b, callback);
    else
        zkTesselAddHPairRule(parser, pair, a, b, callback);
    zkTesselSetStartSymbol(parser, pair);
    // answer ignores the regions, so the candidates' numbers come only from the Terminals; the
    // strokes stand 20 apart in x and each spans y 0 to 20.
    addStroke(parser, {{0, 0}, {0, 20}});
    addStroke(parser, {{20, 0}, {20, 20}});
    return parser;
}

}

void TestObjects::pairGeometry_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("cost");

    // First terminal at y 20 with height 10 and cost 0.2, second at y 24, height 6, cost 0.3.
    QTest::newRow("one height counts: it is the pair's") << int(Plain) << int(ThinBaseline) << 10.0 << 22.0 << 0.52;
    // Plain with Plain gives h 8 and y 22, the means of 10 and 6 and of 20 and 24; the cost 0.5625
    // is the terminals' 0.5 plus the pair's penalty of 0.0625.
    QTest::newRow("both heights count: weighted means") << int(Plain) << int(Plain) << 8.0 << 22.0 << 0.5625;
    // Both thin gives the same means, but the penalty falls to 0.03125, half that of the Plain
    // pair.
    QTest::newRow("no height counts: weighted mean, no height terms") << int(ThinBaseline) << int(ThinBaseline)
                                                                     << 8.0 << 22.0 << 0.53125;
    // The pair keeps the first terminal's y 20 and h 10 rather than the means, at a penalty of
    // 0.49.
    QTest::newRow("centre line one height below the base line") << int(Plain) << int(ThinCentred) << 10.0
                                                                << 20.0 << 0.99;
    // The Stretchable second terminal, h 6, is shorter than the pair's h 10, which comes from the
    // Plain one; the penalty is 0.53.
    QTest::newRow("stretchable shorter than the pair") << int(Plain) << int(Stretchable) << 10.0 << 20.0
                                                       << 1.03;
    QTest::newRow("shrinkable not taller than the pair") << int(Plain) << int(Shrinkable) << 10.0 << 20.0
                                                         << 0.99;
    // The order is swapped: the Shrinkable first terminal (h 10) is taller than the pair, which
    // takes h 6 and y 24 from the Plain second terminal; the penalty is 5/36.
    QTest::newRow("shrinkable taller than the pair") << int(Shrinkable) << int(Plain) << 6.0 << 24.0
                                                     << 0.5 + 1.0 / 36 + 4.0 / 36;
}

void TestObjects::pairGeometry()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(double, h);
    QFETCH(double, y);
    QFETCH(double, cost);

    // Only the kinds vary between rows; the costs always sum to 0.5, so the relative cost checked
    // below is the total less 0.5.
    Terminal a{Kind(first), 0.2, 20, 10};
    Terminal b{Kind(second), 0.3, 24, 6};
    Parser *parser = pairParser(&a, &b);
    // Each terminal symbol has one candidate, so candidate 0 is the pair built from them.
    const ParseObject *pair = zkTesselResultGetCandidate(zkTesselRun(parser), 0);
    QCOMPARE(type(pair), std::string("HPair"));
    QCOMPARE(zkTesselObjectGetH(pair), h);
    QCOMPARE(zkTesselObjectGetY(pair), y);
    QCOMPARE(zkTesselObjectGetCost(pair), cost);
    QCOMPARE(zkTesselObjectGetRelCost(pair), cost - 0.5);
    zkTesselDestroy(parser);
}

// Of terminals costing 0.5 together, whose pair's own penalty is 0.0625: a callback's cost
// takes the penalty's place, a checked pair's adds to it.
void TestObjects::pairCallbacks_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("withCallback");
    QTest::addColumn<double>("cost");
    QTest::newRow("own penalty") << int(Unchecked) << false << 0.5625;
    // 0.5 plus quarter's 0.25, with the 0.0625 penalty gone.
    QTest::newRow("callback in its place") << int(Unchecked) << true << 0.75;
    // 0.5 + 0.0625 + 0.25 = 0.8125.
    QTest::newRow("checked: callback added") << int(Checked) << true << 0.8125;
    // A checked rule with no callback yields no candidate at all; the negative cost marks this row
    // for the count check below.
    QTest::newRow("checked without a callback: no rule") << int(Checked) << false << -1.0;
}

void TestObjects::pairCallbacks()
{
    QFETCH(int, rule);
    QFETCH(bool, withCallback);
    QFETCH(double, cost);
    Terminal a{Plain, 0.2, 20, 10};
    Terminal b{Plain, 0.3, 24, 6};
    Parser *parser = pairParser(&a, &b, PairRule(rule), withCallback ? &quarter : nullptr);
    const Result *result = zkTesselRun(parser);
    if (cost < 0)
        QCOMPARE(zkTesselResultGetCandidateCount(result), 0);
    else
        QCOMPARE(zkTesselObjectGetCost(zkTesselResultGetCandidate(result, 0)), cost);
    zkTesselDestroy(parser);
}

void TestObjects::weightsTakeEffectAfterClear()
{
    Terminal a{Plain, 0.2, 20, 10};
    Terminal b{Plain, 0.3, 24, 6};
    Parser *parser = pairParser(&a, &b);
    QCOMPARE(zkTesselObjectGetCost(zkTesselResultGetCandidate(zkTesselRun(parser), 0)), 0.5625);

    // Setting the weight alone leaves the next run's cost at 0.5625.
    zkTesselSetY0Weight(parser, 1.0);
    QCOMPARE(zkTesselObjectGetCost(zkTesselResultGetCandidate(zkTesselRun(parser), 0)), 0.5625);

    // Only after the clear, with the same two strokes added again, does a run use the weight: the
    // cost rises by 0.09375 to 0.65625.
    zkTesselClear(parser);
    addStroke(parser, {{0, 0}, {0, 20}});
    addStroke(parser, {{20, 0}, {20, 20}});
    QCOMPARE(zkTesselObjectGetCost(zkTesselResultGetCandidate(zkTesselRun(parser), 0)), 0.65625);
    zkTesselDestroy(parser);
}

void TestObjects::bracketCostsScaleWithHeight_data()
{
    QTest::addColumn<double>("bracketHeight");
    QTest::addColumn<double>("contentsHeight");
    QTest::addColumn<double>("cost");

    // Each bracket costs 0.1 and the contents 0.2. A bracket twice the contents' height costs 4 ×
    // 0.1, so the total is 0.4 + 0.4 + 0.2 = 1.0.
    QTest::newRow("brackets twice as tall count four times") << 4.0 << 2.0 << 1.0;
    // A height ratio of 1 leaves the costs as they are: 0.1 + 0.1 + 0.2 = 0.4.
    QTest::newRow("brackets as tall as the contents") << 2.0 << 2.0 << 0.4;
    // A ratio of 4 would give each bracket 16 × 0.1, but contents of height 1 skip the scaling, so
    // the total stays 0.4.
    QTest::newRow("contents of height one keep the costs") << 4.0 << 1.0 << 0.4;
}

// Bracketed contents clear of the brackets' outer tenths; the cost callback answers 0.
void TestObjects::bracketCostsScaleWithHeight()
{
    QFETCH(double, bracketHeight);
    QFETCH(double, contentsHeight);
    QFETCH(double, cost);

    Terminal bracket{Plain, 0.1, 40, bracketHeight};
    Terminal contents{Plain, 0.2, 30, contentsHeight};
    Parser *parser = zkCreateTessel();
    const int whole = zkTesselCreateSymbol(parser);
    const int b = zkTesselCreateSymbol(parser);
    const int c = zkTesselCreateSymbol(parser);
    zkTesselAddRecognizerRule(parser, b, &answer, &bracket);
    zkTesselAddRecognizerRule(parser, c, &answer, &contents);
    // Symbol b serves as both brackets, so both answer with the same Terminal.
    zkTesselAddParenthesisRule(parser, whole, b, c, b, &zeroCost);
    zkTesselSetStartSymbol(parser, whole);
    addStroke(parser, {{0, 0}, {0, 40}});
    addStroke(parser, {{10, 10}, {10, 30}});
    addStroke(parser, {{20, 0}, {20, 40}});

    const ParseObject *object = zkTesselResultGetCandidate(zkTesselRun(parser), 0);
    QCOMPARE(type(object), std::string("Parenthesis"));
    QCOMPARE(zkTesselObjectGetCost(object), cost);
    // The parenthesis takes its height from the contents, not from the taller brackets.
    QCOMPARE(zkTesselObjectGetH(object), contentsHeight);
    zkTesselDestroy(parser);
}

QTEST_GUILESS_MAIN(TestObjects)
#include "tst_objects.moc"
