// Look-alike digits and letters are decided by their neighbours where the model nearly ties
// them, and kept where the ink clearly says one form.
#include "engine/lookalikes.h"

#include <QtTest>

using zk::Guesses;
using zk::LookAlikes;

Q_DECLARE_METATYPE(zk::Guesses)
Q_DECLARE_METATYPE(std::vector<zk::Guesses>)
Q_DECLARE_METATYPE(zk::InkStrokes)

class TestLookAlikes : public QObject
{
    Q_OBJECT

private slots:
    void decide_data();
    void decide();
    void loneOfStrokes_data();
    void loneOfStrokes();
    void loneTail_data();
    void loneTail();
};

namespace {

// A candidate with its score and the model's margin.
zk::Guess g(const char *label, float margin)
{
    return {label, 0.5f + margin / 4, margin};
}

// Strokes of a lone character: count of them, each a short stem.
zk::InkStrokes stems(int count)
{
    zk::InkStrokes ink;
    for (int i = 0; i < count; ++i)
        ink.push_back({{10.0f * i, 0}, {10.0f * i, 50}});
    return ink;
}

} // namespace

void TestLookAlikes::decide_data()
{
    QTest::addColumn<std::vector<Guesses>>("characters");
    QTest::addColumn<QString>("firsts");
    QTest::addColumn<std::vector<Guesses>>("context"); // boxes beside a boxed character
    const Guesses three{g("3", 1.0f)}, four{g("4", 1.2f)}, h{g("h", 1.0f)}, e{g("e", 0.9f)};
    QTest::newRow("a digit string") << std::vector<Guesses>{three, {g("o", 0.4f), g("0", 0.2f)}, four}
                                    << "304" << std::vector<Guesses>{};
    QTest::newRow("look-alikes among digits")
        << std::vector<Guesses>{{g("l", 0.3f), g("1", 0.1f)}, {g("z", 0.5f), g("2", 0.3f)}, three,
                                {g("S", 0.2f), g("5", -0.1f)}}
        << "1235" << std::vector<Guesses>{};
    QTest::newRow("look-alikes among letters")
        << std::vector<Guesses>{h, e, {g("1", 0.6f), g("l", 0.4f)}, {g("1", 0.5f), g("l", 0.3f)},
                                {g("0", 0.3f), g("8", 0.1f), g("o", 0.0f)}}
        << "hello" << std::vector<Guesses>{};
    QTest::newRow("a digit the ink says among letters")
        << std::vector<Guesses>{{g("2", 3.0f), g("z", 0.2f)}, {g("n", 0.8f)}, {g("d", 0.9f)}}
        << "2nd" << std::vector<Guesses>{};
    QTest::newRow("a digit after a capital")
        << std::vector<Guesses>{{g("A", 1.0f)}, four} << "A4" << std::vector<Guesses>{};
    QTest::newRow("a letter the ink says among digits")
        << std::vector<Guesses>{three, {g("s", 2.8f), g("5", -0.3f)}, four} << "3s4"
        << std::vector<Guesses>{};
    // Alone, 0 and 1 are the letters of their very shape, unless the ink is all but surely
    // the digit (a 1 with its flag); other digits stay as the ink says.
    QTest::newRow("a lone zero") << std::vector<Guesses>{{g("0", 4.0f), g("o", -4.0f)}} << "o"
                                 << std::vector<Guesses>{};
    QTest::newRow("a lone one") << std::vector<Guesses>{{g("1", 0.3f), g("8", 0.1f), g("I", 0.0f)}}
                                << "I" << std::vector<Guesses>{};
    QTest::newRow("a lone one with its flag")
        << std::vector<Guesses>{{g("1", 10.0f), g("l", -13.0f)}} << "1" << std::vector<Guesses>{};
    QTest::newRow("a lone seven") << std::vector<Guesses>{{g("7", 0.3f), g("T", 0.2f)}} << "7"
                                  << std::vector<Guesses>{};
    QTest::newRow("a lone letter")
        << std::vector<Guesses>{{g("l", 0.3f), g("1", 0.2f)}} << "l" << std::vector<Guesses>{};
    QTest::newRow("only look-alikes: as read")
        << std::vector<Guesses>{{g("s", 0.3f), g("5", 0.2f)}, {g("0", 0.3f), g("o", 0.2f)}} << "s0"
        << std::vector<Guesses>{};
    // A plain stem takes the case of the letters around it, lower case alone; bars make an I.
    const Guesses stem{g("I", 0.5f), g("1", 0.3f), g("l", -2.0f)};
    QTest::newRow("a lone stem") << std::vector<Guesses>{stem} << "l" << std::vector<Guesses>{};
    QTest::newRow("a lone I with its bars")
        << std::vector<Guesses>{{g("I", 2.2f), g("1", -3.0f), g("l", -10.3f)}} << "I"
        << std::vector<Guesses>{};
    QTest::newRow("a stem among capitals")
        << std::vector<Guesses>{{g("H", 1.0f)}, {g("l", 0.4f), g("I", 0.3f)}, {g("T", 1.0f)}}
        << "HIT" << std::vector<Guesses>{};
    QTest::newRow("a stem among lower case")
        << std::vector<Guesses>{h, e, stem, stem, {g("o", 1.0f)}} << "hello"
        << std::vector<Guesses>{};
    // A box's neighbours are its context: they decide, and are left as they are.
    const Guesses round{g("0", 0.3f), g("o", 0.2f)};
    QTest::newRow("a box among digit boxes")
        << std::vector<Guesses>{round} << "0" << std::vector<Guesses>{three, four};
    QTest::newRow("a box among letter boxes")
        << std::vector<Guesses>{round} << "o" << std::vector<Guesses>{h, e};
    QTest::newRow("a stem box among capital boxes")
        << std::vector<Guesses>{stem} << "I" << std::vector<Guesses>{{g("H", 1.0f)}};
    // The user taught this ink as a digit or as a capital.
    zk::Guess ownZero = g("0", 0.3f), ownI = g("I", 0.5f);
    ownZero.own = ownI.own = true;
    QTest::newRow("a lone zero the user taught")
        << std::vector<Guesses>{{ownZero, g("o", 0.2f)}} << "0" << std::vector<Guesses>{};
    QTest::newRow("a zero the user taught among letters")
        << std::vector<Guesses>{h, {ownZero, g("o", 0.2f)}} << "h0" << std::vector<Guesses>{};
    QTest::newRow("an I the user taught")
        << std::vector<Guesses>{{ownI, g("l", 0.4f)}} << "I" << std::vector<Guesses>{};
    QTest::newRow("no other form offered")
        << std::vector<Guesses>{h, e, {g("0", 3.5f), g("a", 0.4f)}} << "he0"
        << std::vector<Guesses>{};
    // Inside a word of letters a digit or mark must be plainly the ink, not a near tie.
    QTest::newRow("a digit near a tie with a letter")
        << std::vector<Guesses>{h, e, {g("0", 0.5f), g("a", 0.4f)}} << "hea"
        << std::vector<Guesses>{};
    QTest::newRow("a mark near a tie with a letter")
        << std::vector<Guesses>{h, {g("-", 1.5f), g("y", -0.5f)}, e} << "hye"
        << std::vector<Guesses>{};
    QTest::newRow("a mark plainly the ink")
        << std::vector<Guesses>{h, {g("-", 3.5f), g("y", -0.5f)}, e} << "h-e"
        << std::vector<Guesses>{};
    QTest::newRow("slanted stems among letters")
        << std::vector<Guesses>{h, e, {g("/", 4.0f), g("l", -3.0f)}, {g("/", 4.0f), g("l", -6.0f)},
                                {g("o", 1.0f)}}
        << "hello" << std::vector<Guesses>{};
    QTest::newRow("a mark closing the word")
        << std::vector<Guesses>{h, e, {g("!", 0.5f), g("l", 0.4f)}} << "he!"
        << std::vector<Guesses>{};
    QTest::newRow("a word of digits keeps them")
        << std::vector<Guesses>{three, {g("0", 0.5f), g("a", 0.4f)}, four} << "304"
        << std::vector<Guesses>{};
    // Inside a word of small letters a capital is read only where the ink plainly says it;
    // one that only its size tells from its small letter never is.
    const Guesses tallS{g("S", 4.0f), g("s", 0.5f)};
    QTest::newRow("a tall s inside a word") << std::vector<Guesses>{h, tallS, e} << "hse"
                                            << std::vector<Guesses>{};
    QTest::newRow("a capital near a tie inside a word")
        << std::vector<Guesses>{h, e, {g("R", 1.5f), g("r", 0.5f)}} << "her"
        << std::vector<Guesses>{};
    QTest::newRow("a capital plainly the ink inside a word")
        << std::vector<Guesses>{h, e, {g("R", 4.0f), g("r", 0.5f)}} << "heR"
        << std::vector<Guesses>{};
    QTest::newRow("a capital opening a word") << std::vector<Guesses>{tallS, h, e} << "She"
                                              << std::vector<Guesses>{};
    QTest::newRow("a word of capitals")
        << std::vector<Guesses>{{g("H", 1.0f)}, {g("E", 1.0f)}, tallS} << "HES"
        << std::vector<Guesses>{};
}

void TestLookAlikes::decide()
{
    QFETCH(std::vector<Guesses>, characters);
    QFETCH(QString, firsts);
    QFETCH(std::vector<Guesses>, context);
    std::vector<Guesses> decided = characters;
    LookAlikes::decide(decided, context);
    QString got;
    for (size_t i = 0; i < decided.size(); ++i) {
        QCOMPARE(decided[i].size(), characters[i].size()); // reordered, nothing lost
        QVERIFY(decided[i].front().score >= decided[i].back().score);
        got += QString::fromStdString(decided[i].front().label);
    }
    QCOMPARE(got, firsts);
}

QTEST_GUILESS_MAIN(TestLookAlikes)
void TestLookAlikes::loneOfStrokes_data()
{
    QTest::addColumn<Guesses>("guesses");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<QString>("first");
    const Guesses one{g("1", 1.0f), g("t", -1.0f), g("I", -1.5f)};
    QTest::newRow("a one of one stroke") << one << 1 << "I";
    QTest::newRow("a one with its flag apart") << one << 2 << "1";
    QTest::newRow("a one of one stroke, clearly") << Guesses{g("1", 2.2f), g("I", -3.4f), g("l", -3.7f)}
                                                  << 1 << "1";
    QTest::newRow("a zero of two strokes") << Guesses{g("0", 3.0f), g("o", -5.0f)} << 2 << "o";
}

// A lone one written in several strokes is no l: any lead of the model over I decides; in one
// stroke only a clear lead (its hook) does.
void TestLookAlikes::loneOfStrokes()
{
    QFETCH(Guesses, guesses);
    QFETCH(int, strokes);
    QFETCH(QString, first);
    std::vector<Guesses> characters{guesses};
    LookAlikes::decide(characters, {}, stems(strokes));
    QCOMPARE(QString::fromStdString(characters.front().front().label), first);
}

void TestLookAlikes::loneTail_data()
{
    QTest::addColumn<Guesses>("guesses");
    QTest::addColumn<zk::InkStrokes>("ink");
    QTest::addColumn<QString>("first");
    // A bowl from its right side round, then the stem from there down, in one stroke.
    const zk::InkStroke bowl{{40, 10}, {20, 0}, {0, 15}, {20, 30}, {40, 20}, {40, 10}};
    zk::InkStroke straight = bowl, hooked = bowl;
    straight.push_back({40, 80});
    hooked.insert(hooked.end(), {{40, 70}, {30, 80}, {15, 78}, {5, 68}});
    const Guesses q{g("q", 1.1f), g("9", -1.5f), g("g", -3.0f)};
    QTest::newRow("a stem straight down") << q << zk::InkStrokes{straight} << "9";
    QTest::newRow("a tail hooking back") << q << zk::InkStrokes{hooked} << "q";
    QTest::newRow("a g without its tail")
        << Guesses{g("g", 0.5f), g("9", -0.8f)} << zk::InkStrokes{straight} << "9";
    QTest::newRow("a letter the model is sure of")
        << Guesses{g("q", 3.0f), g("9", -3.5f)} << zk::InkStrokes{straight} << "q";
}

// Alone, a g or q whose stem ends straight down is the 9 the model nearly rates alike.
void TestLookAlikes::loneTail()
{
    QFETCH(Guesses, guesses);
    QFETCH(zk::InkStrokes, ink);
    QFETCH(QString, first);
    std::vector<Guesses> characters{guesses};
    LookAlikes::decide(characters, {}, ink);
    QCOMPARE(QString::fromStdString(characters.front().front().label), first);
    std::vector<Guesses> word{{g("a", 1.0f)}, guesses};
    LookAlikes::decide(word);
    QCOMPARE(QString::fromStdString(word.back().front().label),
             QString::fromStdString(guesses.front().label)); // in a word, as read
}

#include "tst_lookalikes.moc"
