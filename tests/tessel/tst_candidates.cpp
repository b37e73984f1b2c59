/*
 * Tests how a Result keeps its candidate list, using tiny parsers whose recognizers replay fixed
 * candidate vectors through the scripted callback. Each vector is passed as the callback's user
 * pointer, so it must stay alive until the run finishes. Most cases use oneStrokeParser: four
 * symbols (0 to 3) that rules can name, and one stroke, so there is a single region. The cases
 * cover a capacity of twenty, cost order with newest-first ties, and merging of near-duplicates
 * that arrive through identity rules. They also cover filtering by whole words, the shared label
 * buffer, and the object and region accessors.
 */
#include "tesselfixture.h"

#include <QtTest>

#include <set>

// Candidate lists: capacity, order, near-duplicates, groupings of a row, label filters, objects
// and regions.
struct Candidate
{
    // The four values are handed straight to zkTesselResultAddCandidate for the region being
    // recognised.
    std::string label;
    double cost;
    double y;
    double h;
};
using Candidates = std::vector<Candidate>;
using Labels = std::vector<std::string>;
Q_DECLARE_METATYPE(Candidates)
Q_DECLARE_METATYPE(Labels)

class TestCandidates : public QObject
{
    Q_OBJECT

private slots:
    void candidateList_data();
    void candidateList();
    void nearDuplicates_data();
    void nearDuplicates();
    void rowGroupings();
    void filterWords_data();
    void filterWords();
    void labelBufferIsShared();
    void objectsAndRegions();
};

namespace {

// Recognizer callback: user points to a Candidates vector, and each entry is added to the region
// in vector order. It returns 0 in every case.
int scripted(Result *target, Region *region, void *user)
{
    for (const Candidate &c : *static_cast<const Candidates *>(user))
        zkTesselResultAddCandidate(target, region, c.label.c_str(), c.cost, c.y, c.h);
    return 0;
}

// Labels in the order the result holds them, which is cost order.
Labels labels(const Result *result)
{
    Labels out;
    for (int i = 0; i < zkTesselResultGetCandidateCount(result); ++i)
        out.push_back(label(zkTesselResultGetCandidate(result, i)));
    return out;
}

// Candidates named by their position, each at its own height.
Candidates numbered(const std::vector<double> &costs)
{
    Candidates out;
    for (size_t i = 0; i < costs.size(); ++i)
        out.push_back({std::to_string(i), costs[i], 10.0 + double(i), 5.0});
    return out;
}

// Both ends are included. names(24, 5, -1) gives "24", "23", ..., "5".
Labels names(int from, int to, int step)
{
    Labels out;
    for (int i = from; i != to + step; i += step)
        out.push_back(std::to_string(i));
    return out;
}

// Includes both ends in steps of 1.0. range(1, 25) gives 25 values.
std::vector<double> range(double from, double to)
{
    std::vector<double> out;
    for (double c = from; c <= to; c += 1.0)
        out.push_back(c);
    return out;
}

Parser *oneStrokeParser()
{
    Parser *parser = zkCreateTessel();
    // Creates symbols 0 to 3 so that recognizer, identity and filter rules can refer to them by
    // number.
    for (int i = 0; i < 4; ++i)
        zkTesselCreateSymbol(parser);
    addStroke(parser, {{0, 0}, {0, 10}});
    return parser;
}

}

void TestCandidates::candidateList_data()
{
    QTest::addColumn<Candidates>("added");
    QTest::addColumn<Labels>("expected");

    QTest::newRow("sorted by cost") << numbered({3, 1, 2}) << Labels{"1", "2", "0"};
    QTest::newRow("equal costs, newest first") << numbered({1, 1, 1}) << Labels{"2", "1", "0"};
    // Costs 1 to 25 named "0" to "24". Only the twenty cheapest, "0" to "19", survive.
    QTest::newRow("at most twenty, the cheapest") << numbered(range(1, 25)) << names(0, 19, 1);
    // Here name i costs 25 - i, so "24" is cheapest. The twenty kept, in cost order, run from "24"
    // (cost 1) down to "5" (cost 20).
    QTest::newRow("at most twenty, added costliest first") << numbered({25, 24, 23, 22, 21, 20, 19, 18, 17, 16,
                                                                        15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5,
                                                                        4, 3, 2, 1})
                                                          << names(24, 5, -1);
    std::vector<double> full = range(1, 20);
    // A 21st entry named "20" ties the worst cost in a full list. It does not enter.
    full.push_back(20);
    QTest::newRow("equal to the worst of a full list is dropped") << numbered(full) << names(0, 19, 1);
    // Now "20" costs 0.5. It goes to the front and pushes out "19", the entry at cost 20.
    full.back() = 0.5;
    Labels cheaper = names(0, 18, 1);
    cheaper.insert(cheaper.begin(), "20");
    QTest::newRow("cheaper than the worst of a full list enters") << numbered(full) << cheaper;
    Candidates identical{{"a", 1, 10, 5}, {"b", 2, 10, 5}};
    // Same y and h, but both come straight from the recognizer, so neither replaces the other.
    QTest::newRow("the recognizer's own candidates are not compared") << identical << Labels{"a", "b"};
    QTest::newRow("a cost that is not a number is dropped") << Candidates{{"a", qQNaN(), 10, 5}} << Labels{};
}

void TestCandidates::candidateList()
{
    QFETCH(Candidates, added);
    QFETCH(Labels, expected);

    Parser *parser = oneStrokeParser();
    zkTesselAddRecognizerRule(parser, 0, &scripted, &added);
    zkTesselSetStartSymbol(parser, 0);
    const Result *result = zkTesselRun(parser);
    QCOMPARE(labels(result), expected);
    // Besides the labels, costs must never decrease along the list.
    for (int i = 1; i < zkTesselResultGetCandidateCount(result); ++i)
        QVERIFY(zkTesselObjectGetCost(zkTesselResultGetCandidate(result, i - 1))
                <= zkTesselObjectGetCost(zkTesselResultGetCandidate(result, i)));
    zkTesselDestroy(parser);
}

void TestCandidates::nearDuplicates_data()
{
    QTest::addColumn<Candidates>("first");
    QTest::addColumn<Candidates>("second");
    QTest::addColumn<Labels>("expected");

    QTest::newRow("replaces a costlier duplicate")
        << Candidates{{"a", 2, 10, 5}} << Candidates{{"b", 1, 10, 5}} << Labels{"b"};
    QTest::newRow("replaces a duplicate of equal cost")
        << Candidates{{"a", 1, 10, 5}} << Candidates{{"b", 1, 10, 5}} << Labels{"b"};
    QTest::newRow("is not inserted after a cheaper duplicate")
        << Candidates{{"a", 1, 10, 5}} << Candidates{{"b", 2, 10, 5}} << Labels{"a"};
    // The relative difference 0.0001 / 10 = 1e-5 is below 2^-16 (about 1.53e-5), so "b" counts as
    // a duplicate. In the next row, 1e-4 is above it, so both are kept.
    QTest::newRow("within a relative 2^-16")
        << Candidates{{"a", 2, 10, 5}} << Candidates{{"b", 1, 10.0001, 5}} << Labels{"b"};
    QTest::newRow("beyond a relative 2^-16")
        << Candidates{{"a", 2, 10, 5}} << Candidates{{"b", 1, 10.001, 5}} << Labels{"b", "a"};
    QTest::newRow("other height")
        << Candidates{{"a", 2, 10, 5}} << Candidates{{"b", 1, 10, 6}} << Labels{"b", "a"};
    // Two y values of exactly 0 are treated as different, so both stay.
    QTest::newRow("positions of exactly zero are never equal")
        << Candidates{{"a", 2, 0, 5}} << Candidates{{"b", 1, 0, 5}} << Labels{"b", "a"};
    // "x" has the same y (19) and h as "9", which costs 10. The cheaper "x" (4.5) replaces it and
    // takes index 4, after "3" at cost 4.
    Candidates twenty = numbered(range(1, 20));
    Labels replaced = names(0, 19, 1);
    replaced.erase(replaced.begin() + 9);
    replaced.insert(replaced.begin() + 4, "x");
    QTest::newRow("in a full list") << twenty << Candidates{{"x", 4.5, 19, 5}} << replaced;
}

// Two recognizers feed one symbol through identity rules, which compare geometry.
void TestCandidates::nearDuplicates()
{
    QFETCH(Candidates, first);
    QFETCH(Candidates, second);
    QFETCH(Labels, expected);

    Parser *parser = oneStrokeParser();
    // Symbols 0 and 1 each hold one recognizer's candidates unchanged. The comparison happens only
    // in symbol 2, which gathers both.
    zkTesselAddRecognizerRule(parser, 0, &scripted, &first);
    zkTesselAddRecognizerRule(parser, 1, &scripted, &second);
    zkTesselAddIdentityRule(parser, 2, 0);
    zkTesselAddIdentityRule(parser, 2, 1);
    zkTesselSetStartSymbol(parser, 2);
    QCOMPARE(labels(zkTesselRun(parser)), expected);
    zkTesselDestroy(parser);
}

// A row of digits, each an upright line, and minus signs between them; one digit may also be
// read as a bracket, at a higher cost. The many ways the row pairs up differ a little in height
// and position, but each reading is kept once, which leaves room for the bracket's.
void TestCandidates::rowGroupings()
{
    const std::string row = "1-1-1-1-1";
    const std::string alternative = "1-1-(-1-1";
    TableRecognizer recognizer;
    Parser *parser = zkCreateTessel();
    const int t = zkTesselCreateSymbol(parser);
    const int e = zkTesselCreateSymbol(parser);
    zkTesselAddRecognizerRule(parser, t, &TableRecognizer::callback, &recognizer);
    zkTesselAddIdentityRule(parser, e, t);
    zkTesselAddHPairRule(parser, e, e, e, nullptr);
    zkTesselSetStartSymbol(parser, e);
    // The '(' sits at index 4, which in the row is a "1". So stroke 4 gets a second label there.
    const int other = int(alternative.find('('));
    for (int i = 0; i < int(row.size()); ++i) {
        const float x = 20.0f * float(i);
        // Strokes are 20 units apart. Minus signs are horizontal at y 10, and digits are vertical
        // from y 0 to 20 at x + 5.
        if (row[size_t(i)] == '-') {
            addStroke(parser, {{x, 10}, {x + 10, 10}});
            // Every row label costs 0, so the many ways of pairing the row tie. Only the
            // near-duplicate merging keeps them from filling the list.
            recognizer.add({i}, "-", 0.0, TableRecognizer::Centred);
        } else {
            addStroke(parser, {{x + 5, 0}, {x + 5, 20}});
            recognizer.add({i}, "1", 0.0);
        }
    }
    // Added after the row's "1" for stroke 4, as a costlier second reading of the same stroke.
    recognizer.add({other}, "(", 0.3, TableRecognizer::Stretchable);

    const Result *result = zkTesselRun(parser);
    std::set<std::string> readings;
    for (int i = 0; i < zkTesselResultGetCandidateCount(result); ++i) {
        const std::string reading = withoutBraces(label(zkTesselResultGetCandidate(result, i)));
        // insert reports false for a reading already seen, which fails the test on any repeated
        // reading.
        QVERIFY(readings.insert(reading).second);
    }
    QVERIFY(readings.count(row));
    QVERIFY(readings.count(alternative));
    zkTesselDestroy(parser);
}

void TestCandidates::filterWords_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<Labels>("offered");
    QTest::addColumn<Labels>("expected");

    // Words are split on spaces, and an empty label is never matched.
    QTest::newRow("two spaces give no empty word") << "a  b" << Labels{"a", "", "b"} << Labels{"a", "b"};
    // A label must equal a whole word. A label that merely starts with the word, or that the word
    // starts with, is rejected.
    QTest::newRow("whole labels only") << "ab" << Labels{"a", "ab", "abc"} << Labels{"ab"};
    QTest::newRow("case-sensitive, last word kept") << "x X" << Labels{"x", "X", "y"} << Labels{"x", "X"};
    QTest::newRow("names with a backslash") << "\\sqrt \\pi" << Labels{"\\sqrt", "sqrt", "\\pi"}
                                            << Labels{"\\sqrt", "\\pi"};
    QTest::newRow("all are examined") << "z" << Labels{"a", "b", "z"} << Labels{"z"};
}

void TestCandidates::filterWords()
{
    QFETCH(QString, words);
    QFETCH(Labels, offered);
    QFETCH(Labels, expected);

    Candidates candidates;
    // Costs and heights increase with position, so the order in the list is the order offered.
    for (size_t i = 0; i < offered.size(); ++i)
        candidates.push_back({offered[i], 1.0 + double(i), 10.0 + double(i), 5});
    Parser *parser = oneStrokeParser();
    zkTesselAddRecognizerRule(parser, 0, &scripted, &candidates);
    // Symbol 1 keeps only those candidates of symbol 0 whose label is one of the space-separated
    // words.
    zkTesselAddFilterRule(parser, 1, 0, words.toUtf8().constData());
    zkTesselSetStartSymbol(parser, 1);
    QCOMPARE(labels(zkTesselRun(parser)), expected);
    zkTesselDestroy(parser);
}

void TestCandidates::labelBufferIsShared()
{
    Candidates candidates{{"first", 1, 10, 5}, {"second", 2, 11, 5}};
    Parser *parser = oneStrokeParser();
    zkTesselAddRecognizerRule(parser, 0, &scripted, &candidates);
    zkTesselSetStartSymbol(parser, 0);
    const Result *result = zkTesselRun(parser);
    // The returned text lives in one buffer that each label call rewrites. A caller must copy it
    // before asking for another label.
    const char *a = zkTesselObjectGetLabel(zkTesselResultGetCandidate(result, 0));
    QCOMPARE(a, "first");
    const char *b = zkTesselObjectGetLabel(zkTesselResultGetCandidate(result, 1));
    // QCOMPARE on char pointers compares text, so this checks that a now reads the same as b.
    QCOMPARE(a, b);
    QCOMPARE(a, "second");
    zkTesselDestroy(parser);
}

void TestCandidates::objectsAndRegions()
{
    TableRecognizer recognizer;
    recognizer.add({0}, "1", 0.25);
    // Strokes 1 and 2 cross to form an "x" that is recognised as a pair.
    recognizer.add({1, 2}, "x", 0.5);
    Parser *parser = zkCreateTessel();
    const int t = zkTesselCreateSymbol(parser);
    const int e = zkTesselCreateSymbol(parser);
    zkTesselAddRecognizerRule(parser, t, &TableRecognizer::callback, &recognizer);
    zkTesselAddHPairRule(parser, e, t, t, nullptr);
    zkTesselSetStartSymbol(parser, e);
    addStroke(parser, {{0, 0}, {0, 20}});
    addStroke(parser, {{10, 10}, {20, 20}});
    addStroke(parser, {{20, 10}, {10, 20}});

    const ParseObject *pair = zkTesselResultGetCandidate(zkTesselRun(parser), 0);
    QCOMPARE(type(pair), std::string("HPair"));
    // For these objects SW equals the stroke count: 3 for the pair and 1 for its single-stroke
    // child.
    QCOMPARE(zkTesselObjectGetSW(pair), 3.0);
    QCOMPARE(zkTesselObjectGetYW(pair), 2.0);
    QCOMPARE(zkTesselObjectGetHW(pair), 2.0);
    // The pair has children 0 and 1 only. Any index outside that range gives null.
    QCOMPARE(zkTesselObjectGetChild(pair, 2), nullptr);
    QCOMPARE(zkTesselObjectGetChild(pair, -1), nullptr);

    const ParseObject *one = zkTesselObjectGetChild(pair, 0);
    QCOMPARE(type(one), std::string("Recognizer"));
    QCOMPARE(zkTesselObjectGetChildCount(one), 0);
    for (int i : {-1, 0, 1, 5})
        QCOMPARE(zkTesselObjectGetChild(one, i), nullptr);
    // A terminal has no children, so its relative cost is 0.
    QCOMPARE(zkTesselObjectGetRelCost(one), 0.0);
    QCOMPARE(zkTesselObjectGetSW(one), 1.0);

    const Region *single = zkTesselObjectGetRegion(one);
    QCOMPARE(zkTesselRegionGetFirstStroke(single), 0);
    // Stroke iteration starts at the first stroke and asks for the next one. -1 marks the end.
    QCOMPARE(zkTesselRegionGetNextStroke(single, 0), -1);
    const Region *all = zkTesselObjectGetRegion(pair);
    QCOMPARE(regionStrokes(all), (std::vector<int>{0, 1, 2}));
    QCOMPARE(zkTesselRegionGetNextStroke(all, 2), -1);
    double x, y, w, h;
    // All three strokes lie within x 0 to 20 and y 0 to 20, so the box is 20 by 20 from the
    // origin.
    zkTesselRegionGetBoundingBox(all, &x, &y, &w, &h);
    QCOMPARE(x, 0.0);
    QCOMPARE(y, 0.0);
    QCOMPARE(w, 20.0);
    QCOMPARE(h, 20.0);
    zkTesselDestroy(parser);
}

QTEST_GUILESS_MAIN(TestCandidates)
#include "tst_candidates.moc"
