// The words of the last run kept for the next: a line sent again with a stroke more in its
// last word reads only that word again.
#include "engine/inkinput.h"
#include "engine/lexicon.h"
#include "engine/recognitioncontext.h"
#include "engine/textbuilder.h"
#include "engine/wordcache.h"

#include <QtTest>

namespace {

const float height = 60;

// A word of three letters, each a stem and an arch, at x.
void addWord(zk::InkInput &input, float x)
{
    for (int letter = 0; letter < 3; ++letter) {
        const float left = x + letter * height * 0.8f;
        const float stem[2][2] = {{left, 0}, {left, height}};
        const float arch[3][2] = {{left, height}, {left + height * 0.3f, 0}, {left + height * 0.6f, height}};
        input.addStroke(&stem[0][0], 8, &stem[0][1], 8, 2);
        input.addStroke(&arch[0][0], 8, &arch[0][1], 8, 3);
    }
}

// Three words far apart, and where asked a bar across the last one.
void writeLine(zk::InkInput &input, bool bar, float firstAt = 0)
{
    input.clear();
    input.startUnit(ZK_UNIT_FREE);
    addWord(input, firstAt);
    addWord(input, 400);
    addWord(input, 800);
    if (bar) {
        const float stroke[2][2] = {{790, 20}, {900, 22}};
        input.addStroke(&stroke[0][0], 8, &stroke[0][1], 8, 2);
    }
}

std::vector<std::string> wordsOf(const zk::ResultTree &tree)
{
    std::vector<std::string> out;
    for (const zk::SegmentPtr &w : tree.text.candidates.front().children)
        out.push_back(w->candidates[size_t(w->selected)].label);
    return out;
}

} // namespace

class TestWordCache : public QObject
{
    Q_OBJECT

private slots:
    void onlyChangedWordsReadAgain_data();
    void onlyChangedWordsReadAgain();
};

void TestWordCache::onlyChangedWordsReadAgain_data()
{
    QTest::addColumn<bool>("bar");
    QTest::addColumn<float>("firstAt");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("misses");
    QTest::newRow("the same line") << false << 0.0f << 3 << 0;
    QTest::newRow("a stroke more in the last word") << true << 0.0f << 2 << 1;
    QTest::newRow("the first word moved") << false << 20.0f << 2 << 1;
}

void TestWordCache::onlyChangedWordsReadAgain()
{
    QFETCH(bool, bar);
    QFETCH(float, firstAt);
    QFETCH(int, hits);
    QFETCH(int, misses);
    const zk::RecognitionContext context({}, nullptr, std::make_shared<zk::Lexicon>());
    zk::WordCache cache;
    const zk::TextBuilder builder(context, zk::CandidateLimits(), false, &cache);
    auto always = [](int, int) { return true; };
    zk::InkInput input(ZK_TYPE_INK_INPUT);
    writeLine(input, false);
    const auto first = builder.build(input, always);
    QVERIFY(first);
    QCOMPARE(cache.misses(), 3);
    writeLine(input, bar, firstAt);
    const auto second = builder.build(input, always);
    QVERIFY(second);
    QCOMPARE(cache.hits(), hits);
    QCOMPARE(cache.misses() - 3, misses);
    // The words kept read as they did.
    const std::vector<std::string> before = wordsOf(*first), after = wordsOf(*second);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after[2], before[2]);
    // Kept words are shared with the run before, and every text candidate shares the best's
    // words but the one it replaces: a run copies no word it did not read.
    const auto &best = second->text.candidates.front().children;
    QCOMPARE(best[2], first->text.candidates.front().children[2]);
    for (const zk::ResultCandidate &text : second->text.candidates) {
        QCOMPARE(text.children.size(), best.size());
        int replaced = 0;
        for (size_t w = 0; w < best.size(); ++w)
            replaced += text.children[w] != best[w];
        QVERIFY(replaced <= 1);
    }
}

QTEST_GUILESS_MAIN(TestWordCache)
#include "tst_wordcache.moc"
