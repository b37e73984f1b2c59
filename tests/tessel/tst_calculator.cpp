/*
 * Checks that the calculator grammar turns small handwritten formulas into the expected parse
 * trees, labels, costs and geometry. Each test draws strokes as point lists and gives a
 * TableRecognizer the label and cost each set of stroke indices should yield. It then runs the
 * parser and inspects the cheapest candidate. The parser is built with the recognizer's address,
 * so init resets the recognizer before creating the parser, and cleanup destroys the parser after
 * every test function.
 */
#include "tesselfixture.h"

#include <QtTest>

// Parses handwritten arithmetic with the calculator's grammar.
class TestCalculator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void onePlusTwo();
    void fraction();
    void power();
    void raisedDigit_data();
    void raisedDigit();
    void squareRoot();

private:
    const ParseObject *parseBest();

    TableRecognizer m_recognizer;
    Parser *m_parser = nullptr;
};

void TestCalculator::init()
{
    // Resetting the member in place keeps its address unchanged for the parser created next. It
    // also starts each test with an empty table and empty call counts.
    m_recognizer = TableRecognizer();
    m_parser = createCalculatorParser(&m_recognizer);
}

void TestCalculator::cleanup()
{
    zkTesselDestroy(m_parser);
}

// Candidates are ordered by cost from cheapest up, so index 0 is the best reading.
const ParseObject *TestCalculator::parseBest()
{
    const Result *result = zkTesselRun(m_parser);
    return zkTesselResultGetCandidate(result, 0);
}

void TestCalculator::onePlusTwo()
{
    // A vertical bar, then a horizontal and a vertical stroke crossing at (15, 10), then a zigzag
    // that reads as "2".
    addStroke(m_parser, {{0, 0}, {0, 20}});
    addStroke(m_parser, {{10, 10}, {20, 10}});
    addStroke(m_parser, {{15, 5}, {15, 15}});
    addStroke(m_parser, {{25, 2}, {35, 0}, {35, 10}, {25, 20}, {35, 20}});
    m_recognizer.add({0}, "1", 0.2);
    m_recognizer.add({1, 2}, "+", 0.2, TableRecognizer::Centred);
    // These single-stroke readings cost 0.9 each, far more than the 0.2 for strokes 1 and 2 read
    // together as "+". The parse should therefore prefer "+".
    m_recognizer.add({1}, "-", 0.9, TableRecognizer::Centred);
    m_recognizer.add({2}, "1", 0.9);
    m_recognizer.add({3}, "2", 0.2);

    const ParseObject *best = parseBest();
    QVERIFY(best);
    QCOMPARE(type(best), std::string("HPair"));
    QCOMPARE(withoutBraces(label(best)), std::string("1+2"));
    QCOMPARE(terminals(best), (std::vector<std::string>{"1", "+", "2"}));
    // The top object's region covers all four strokes, so no stroke is left out of the reading.
    QCOMPARE(zkTesselRegionGetStrokeCount(zkTesselObjectGetRegion(best)), 4);

    // The recognizer is asked once per region, and a second run asks nothing.
    for (const auto &c : m_recognizer.calls)
        QCOMPARE(c.second, 1);
    const int calls = m_recognizer.totalCalls();
    const Result *again = zkTesselRun(m_parser);
    QCOMPARE(m_recognizer.totalCalls(), calls);
    // The second run returns the very same object pointer, so the earlier result is reused rather
    // than rebuilt.
    QCOMPARE(zkTesselResultGetCandidate(again, 0), best);

    // After a clear the same drawing is recognised afresh.
    zkTesselClear(m_parser);
    addStroke(m_parser, {{0, 0}, {0, 20}});
    QVERIFY(zkTesselRun(m_parser));
    // The single-stroke region {0} was asked once in the first run and once after the clear, so
    // clearing drops what the parser had cached.
    QCOMPARE(m_recognizer.calls[{0}], 2);
}

void TestCalculator::fraction()
{
    // A "1" over a bar at y 25 spanning x 0 to 30, with a "2" below it from y 30 to 50.
    addStroke(m_parser, {{11, 0}, {11, 20}});
    addStroke(m_parser, {{0, 25}, {30, 25}});
    addStroke(m_parser, {{10, 32}, {20, 30}, {20, 40}, {10, 50}, {20, 50}});
    m_recognizer.add({0}, "1", 0.2);
    m_recognizer.add({1}, "-", 0.2, TableRecognizer::Centred);
    m_recognizer.add({2}, "2", 0.2);

    const ParseObject *best = parseBest();
    QVERIFY(best);
    QCOMPARE(type(best), std::string("PartialFraction"));
    QCOMPARE(label(best), std::string("\\frac{1}{2}"));
    QCOMPARE(zkTesselObjectGetChildCount(best), 3);
    QCOMPARE(label(zkTesselObjectGetChild(best, 1)), std::string("-"));
    // The fraction's Y is placed half of its own height past the bar's line at 25.
    QCOMPARE(zkTesselObjectGetY(best), 25 + 0.5 * zkTesselObjectGetH(best));
    // The costs of the three terminals are not part of the relative cost.
    QVERIFY(qAbs(zkTesselObjectGetRelCost(best) - (zkTesselObjectGetCost(best) - 0.6)) < 1e-12);
}

void TestCalculator::power()
{
    // The base "3" spans y 10 to 30, and the "2" sits above and to its right, spanning y 0 to 10.
    addStroke(m_parser, {{0, 10}, {10, 12}, {3, 20}, {10, 25}, {0, 30}});
    addStroke(m_parser, {{12, 1}, {17, 0}, {17, 4}, {12, 10}, {17, 10}});
    m_recognizer.add({0}, "3", 0.2);
    m_recognizer.add({1}, "2", 0.2);

    const ParseObject *best = parseBest();
    QVERIFY(best);
    QCOMPARE(type(best), std::string("Superscript"));
    QCOMPARE(label(best), std::string("3^{2}"));
    QCOMPARE(zkTesselObjectGetH(best), 10.0);
    // Y is 30, the lowest point of the base stroke.
    QCOMPARE(zkTesselObjectGetY(best), 30.0);
}

void TestCalculator::raisedDigit_data()
{
    QTest::addColumn<int>("onesBefore");
    QTest::addColumn<double>("raise");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("expected");

    // Raise of the second digit's foot and its height, both in heights of the "2" before it.
    QTest::newRow("a base's height up, half as big") << 0 << 1.0 << 0.5 << "2^3";
    QTest::newRow("half up, nearly as big") << 0 << 0.5 << 0.9 << "2^3";
    QTest::newRow("under half up, smaller") << 0 << 0.45 << 0.8 << "2^3";
    QTest::newRow("half up, as big, after a number") << 2 << 0.5 << 1.0 << "112^3";
    QTest::newRow("uneven line") << 0 << 0.3 << 0.9 << "23";
    QTest::newRow("uneven line, small digit") << 0 << 0.3 << 0.4 << "23";
    QTest::newRow("uneven line, big digit") << 0 << 0.2 << 1.2 << "23";
    QTest::newRow("uneven line after a number") << 2 << 0.3 << 0.7 << "1123";
}

// Writers raise an exponent anywhere from about half the base's height up, while a digit of
// an uneven line stands well below that.
void TestCalculator::raisedDigit()
{
    QFETCH(int, onesBefore);
    QFETCH(double, raise);
    QFETCH(double, size);
    QFETCH(QString, expected);

    int stroke = 0;
    for (; stroke < onesBefore; ++stroke) {
        // Ones go left of the "2", 12 units apart. With two ones they sit at x -24 and -12.
        const float x = -12.0f * float(onesBefore - stroke);
        addStroke(m_parser, {{x, 0}, {x, 20}});
        m_recognizer.add({stroke}, "1", 0.2);
    }
    addStroke(m_parser, {{0, 2}, {14, 0}, {14, 8}, {0, 20}, {14, 20}});
    m_recognizer.add({stroke}, "2", 0.2);
    // Worked example for raise 0.5 and size 0.9: foot = 10, top = 10 - 18 = -8, right = 16 + 12.6
    // = 28.6.
    const float foot = float(20 * (1 - raise));
    const float top = foot - float(20 * size);
    const float right = 16 + float(14 * size);
    // Draws the same zigzag as the "2" (top bar, middle, foot bar), scaled by size and shifted up
    // by raise.
    addStroke(m_parser, {{16, top}, {right, top}, {16, (top + foot) / 2}, {right, foot}, {16, foot}});
    m_recognizer.add({stroke + 1}, "3", 0.2);

    const ParseObject *best = parseBest();
    QVERIFY(best);
    QCOMPARE(QString::fromStdString(withoutBraces(label(best))), expected);
}

void TestCalculator::squareRoot()
{
    // A tick rising into an overbar out to x 30, drawn as one stroke, with a "4" under the bar.
    addStroke(m_parser, {{0, 10}, {3, 20}, {5, 0}, {30, 0}});
    addStroke(m_parser, {{18, 5}, {10, 14}, {20, 14}, {18, 5}, {18, 18}});
    m_recognizer.add({0}, "\\sqrt", 0.3);
    m_recognizer.add({1}, "4", 0.2);

    const ParseObject *best = parseBest();
    QVERIFY(best);
    QCOMPARE(type(best), std::string("Sqrt"));
    QCOMPARE(label(best), std::string("\\sqrt{4}"));
    QCOMPARE(zkTesselObjectGetChildCount(best), 2);
    // The cost callback answers 0, so only the children's costs remain.
    QCOMPARE(zkTesselObjectGetCost(best), 0.5);
    // Child 0 is the radical sign's own Recognizer object, and the "4" follows it.
    QCOMPARE(type(zkTesselObjectGetChild(best, 0)), std::string("Recognizer"));
}

QTEST_GUILESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
