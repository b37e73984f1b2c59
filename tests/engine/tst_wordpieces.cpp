// Word pieces: strokes cut where joined letters may meet, late small strokes placed with the
// letter they belong to.
#include "engine/wordpieces.h"

#include <QtTest>

#include <cmath>

namespace {

const float height = 100; // the line's character height

// Cups joined in one stroke, as a hand joins "uuu", starting at x.
zk::InkStroke cups(int count, float x)
{
    zk::InkStroke stroke;
    for (int c = 0; c < count; ++c)
        for (int i = c ? 1 : 0; i <= 20; ++i) {
            const float t = float(i) / 20;
            stroke.push_back({x + (float(c) + t) * height, height * std::sin(t * float(M_PI))});
        }
    return stroke;
}

zk::InkStroke line(zk::InkPoint from, zk::InkPoint to)
{
    zk::InkStroke stroke;
    for (int i = 0; i <= 10; ++i) {
        const float t = float(i) / 10;
        stroke.push_back({from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
    }
    return stroke;
}

// One stroke through the corners, as a hand joins letters.
zk::InkStroke polyline(const QList<QPointF> &corners)
{
    zk::InkStroke stroke;
    for (int c = 0; c + 1 < corners.size(); ++c) {
        zk::InkStroke part = line({float(corners[c].x()), float(corners[c].y())},
                                  {float(corners[c + 1].x()), float(corners[c + 1].y())});
        stroke.insert(stroke.end(), part.begin() + (c ? 1 : 0), part.end());
    }
    return stroke;
}

bool holds(const zk::WordPieces &pieces, const zk::InkStrokes &strokes, size_t i, QPointF point)
{
    const zk::WordPieces::Piece &p = pieces.piece(i);
    for (int k = p.first; k <= p.last; ++k)
        if (QPointF(strokes[p.stroke][size_t(k)].x, strokes[p.stroke][size_t(k)].y) == point)
            return true;
    return false;
}

} // namespace

class TestWordPieces : public QObject
{
    Q_OBJECT

private slots:
    void joinedStrokeCutWhereLettersMeet();
    void lateDotStandsWithItsStem();
    void marksAfterJoinedWordStandWithTheirLetters_data();
    void marksAfterJoinedWordStandWithTheirLetters();
    void wideDiaeresisDrawnTogether();
    void tooManyPiecesUnusable();
};

void TestWordPieces::joinedStrokeCutWhereLettersMeet()
{
    const zk::WordPieces pieces({cups(3, 0)}, height);
    QVERIFY(pieces.usable());
    std::vector<int> ends;
    for (size_t i = 0; i < pieces.size(); ++i) {
        QCOMPARE(pieces.piece(i).stroke, size_t(0));
        if (i > 0) {
            QCOMPARE(pieces.piece(i).first, pieces.piece(i - 1).last);
            QVERIFY(pieces.startsInside(i));
        }
        ends.push_back(pieces.piece(i).last);
    }
    QVERIFY(!pieces.startsInside(0));
    // Cut at least where one cup ends and the next begins.
    for (int join : {20, 40})
        QVERIFY2(std::count(ends.begin(), ends.end(), join) == 1, qPrintable(QString::number(join)));
    QCOMPARE(ends.back(), 60);
    // One cup's run is a character; the whole word is too wide to be one.
    const size_t firstCup = size_t(std::find(ends.begin(), ends.end(), 20) - ends.begin()) + 1;
    QVERIFY(pieces.fits(0, firstCup));
    QVERIFY(!pieces.fits(0, pieces.size()));
    QVERIFY(std::fabs(pieces.share(0, pieces.size()) - 1.0f) < 1e-4f);
    // The run read back is one stroke, its points in order and none twice.
    const zk::InkStrokes ink = pieces.ink(0, firstCup);
    QCOMPARE(int(ink.size()), 1);
    QCOMPARE(int(ink.front().size()), 21);
}

// An i's dot written after the next letter belongs with the stem it stands over.
void TestWordPieces::lateDotStandsWithItsStem()
{
    const zk::InkStroke stem = line({10, 0}, {10, height});
    const zk::InkStroke dot = line({9, -30}, {11, -31});
    const zk::WordPieces pieces({stem, cups(1, 40), dot}, height);
    QVERIFY(pieces.usable());
    QCOMPARE(pieces.piece(0).stroke, size_t(0));
    QCOMPARE(pieces.piece(1).stroke, size_t(2));
    QCOMPARE(pieces.piece(2).stroke, size_t(1));
    const zk::InkStrokes i = pieces.ink(0, 2);
    QCOMPARE(int(i.size()), 2);
    QCOMPARE(i[1].front().y, -30.0f);
    // A dot still weighs something against the long strokes.
    QVERIFY(pieces.share(1, 2) > 0.01f);
}

void TestWordPieces::marksAfterJoinedWordStandWithTheirLetters_data()
{
    QTest::addColumn<QList<QPointF>>("word");   // the joined-up word's one stroke, by its corners
    QTest::addColumn<QList<QLineF>>("marks"); // written after the word, in this order
    QTest::addColumn<QList<QPointF>>("letters");   // of each mark, a point of its letter
    QTest::newRow("an i's dot right of its stem, a wide join after it")
        << QList<QPointF>{{0, 100}, {20, 0}, {22, 100}, {120, 0}, {125, 100}}
        << QList<QLineF>{{30, -30, 32, -31}} << QList<QPointF>{{20, 0}};
    QTest::newRow("the dots of two i's side by side")
        << QList<QPointF>{{0, 100}, {20, 0}, {25, 100}, {60, 0}, {65, 100}, {110, 20}, {150, 100}}
        << QList<QLineF>{{21, -30, 23, -31}, {61, -30, 63, -31}} << QList<QPointF>{{20, 0}, {60, 0}};
    QTest::newRow("a t's bar across its stem")
        << QList<QPointF>{{0, 100}, {20, -60}, {22, 100}, {100, 30}, {105, 100}}
        << QList<QLineF>{{5, -10, 45, -10}} << QList<QPointF>{{20, -60}};
    QTest::newRow("a t's bar and an i's dot")
        << QList<QPointF>{{0, 100}, {20, -60}, {22, 100}, {60, 0}, {62, 100}, {150, 40}}
        << QList<QLineF>{{5, -10, 45, -10}, {61, -30, 63, -31}} << QList<QPointF>{{20, -60}, {60, 0}};
}

// A joined-up word is one character group; the dots and bars written after it stand next to
// a piece of the letter they belong to, so that the letter's run holds them, each its own.
void TestWordPieces::marksAfterJoinedWordStandWithTheirLetters()
{
    QFETCH(QList<QPointF>, word);
    QFETCH(QList<QLineF>, marks);
    QFETCH(QList<QPointF>, letters);
    zk::InkStrokes strokes{polyline(word)};
    for (const QLineF &m : marks)
        strokes.push_back(line({float(m.x1()), float(m.y1())}, {float(m.x2()), float(m.y2())}));
    const zk::WordPieces pieces(strokes, height, std::vector<size_t>(strokes.size(), 0));
    QVERIFY(pieces.usable());
    for (int m = 0; m < marks.size(); ++m) {
        size_t at = 0;
        while (at < pieces.size() && pieces.piece(at).stroke != size_t(m + 1))
            ++at;
        QVERIFY(at > 0 && at < pieces.size());
        QVERIFY(pieces.piece(at).late);
        const bool beside = holds(pieces, strokes, at - 1, letters[m])
                            || (at + 1 < pieces.size() && holds(pieces, strokes, at + 1, letters[m]));
        QVERIFY2(beside, qPrintable(QString("mark %1").arg(m)));
        // The letter's run, the pieces about the mark, reads the mark as drawn.
        const zk::InkStrokes ink = pieces.ink(at - 1, at + 1);
        QCOMPARE(int(ink.size()), 2);
        QCOMPARE(ink[1].front().x, strokes[size_t(m + 1)].front().x);
    }
}

// A letter read alone has its diaeresis's dots drawn as close as a word's: about a quarter of
// its height apart, about their middle, as rings; the letter stays.
void TestWordPieces::wideDiaeresisDrawnTogether()
{
    const zk::InkStroke u = cups(1, 0);
    const zk::InkStroke left = line({4, -30}, {6, -31}), right = line({94, -30}, {96, -31});
    const zk::InkStrokes read = zk::WordPieces::marksTogether({u, left, right});
    QCOMPARE(int(read.size()), 3);
    QCOMPARE(int(read[0].size()), int(u.size()));
    QCOMPARE(read[0].back().x, u.back().x);
    const zk::InkBox a = zk::boundingBox(read[1]), b = zk::boundingBox(read[2]);
    const float apart = (b.left + b.right - a.left - a.right) / 2;
    QVERIFY2(apart > 0 && apart <= 0.25f * zk::boundingBox({u, left, right}).height() + 0.01f,
             qPrintable(QString::number(apart)));
    QVERIFY(std::fabs((a.left + a.right + b.left + b.right) / 4 - 50.0f) < 0.01f);
    // Taps of the pen read as drawn dots, a few hundredths of the letter's height wide.
    QVERIFY(a.width() > 4 && a.width() < 20);
}

void TestWordPieces::tooManyPiecesUnusable()
{
    zk::InkStroke zigzag;
    for (int i = 0; i < 2 * int(zk::WordPieces::maxPieces); ++i)
        zigzag.push_back({float(i) * 10, i % 2 ? height : 0.0f});
    QVERIFY(!zk::WordPieces({zigzag}, height).usable());
    QVERIFY(!zk::WordPieces({}, height).usable());
}

QTEST_GUILESS_MAIN(TestWordPieces)
#include "tst_wordpieces.moc"
