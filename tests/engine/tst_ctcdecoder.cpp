// Reading label sequences out of a word network's frames: repeats and blanks, the lexicon's
// words by their shapes, and where each label stands.
#include "engine/ctcdecoder.h"
#include "engine/wordtrie.h"

#include <QtTest>

#include <cmath>

namespace {

const std::vector<std::string> labels{"", "a", "b", "l", "I", "1", "o", "T", "t"};

int labelOf(char c)
{
    for (size_t k = 1; k < labels.size(); ++k)
        if (labels[k] == std::string(1, c))
            return int(k);
    return 0;
}

// Frames from a row per frame: the likeliest label ('-' the blank) with the probability
// given, the rest shared out among the others; "a/T" shares the frame between two labels.
std::vector<float> frames(const QStringList &rows, float sure = 0.9f)
{
    std::vector<float> out;
    for (const QString &row : rows) {
        std::vector<float> p(labels.size(), 0.0f);
        const QStringList shared = row.split(QLatin1Char('/'));
        for (const QString &l : shared) {
            const char c = l.at(0).toLatin1();
            p[size_t(c == '-' ? 0 : labelOf(c))] += sure / float(shared.size());
        }
        for (float &v : p)
            v = std::log(v + (1 - sure) / float(labels.size()));
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

std::string text(const std::vector<int> &read)
{
    std::string out;
    for (int k : read)
        out += labels[size_t(k)];
    return out;
}

std::vector<bool> everyLabel()
{
    std::vector<bool> allowed(labels.size(), true);
    allowed[0] = false;
    return allowed;
}

} // namespace

class TestCtcDecoder : public QObject
{
    Q_OBJECT

private slots:
    void freeReading_data();
    void freeReading();
    void lexiconWordsByShape_data();
    void lexiconWordsByShape();
    void alignmentCoversEveryFrame();
    void noFrames();
};

void TestCtcDecoder::freeReading_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("expected");
    QTest::newRow("repeats are one label") << QStringList{"a", "a", "a", "-", "b", "b"} << "ab";
    QTest::newRow("a blank parts two of the same") << QStringList{"a", "-", "a", "b"} << "aab";
    QTest::newRow("blanks around") << QStringList{"-", "-", "b", "-", "-"} << "b";
    QTest::newRow("case as the frames have it") << QStringList{"T", "-", "o"} << "To";
}

void TestCtcDecoder::freeReading()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, expected);
    const std::vector<float> values = frames(rows);
    const zk::CtcDecoder decoder(labels, values);
    QCOMPARE(int(decoder.frames()), int(rows.size()));
    const auto read = decoder.freeReadings(everyLabel(), 3);
    QVERIFY(!read.empty());
    QCOMPARE(QString::fromStdString(text(read.front().labels)), expected);
    for (size_t i = 1; i < read.size(); ++i)
        QVERIFY(read[i].logScore <= read[i - 1].logScore);
    // A label that may not be read never is.
    std::vector<bool> allowed = everyLabel();
    allowed[size_t(labelOf(expected.at(0).toLatin1()))] = false;
    for (const auto &r : decoder.freeReadings(allowed, 5))
        QVERIFY(text(r.labels).find(char(expected.at(0).toLatin1())) == std::string::npos);
}

void TestCtcDecoder::lexiconWordsByShape_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("expected");
    // The frames spell "bat" best, which the lexicon lacks: its word comes first.
    QTest::newRow("only the lexicon's words") << QStringList{"b", "-", "a", "t/-", "-"} << "ba";
    QTest::newRow("capital as written") << QStringList{"T", "-", "o", "o", "-", "-"} << "To";
    // A 1 and an I have the shape of an l, a 0 of an o: the tree takes them as those.
    QTest::newRow("look-alike by its shape") << QStringList{"1", "-", "o"} << "1o";
}

void TestCtcDecoder::lexiconWordsByShape()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, expected);
    const zk::WordTrie trie({"ba", "to", "lo", "tab"});
    const std::vector<float> values = frames(rows);
    const auto words = zk::CtcDecoder(labels, values).lexiconWords(trie, 5);
    QVERIFY(!words.empty());
    QCOMPARE(QString::fromStdString(text(words.front().labels)), expected);
    for (const auto &w : words)
        QVERIFY(trie.words(w.node).begin() != trie.words(w.node).end());
}

void TestCtcDecoder::alignmentCoversEveryFrame()
{
    const QStringList rows{"-", "a", "a", "-", "-", "b", "-", "b", "-"};
    const std::vector<float> values = frames(rows);
    const zk::CtcDecoder decoder(labels, values);
    const auto spans = decoder.align({labelOf('a'), labelOf('b'), labelOf('b')});
    QCOMPARE(int(spans.size()), 3);
    QCOMPARE(int(spans[0].first), 0);
    QCOMPARE(int(spans[2].second), int(rows.size()) - 1);
    for (size_t i = 0; i + 1 < spans.size(); ++i)
        QCOMPARE(spans[i].second + 1, spans[i + 1].first);
    // Each label holds its own frames.
    QVERIFY(spans[0].first <= 1 && spans[0].second >= 2);
    QVERIFY(spans[1].first <= 5 && spans[1].second >= 5);
    QVERIFY(spans[2].first <= 7 && spans[2].second >= 7);
    const auto best = decoder.likeliest(spans[0].first, spans[0].second, 2);
    QCOMPARE(best.front().first, labelOf('a'));
    // Two of the same label need a blank between them: four frames cannot spell "bbbb".
    QVERIFY(zk::CtcDecoder(labels, frames({"b", "b", "b", "b"}))
                .align({labelOf('b'), labelOf('b'), labelOf('b'), labelOf('b')})
                .empty());
}

void TestCtcDecoder::noFrames()
{
    const std::vector<float> none;
    const zk::CtcDecoder decoder(labels, none);
    QCOMPARE(int(decoder.frames()), 0);
    QVERIFY(decoder.freeReadings(everyLabel(), 3).empty());
    QVERIFY(decoder.lexiconWords(zk::WordTrie({"a"}), 3).empty());
    QVERIFY(decoder.align({1}).empty());
}

QTEST_GUILESS_MAIN(TestCtcDecoder)
#include "tst_ctcdecoder.moc"
