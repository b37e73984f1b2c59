// Word search: lexicon words win over letter-by-letter reads, also where a letter was read
// as its look-alike (l as I or 1, o as 0); mostly digits read as a number.
#include "engine/lexicon.h"
#include "engine/wordsearch.h"

#include <QtTest>

using zk::Guesses;
using zk::WordSearch;

// Declared so that Guesses and lists of them can be QFETCH columns.
Q_DECLARE_METATYPE(zk::Guesses)
Q_DECLARE_METATYPE(std::vector<zk::Guesses>)

class TestWordSearch : public QObject
{
    Q_OBJECT

private slots:
    void lexiconWordsWin_data();
    void lexiconWordsWin();
    void oneLetterWords_data();
    void oneLetterWords();
    void joinedLexicons_data();
    void joinedLexicons();
    void markedCapitalsFindTheirWords_data();
    void markedCapitalsFindTheirWords();
};

void TestWordSearch::lexiconWordsWin_data()
{
    QTest::addColumn<std::vector<Guesses>>("characters");
    QTest::addColumn<QString>("first");
    // Each Guesses lists one written character's readings with their scores.
    const Guesses c{{"c", 0.9f}}, a{{"a", 0.8f}, {"o", 0.1f}}, n{{"n", 0.9f}}, w{{"w", 0.9f}};
    QTest::newRow("capital I for l") << std::vector<Guesses>{c, a, {{"I", 0.9f}, {"l", 0.001f}}, {{"I", 0.9f}}}
                                     << "call";
    // Digit 1 stands for l even where it outscores an l read beside it.
    QTest::newRow("one for l") << std::vector<Guesses>{c, a, {{"1", 0.9f}}, {{"l", 0.2f}, {"1", 0.7f}}}
                               << "call";
    // 0 read for the o of "now", though no o was offered there.
    QTest::newRow("zero for o") << std::vector<Guesses>{n, {{"0", 0.9f}, {"8", 0.05f}}, w} << "now";
    // No listed word fits, so the top readings are kept, digit included.
    QTest::newRow("outside the lexicon, as read") << std::vector<Guesses>{n, {{"0", 0.9f}}, {{"x", 0.9f}}}
                                                  << "n0x";
    // The listed word is found but its capital C, as written, is kept; the 1 still becomes l.
    QTest::newRow("the writer's case kept") << std::vector<Guesses>{{{"C", 0.9f}}, a, {{"l", 0.9f}}, {{"1", 0.9f}}}
                                            << "Call";
    // Every letter of "call" is only the third reading, at 0.2, yet it beats the letter-by-letter
    // "eutt".
    QTest::newRow("each letter third") << std::vector<Guesses>{{{"e", 0.5f}, {"o", 0.3f}, {"c", 0.2f}},
                                                               {{"u", 0.5f}, {"o", 0.3f}, {"a", 0.2f}},
                                                               {{"t", 0.5f}, {"f", 0.3f}, {"l", 0.2f}},
                                                               {{"t", 0.5f}, {"i", 0.3f}, {"l", 0.2f}}}
                                       << "call";
    // Mostly digits: a number, its letters read as the digits they look like.
    QTest::newRow("a number") << std::vector<Guesses>{{{"2", 0.6f}}, {{"0", 0.5f}, {"o", 0.45f}},
                                                      {{"z", 0.6f}, {"2", 0.3f}}, {{"6", 0.5f}, {"b", 0.4f}}}
                              << "2026";
    // The s becomes 5, a digit it was never read as, because the rest is digits.
    QTest::newRow("a number, a letter read as its digit")
        << std::vector<Guesses>{{{"1", 0.6f}}, {{"9", 0.5f}}, {{"s", 0.6f}, {"a", 0.3f}}}
        << "195";
    // "too" is listed, so it beats the higher-scored 0 readings, unlike the number rows.
    QTest::newRow("a known word over digit look-alikes")
        << std::vector<Guesses>{{{"t", 0.8f}, {"7", 0.1f}}, {{"0", 0.6f}, {"o", 0.5f}},
                                {{"0", 0.6f}, {"o", 0.5f}}}
        << "too";
    // With one letter and one digit neither reading wins over the other: the A stays A.
    QTest::newRow("half digits: as read") << std::vector<Guesses>{{{"A", 0.8f}, {"4", 0.3f}}, {{"4", 0.9f}}}
                                          << "A4";
}

void TestWordSearch::lexiconWordsWin()
{
    QFETCH(std::vector<Guesses>, characters);
    QFETCH(QString, first);
    // Up to five guesses are asked for; only the first is checked.
    const zk::Lexicon lexicon(std::set<std::string>{"call", "now", "cell", "too"});
    std::vector<zk::WordGuess> words = WordSearch(lexicon).search(characters, 5);
    QVERIFY(!words.empty());
    QString got;
    for (const std::string &l : words.front().letters)
        got += QString::fromStdString(l);
    QCOMPARE(got, first);
}

void TestWordSearch::oneLetterWords_data()
{
    QTest::addColumn<Guesses>("character");
    QTest::addColumn<bool>("ideographic");
    QTest::addColumn<QString>("first");
    // With no rival close, the top reading wins whether or not it is a listed one-letter word.
    QTest::newRow("a clearly better letter") << Guesses{{"d", 0.6f}, {"a", 0.3f}} << false << "d";
    QTest::newRow("a clearly better capital") << Guesses{{"N", 0.5f}, {"i", 0.25f}} << false << "N";
    // l at 0.5 and i at 0.45 are near enough that the listed "i" decides; "o" is unlisted, so "a"
    // keeps its lead.
    QTest::newRow("a near tie") << Guesses{{"l", 0.5f}, {"i", 0.45f}} << false << "i";
    QTest::newRow("the word as read") << Guesses{{"a", 0.4f}, {"o", 0.35f}} << false << "a";
    // In ideographic mode listing never reorders: "a" is listed and "d" is not, yet "d" stays
    // first even at 0.5 against 0.49.
    QTest::newRow("ideographic: a listed character never outvotes a better one")
        << Guesses{{"d", 0.6f}, {"a", 0.3f}} << true << "d";
    QTest::newRow("ideographic: the characters' ranking stands, even in a near tie")
        << Guesses{{"d", 0.5f}, {"a", 0.49f}} << true << "d";
}

// A lone letter may be any letter: the one-letter words of the lexicon only break near ties.
void TestWordSearch::oneLetterWords()
{
    QFETCH(Guesses, character);
    QFETCH(bool, ideographic);
    QFETCH(QString, first);
    const zk::Lexicon lexicon(std::set<std::string>{"a", "i", "an"});
    // The mode chosen here is the only difference between the ideographic rows and the others.
    WordSearch search(lexicon, ideographic ? WordSearch::Ideographic : WordSearch::Alphabetic);
    std::vector<zk::WordGuess> words = search.search({character}, 5);
    QVERIFY(!words.empty());
    QCOMPARE(QString::fromStdString(words.front().letters.front()), first);
}

void TestWordSearch::joinedLexicons_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<float>("prior");
    // The language list's count 3 comes out as a prior of 0.2 and the user's words as 1.0; a word
    // in both takes the higher, and an unlisted one has 0.
    QTest::newRow("a word of the language's list") << "dust" << 0.2f;
    QTest::newRow("a word of the user's list") << "zorp" << 1.0f;
    QTest::newRow("in both: the commoner tier") << "call" << 1.0f;
    QTest::newRow("capitalised, as a name") << "Dust" << 0.2f;
    QTest::newRow("in neither") << "kpqx" << 0.0f;
}

// The language's list and the user's words, each made once, joined for a run: both spell
// words, and a word in both counts as its commoner listing.
void TestWordSearch::joinedLexicons()
{
    QFETCH(QString, word);
    QFETCH(float, prior);
    const auto language = std::make_shared<zk::Lexicon>(
        std::vector<std::pair<std::string, int>>{{"call", 3}, {"dust", 3}, {"now", 0}});
    const auto user = std::make_shared<zk::Lexicon>(std::set<std::string>{"call", "zorp"});
    const zk::Lexicon joined(std::vector<std::shared_ptr<const zk::Lexicon>>{language, user});
    // The joined lexicon keeps one trie per source rather than merging them.
    QCOMPARE(joined.tries().size(), size_t(2));
    QCOMPARE(joined.prior(word.toStdString()), prior);
    std::vector<Guesses> characters;
    // Each letter is read at 0.6 with o as a rival at 0.3, so any listed word that fits must still
    // be found.
    for (const QChar c : word)
        characters.push_back({{QString(c).toStdString(), 0.6f}, {"o", 0.3f}});
    const std::vector<zk::WordGuess> words = WordSearch(joined).search(characters, 5);
    QVERIFY(!words.empty());
    QString first;
    for (const std::string &l : words.front().letters)
        first += QString::fromStdString(l);
    QCOMPARE(first, word);
}

void TestWordSearch::markedCapitalsFindTheirWords_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("listed");
    QTest::newRow("German capital umlaut") << "Über" << "über";
    QTest::newRow("French, all capitals") << "ÉLÈVE" << "élève";
    QTest::newRow("Polish stroke and acute") << "Łódź" << "łódź";
    QTest::newRow("Turkish dotted capital I") << "İnsan" << "insan";
    // Capital Σ lowers to σ, the letter the listed form ends in.
    QTest::newRow("Greek") << "ΛΌΓΟΣ" << "λόγοσ";
    QTest::newRow("Russian") << "Слово" << "слово";
}

// A word listed in small letters is found however its marked letters' case is written.
void TestWordSearch::markedCapitalsFindTheirWords()
{
    QFETCH(QString, written);
    QFETCH(QString, listed);
    // "oooo" gives the rival o readings a listed word of their own to compete with.
    const zk::Lexicon lexicon(std::set<std::string>{listed.toStdString(), "oooo"});
    // The capitalised spelling gets the full prior of the small-letter listing.
    QCOMPARE(lexicon.prior(written.toStdString()), 1.0f);
    std::vector<Guesses> characters;
    for (const QChar c : written)
        characters.push_back({{QString(c).toStdString(), 0.5f}, {"o", 0.45f}});
    const std::vector<zk::WordGuess> words = WordSearch(lexicon).search(characters, 5);
    QVERIFY(!words.empty());
    QString first;
    for (const std::string &l : words.front().letters)
        first += QString::fromStdString(l);
    // The word found keeps the capitals as written.
    QCOMPARE(first, written);
}

QTEST_GUILESS_MAIN(TestWordSearch)
#include "tst_wordsearch.moc"
