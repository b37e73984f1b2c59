/*
 * Checks the functions that turn the recognition engine's symbol readings into parser terminals.
 * One group rewrites labels, one places a symbol in its box, one prices a reading, one vetoes
 * readings from a region's stroke boxes, and one derives labels from stroke shape. Each slot is
 * data-driven: QtTest runs its _data function to build named rows, then runs the body once per
 * row. The body fetches the row, fills a TerminalRegion with only the fields that case depends on,
 * and compares against the expected column. Fields left unset keep the defaults TerminalRegion
 * gives them.
 */
#include "calculator/calcterminals.h"

#include <QtTest>

#include <cmath>

// These declarations let QTest::addColumn store the two enums in row data; without them the
// geometry columns would not compile.
Q_DECLARE_METATYPE(TerminalClass)
Q_DECLARE_METATYPE(TerminalKind)

// The parser's view of the symbols the engine reads: labels, placement and costs.
class TestCalcTerminals : public QObject
{
    Q_OBJECT
private slots:
    // Every X_data slot runs before its matching X slot, and the body then runs once for each row
    // added there.
    void labels_data();
    void labels();
    void geometry_data();
    void geometry();
    void costs_data();
    void costs();
    void rejections_data();
    void rejections();
    void shapes_data();
    void shapes();
    void shapedLabels_data();
    void shapedLabels();
    void bentStrokes_data();
    void bentStrokes();
    void uprightStrokes_data();
    void uprightStrokes();
};

void TestCalcTerminals::labels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("mapped");
    // Conversion runs both ways: engine glyphs become parser escapes and escapes become glyphs
    // again. A decimal mark is replaced by the separator argument, so "." under "," gives ",".
    // Digits pass through unchanged.
    QTest::newRow("pi") << QString(QChar(0x03C0)) << "." << "\\pi";
    QTest::newRow("times back") << "\\mult" << "." << QString(QChar(0x00D7));
    QTest::newRow("divide") << QString(QChar(0x00F7)) << "." << "\\div";
    QTest::newRow("root back") << "\\sqrt" << "." << QString(QChar(0x221A));
    QTest::newRow("point to comma") << "." << "," << ",";
    QTest::newRow("comma to point") << "," << "." << ".";
    QTest::newRow("point kept") << "." << "." << ".";
    QTest::newRow("digit") << "7" << "," << "7";
}

void TestCalcTerminals::labels()
{
    QFETCH(QString, label);
    QFETCH(QString, separator);
    // The separator only matters for decimal marks; the mapped result is compared with the row's
    // third column.
    QTEST(mapEngineLabel(label, separator), "mapped");
}

void TestCalcTerminals::geometry_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("h");
    QTest::addColumn<TerminalClass>("geometryClass");
    QTest::addColumn<TerminalKind>("kind");
    // parserLabel is what the label variable holds after terminalGeometry returns, so the call is
    // expected to rewrite it in place.
    QTest::addColumn<QString>("parserLabel");
    // The box is (10, 100, 30, 60).
    QTest::newRow("digit") << "4" << 160.0 << 30.0 << TerminalClass::Plain
                           << TerminalKind::Alphanumeric << "4";
    QTest::newRow("pi is a letter") << QString(QChar(0x03C0)) << 160.0 << 30.0
                                    << TerminalClass::Plain << TerminalKind::Alphanumeric
                                    << "\\pi";
    QTest::newRow("unknown") << "?" << 160.0 << 30.0 << TerminalClass::Plain
                             << TerminalKind::Alphanumeric << "?";
    // Plain symbols share y 160, the bottom of the box (100 + 60). A digit is expected to get h
    // 30, half the box height, while a plus or times gets h 40.
    QTest::newRow("plus") << "+" << 160.0 << 40.0 << TerminalClass::Plain
                          << TerminalKind::Operator << "+";
    QTest::newRow("times") << QString(QChar(0x00D7)) << 160.0 << 40.0 << TerminalClass::Plain
                           << TerminalKind::Operator << "\\mult";
    // The other classes sit elsewhere. Equals keeps the whole box (y 100, h 60). Minus and point
    // sit at the vertical centre 130 (100 + 60 / 2), with h 24 and h 240. A bracket has h 20 at
    // the centre, and a root has h 20 at y 150.
    QTest::newRow("equals") << "=" << 100.0 << 60.0 << TerminalClass::Shrinkable
                            << TerminalKind::Other << "=";
    QTest::newRow("minus") << "-" << 130.0 << 24.0 << TerminalClass::ThinCentred
                           << TerminalKind::Other << "-";
    QTest::newRow("point") << "." << 130.0 << 240.0 << TerminalClass::ThinBaseline
                           << TerminalKind::Other << ",";
    QTest::newRow("bracket") << "(" << 130.0 << 20.0 << TerminalClass::Stretchable
                             << TerminalKind::Other << "(";
    QTest::newRow("root") << QString(QChar(0x221A)) << 150.0 << 20.0 << TerminalClass::Plain
                          << TerminalKind::Other << "\\sqrt";
    QTest::newRow("slash") << "/" << 160.0 << 30.0 << TerminalClass::Plain
                           << TerminalKind::Other << "/";
}

void TestCalcTerminals::geometry()
{
    QFETCH(QString, label);
    // Every row uses the same box (x 10, y 100, width 30, height 60) and the "," separator, so the
    // rows differ only in their label.
    const TerminalGeometry g = terminalGeometry(label, QRectF(10, 100, 30, 60), ",");
    QTEST(g.y, "y");
    QTEST(g.h, "h");
    QTEST(g.geometryClass, "geometryClass");
    QTEST(g.kind, "kind");
    // Checks the in-place rewrite: "." becomes "," under the "," separator, the pi glyph becomes
    // "\\pi", and the times glyph becomes "\\mult".
    QTEST(label, "parserLabel");
}

void TestCalcTerminals::costs_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<double>("cost");
    // A score of 0 is priced at 300 per stroke, so two strokes cost 600. A score of 1 costs
    // nothing whatever the stroke count.
    QTest::newRow("score 0 costs 300 a stroke") << 0.0 << 2 << 600.0;
    QTest::newRow("certain costs nothing") << 1.0 << 3 << 0.0;
    // A score of 0.25 with one stroke is expected to cost -log(0.5) * 0.3, about 0.208.
    QTest::newRow("half") << 0.25 << 1 << -std::log(0.5) * 0.3;
    // The engine's confidence above 1 would give a negative cost, which the parser's
    // lower bounds cannot take.
    QTest::newRow("above one is capped") << 4.0 << 1 << 0.0;
    // NaN is priced like a score of 0: one stroke costs 300.
    QTest::newRow("not a number") << std::nan("") << 1 << 300.0;
}

void TestCalcTerminals::costs()
{
    QFETCH(double, score);
    QFETCH(int, strokes);
    QFETCH(double, cost);
    // A tolerance is used because the expected log value is not exact in floating point. The
    // second argument is 1.0 in every row.
    QVERIFY(qAbs(terminalCost(score, 1.0, strokes) - cost) < 1e-9);
}

void TestCalcTerminals::rejections_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<QRectF>>("boxes");
    QTest::addColumn<double>("smallest");
    QTest::addColumn<bool>("rejected");
    QTest::addColumn<double>("extra");
    QTest::addColumn<bool>("splitsSymbol");
    // smallest feeds the region's smallestExtent, and extra is the amount rejectsTerminal is
    // expected to add to the cost passed in.
    const QString divide(QChar(0x00F7));
    const QString root(QChar(0x221A));
    // A divide over one 120-wide box with smallestExtent 101 is rejected outright. A 50-wide box
    // is kept, but its cost rises by 0.25.
    QTest::newRow("divide of large strokes") << divide << QList<QRectF>{{0, 0, 120, 10}}
                                             << 101.0 << true << 0.0 << false;
    QTest::newRow("divide of small strokes costs more")
        << divide << QList<QRectF>{{0, 0, 50, 5}} << 50.0 << false << 0.25 << false;
    QTest::newRow("root with its overbar")
        << root << QList<QRectF>{{0, 0, 40, 60}, {30, 0, 80, 5}} << 60.0 << false << 0.0 << false;
    // A root's second box is accepted when it reaches past the first (x 30 to 110 against 0 to
    // 100). It is rejected when it lies wholly inside the first.
    QTest::newRow("root whose second stroke stays inside")
        << root << QList<QRectF>{{0, 0, 100, 60}, {20, 10, 30, 30}} << 30.0 << true << 0.0 << false;
    // The region's last stroke, small and low beside the rest, is a mark of its own.
    QTest::newRow("digit with a point after it")
        << "7" << QList<QRectF>{{0, 0, 60, 100}, {70, 90, 8, 8}} << 8.0 << true << 0.0 << false;
    // A second stroke inside the digit's box at mid-height is kept, unlike the low 8 by 8 box just
    // outside its right edge.
    QTest::newRow("digit of two strokes")
        << "7" << QList<QRectF>{{0, 0, 60, 100}, {10, 40, 40, 10}} << 40.0 << false << 0.0 << false;
    // The four's low stroke starts at y 70, where its body ends, and is still kept.
    QTest::newRow("four of two strokes keeps its low stroke")
        << "4" << QList<QRectF>{{0, 0, 60, 70}, {40, 70, 8, 30}} << 30.0 << false << 0.0 << false;
    QTest::newRow("one with a low second stroke")
        << "1" << QList<QRectF>{{0, 0, 10, 100}, {0, 80, 30, 15}} << 30.0 << true << 0.0 << false;
    // A line across the bottom of a one is its foot.
    QTest::newRow("one with its foot")
        << "1" << QList<QRectF>{{20, 0, 30, 100}, {10, 90, 50, 14}} << 50.0 << false << 0.0 << false;
    QTest::newRow("one with a line low to its right")
        << "1" << QList<QRectF>{{20, 0, 30, 100}, {40, 90, 50, 14}} << 50.0 << true << 0.0 << false;
    QTest::newRow("one with a short stroke across its bottom")
        << "1" << QList<QRectF>{{20, 0, 30, 100}, {30, 96, 20, 6}} << 20.0 << true << 0.0 << false;
    // A pen dot written before the digit beside it is no part of the digit either.
    QTest::newRow("point before a digit")
        << "5" << QList<QRectF>{{-30, 82, 18, 16}, {0, 0, 60, 100}} << 16.0 << true << 0.0 << false;
    // A stroke read without one it makes a symbol with (the second stroke of a plus without
    // the first) costs dear.
    QTest::newRow("half of a plus") << "1" << QList<QRectF>{{30, 0, 4, 60}} << 60.0 << false
                                    << 1.0 << true;
    QTest::newRow("minus beside a seven")
        << "7" << QList<QRectF>{{0, 50, 50, 2}, {50, 0, 60, 100}} << 2.0 << true << 0.0 << false;
    QTest::newRow("digit over a fraction bar")
        << "6" << QList<QRectF>{{0, 0, 30, 50}, {-15, 62, 60, 3}} << 3.0 << true << 0.0 << false;
    // A foot 14 below a 90-high stem and 40 wide is kept. A bar 60 wide under a 50-high one, 13
    // below it, is rejected.
    QTest::newRow("one over a foot lifted off it")
        << "1" << QList<QRectF>{{20, 0, 35, 90}, {10, 104, 40, 2}} << 2.0 << false << 0.0 << false;
    QTest::newRow("one over a fraction bar")
        << "1" << QList<QRectF>{{20, 0, 12, 50}, {-5, 63, 60, 3}} << 3.0 << true << 0.0 << false;
    // The equals row's first box is 14 high rather than a thin line, yet the reading is kept.
    QTest::newRow("equals with a slanted line")
        << "=" << QList<QRectF>{{0, 0, 30, 14}, {0, 40, 40, 2}} << 2.0 << false << 0.0 << false;
    // Two dashes at x 0 to 50 and 120 to 170, far apart, are refused as a single minus.
    QTest::newRow("two minus signs as one")
        << "-" << QList<QRectF>{{0, 50, 50, 2}, {120, 48, 50, 3}} << 3.0 << true << 0.0 << false;
    // An equals reading needs more than the single stroke given here.
    QTest::newRow("equals of one line") << "=" << QList<QRectF>{{0, 40, 60, 4}} << 60.0 << true
                                        << 0.0 << false;
    QTest::newRow("half of a plus with a digit")
        << "4" << QList<QRectF>{{30, 0, 4, 60}, {80, 0, 50, 100}} << 60.0 << false << 1.0 << true;
    // A five's flag is at most a few times as wide as its body; a far wider bar is a plus's.
    QTest::newRow("five with its flag")
        << "5" << QList<QRectF>{{10, 0, 50, 5}, {0, 10, 55, 90}} << 50.0 << false << 0.0 << false;
    // The 100-wide flag over a 30-wide body (about 3.3 times) is kept. The 130-wide bar over an
    // 8-wide stem (over 16 times) is rejected.
    QTest::newRow("five with a wide flag over a narrow body")
        << "5" << QList<QRectF>{{0, 0, 100, 5}, {10, 10, 30, 90}} << 90.0 << false << 0.0 << false;
    QTest::newRow("bar across a stem is no five")
        << "5" << QList<QRectF>{{0, 0, 130, 5}, {10, -5, 8, 100}} << 100.0 << true << 0.0 << false;
}

void TestCalcTerminals::rejections()
{
    QFETCH(QString, label);
    QFETCH(QList<QRectF>, boxes);
    QFETCH(double, smallest);
    QFETCH(double, extra);
    TerminalRegion region;
    region.strokeBoxes = boxes;
    region.smallestExtent = smallest;
    QFETCH(bool, splitsSymbol);
    region.splitsSymbol = splitsSymbol;
    double cost = 1.0;
    // cost starts at 1.0 and is only added to through the pointer. Exact comparison works because
    // the extras 0.25 and 1.0 are exact in binary.
    QTEST(rejectsTerminal(label, region, &cost), "rejected");
    QCOMPARE(cost, 1.0 + extra);
}

void TestCalcTerminals::shapes_data()
{
    QTest::addColumn<QList<QRectF>>("boxes");
    QTest::addColumn<bool>("equalsLines");
    QTest::addColumn<bool>("plusLines");
    QTest::addColumn<QString>("label");
    // The digit before is (-70, 0, 60, 100).
    QTest::newRow("small dot after a digit") << QList<QRectF>{{0, 80, 20, 18}} << false << false
                                             << ".";
    // The digit before ends at x -10. A dot from 0 to 20, low at y 80 to 98, reads as a point,
    // while a digit-sized stroke yields no shape at all.
    QTest::newRow("digit-sized stroke") << QList<QRectF>{{0, 0, 50, 90}} << false << false << "";
    QTest::newRow("equals lines") << QList<QRectF>{{0, 40, 60, 4}, {10, 70, 55, 3}} << true
                                  << false << "=";
    QTest::newRow("dot that is half of a times sign")
        << QList<QRectF>{{0, 80, 20, 18}} << false << false << ".+";
    // These boxes are the same as the equals row, but with equalsLines false nothing is produced,
    // so the flag decides and not the boxes.
    QTest::newRow("two other strokes") << QList<QRectF>{{0, 40, 60, 4}, {10, 70, 55, 3}} << false
                                       << false << "";
    QTest::newRow("plus lines") << QList<QRectF>{{0, 45, 100, 4}, {48, 0, 4, 100}} << false
                                << true << "+";
}

void TestCalcTerminals::shapes()
{
    QFETCH(QList<QRectF>, boxes);
    TerminalRegion region;
    region.strokeBoxes = boxes;
    region.digitBefore = QRectF(-70, 0, 60, 100);
    QFETCH(bool, equalsLines);
    region.equalsLines = equalsLines;
    QFETCH(bool, plusLines);
    region.plusLines = plusLines;
    QFETCH(QString, label);
    // A label followed by "+" is offered at a price: its stroke belongs to another symbol.
    region.splitsSymbol = label.size() > 1 && label.endsWith('+');
    if (region.splitsSymbol)
        label.chop(1);
    const QList<QPair<QString, double>> shapes = shapeTerminals(region);
    // Each row expects either no shape or exactly one.
    QCOMPARE(shapes.size(), label.isEmpty() ? 0 : 1);
    if (!label.isEmpty()) {
        QCOMPARE(shapes.first().first, label);
        const double cost = shapes.first().second;
        // A split-symbol reading must cost at least 1, matching the extra 1.0 seen in rejections.
        // Otherwise the cost must lie in [0, 1).
        QVERIFY(region.splitsSymbol ? cost >= 1 : cost >= 0 && cost < 1);
    }
}

void TestCalcTerminals::shapedLabels_data()
{
    QTest::addColumn<QString>("engineLabel");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<bool>("allSlanted");
    QTest::addColumn<double>("meanSlant");
    QTest::addColumn<QString>("label");
    const QString times(QChar(0x00D7));
    // A two-stroke plus becomes a times sign when all strokes are slanted, or when the mean slant
    // is 26 even though not all are slanted. At 5 or 15 it stays a plus. A one-stroke plus also
    // stays a plus, and times and four pass through unchanged.
    QTest::newRow("plus of slanted lines") << "+" << 2 << true << 40.0 << times;
    QTest::newRow("plus along the axes") << "+" << 2 << false << 5.0 << "+";
    QTest::newRow("plus a little askew") << "+" << 2 << false << 15.0 << "+";
    QTest::newRow("plus of a steep and a flatter slanted line")
        << "+" << 2 << false << 26.0 << times;
    QTest::newRow("plus of one slanted stroke") << "+" << 1 << true << 40.0 << "+";
    QTest::newRow("times sign") << times << 2 << true << 40.0 << times;
    QTest::newRow("four of slanted lines") << "4" << 2 << true << 40.0 << "4";
}

void TestCalcTerminals::shapedLabels()
{
    QFETCH(QString, engineLabel);
    QFETCH(int, strokes);
    TerminalRegion region;
    for (int i = 0; i < strokes; ++i)
        region.strokeBoxes << QRectF(0, 0, 60, 60);
    QFETCH(bool, allSlanted);
    region.allSlanted = allSlanted;
    QFETCH(double, meanSlant);
    region.meanSlant = meanSlant;
    QTEST(shapedLabel(engineLabel, region), "label");
}

void TestCalcTerminals::bentStrokes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<double>("mostBent");
    QTest::addColumn<bool>("allSlanted");
    QTest::addColumn<bool>("rejected");
    // A two-stroke plus whose most bent stroke reaches 0.6 is rejected unless every stroke is
    // slanted. A four with the same bend is kept. A plus of one stroke or of three strokes is
    // rejected.
    QTest::newRow("plus of straight lines") << "+" << 2 << 0.1 << false << false;
    QTest::newRow("plus with a bent line is a four") << "+" << 2 << 0.6 << false << true;
    QTest::newRow("four with a bent line") << "4" << 2 << 0.6 << false << false;
    // Some write a times sign as two arcs, which the engine may read as a plus.
    QTest::newRow("slanted arcs") << "+" << 2 << 0.6 << true << false;
    // A four written without lifting the pen, which the engine may read as a plus.
    QTest::newRow("plus of one stroke") << "+" << 1 << 0.0 << false << true;
    QTest::newRow("plus of three strokes") << "+" << 3 << 0.1 << false << true;
}

void TestCalcTerminals::bentStrokes()
{
    QFETCH(QString, label);
    QFETCH(int, strokes);
    TerminalRegion region;
    // A horizontal bar, a vertical bar crossing it, and a digit-sized box to the right. mid(0,
    // strokes) keeps the first n, so a one-stroke row holds only the horizontal bar.
    region.strokeBoxes = {{0, 45, 60, 10}, {26, 0, 8, 100}, {70, 0, 40, 100}};
    region.strokeBoxes = region.strokeBoxes.mid(0, strokes);
    region.smallestExtent = 60;
    QFETCH(double, mostBent);
    region.mostBent = mostBent;
    QFETCH(bool, allSlanted);
    region.allSlanted = allSlanted;
    double cost = 1.0;
    QTEST(rejectsTerminal(label, region, &cost), "rejected");
}

void TestCalcTerminals::uprightStrokes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("apart");
    QTest::addColumn<bool>("rejected");
    // A three is rejected whenever the upright is apart from it, beside or not. A four is rejected
    // only when the upright is beside it. Strokes that meet are kept.
    QTest::newRow("one clear beside a three") << "3" << true << true << true;
    QTest::newRow("one close beside a three") << "3" << false << true << true;
    QTest::newRow("four's stem close beside its hook") << "4" << false << true << false;
    QTest::newRow("one clear beside a four") << "4" << true << true << true;
    QTest::newRow("strokes that meet") << "3" << false << false << false;
}

// A three and a one beside it, or a four's hook and its stem.
void TestCalcTerminals::uprightStrokes()
{
    QFETCH(QString, label);
    TerminalRegion region;
    // The geometry is identical in every row: a 60 by 100 body and a 4-wide upright 8 to its
    // right. The uprightBeside and uprightApart flags alone decide the outcome.
    region.strokeBoxes = {{0, 0, 60, 100}, {68, 0, 4, 100}};
    region.smallestExtent = 100;
    QFETCH(bool, beside);
    region.uprightBeside = beside;
    QFETCH(bool, apart);
    region.uprightApart = apart;
    double cost = 1.0;
    QTEST(rejectsTerminal(label, region, &cost), "rejected");
}

// QTEST_MAIN supplies main, creates the application object Qt widgets need, and runs every private
// slot in declaration order.
QTEST_MAIN(TestCalcTerminals)
#include "tst_calcterminals.moc"
