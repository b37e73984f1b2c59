/*
 * Tests for merging a fresh recognizer reading, the wet result, into the cursive model, and for
 * taking back backspaces read as words. Models and readings are built from fixture words with
 * boxes. The merge keeps readings of ink already marked settled and carries the model's cached ink
 * marks across. Whether respacing runs before or after the merge decides if a trailing space
 * survives.
 */
#include "cursivefixtures.h"
#include "modes/cursivelayout.h"
#include "modes/cursivemerge.h"

#include <QTest>

using namespace cursivefixtures;

// A new reading of the recognizer merged into the cursive model.
class TestCursiveMerge : public QObject
{
    Q_OBJECT
private slots:
    void respacingBeforeOrAfter_data();
    void respacingBeforeOrAfter();
    void settledInkKeepsTheModelsReading();
    void marksOfTheModelCarryOver();
    void backspacesTakeBackWhatStandsBefore_data();
    void backspacesTakeBackWhatStandsBefore();

private:
    // The text of a result is its root's selected label, with spaces and any backspace key
    // included.
    QString textOf(const RecognitionResult &r) { return r.root().selectedCandidate().label(); }
};

void TestCursiveMerge::respacingBeforeOrAfter_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("text");
    // Respacing the merged model keeps a space after the last word.
    QTest::newRow("after the merge") << false << "hello world ";
    // Respacing before the merge leaves no space after the last word.
    QTest::newRow("before the merge") << true << "hello world";
}

void TestCursiveMerge::respacingBeforeOrAfter()
{
    QFETCH(bool, before);
    QFETCH(QString, text);
    const Segment hello = word("hello", QRectF(0, 0, 100, 40));
    const Segment world = word("world", QRectF(150, 0, 100, 40));
    // The model reads both words' ink as a single word labelled #, so the whole text must come
    // from the wet reading.
    const RecognitionResult model = result({wordOn("#", hello.ink().strokes() + world.ink().strokes())});
    const RecognitionResult wet = result({hello, space(), world});
    QCOMPARE(textOf(mergeWetResult(model, wet, before)), text);
}

void TestCursiveMerge::settledInkKeepsTheModelsReading()
{
    const Segment hello = word("hello", QRectF(0, 0, 100, 40));
    const Segment world = word("world", QRectF(150, 0, 100, 40));
    RecognitionResult model = result({hello, space(), wordOn("#", world.ink().strokes())});
    // Marking hello's ink settled is what keeps its model reading through the merge below; it is
    // also marked typeset.
    model.storeInkOfType(SettledInk, hello.ink());
    model.storeInkOfType(TypesetInk, hello.ink());

    // The recognizer reads the settled word differently; only the new ink
    // takes its reading.
    const Segment misread = wordOn("hallo", hello.ink().strokes());
    const RecognitionResult wet = result({misread, space(), world});
    const RecognitionResult merged = mergeWetResult(model, wet, false);
    // hello keeps its settled reading, world takes the wet one, and respacing after the merge adds
    // the trailing space.
    QCOMPARE(textOf(merged), QStringLiteral("hello world "));
    // The merged ink equals the model's ink.
    QCOMPARE(merged.root().ink(), model.root().ink());
}

void TestCursiveMerge::marksOfTheModelCarryOver()
{
    const Segment hello = word("hello", QRectF(0, 0, 100, 40));
    const Segment world = word("world", QRectF(150, 0, 100, 40));
    RecognitionResult model = result({hello, space(), wordOn("#", world.ink().strokes())});
    model.storeInkOfType(TypesetInk, hello.ink());
    const RecognitionResult merged = mergeWetResult(model, result({hello, space(), world}), false);
    // The typeset mark on hello's ink survives the merge unchanged.
    QCOMPARE(merged.cachedInk(TypesetInk), hello.ink());
    // No settled mark was stored, and none appears.
    QVERIFY(merged.cachedInk(SettledInk).isEmpty());
}

void TestCursiveMerge::backspacesTakeBackWhatStandsBefore_data()
{
    // A private-use character that the rows use as the backspace key.
    const QString key = QString::fromUcs4(U"\U000F0002");
    QTest::addColumn<QStringList>("words"); // "_" a space
    QTest::addColumn<QString>("text");
    QTest::newRow("the last letter of the word") << QStringList{"hello", key} << "hell";
    QTest::newRow("a space") << QStringList{"hi", "_", key} << "hi";
    // Only b is taken; the space before it stays, which leaves a followed by a space.
    QTest::newRow("a word of one letter") << QStringList{"a", "_", "b", key} << "a ";
    // A backspace in mid-line takes only from the word just before it.
    QTest::newRow("within the line") << QStringList{"hello", key, "_", "world"} << "hell world";
    // Two keys take b and a; the third has nothing before it and stays in the text for the
    // application.
    QTest::newRow("more than the word holds")
        << QStringList{"ab", key, key, key} << key;
    QTest::newRow("nothing before it, a key for the application") << QStringList{key} << key;
}

// A backspace read after a word takes back its last letter, ink and all.
void TestCursiveMerge::backspacesTakeBackWhatStandsBefore()
{
    QFETCH(QStringList, words);
    QFETCH(QString, text);
    const QString key = QString::fromUcs4(U"\U000F0002");
    QList<Segment> segments;
    double x = 0;
    for (const QString &w : words) {
        // Boxes are 30 units per character and 20 apart, so no two words' ink overlaps.
        const QRectF box(x, 0, 30 * w.size(), 40);
        if (w == "_")
            segments << space();
        else
            segments << (w == key ? wordOn(key, {penStroke(box)}) : word(w, box));
        x += box.width() + 20;
    }
    RecognitionResult model = result(segments);
    // The typeset mark covers all ink, so the final check shows that it shrinks with the
    // characters taken back.
    model.storeInkOfType(TypesetInk, model.root().ink());
    const RecognitionResult taken = applyBackspaces(model);
    QCOMPARE(textOf(taken), text);
    // The ink left is the ink of the characters left.
    InkRange characters;
    for (const Segment &c : taken.root().segmentsOfType(ResultNode::Character))
        characters = characters.united(c.ink());
    QCOMPARE(taken.root().ink(), characters);
    QCOMPARE(taken.cachedInk(TypesetInk), taken.root().ink());
}

QTEST_MAIN(TestCursiveMerge)
#include "tst_cursivemerge.moc"
