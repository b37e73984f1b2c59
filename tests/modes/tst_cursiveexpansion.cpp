/*
 * Data-driven tests for the cursive-mode expansion and spacing helpers. They cover how far the
 * panel must grow for the next words or an open candidate list, as fractions of the visible area,
 * and how far written words overflow a panel. They also check where the writing area sits and how
 * typeset lines are pushed apart. Each helper is a free function called with fixed inputs, so
 * every expected value can be traced by hand from the row and the geometry fixed in the matching
 * test function.
 */
#include "cursivefixtures.h"
#include "modes/cursiveexpansion.h"

#include <QTest>

#include <optional>

using namespace cursivefixtures;

using Fractions = std::optional<QPointF>;
// Registers std::optional<QPointF> so data columns and QTEST can hold and compare it; x is the
// horizontal growth fraction, y the vertical one, and an empty optional means no growth.
Q_DECLARE_METATYPE(Fractions)

// How far the panel grows for the next words, and the spacing of typeset lines.
class TestCursiveExpansion : public QObject
{
    Q_OBJECT
private slots:
    void fractions_data();
    void fractions();
    void wordPlaces();
    void lineSpacing_data();
    void lineSpacing();
    void candidateList_data();
    void candidateList();
    void wordsBelowThePanel_data();
    void wordsBelowThePanel();
    void writingArea_data();
    void writingArea();
    void fullScreenWritingArea_data();
    void fullScreenWritingArea();
};

void TestCursiveExpansion::fractions_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("places");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRectF>("written");
    QTest::addColumn<double>("screenEdge");
    QTest::addColumn<Fractions>("expected");
    // Tracing the first row against the 800-wide visible area set in fractions(): -100 + 850 = 750
    // ends inside 800, so the optional stays empty.
    const int left = Qt::AlignLeft, right = Qt::AlignRight;
    // h 200: the next word wants 3 x 200 + 250 = 850, the reserve 8 x 200 = 1600.
    QTest::newRow("next word fits: no growth")
        << -100.0 << 200.0 << 8 << left << QRectF() << 5000.0 << Fractions();
    // Here 100 + 850 = 950 passes 800, so the panel grows by the whole reserve: fx = 1600 / 800 =
    // 2.0; the screen edge at 5000 lies beyond 100 + 1600, so fy stays 0.
    QTest::newRow("growing: fx is the reserve over the visible width")
        << 100.0 << 200.0 << 8 << left << QRectF(0, 0, 100, 50) << 5000.0
        << Fractions(QPointF(2.0, 0.0));
    // Clamped up to 200, the reserve is again 8 x 200 = 1600 and fx 2.0.
    QTest::newRow("height below 200 counts as 200")
        << 100.0 << 100.0 << 8 << left << QRectF(0, 0, 100, 50) << 5000.0
        << Fractions(QPointF(2.0, 0.0));
    // Clamped to 600: 8 x 600 = 4800 over 800 gives fx 6.0.
    QTest::newRow("height above 600 counts as 600")
        << 100.0 << 900.0 << 8 << left << QRectF(0, 0, 100, 50) << 5000.0
        << Fractions(QPointF(6.0, 0.0));
    // Three places: 3 x 200 = 600 over 800 gives fx 0.75.
    QTest::newRow("three places for Chinese and Korean")
        << 100.0 << 200.0 << 3 << left << QRectF(0, 0, 100, 50) << 5000.0
        << Fractions(QPointF(0.75, 0.0));
    // The reserve reaches past the screen: the text below must fit too.
    // Line height 100: bottom 350 + 150 = 500, 100 past the visible bottom of 400.
    QTest::newRow("screen edge reached: grows down by the text's overflow")
        << 100.0 << 200.0 << 8 << left << QRectF(0, 0, 100, 350) << 1000.0
        << Fractions(QPointF(2.0, 0.25));
    // The reach is the same as above, 100 + 1600 = 1700 past 1000; the row above overflows by 100,
    // so fy = 100 / 400 = 0.25, while here the bottom 100 + 150 = 250 stays inside 400 and fy is
    // 0.
    QTest::newRow("screen edge reached, text well inside")
        << 100.0 << 200.0 << 8 << left << QRectF(0, 0, 100, 100) << 1000.0
        << Fractions(QPointF(2.0, 0.0));
    // Right to left the word extends leftwards from the position: 900 - 850 = 50 stays right of
    // the visible left edge 0, so nothing grows.
    QTest::newRow("right to left: next word fits")
        << 900.0 << 200.0 << 8 << right << QRectF() << -5000.0 << Fractions();
    // 700 - 850 = -150 passes the left edge, so fx = 1600 / 800 = 2.0; 700 - 1600 = -900 passes
    // the screen edge at 0, and the text overflows 400 by 100 as in the left-to-right case, so fy
    // is 0.25.
    QTest::newRow("right to left: grows, screen edge reached")
        << 700.0 << 200.0 << 8 << right << QRectF(600, 0, 100, 350) << 0.0
        << Fractions(QPointF(2.0, 0.25));
}

void TestCursiveExpansion::fractions()
{
    ExpansionRequest r;
    QFETCH(double, position);
    QFETCH(double, height);
    QFETCH(int, places);
    QFETCH(int, alignment);
    QFETCH(QRectF, written);
    QFETCH(double, screenEdge);
    r.position = position;
    r.referenceHeight = height;
    r.lineHeight = 100;
    r.places = places;
    r.alignment = alignment;
    // The visible area of 800 by 400 is the divisor behind every fx and fy in the rows.
    r.visible = QRectF(0, 0, 800, 400);
    r.written = written;
    r.screenEdgeX = screenEdge;
    QTEST(expansionFractions(r), "expected");
}

void TestCursiveExpansion::wordPlaces()
{
    // Chinese and Korean reserve three places; the other locales checked, Japanese included, get
    // eight.
    QCOMPARE(expansionWordPlaces(QLocale::Chinese), 3);
    QCOMPARE(expansionWordPlaces(QLocale::Korean), 3);
    QCOMPARE(expansionWordPlaces(QLocale::Japanese), 8);
    QCOMPARE(expansionWordPlaces(QLocale::English), 8);
}

void TestCursiveExpansion::lineSpacing_data()
{
    QTest::addColumn<QList<double>>("lines");
    QTest::addColumn<QList<double>>("spaced");
    // Reference height 50: lines at least 110 apart.
    QTest::newRow("far apart lines stay") << QList<double>{100, 250, 400} << QList<double>{100, 250, 400};
    // Each line is compared with the previous line's spaced position, not its original one: 150
    // moves to 100 + 110 = 210, then 270 moves to 320 and 300 to 430.
    QTest::newRow("close lines pushed, the push carries on")
        << QList<double>{100, 150, 270, 300} << QList<double>{100, 210, 320, 430};
    // 210 - 100 = 110 equals the minimum pitch, so no push happens.
    QTest::newRow("exactly the pitch stays") << QList<double>{100, 210} << QList<double>{100, 210};
    QTest::newRow("one line") << QList<double>{100} << QList<double>{100};
}

void TestCursiveExpansion::lineSpacing()
{
    QFETCH(QList<double>, lines);
    // One word whose line positions are then replaced by the row's, so only the spacing rule
    // decides the result.
    RecognitionResult model = result({word(QStringLiteral("ab"), QRectF(0, 0, 100, 50))}, 50);
    model.layout().linePositions = lines;
    const RecognitionResult spaced = spaceLayoutLines(model);
    QTEST(spaced.layout().linePositions, "spaced");
    // Spacing touches only the layout; the segment tree comes back equal.
    QCOMPARE(spaced.root(), model.root());
    // The model passed in still holds the unspaced positions afterwards.
    QCOMPARE(model.layout().linePositions, lines);
}

void TestCursiveExpansion::candidateList_data()
{
    QTest::addColumn<QRectF>("list");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<Fractions>("expected");
    // The inside row widens 300..500 to 50..750, within 0..1000; widening is horizontal only, as
    // the downward row shows.
    const int left = Qt::AlignLeft, right = Qt::AlignRight;
    // Visible 1000 by 500; lists are widened by 250 on both sides.
    QTest::newRow("inside after widening") << QRectF(300, 100, 200, 100) << left << Fractions();
    // The list ends at 600, 100 below 500: fy = 100 / 500 = 0.2.
    QTest::newRow("below: grows downwards only")
        << QRectF(300, 400, 200, 200) << left << Fractions(QPointF(0, 0.2));
    // 900..1100 widens to 650..1350, which is 350 past 1000: fx = 350 / 1000 = 0.35.
    QTest::newRow("past the right edge") << QRectF(900, 100, 200, 100) << left
                                         << Fractions(QPointF(0.35, 0));
    // Right to left the left edge counts: -100..100 widens to -350..350, 350 past 0, so fx is
    // 0.35.
    QTest::newRow("right to left, past the left edge")
        << QRectF(-100, 100, 200, 100) << right << Fractions(QPointF(0.35, 0));
    // Vertically only the bottom matters: 50 is inside 500, and the 100 above 0 is ignored.
    QTest::newRow("the part above 0 does not count")
        << QRectF(300, -100, 200, 150) << left << Fractions();
    // 100..200 widens to -150..450, which is past the left edge, but left to right only the right
    // edge makes the panel grow.
    QTest::newRow("left to right, only past the left edge: nothing to grow")
        << QRectF(100, 100, 100, 100) << left << Fractions();
}

void TestCursiveExpansion::candidateList()
{
    QFETCH(QRectF, list);
    QFETCH(int, alignment);
    QTEST(candidateListGrowth(list, QRectF(0, 0, 1000, 500), alignment), "expected");
}

void TestCursiveExpansion::wordsBelowThePanel_data()
{
    QTest::addColumn<QList<QRectF>>("words");
    QTest::addColumn<double>("fraction");
    // Panel at (100, 100), 800 by 454: the writing area runs from 140 to 540.
    QTest::newRow("no words") << QList<QRectF>() << 0.0;
    QTest::newRow("words inside") << QList<QRectF>{{200, 300, 100, 200}} << 0.0;
    // The bottoms are 600, 640 and 300; the lowest, 640, is 100 past 540, and 100 over the
    // 400-high area gives 0.25.
    QTest::newRow("the lowest word counts")
        << QList<QRectF>{{200, 400, 100, 200}, {400, 440, 100, 200}, {600, 200, 100, 100}} << 0.25;
}

void TestCursiveExpansion::wordsBelowThePanel()
{
    QFETCH(QList<QRectF>, words);
    QTEST(wordsOverflowFraction(words, QRect(100, 100, 800, 454)), "fraction");
}

void TestCursiveExpansion::writingArea_data()
{
    QTest::addColumn<QRectF>("view");
    QTest::addColumn<QRectF>("area");
    // In every row the area starts 200 right of and 100 below the view's top-left, its height is
    // the view's height capped at 1000, and its width in these rows is three quarters of that
    // height.
    QTest::newRow("a window 1000 high") << QRectF(0, 0, 4000, 1000) << QRectF(200, 100, 750, 1000);
    // The origin is -50 + 200 = 150 and 20 + 100 = 120; the 1400 height is capped at 1000.
    QTest::newRow("higher: still 1000") << QRectF(-50, 20, 900, 1400)
                                        << QRectF(150, 120, 750, 1000);
    QTest::newRow("a low window") << QRectF(0, 0, 600, 400) << QRectF(200, 100, 300, 400);
}

void TestCursiveExpansion::writingArea()
{
    QFETCH(QRectF, view);
    QTEST(writingAreaRect(view), "area");
}

void TestCursiveExpansion::fullScreenWritingArea_data()
{
    QTest::addColumn<QRectF>("view");
    QTest::addColumn<QRectF>("area");
    // With the widget at (100, 50) sized 300 by 60, the area below starts at the widget's left
    // edge and bottom, 50 + 60 = 110, and is 150 by 200.
    const QRectF below(100, 110, 150, 200);
    QTest::newRow("below the widget") << QRectF(0, 0, 2000, 1200) << below;
    // The area spans 110..310; a 260-high view shows 150 of its 200, exactly three quarters, which
    // keeps it below.
    QTest::newRow("three quarters shown: stays") << QRectF(0, 0, 2000, 260) << below;
    // At 259 less than three quarters shows, so the area moves above the widget: 50 - 200 = -150.
    QTest::newRow("less shown: above the widget") << QRectF(0, 0, 2000, 259)
                                                  << QRectF(100, -150, 150, 200);
}

void TestCursiveExpansion::fullScreenWritingArea()
{
    QFETCH(QRectF, view);
    QTEST(fullScreenWritingAreaRect(QRectF(100, 50, 300, 60), view), "area");
}

QTEST_MAIN(TestCursiveExpansion)
#include "tst_cursiveexpansion.moc"
