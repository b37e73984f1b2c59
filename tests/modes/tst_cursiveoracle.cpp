/*
 * Tests the cursive oracle, which classifies the strokes of a request against the pieces already
 * written. It answers later through an answer log with a kind, such as erase, insert, gesture or
 * append, and a value. A real engine is started once and yields two recognised words, and data
 * rows replay recorded demonstration inks over those words or on pads of several sizes. Other
 * tests build pieces with chosen ages to check the strike and insert rules. They also check answer
 * order, deleting an oracle during a run, and the fallback when no gesture recognizer can be
 * loaded.
 */
#include "gesturescene.h"
#include "modes/cursiveoracle.h"
#include "pad/oraclegeometry.h"
#include "recognition/enginebinding.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace gesturescene;

namespace {

// A piece labelled a with the given box, written the given number of milliseconds ago; the strike
// and insert rules depend on that age.
InkRangeInfo piece(const QRectF &r, int ageMs)
{
    return oraclefixtures::piece(r, "a", ageMs);
}

} // namespace

class TestCursiveOracle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void demonstrationGestures_data();
    void demonstrationGestures();
    void scratchScoreOfDemonstrationInks_data();
    void scratchScoreOfDemonstrationInks();
    void strikeScores_data();
    void strikeScores();
    void insertNeedsOlderNeighbours_data();
    void insertNeedsOlderNeighbours();
    void answersInOrder();
    void destroyedDuringARun();
    void withoutGestureRecognizerEverythingIsWriting();

private:
    // The two recognised words, filled once in initTestCase, which QTest runs before any data
    // function, and read by the data tables.
    QList<Segment> m_words;
};

void TestCursiveOracle::initTestCase()
{
    QVERIFY(startEngine());
    m_words = recognisedWords();
    // The rows index both words, so exactly two are required.
    QCOMPARE(m_words.size(), 2);
}

void TestCursiveOracle::cleanupTestCase()
{
    stopEngine();
}

void TestCursiveOracle::demonstrationGestures_data()
{
    addDemonstrationColumns("overLine");

    const QRectF hello = markBox(m_words.at(0));
    const QRectF world = markBox(m_words.at(1));
    // Erasing answers with the ink of the marked word, and inserting and joining answer with the
    // location where world's ink starts.
    const QVariant worldInk = QVariant::fromValue(m_words.at(1).ink());
    const QVariant worldStart = QVariant::fromValue(m_words.at(1).ink().firstLocation());
    // Three recorded variants of each mark over the words.
    for (int v = 0; v < 3; ++v) {
        QTest::addRow("strike-through %d", v)
            << demonstration(QString("deleteAnimationInk%1").arg(v), eraseMark(world)) << true
            << 1 << "erase" << worldInk;
        QTest::addRow("scratch %d", v)
            << demonstration(QString("eraseAnimationInk%1").arg(v), eraseMark(world)) << true << 1
            << "erase" << worldInk;
        QTest::addRow("insert %d", v)
            << demonstration(QString("insertAnimationInk%1").arg(v), insertMark(hello, world))
            << true << 1 << "insert" << worldStart;
        // A join answers as an upward insert at the same place an insert would use.
        QTest::addRow("join %d", v)
            << demonstration(QString("jointAnimationInk%1").arg(v), joinMark(hello, world))
            << true << 1 << "insert upward" << worldStart;
    }
    // Pad gestures are checked on every pad size, with the key they stand for as the value.
    for (const QRectF &pad : padRects()) {
        QTest::newRow(sizedRow("space", pad)) << demonstration("spaceAnimationInk", pad) << false
                                              << 2 << "gesture" << QVariant(space);
        QTest::newRow(sizedRow("backspace", pad))
            << demonstration("backspaceAnimationInk", pad) << false << 2 << "gesture"
            << QVariant(backspace);
        QTest::newRow(sizedRow("return", pad)) << demonstration("returnAnimationInk", pad)
                                               << false << 2 << "gesture" << QVariant(newline);
    }
    // Down, across and up as the space key, wider than a key must be, on an empty pad.
    for (const char *letter : {"r 40", "w 40", "V 60"})
        QTest::addRow("a real writer's %s", letter)
            << realLetter(letter, QPointF(100, 40), 200) << false << 2 << "append" << QVariant(1);
    // A return next to the written line still reads as the newline gesture.
    QTest::newRow("return beside the line") << demonstration("returnAnimationInk", padRect())
                                            << true << 1 << "gesture" << QVariant(newline);
    // An o written 30 right of world's top-right corner is plain writing; as in answersInOrder, an
    // append's value counts the strokes appended, here one.
    QTest::newRow("letter after the line") << letterO(world.topRight() + QPointF(30, 20))
                                           << true << 1 << "append" << QVariant(1);
}

void TestCursiveOracle::demonstrationGestures()
{
    QFETCH(bool, overLine);
    CursiveOracle oracle(WritingDirection::LeftToRight);
    // The row's overLine flag goes to checkDemonstration together with the recognised words as the
    // existing pieces.
    checkDemonstration(&oracle, infosOf(m_words), overLine);
}

void TestCursiveOracle::scratchScoreOfDemonstrationInks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("word");
    // Every scratch variant is paired with every word, so each pairing is checked on its own.
    for (int v = 0; v < 3; ++v) {
        for (int w = 0; w < m_words.size(); ++w)
            QTest::addRow("scratch %d over word %d", v, w)
                << QString("eraseAnimationInk%1").arg(v) << w;
    }
}

// The scratch demonstrations erase by their scratch score too, not only by
// the strike they also make: it needs a box overlap above 0.65 and a point
// density above 1.25.
void TestCursiveOracle::scratchScoreOfDemonstrationInks()
{
    QFETCH(QString, file);
    QFETCH(int, word);
    // The name is world, but the word is whichever one the row gives.
    const Segment &world = m_words.at(word);
    const Stroke scratch = demonstration(file, eraseMark(markBox(world)));
    // The word is the candidate, and measure compares it with the scratch stroke labelled #,
    // filling the densityRatio and boxOverlap read below.
    GestureCandidate c{InkRangeInfo(world)};
    c.measure(GestureCandidate(InkRangeInfo(InkRange::fromStroke(scratch), "#")), false);
    // Each factor is zero below c - w, at 1.25 and 0.65; in the strike rows the same kind of ramp
    // rises linearly to one at c + w. For example, density 1.35 scores 0.5 and overlap 0.72 scores
    // 0.7, giving 0.35.
    const float score =
        linearRamp(c.densityRatio, 1.35f, 0.1f) * linearRamp(c.boxOverlap, 0.7f, 0.05f);
    // The threshold of 0.2 is the same one at which strikes erase; on failure the measured values
    // and both point counts are printed.
    QVERIFY2(score >= 0.2f,
             qPrintable(QString("boxOverlap %1, densityRatio %2 (%3 points over %4)")
                            .arg(c.boxOverlap, 0, 'f', 2)
                            .arg(c.densityRatio, 0, 'f', 2)
                            .arg(InkRange::fromStroke(scratch).pointCount())
                            .arg(world.ink().pointCount())));
}

void TestCursiveOracle::strikeScores_data()
{
    QTest::addColumn<double>("cover"); // the part of the piece's width the stroke covers
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("kind");
    // strike score = ramp(bandCover, 0.8, 0.1); 0.2 and more erases.
    QTest::newRow("0.7 scores 0") << 0.7 << 5000 << "append";
    // (0.73 - 0.7) / 0.2 = 0.15, below 0.2, so the stroke stays writing.
    QTest::newRow("0.73 scores 0.15") << 0.73 << 5000 << "append";
    // (0.8 - 0.7) / 0.2 = 0.5, which erases.
    QTest::newRow("0.8 scores 0.5") << 0.8 << 5000 << "erase";
    // 0.25 / 0.2 is clamped to 1.
    QTest::newRow("0.95 scores 1") << 0.95 << 5000 << "erase";
    // Full cover, but a piece only 200 ms old is not struck.
    QTest::newRow("just written: no strike") << 0.95 << 200 << "append";
}

void TestCursiveOracle::strikeScores()
{
    QFETCH(double, cover);
    QFETCH(int, age);
    QFETCH(QString, kind);
    // The piece spans x 100..300 and y 50..110.
    const InkRangeInfo word = piece(QRectF(100, 50, 200, 60), age);
    CursiveOracle oracle(WritingDirection::LeftToRight);
    AnswerLog log(&oracle);
    // A horizontal stroke at y 80, within the piece's height, running from its left edge across
    // the row's share of its 200 width.
    const Stroke strike = line({100, 80}, {100 + 200 * cover, 80});
    oracle.request({strike}, {word}, 1);
    QVERIFY(log.wait());
    // An erase answer carries the struck piece's ink as its value.
    QCOMPARE(log.kinds.first(), kind);
    if (kind == "erase")
        QCOMPARE(log.values.first().value<InkRange>(), word.ink());
}

void TestCursiveOracle::insertNeedsOlderNeighbours_data()
{
    QTest::addColumn<int>("leftAge");
    QTest::addColumn<int>("rightAge");
    QTest::addColumn<QString>("kind");
    QTest::newRow("both older") << 5000 << 4000 << "insert";
    QTest::newRow("right one just written") << 5000 << 300 << "append";
    QTest::newRow("left one just written") << 300 << 5000 << "append";
}

void TestCursiveOracle::insertNeedsOlderNeighbours()
{
    QFETCH(int, leftAge);
    QFETCH(int, rightAge);
    QFETCH(QString, kind);
    const InkRangeInfo left = piece(QRectF(100, 50, 150, 60), leftAge);
    const InkRangeInfo right = piece(QRectF(300, 50, 150, 60), rightAge);
    CursiveOracle oracle(WritingDirection::LeftToRight);
    AnswerLog log(&oracle);
    // The vertical line at x 275 falls in the 50-unit gap between 250 and 300 and runs from 40 to
    // 120, past both pieces' top and bottom.
    oracle.request({line({275, 40}, {275, 120})}, {left, right}, 1);
    QVERIFY(log.wait());
    QCOMPARE(log.kinds.first(), kind);
    if (kind == "insert")
        QCOMPARE(log.values.first().value<InkLocation>(), right.ink().firstLocation());
}

// A request asked while the gesture of another is read is answered after it.
void TestCursiveOracle::answersInOrder()
{
    const QRectF world = markBox(m_words.at(1));
    CursiveOracle oracle(WritingDirection::LeftToRight);
    AnswerLog log(&oracle);
    // Three requests sent back to back: a strike over world, three o's on an empty pad, and one o
    // after the line.
    oracle.request({demonstration("deleteAnimationInk0", eraseMark(world))}, infosOf(m_words),
                   1);
    oracle.request({letterO({20, 120}), letterO({80, 120}), letterO({140, 120})}, {}, 1);
    oracle.request({letterO(world.topRight() + QPointF(30, 20))}, infosOf(m_words), 1);
    QVERIFY2(log.kinds.isEmpty(), "answers arrive later, never within a request");
    QVERIFY(log.wait(3));
    // A short extra wait lets any answer beyond the three expected show up.
    QTest::qWait(20);
    QCOMPARE(log.kinds, QStringList({"erase", "append", "append"}));
    // Append values are stroke counts: three o's, then one.
    QCOMPARE(log.values.at(1), QVariant(3));
    QCOMPARE(log.values.at(2), QVariant(1));
}

void TestCursiveOracle::destroyedDuringARun()
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 5; ++i) {
        // Each oracle is deleted 0 to 4 ms after its request, while that request may still be
        // running.
        auto *oracle = new CursiveOracle(WritingDirection::LeftToRight);
        oracle->request({demonstration("eraseAnimationInk0", eraseMark(QRectF(0, 0, 300, 60)))},
                        infosOf(m_words), 1);
        QTest::qWait(i);
        delete oracle;
    }
    // Lets anything queued by the deleted oracles arrive before the time is checked.
    QTest::qWait(50);
    // Five create-and-delete rounds must finish in under 5 seconds.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

// A pad whose gesture package cannot be read still takes every stroke as
// writing, each request answered once and in order.
void TestCursiveOracle::withoutGestureRecognizerEverythingIsWriting()
{
    // QTest runs slots in declaration order, so this test is last, and it restarts the engine for
    // cleanupTestCase.
    stopEngine();
    {
        CursiveOracle oracle(WritingDirection::LeftToRight);
        AnswerLog log(&oracle);
        const QRectF world = markBox(m_words.at(1));
        oracle.request({demonstration("deleteAnimationInk0", eraseMark(world))},
                       infosOf(m_words), 1);
        oracle.request({letterO({20, 120}), letterO({60, 120})}, {}, 1);
        QVERIFY(log.kinds.isEmpty());
        // Both earlier requests are answered before the third is sent.
        QVERIFY(log.wait(2));
        oracle.request({demonstration("returnAnimationInk", padRect())}, {}, 2);
        QVERIFY(log.wait(3));
        QTest::qWait(20);
        QCOMPARE(log.kinds, QStringList({"append", "append", "append"}));
        // The values are stroke counts: one, two, and the single return stroke.
        QCOMPARE(log.values, QVariantList({1, 2, 1}));
        // Answers still queued die with the oracle.
        oracle.request({letterO({20, 120})}, {}, 1);
    }
    // Time for anything the destroyed oracle had queued to fire before the engine is restarted.
    QTest::qWait(20);
    QVERIFY(startEngine());
}

QTEST_MAIN(TestCursiveOracle)
#include "tst_cursiveoracle.moc"
