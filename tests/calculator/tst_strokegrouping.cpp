/*
 * Checks the shape tests of StrokeGrouping, which decide whether nearby strokes belong to one
 * symbol, and the grouping it computes for a whole list of strokes. Strokes are polylines, mostly
 * made by line(), with y growing downward. Box-based tests take bounding rectangles instead.
 * Checks on two strokes or two lines run with the arguments in both orders and expect the same
 * answer. The partners cases build a StrokeGrouping from strokes in writing order, then ask which
 * earlier strokes each stroke joins and for the box of the digit before the last stroke.
 */
#include "calculator/strokegrouping.h"

#include <QtTest>

// Which neighbouring strokes make one symbol, by their shapes.
class TestStrokeGrouping : public QObject
{
    Q_OBJECT
private slots:
    void crossing_data();
    void crossing();
    void equalsLines_data();
    void equalsLines();
    void dots_data();
    void dots();
    void linesBeside_data();
    void linesBeside();
    void barsUnder_data();
    void barsUnder();
    void uprightBeside_data();
    void uprightBeside();
    void inNumber_data();
    void inNumber();
    void slant_data();
    void slant();
    void bend_data();
    void bend();
    void plusLines_data();
    void plusLines();
    void decimalPoints_data();
    void decimalPoints();
    void partners_data();
    void partners();
};

// Returns eleven evenly spaced points from (x1, y1) to (x2, y2), both ends included. Joining two
// of these with + repeats the corner point, which is how the bent strokes below are made.
static QPolygonF line(double x1, double y1, double x2, double y2)
{
    QPolygonF p;
    for (int i = 0; i <= 10; ++i)
        p << QPointF(x1 + (x2 - x1) * i / 10, y1 + (y2 - y1) * i / 10);
    return p;
}

void TestStrokeGrouping::crossing_data()
{
    QTest::addColumn<QPolygonF>("a");
    QTest::addColumn<QPolygonF>("b");
    QTest::addColumn<bool>("cross");
    QTest::newRow("plus") << line(0, 50, 100, 52) << line(48, 0, 50, 100) << true;
    // The lines need not cross near either line's middle.
    QTest::newRow("plus crossing off centre")
        << line(0, 30, 80, 30) << line(60, 0, 55, 90) << true;
    QTest::newRow("times") << line(0, 0, 60, 60) << line(60, 0, 0, 60) << true;
    QTest::newRow("side by side") << line(0, 50, 40, 50) << line(60, 0, 60, 100) << false;
    // A digit that only touches a fraction bar with its end stays a digit of its own.
    QTest::newRow("end touching a bar") << line(0, 100, 200, 100) << line(50, 10, 50, 100)
                                        << false;
    QTest::newRow("parallel") << line(0, 40, 60, 40) << line(0, 60, 60, 60) << false;
}

void TestStrokeGrouping::crossing()
{
    QFETCH(QPolygonF, a);
    QFETCH(QPolygonF, b);
    QTEST(StrokeGrouping::cross(a, b), "cross");
    QTEST(StrokeGrouping::cross(b, a), "cross");
}

// The upper box (0,40,60,4) and the lower box (10,70,55,3) are 26 apart vertically and overlap
// from x 10 to 60. Each failing row changes one thing: a lower line a third as wide, a gap of 76
// against lengths of 60, an overlap of only 10, boxes 40 high, or ink below or between the lines.
void TestStrokeGrouping::equalsLines_data()
{
    QTest::addColumn<QRectF>("upper");
    QTest::addColumn<QRectF>("lower");
    QTest::addColumn<QList<QRectF>>("others");
    QTest::addColumn<bool>("equals");
    const QRectF upper(0, 40, 60, 4);
    const QRectF lower(10, 70, 55, 3);
    QTest::newRow("two lines") << upper << lower << QList<QRectF>() << true;
    QTest::newRow("lower line much shorter")
        << upper << QRectF(20, 70, 20, 3) << QList<QRectF>() << false;
    QTest::newRow("apart by more than their length")
        << upper << QRectF(0, 120, 60, 3) << QList<QRectF>() << false;
    QTest::newRow("hardly overlapping")
        << upper << QRectF(50, 70, 60, 3) << QList<QRectF>() << false;
    QTest::newRow("steep strokes") << QRectF(0, 0, 60, 40) << QRectF(0, 60, 60, 40)
                                   << QList<QRectF>() << false;
    // A bar with ink under it is a fraction bar over a minus sign, not an equals sign.
    QTest::newRow("ink under the lower line")
        << upper << lower << QList<QRectF>{{20, 90, 30, 60}} << false;
    QTest::newRow("ink between the lines")
        << upper << QRectF(0, 90, 60, 3) << QList<QRectF>{{20, 60, 30, 30}} << false;
    // Ink lying wholly left or right of the lines does not count against them.
    QTest::newRow("digits beside") << upper << lower
                                   << QList<QRectF>{{-120, 0, 60, 100}, {90, 0, 60, 100}} << true;
}

void TestStrokeGrouping::equalsLines()
{
    QFETCH(QRectF, upper);
    QFETCH(QRectF, lower);
    QFETCH(QList<QRectF>, others);
    QTEST(StrokeGrouping::parallelLines(upper, lower, others), "equals");
    QTEST(StrokeGrouping::parallelLines(lower, upper, others), "equals");
}

// The dot box (70,80,20,20) is a fifth of the digit's height, and its foot is level with the
// digit's foot at 100. The second row shows that the order of the boxes does not matter.
void TestStrokeGrouping::dots_data()
{
    QTest::addColumn<QList<QRectF>>("boxes");
    QTest::addColumn<bool>("holdsDot");
    // A pen dot low beside a digit is a decimal point of its own, not a part of the digit.
    QTest::newRow("three and a pen dot") << QList<QRectF>{{0, 0, 60, 100}, {70, 80, 20, 20}}
                                         << true;
    QTest::newRow("dot before a five") << QList<QRectF>{{-30, 82, 18, 16}, {0, 0, 60, 100}}
                                       << true;
    // Thin strokes at the top of a digit or low inside it, and a stroke half a digit high, are
    // parts of digits rather than dots. One box alone holds no dot.
    QTest::newRow("five's flag at the top") << QList<QRectF>{{0, 20, 50, 80}, {10, 0, 40, 5}}
                                            << false;
    QTest::newRow("four's low stem") << QList<QRectF>{{0, 0, 60, 70}, {40, 70, 8, 30}} << false;
    QTest::newRow("stroke of a digit's size")
        << QList<QRectF>{{0, 0, 60, 100}, {70, 50, 40, 50}} << false;
    QTest::newRow("lone dot") << QList<QRectF>{{0, 0, 30, 30}} << false;
}

void TestStrokeGrouping::dots()
{
    QFETCH(QList<QRectF>, boxes);
    QTEST(StrokeGrouping::holdsDot(boxes), "holdsDot");
}

// A flat line with another stroke to its side counts, even when the two touch at x 50. A flat line
// over or inside the other stroke's width, as in a seven, five, plus or equals, does not count.
void TestStrokeGrouping::linesBeside_data()
{
    QTest::addColumn<QList<QRectF>>("boxes");
    QTest::addColumn<bool>("beside");
    QTest::newRow("minus before a seven") << QList<QRectF>{{0, 50, 50, 2}, {50, 0, 60, 100}}
                                          << true;
    QTest::newRow("two minus signs in a row") << QList<QRectF>{{0, 50, 50, 2}, {120, 48, 50, 3}}
                                              << true;
    QTest::newRow("seven's crossbar") << QList<QRectF>{{0, 0, 60, 100}, {10, 45, 40, 3}} << false;
    QTest::newRow("five's flag") << QList<QRectF>{{0, 20, 50, 80}, {10, 0, 40, 5}} << false;
    QTest::newRow("plus") << QList<QRectF>{{0, 30, 60, 2}, {30, 0, 2, 60}} << false;
    QTest::newRow("equals") << QList<QRectF>{{0, 30, 60, 2}, {5, 50, 60, 2}} << false;
    QTest::newRow("one stroke") << QList<QRectF>{{0, 50, 50, 2}} << false;
}

void TestStrokeGrouping::linesBeside()
{
    QFETCH(QList<QRectF>, boxes);
    QTEST(StrokeGrouping::holdsLineBeside(boxes), "beside");
}

// In the first row the digit ends at y 50, and the bar at y 62 runs from x -15 to 45, reaching 15
// past each side. The list order does not matter. A one's foot 8 below a stem 100 high is not a
// bar.
void TestStrokeGrouping::barsUnder_data()
{
    QTest::addColumn<QList<QRectF>>("boxes");
    QTest::addColumn<bool>("under");
    QTest::newRow("six over its bar") << QList<QRectF>{{0, 0, 30, 50}, {-15, 62, 60, 3}} << true;
    QTest::newRow("bar written first") << QList<QRectF>{{-15, 62, 60, 3}, {0, 0, 30, 50}}
                                       << true;
    QTest::newRow("four of two strokes over its bar")
        << QList<QRectF>{{0, 0, 30, 35}, {22, 0, 6, 50}, {-15, 62, 60, 3}} << true;
    // Most ones whose foot is lifted off the stem keep it within a tenth of their height.
    QTest::newRow("one's foot lifted off") << QList<QRectF>{{20, 0, 12, 100}, {5, 108, 40, 4}}
                                           << false;
    // Some write the bar closer, but then it reaches out past both sides of the numerator.
    QTest::newRow("close bar reaching out") << QList<QRectF>{{0, 0, 30, 50}, {-15, 55, 60, 3}}
                                            << true;
    // This line is 5 below the digit and ends 28 past its right side, but starts only 2 left of
    // it, so it does not reach out on both sides.
    QTest::newRow("close line reaching out on one side")
        << QList<QRectF>{{0, 0, 30, 50}, {-2, 55, 60, 3}} << false;
    QTest::newRow("bar narrower than the digit")
        << QList<QRectF>{{0, 0, 60, 100}, {10, 115, 40, 3}} << false;
    QTest::newRow("five's flag over its body") << QList<QRectF>{{10, 0, 60, 3}, {0, 15, 50, 80}}
                                               << false;
    QTest::newRow("equals with a slanted upper line")
        << QList<QRectF>{{0, 0, 30, 14}, {0, 40, 40, 2}} << false;
    // A line with dots above and below it is a division sign, not a bar under a numerator.
    QTest::newRow("divide") << QList<QRectF>{{25, 0, 8, 8}, {0, 20, 60, 3}, {25, 35, 8, 8}}
                            << false;
    QTest::newRow("one stroke") << QList<QRectF>{{0, 50, 50, 2}} << false;
}

void TestStrokeGrouping::barsUnder()
{
    QFETCH(QList<QRectF>, boxes);
    QTEST(StrokeGrouping::holdsBarUnder(boxes), "under");
}

// Here four is a hook ending in a bar along y 70 from x 0 to 70, and stem is an upright at x 55
// that crosses that bar. Both functions are checked on the same strokes. They differ only for the
// one standing 7 from a seven's bar, which counts as apart but not as beside.
void TestStrokeGrouping::uprightBeside_data()
{
    QTest::addColumn<QList<QPolygonF>>("strokes");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("apart");
    const QPolygonF four = line(40, 0, 0, 70) + line(0, 70, 70, 70);
    const QPolygonF stem = line(55, 0, 55, 100);
    // The third stroke, near x 100, is a one standing right of the finished four.
    QTest::newRow("one after a four")
        << QList<QPolygonF>{four, stem, line(100, 0, 95, 100)} << true << true;
    QTest::newRow("one before a seven")
        << QList<QPolygonF>{line(0, 0, 5, 100), line(30, 0, 90, 0) + line(90, 0, 50, 100)} << true
        << true;
    QTest::newRow("four's stem through its bar") << QList<QPolygonF>{four, stem} << false << false;
    // A four whose stem stands beside its bar, the bar reaching it, is one symbol.
    QTest::newRow("four's stem touching its bar")
        << QList<QPolygonF>{line(40, 0, 0, 70) + line(0, 70, 52, 70), stem} << false << false;
    QTest::newRow("one's flag") << QList<QPolygonF>{line(0, 20, 18, 0), line(20, 0, 20, 100)}
                                << false << false;
    QTest::newRow("one close to a seven, ink apart but for a sliver")
        << QList<QPolygonF>{line(0, 0, 5, 100), line(12, 0, 72, 0) + line(72, 0, 32, 100)} << false
        << true;
    // A one 2 to the right of a three's widest point is neither beside nor apart. The same holds
    // for a flat minus before a one.
    QTest::newRow("one touching a three")
        << QList<QPolygonF>{line(0, 0, 60, 10) + line(60, 10, 0, 50) + line(0, 50, 60, 90),
                            line(62, 0, 62, 100)}
        << false << false;
    QTest::newRow("minus before a one")
        << QList<QPolygonF>{line(0, 50, 40, 50), line(60, 0, 60, 100)} << false << false;
}

void TestStrokeGrouping::uprightBeside()
{
    QFETCH(QList<QPolygonF>, strokes);
    QTEST(StrokeGrouping::holdsUprightBeside(strokes), "beside");
    QTEST(StrokeGrouping::holdsUprightApart(strokes), "apart");
}

// Lines between a digit at 0-60 and one at 105-165, both 100 high.
void TestStrokeGrouping::inNumber_data()
{
    // The passing boxes lie inside the 45-wide gap and reach down to between 98 and 105. The
    // failing lines reach down to 130 or up to -25, are only 50 high, run into the second digit at
    // x 105, or come within 5 of it.
    QTest::addColumn<QRectF>("line");
    QTest::addColumn<bool>("inNumber");
    QTest::newRow("upright one") << QRectF(75, 2, 8, 98) << true;
    QTest::newRow("slanted one, shorter") << QRectF(70, 30, 30, 68) << true;
    QTest::newRow("one a little over the line") << QRectF(75, 0, 10, 105) << true;
    QTest::newRow("slash reaching below") << QRectF(65, 10, 35, 120) << false;
    QTest::newRow("slash reaching above") << QRectF(65, -25, 35, 120) << false;
    QTest::newRow("short slash in the middle") << QRectF(70, 25, 25, 50) << false;
    QTest::newRow("wide slash on the line") << QRectF(62, 10, 62, 90) << false;
    QTest::newRow("line as far off as an operator") << QRectF(90, 2, 10, 98) << false;
}

void TestStrokeGrouping::inNumber()
{
    QFETCH(QRectF, line);
    // The same two digits serve every row.
    const QRectF before(0, 0, 60, 100), after(105, 0, 60, 100);
    QTEST(StrokeGrouping::standsInNumber(line, before, after), "inNumber");
}

// Expected degrees measure the end-to-end chord against the nearer axis. For example, (0,100) to
// (50,0) has dx 50 and dy 100, giving 26.57 from upright, while (0,50) to (100,62) rises 12 over
// 100, giving 6.84 from level. Angles of 45 and 26.57 count as slanted; 6.84 and 5.71 do not. A
// single point gives 0.
void TestStrokeGrouping::slant_data()
{
    QTest::addColumn<QPolygonF>("stroke");
    QTest::addColumn<bool>("slanted");
    QTest::addColumn<double>("degrees");
    QTest::newRow("times sign's line down") << line(0, 0, 60, 60) << true << 45.0;
    QTest::newRow("times sign's line up, steep") << line(0, 100, 50, 0) << true << 26.57;
    QTest::newRow("plus's bar, a little askew") << line(0, 50, 100, 62) << false << 6.84;
    QTest::newRow("plus's upright, drawn upwards") << line(50, 100, 40, 0) << false << 5.71;
    // Only the ends count: a bent stroke from corner to corner is slanted.
    QTest::newRow("bent corner to corner")
        << QPolygonF(line(0, 0, 60, 0) + line(60, 0, 60, 60)) << true << 45.0;
    QTest::newRow("a dot") << QPolygonF{QPointF(5, 5)} << false << 0.0;
}

void TestStrokeGrouping::slant()
{
    QFETCH(QPolygonF, stroke);
    QTEST(StrokeGrouping::isSlanted(stroke), "slanted");
    QFETCH(double, degrees);
    // A tolerance of 0.01 degrees allows for the two-decimal expected values.
    QVERIFY(qAbs(StrokeGrouping::slant(stroke) - degrees) < 0.01);
}

// A level line and an upright one crossing make a plus. A times sign's diagonals, a four's hook
// and stem, a seven's crossbar, and a bar that never reaches the stem do not.
void TestStrokeGrouping::plusLines_data()
{
    QTest::addColumn<QPolygonF>("a");
    QTest::addColumn<QPolygonF>("b");
    QTest::addColumn<bool>("plus");
    QTest::newRow("plus") << line(0, 50, 100, 52) << line(48, 0, 50, 100) << true;
    // Some write a plus as a T with a long bar, which the engine reads as a five.
    QTest::newRow("bar across the top of a long stem")
        << line(-20, 12, 120, 10) << QPolygonF(line(0, 0, 0, 90) + line(0, 90, 8, 96)) << true;
    QTest::newRow("times") << line(0, 0, 60, 60) << line(60, 0, 0, 60) << false;
    QTest::newRow("four's hook and stem")
        << QPolygonF(line(30, 0, 0, 60) + line(0, 60, 60, 60)) << line(40, 20, 40, 100) << false;
    QTest::newRow("seven's crossbar") << line(20, 50, 60, 50)
                                      << QPolygonF(line(0, 0, 60, 0) + line(60, 0, 30, 100))
                                      << false;
    QTest::newRow("bar beside a stem") << line(0, 50, 40, 50) << line(60, 0, 60, 100) << false;
}

void TestStrokeGrouping::plusLines()
{
    QFETCH(QPolygonF, a);
    QFETCH(QPolygonF, b);
    QTEST(StrokeGrouping::formPlus(a, b), "plus");
    QTEST(StrokeGrouping::formPlus(b, a), "plus");
}

// Each row gives the range the bend must fall in. A line rising 10 above the straight path between
// its ends, over 100, is expected near 0.1, and a straight line near 0. A stroke whose end comes
// back near its start is expected at exactly 1, and a single point at 0.
void TestStrokeGrouping::bend_data()
{
    QTest::addColumn<QPolygonF>("stroke");
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("most");
    QTest::newRow("plus's bar") << line(0, 50, 100, 56) << 0.0 << 0.01;
    QTest::newRow("line curving a little")
        << QPolygonF(line(0, 50, 50, 40) + line(50, 40, 100, 50)) << 0.09 << 0.11;
    QTest::newRow("line with a hook at its end")
        << QPolygonF(line(0, 50, 100, 50) + line(100, 50, 90, 62)) << 0.05 << 0.2;
    QTest::newRow("four's hook") << QPolygonF(line(10, 0, 0, 60) + line(0, 60, 60, 60)) << 0.45
                                 << 0.6;
    QTest::newRow("ends meeting")
        << QPolygonF(line(0, 0, 50, 0) + line(50, 0, 50, 60) + line(50, 60, 5, 5)) << 1.0 << 1.0;
    QTest::newRow("a dot") << QPolygonF{QPointF(5, 5)} << 0.0 << 0.0;
}

void TestStrokeGrouping::bend()
{
    QFETCH(QPolygonF, stroke);
    QFETCH(double, least);
    QFETCH(double, most);
    const double bend = StrokeGrouping::bend(stroke);
    // The measured value is printed on failure, so it can be compared with the range.
    QVERIFY2(bend >= least && bend <= most, qPrintable(QString::number(bend)));
}

void TestStrokeGrouping::decimalPoints_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<double>("digitHeight");
    QTest::addColumn<bool>("isDot");
    // Real pen dots are a tenth to two fifths of the digits' height, whatever the scale, and
    // sit low beside them (the digit's box is (0, -h, 60, h), its foot on 0).
    QTest::newRow("a tenth") << QRectF(70, -10, 10, 9) << 100.0 << true;
    QTest::newRow("two fifths") << QRectF(70, -35, 40, 35) << 100.0 << true;
    // The same 23 by 20 box is a tenth of 200-high digits but half of 40-high ones, so only the
    // first counts as a dot.
    QTest::newRow("pen dot among large digits") << QRectF(70, -20, 23, 20) << 200.0 << true;
    QTest::newRow("same dot among small digits") << QRectF(70, -20, 23, 20) << 40.0 << false;
    QTest::newRow("half a digit") << QRectF(70, -50, 30, 50) << 100.0 << false;
    // A box at mid height fails even though its size would pass. A digit height of 0 gives an
    // empty digit box and no dot.
    QTest::newRow("small stroke at mid height") << QRectF(70, -60, 20, 20) << 100.0 << false;
    QTest::newRow("no digits before") << QRectF(0, -5, 5, 5) << 0.0 << false;
}

void TestStrokeGrouping::decimalPoints()
{
    QFETCH(QRectF, box);
    QFETCH(double, digitHeight);
    QTEST(StrokeGrouping::isDot(box, QRectF(0, -digitHeight, 60, digitHeight)), "isDot");
}

// The partners column lists, for each stroke in writing order, the indexes of earlier strokes it
// joins. The digitBeforeLast column is the box digitBefore should give for the last stroke, or an
// empty QRectF when there is none. In 7+, the upright (stroke 2) joins the bar (stroke 1), and the
// digit before it is the seven's box.
void TestStrokeGrouping::partners_data()
{
    QTest::addColumn<QList<QPolygonF>>("strokes");
    QTest::addColumn<QList<QList<int>>>("partners");
    QTest::addColumn<QRectF>("digitBeforeLast");
    const QPolygonF seven = line(0, 0, 60, 0) + line(60, 0, 20, 100);
    QTest::newRow("7+") << QList<QPolygonF>{seven, line(100, 50, 160, 50), line(130, 20, 130, 80)}
                        << QList<QList<int>>{{}, {}, {1}} << QRectF(0, 0, 60, 100);
    // The lower line of an equals sign joins the upper line written just before it.
    QTest::newRow("7=") << QList<QPolygonF>{seven, line(100, 40, 160, 40), line(105, 70, 165, 70)}
                        << QList<QList<int>>{{}, {}, {1}} << QRectF(0, 0, 60, 100);
    // Written before the lines, ink under them makes a fraction.
    QTest::newRow("bar over a minus over a digit")
        << QList<QPolygonF>{line(20, 85, 30, 150), line(0, 40, 60, 40), line(5, 70, 65, 70)}
        << QList<QList<int>>{{}, {}, {}} << QRectF(20, 85, 10, 65);
    QTest::newRow("-1 side by side")
        << QList<QPolygonF>{line(0, 50, 40, 50), line(60, 0, 60, 100)} << QList<QList<int>>{{}, {}}
        << QRectF();
    // The seven, moved 200 to the right, is written between the plus's bar and its upright. The
    // upright still joins stroke 0, and the seven is the digit before it.
    QTest::newRow("a plus written after a digit between")
        << QList<QPolygonF>{line(0, 50, 60, 50), seven.translated(200, 0), line(30, 20, 30, 80)}
        << QList<QList<int>>{{}, {}, {0}} << QRectF(200, 0, 60, 100);
    const QPolygonF zero = QPolygonF{{0, 0}, {60, 0}, {60, 100}, {0, 100}, {0, 0}};
    // The stem joins the hook, and the digit before it is the hook's box alone, (0, 0, 60, 60).
    QTest::newRow("four of two strokes")
        << QList<QPolygonF>{line(40, 0, 0, 60) + line(0, 60, 60, 60), line(45, 20, 45, 100)}
        << QList<QList<int>>{{}, {0}} << QRectF(0, 0, 60, 60);
    // Some writers set an exponent so close that it crosses the base's ink.
    QTest::newRow("exponent crossing its base")
        << QList<QPolygonF>{zero, line(45, 20, 85, -20)} << QList<QList<int>>{{}, {}}
        << QRectF(0, 0, 60, 100);
    // This stroke crosses the zero's right side at y 65 and joins it, while the exponent above
    // crosses at y 5 and does not.
    QTest::newRow("low stroke crossing on the right")
        << QList<QPolygonF>{zero, line(45, 80, 85, 40)} << QList<QList<int>>{{}, {0}}
        << QRectF(0, 0, 60, 100);
    const QPolygonF body{{5, 0}, {3, 32}, {20, 28}, {35, 40}, {35, 58}, {20, 70}, {0, 64}};
    QTest::newRow("five's flag after its body")
        << QList<QPolygonF>{body, line(5, 0, 38, 0)} << QList<QList<int>>{{}, {0}}
        << QRectF(0, 0, 35, 70);
    // A flag drawn first is still joined by the body after it. No digit comes before the body, so
    // the box is empty.
    QTest::newRow("five's flag before its body") << QList<QPolygonF>{line(38, 0, 5, 0), body}
                                                 << QList<QList<int>>{{}, {0}} << QRectF();
    // A bar is wider than a digit under it that starts at its end.
    QTest::newRow("bar over a one starting at its end")
        << QList<QPolygonF>{line(0, 0, 120, 0), line(5, 5, 5, 70)} << QList<QList<int>>{{}, {}}
        << QRectF();
    // The digit before a dot is the last one written, not the highest: a numerator's digit
    // after the digits of the line.
    QTest::newRow("point in a numerator")
        << QList<QPolygonF>{line(0, 0, 0, 100), line(80, -80, 80, 0), line(100, -75, 103, -70)}
        << QList<QList<int>>{{}, {}, {}} << QRectF(80, -80, 0, 80);
}

// QCOMPARE ends the row at the first stroke whose partners differ. digitBefore is asked only about
// the last stroke.
void TestStrokeGrouping::partners()
{
    QFETCH(QList<QPolygonF>, strokes);
    QFETCH(QList<QList<int>>, partners);
    // The grouping is computed once from all the strokes, and both queries read from it.
    const StrokeGrouping grouping(strokes);
    for (int i = 0; i < strokes.size(); ++i)
        QCOMPARE(grouping.partnersBefore(i), partners.at(i));
    QTEST(grouping.digitBefore(int(strokes.size()) - 1), "digitBeforeLast");
}

// QTEST_MAIN supplies a main that runs the slots, and the moc include compiles this Q_OBJECT
// class's meta-object code.
QTEST_MAIN(TestStrokeGrouping)
#include "tst_strokegrouping.moc"
