// Word segmentation of free-written lines: letters at various spacings.
#include "engine/segmenter.h"

#include <QtTest>

#include <cmath>
#include <deque>

namespace {

const float height = 40; // x-height of the drawn letters

using Spacing = QList<float>; // gaps before each letter after the first, in x-heights

// A word written joined up: its letters in one stroke, and which of them reach up or down.
struct JoinedWord
{
    int letters;
    QString reach; // per letter: ' ' an x-height letter, 'a' an ascender, 'd' a descender
};

} // namespace

class TestSegmenter : public QObject
{
    Q_OBJECT

private:
    std::deque<zk::InkEntry> m_entries;

    std::vector<zk::EntryRef> letters(const Spacing &gaps);
    std::vector<zk::EntryRef> strokes(const QList<QRectF> &boxes, int characters = 0);
    std::vector<zk::EntryRef> joinedWords(const QList<JoinedWord> &words, float gap);

private slots:
    void wordsFollowGaps_data();
    void wordsFollowGaps();
    void joinedWordsFollowGaps_data();
    void joinedWordsFollowGaps();
    void dotsJoinTheirStroke_data();
    void dotsJoinTheirStroke();
    void lineHeightHoldsWithOneCharacterMore_data();
    void lineHeightHoldsWithOneCharacterMore();
    void rowsFollowThePen_data();
    void rowsFollowThePen();
};

// Upright zigzag letters, 0.7 x-height wide, placed after the given gaps.
std::vector<zk::EntryRef> TestSegmenter::letters(const Spacing &gaps)
{
    m_entries.clear();
    std::vector<zk::EntryRef> out;
    float left = 0;
    for (int i = 0; i <= gaps.size(); ++i) {
        if (i > 0)
            left += 0.7f * height + gaps[i - 1] * height;
        zk::InkEntry entry;
        entry.points = {{left, 0}, {left, height}, {left + 0.7f * height, 0},
                        {left + 0.7f * height, height}};
        entry.sourcePoints = 4;
        m_entries.push_back(entry);
        out.push_back({0, i, &m_entries.back(), zk::boundingBox(entry.points)});
    }
    return out;
}

// Strokes in writing order, each drawn along the diagonal of its box; the first `characters`
// are characters given with their boxes instead.
std::vector<zk::EntryRef> TestSegmenter::strokes(const QList<QRectF> &boxes, int characters)
{
    m_entries.clear();
    std::vector<zk::EntryRef> out;
    for (int i = 0; i < boxes.size(); ++i) {
        const QRectF &b = boxes[i];
        zk::InkEntry entry;
        entry.points = {{float(b.left()), float(b.top())}, {float(b.right()), float(b.bottom())}};
        entry.sourcePoints = 2;
        if (i < characters)
            entry.kind = zk::InkEntry::Character;
        m_entries.push_back(entry);
        out.push_back({0, i, &m_entries.back(), zk::boundingBox(entry.points)});
    }
    return out;
}

// Each word one stroke: a zigzag over the x-height, 0.8 x-height a letter, with a loop up or
// down where a letter reaches there; words the gap apart (in x-heights).
std::vector<zk::EntryRef> TestSegmenter::joinedWords(const QList<JoinedWord> &words, float gap)
{
    m_entries.clear();
    std::vector<zk::EntryRef> out;
    float left = 0;
    for (int w = 0; w < words.size(); ++w) {
        zk::InkEntry entry;
        const float letter = 0.8f * height;
        for (int i = 0; i < words[w].letters; ++i) {
            const float x = left + i * letter;
            const QChar reach = i < words[w].reach.size() ? words[w].reach.at(i) : QLatin1Char(' ');
            const float top = reach == QLatin1Char('a') ? -0.8f * height : 0.0f;
            const float bottom = reach == QLatin1Char('d') ? 1.8f * height : height;
            for (int k = 0; k <= 8; ++k)
                entry.points.push_back({x + letter * k / 16, height - height * k / 8});
            for (int k = 0; k <= 8; ++k)
                entry.points.push_back({x + letter / 2 + letter * k / 16, height * k / 8});
            if (top < 0)
                entry.points.insert(entry.points.end(), {{x + 0.3f * letter, top}, {x + 0.4f * letter, 0}});
            if (bottom > height)
                entry.points.insert(entry.points.end(), {{x + 0.9f * letter, bottom}, {x + letter, height}});
        }
        entry.sourcePoints = int(entry.points.size());
        m_entries.push_back(entry);
        out.push_back({0, w, &m_entries.back(), zk::boundingBox(entry.points)});
        left += words[w].letters * 0.8f * height + gap * height;
    }
    return out;
}

void TestSegmenter::joinedWordsFollowGaps_data()
{
    QTest::addColumn<QList<JoinedWord>>("words");
    QTest::addColumn<float>("gap");
    QTest::addColumn<int>("found");
    const JoinedWord sat{3, "  a"}, on{2, "  "}, the{3, "aa "}, big{3, "a d"};
    QTest::newRow("sat on, an x-height apart") << QList<JoinedWord>{sat, on} << 1.0f << 2;
    QTest::newRow("the big sat on") << QList<JoinedWord>{the, big, sat, on} << 1.0f << 4;
    QTest::newRow("the big, tall words an x-height apart")
        << QList<JoinedWord>{the, big} << 1.0f << 2;
    QTest::newRow("sat on, touching") << QList<JoinedWord>{sat, on} << 0.2f << 1;
}

// Words written joined up, each one stroke, split where a gap of an x-height stands between
// them, whatever their letters' ascenders and descenders make of their heights.
void TestSegmenter::joinedWordsFollowGaps()
{
    QFETCH(QList<JoinedWord>, words);
    QFETCH(float, gap);
    QFETCH(int, found);
    std::vector<zk::LineGroup> lines = zk::Segmenter(false).split(joinedWords(words, gap));
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(int(lines.front().words.size()), found);
}

void TestSegmenter::wordsFollowGaps_data()
{
    QTest::addColumn<Spacing>("gaps");
    QTest::addColumn<QList<int>>("lengths"); // letters of each word found

    auto line = [](const QList<int> &lengths, float letter, float word) {
        Spacing gaps;
        for (int w = 0; w < lengths.size(); ++w)
            for (int i = 0; i < lengths[w]; ++i)
                if (w + i > 0)
                    gaps << (i == 0 ? word : letter);
        return gaps;
    };
    QTest::newRow("font spacing") << line({4, 6, 4, 4, 4}, 0.45f, 1.5f)
                                  << QList<int>{4, 6, 4, 4, 4};
    QTest::newRow("wide letter gaps") << line({3, 5, 5, 3, 5}, 0.65f, 1.9f)
                                      << QList<int>{3, 5, 5, 3, 5};
    QTest::newRow("tight letters") << line({5, 5}, 0.1f, 0.9f) << QList<int>{5, 5};
    QTest::newRow("one word") << line({5}, 0.65f, 0) << QList<int>{5};
    QTest::newRow("one word, uneven") << Spacing{0.2f, 0.6f, 0.3f, 0.5f} << QList<int>{5};
    QTest::newRow("one word, some letters overlap") << Spacing{-0.1f, 0.55f, -0.1f, 0.6f}
                                                    << QList<int>{5};
    QTest::newRow("overlaps and word gaps") << Spacing{-0.1f, 0.3f, 1.4f, -0.1f, 0.3f}
                                            << QList<int>{3, 3};
    QTest::newRow("one-letter words") << line({1, 1, 1, 1}, 0, 1.2f) << QList<int>{1, 1, 1, 1};
    QTest::newRow("uneven letter gaps") << Spacing{0.2f, 0.5f, 0.3f, 1.6f, 0.5f, 0.2f, 0.4f}
                                        << QList<int>{4, 4};
    QTest::newRow("one wide gap") << Spacing{0.3f, 0.3f, 2.5f, 0.3f, 0.3f} << QList<int>{3, 3};
    QTest::newRow("two letters") << Spacing{0.5f} << QList<int>{2};
}

void TestSegmenter::wordsFollowGaps()
{
    QFETCH(Spacing, gaps);
    QFETCH(QList<int>, lengths);
    std::vector<zk::LineGroup> lines = zk::Segmenter(false).split(letters(gaps));
    QCOMPARE(lines.size(), size_t(1));
    QList<int> found;
    for (const zk::WordGroup &w : lines.front().words)
        found << int(w.size());
    QCOMPARE(found, lengths);
}

void TestSegmenter::dotsJoinTheirStroke_data()
{
    QTest::addColumn<QList<QRectF>>("boxes");
    QTest::addColumn<QList<int>>("characters"); // strokes of each character found, left to right
    const QRectF stem(0, 0, 6, 100);
    QTest::newRow("dot after the stem") << QList<QRectF>{stem, {0, -30, 8, 8}} << QList<int>{2};
    QTest::newRow("dot written first") << QList<QRectF>{{-8, -30, 8, 8}, stem} << QList<int>{2};
    QTest::newRow("dot written high") << QList<QRectF>{stem, {-4, -140, 10, 12}} << QList<int>{2};
    QTest::newRow("large dot written first, beside a slanted stroke")
        << QList<QRectF>{{-16, -50, 15, 22}, {0, 0, 60, 100}} << QList<int>{2};
    QTest::newRow("period a gap after the stem")
        << QList<QRectF>{stem, {30, 92, 8, 8}} << QList<int>{1, 1};
    QTest::newRow("stroke beside the stem")
        << QList<QRectF>{stem, {30, 0, 6, 100}} << QList<int>{1, 1};
}

void TestSegmenter::dotsJoinTheirStroke()
{
    QFETCH(QList<QRectF>, boxes);
    QFETCH(QList<int>, characters);
    std::vector<zk::LineGroup> lines = zk::Segmenter(false).split(strokes(boxes));
    QCOMPARE(lines.size(), size_t(1));
    QList<int> found;
    for (const zk::WordGroup &w : lines.front().words)
        for (const zk::CharacterGroup &c : w)
            found << int(c.size());
    QCOMPARE(found, characters);
}

void TestSegmenter::lineHeightHoldsWithOneCharacterMore_data()
{
    QTest::addColumn<float>("more"); // the height of the character written last
    QTest::newRow("a small letter more") << height;
    QTest::newRow("a tall letter more") << 1.5f * height;
}

// Small and tall letters in equal numbers, as in a line of words: one letter more moves the
// line's height a little, not from one size to the other (every word would be read anew).
void TestSegmenter::lineHeightHoldsWithOneCharacterMore()
{
    QFETCH(float, more);
    QList<QRectF> boxes;
    for (int i = 0; i < 14; ++i) {
        const float tall = i % 2 ? 1.5f * height : height;
        boxes << QRectF(i * height, height * 1.5f - tall, 0.7f * height, tall);
    }
    const float before = zk::Segmenter(false).split(strokes(boxes)).front().height;
    boxes << QRectF(14 * height, height * 1.5f - more, 0.7f * height, more);
    const float after = zk::Segmenter(false).split(strokes(boxes)).front().height;
    QVERIFY2(std::fabs(after - before) < 0.1f * before,
             qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
}

namespace {

// A row of letters written left to right from (x, y), each letter's top `fall` x-heights below
// the one before; every fourth letter reaches up like an l.
QList<QRectF> row(int letters, float x, float y, float fall)
{
    QList<QRectF> boxes;
    for (int i = 0; i < letters; ++i) {
        const float top = y + i * fall * height;
        const float ascent = i % 4 ? 0.0f : 0.8f * height;
        boxes << QRectF(x + i * height, top - ascent, 0.7f * height, height + ascent);
    }
    return boxes;
}

QList<int> repeated(int line, int times)
{
    return QList<int>(times, line);
}

} // namespace

void TestSegmenter::rowsFollowThePen_data()
{
    QTest::addColumn<QList<QRectF>>("boxes");  // in writing order
    QTest::addColumn<QList<int>>("lines");     // the line of each stroke, top to bottom
    QTest::addColumn<int>("characters");       // of the first boxes, given as characters
    const QRectF dot(15.3f * height, 2.0f * height, 0.2f * height, 0.2f * height);
    QTest::newRow("a row written sloping down") << row(16, 0, 0, 0.2f) << repeated(0, 16) << 0;
    QTest::newRow("a row written sloping up") << row(16, 0, 0, -0.2f) << repeated(0, 16) << 0;
    QTest::newRow("a sloping row, its last letter dotted after it")
        << row(16, 0, 0, 0.2f) + QList<QRectF>{dot} << repeated(0, 17) << 0;
    QTest::newRow("a sloping row, its first word read and kept as its letters")
        << row(16, 0, 0, 0.2f) << repeated(0, 16) << 4;
    QTest::newRow("two rows") << row(8, 0, 0, 0) + row(8, 0, 2.5f * height, 0)
                              << repeated(0, 8) + repeated(1, 8) << 0;
    QTest::newRow("two rows sloping down")
        << row(8, 0, 0, 0.1f) + row(8, 0, 2.5f * height, 0.1f) << repeated(0, 8) + repeated(1, 8) << 0;
    QList<QRectF> descending = row(8, 0, 0, 0);
    descending[2].setHeight(3.25f * height); // the tallest stroke, reaching down near the next row
    QTest::newRow("a row's first letter reaching up near a descender of the row above")
        << descending + row(8, 0, 4 * height, 0) << repeated(0, 8) + repeated(1, 8) << 0;
    QTest::newRow("the lower row written first")
        << row(8, 0, 2.5f * height, 0) + row(8, 0, 0, 0) << repeated(1, 8) + repeated(0, 8) << 0;
}

// The pen runs on along a row, however it slopes, and comes back to start the next.
void TestSegmenter::rowsFollowThePen()
{
    QFETCH(QList<QRectF>, boxes);
    QFETCH(QList<int>, lines);
    QFETCH(int, characters);
    const std::vector<zk::LineGroup> found = zk::Segmenter(false).split(strokes(boxes, characters));
    QList<int> lineOf(boxes.size(), -1);
    for (size_t l = 0; l < found.size(); ++l)
        for (const zk::WordGroup &w : found[l].words)
            for (const zk::CharacterGroup &c : w)
                for (const zk::EntryRef &e : c)
                    lineOf[e.component] = int(l);
    QCOMPARE(lineOf, lines);
}

QTEST_GUILESS_MAIN(TestSegmenter)
#include "tst_segmenter.moc"
