/*
 * Tests that IsoOracle sorts new ink over or beside boxed characters into answer kinds such as
 * erase, insert, update, overwrite and append, each with the ink or location it targets.
 * initTestCase starts the recognition engine and keeps the five character segments of the first of
 * two recognised words in m_letters; the data functions read them, so it must run before them.
 * Each test builds an oracle, hands it strokes and characters, and compares the kinds and values
 * an AnswerLog records. The second constructor argument is the recent-ink tracking flag that
 * columnRule varies.
 */
#include "gesturescene.h"
#include "modes/isooracle.h"
#include "recognition/enginebinding.h"

#include <QtTest>

using namespace gesturescene;

namespace {

// A character in its box: a pen outline of r, or a box stroke standing for it.
InkRangeInfo character(const QRectF &r, bool typeset, int ageMs = 5000)
{
    // An untyped character is a pen piece from the fixtures; a typeset one is a box stroke
    // covering r.
    if (!typeset)
        return oraclefixtures::piece(r, "a", ageMs);
    Stroke s = makeBoxStroke(r, 0.0);
    // Backdating the stamp by ageMs lets rows tell old ink (5000 ms by default) from ink written a
    // moment ago (300 ms).
    s.setStamp(StrokeStamp::fresh().addMSecs(-ageMs));
    return InkRangeInfo(InkRange::fromStroke(s), "a");
}

} // namespace

class TestIsoOracle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void demonstrationGestures_data();
    void demonstrationGestures();
    void columnRule_data();
    void columnRule();
    void noShortcuts();

private:
    // Filled once in initTestCase and read by the data functions and demonstrationGestures; it
    // must hold five characters, because index 4 is used.
    QList<Segment> m_letters;
};

void TestIsoOracle::initTestCase()
{
    QVERIFY(startEngine());
    const QList<Segment> words = recognisedWords();
    QCOMPARE(words.size(), 2);
    m_letters = words.first().segmentsOfType(ResultNode::Character);
    // Guards the at(0), at(1) and at(4) lookups in the data function.
    QCOMPARE(m_letters.size(), 5);
}

void TestIsoOracle::cleanupTestCase()
{
    stopEngine();
}

void TestIsoOracle::demonstrationGestures_data()
{
    addDemonstrationColumns("overLetters");

    const QRectF h = markBox(m_letters.at(0));
    const QRectF e = markBox(m_letters.at(1));
    const QRectF o = m_letters.at(4).ink().boundingRect();
    const QVariant hInk = QVariant::fromValue(m_letters.at(0).ink());
    const QVariant eStart = QVariant::fromValue(m_letters.at(1).ink().firstLocation());
    // Three recorded variants of each gesture over the letters; erase rows expect the first
    // letter's ink, while insert and join rows expect the first location of the second letter.
    for (int v = 0; v < 3; ++v) {
        QTest::addRow("strike-through %d", v)
            << demonstration(QString("deleteAnimationInk%1").arg(v), eraseMark(h)) << true << 1
            << "erase" << hInk;
        QTest::addRow("scratch %d", v)
            << demonstration(QString("eraseAnimationInk%1").arg(v), eraseMark(h)) << true << 1
            << "erase" << hInk;
        QTest::addRow("insert %d", v)
            << demonstration(QString("insertAnimationInk%1").arg(v), insertMark(h, e)) << true
            << 1 << "insert" << eStart;
        QTest::addRow("join %d", v)
            << demonstration(QString("jointAnimationInk%1").arg(v), joinMark(h, e)) << true
            << 1 << "insert upward" << eStart;
    }
    // Key gestures are replayed at each pad size, away from the letters, and expect the matching
    // key value.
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
    // Drawn 120 units right of the last letter's bounding box, the letter stands in a box of its
    // own and is appended.
    QTest::newRow("letter in a box of its own")
        << letterO(o.topRight() + QPointF(120, 0)) << true << 1 << "append" << QVariant(1);
}

void TestIsoOracle::demonstrationGestures()
{
    QFETCH(bool, overLetters);
    IsoOracle oracle(WritingDirection::LeftToRight, false);
    checkDemonstration(&oracle, infosOf(m_letters), overLetters);
}

void TestIsoOracle::columnRule_data()
{
    QTest::addColumn<bool>("trackRecentInk");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<double>("dx"); // the new ink's centroid from the anchor's centroid
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("target");
    // Characters in 60 wide boxes at 100 (handwritten long ago), 200
    // (typeset) and 300 (handwritten a moment ago); a letter "o" over them
    // scores no gesture.
    QTest::newRow("over a typeset one") << false << 1 << 0.0 << "overwrite" << 1;
    QTest::newRow("over the last handwritten one") << false << 2 << 0.0 << "update" << 2;
    QTest::newRow("partly over the last handwritten one") << false << 2 << 45.0 << "update"
                                                          << 2;
    QTest::newRow("beside all") << false << 2 << 130.5 << "append" << -1;
    QTest::newRow("tracking: over the recent one") << true << 2 << 0.0 << "update" << 2;
    QTest::newRow("tracking: over an old handwritten one") << true << 0 << 0.0 << "overwrite"
                                                            << 0;
}

void TestIsoOracle::columnRule()
{
    QFETCH(bool, trackRecentInk);
    QFETCH(int, anchor);
    QFETCH(double, dx);
    QFETCH(QString, kind);
    QFETCH(int, target);
    // The box at 100 is typeset unless tracking is on; then it becomes a pen piece 5000 ms old,
    // which is what the overwrite row in tracking mode relies on.
    const QList<InkRangeInfo> chars{character(QRectF(100, 50, 60, 60), !trackRecentInk),
                                    character(QRectF(200, 50, 60, 60), true),
                                    character(QRectF(300, 50, 60, 60), false, 300)};
    // Subtracting the centroid of a letter drawn at the origin places the new letter so that its
    // centroid x is the anchor's centroid x plus dx.
    const QPointF offset = letterO({0, 0}).centroid();
    const Stroke o = letterO({chars.at(anchor).centroid().x() + dx - offset.x(), 60});
    IsoOracle oracle(WritingDirection::LeftToRight, trackRecentInk);
    AnswerLog log(&oracle);
    oracle.request({o}, chars, 1);
    QVERIFY(log.wait());
    QCOMPARE(log.kinds.first(), kind);
    // Rows with target -1 (append) carry no ink to compare.
    if (target >= 0)
        QCOMPARE(log.values.first().value<InkRange>(), chars.at(target).ink());
}

// Without hold for more writing a stroke after all ink is still decided, and
// a strike-through over the character being written cannot erase it.
void TestIsoOracle::noShortcuts()
{
    const QList<InkRangeInfo> chars{character(QRectF(100, 50, 60, 60), true),
                                    character(QRectF(300, 50, 60, 60), false)};
    IsoOracle oracle(WritingDirection::LeftToRight, false);
    AnswerLog log(&oracle);
    // A horizontal line across the typeset box at 100 is expected to erase it, while the same line
    // across the handwritten character at 300 only updates it.
    oracle.request({line({90, 80}, {170, 80})}, chars, 1);
    oracle.request({line({290, 80}, {370, 80})}, chars, 1);
    QVERIFY(log.wait(2));
    // Both answers came without any recorded delay.
    QVERIFY(log.delays.isEmpty());
    QCOMPARE(log.kinds, QStringList({"erase", "update"}));
    QCOMPARE(log.values.at(0).value<InkRange>(), chars.at(0).ink());
    QCOMPARE(log.values.at(1).value<InkRange>(), chars.at(1).ink());
}

QTEST_MAIN(TestIsoOracle)
#include "tst_isooracle.moc"
