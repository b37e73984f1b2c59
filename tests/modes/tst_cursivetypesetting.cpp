/*
 * Tests how a cursive recognition result is marked for typesetting, settling, freezing and
 * character spacing. Each test builds a result from fixture words whose strokes carry chosen
 * times, then runs `markTypesetInk` with a list of keep-out rectangles and a stamp for the current
 * moment. It checks the `TypesetInk` and `SettledInk` caches and the retry and layout delays.
 * `freezeSettledWords` turns the settled pen words into box strokes and keeps their other
 * candidates. `markSpacedCharacterInk` marks a word by the kind of character it holds.
 */
#include "cursivefixtures.h"
#include "modes/cursivelayout.h"
#include "modes/cursivetypesetting.h"
#include "tests/fixedstampclock.h"

#include <QTest>

using namespace cursivefixtures;

// Which ink of the cursive pad is typeset and settled, and when.
class TestCursiveTypesetting : public QObject
{
    Q_OBJECT
private slots:
    void ageDecides_data();
    void ageDecides();
    void wordStillWrittenStaysInk();
    void settledNeedsSixReadyFollowers_data();
    void settledNeedsSixReadyFollowers();
    void separatorsFollowTheirPredecessor();
    void keepOutIsWidenedByTwiceTheReferenceHeight_data();
    void keepOutIsWidenedByTwiceTheReferenceHeight();
    void completeTextStopsTheLayout();
    void settledPenWordsFreezeIntoBoxes();
    void spacedCharacters_data();
    void spacedCharacters();

private:
    const QTime now = QTime(12, 0);
    // The stamp for `now`, given to `markTypesetInk` by the tests that date their strokes relative
    // to `now`.
    StrokeStamp stampNow() const { return {now, 1 << 30}; }
};

namespace {

// Times of day in milliseconds: `Noon` is 43,200,000 and `Midnight` is 86,400,000, one whole day.
constexpr qint64 Noon = 12 * 60 * 60 * 1000;
constexpr qint64 Midnight = 2 * Noon;

} // namespace

void TestCursiveTypesetting::ageDecides_data()
{
    // Ink is typeset at 1500 ms old and laid out at 2000 ms old. A young word is retried after
    // 1500 − age (1400 gives 100, 0 gives 1500). A typeset one is laid out after 2000 − age, never
    // less than 0 (1500 gives 500, 5000 gives 0). `layoutIn` of −1 means no layout is due.
    QTest::addColumn<qint64>("nowAt");
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("typeset");
    QTest::addColumn<bool>("retry");
    QTest::addColumn<int>("retryIn");
    QTest::addColumn<int>("layoutIn");
    QTest::newRow("1400 ms: retried 100 ms later") << Noon << 1400 << false << true << 100 << -1;
    QTest::newRow("just written") << Noon << 1 << false << true << 1499 << -1;
    QTest::newRow("written this moment: retried after the full age")
        << Noon << 0 << false << true << 1500 << -1;
    QTest::newRow("1500 ms: layout 500 ms later") << Noon << 1500 << true << false << 0 << 500;
    QTest::newRow("old: layout at once") << Noon << 5000 << true << false << 0 << 0;
    // Here the word is stamped at `Midnight` + 900, and its age of 100 ms still gives a retry
    // after 1400 ms.
    QTest::newRow("written after midnight, window reaching back before it")
        << Midnight + 1000 << 100 << false << true << 1400 << -1;
    QTest::newRow("written before midnight, 1400 ms")
        << Midnight + 900 << 1400 << false << true << 100 << -1;
    QTest::newRow("written before midnight, 1500 ms: layout 500 ms later")
        << Midnight + 900 << 1500 << true << false << 0 << 500;
    QTest::newRow("written before midnight, 1900 ms: layout 100 ms later")
        << Midnight + 300 << 1900 << true << false << 0 << 100;
}

void TestCursiveTypesetting::ageDecides()
{
    QFETCH(qint64, nowAt);
    QFETCH(int, age);
    QFETCH(bool, typeset);
    QFETCH(bool, retry);
    QFETCH(int, retryIn);
    QFETCH(int, layoutIn);
    const RecognitionResult r = [&] {
        // The clock lives only while the result is built, so the word's strokes are dated `nowAt`
        // − age and later calls are not affected.
        const FixedStampClock clock(nowAt - age);
        return result({word("hello", QRectF(0, 0, 200, 50))});
    }();
    const TypesetMarks marks = markTypesetInk(r, {}, StrokeStamp::atClock(nowAt, 1 << 30));
    // Typesetting covers the whole root ink or nothing, so equality with the root ink stands for
    // "typeset".
    QCOMPARE(marks.result.cachedInk(TypesetInk) == r.root().ink(), typeset);
    // A single word never has six followers, so it never settles.
    QVERIFY(marks.result.cachedInk(SettledInk).isEmpty());
    QCOMPARE(marks.retry, retry);
    if (retry)
        QCOMPARE(marks.retryIn, retryIn);
    QCOMPARE(marks.layoutDue, layoutIn >= 0);
    if (layoutIn >= 0)
        QCOMPARE(marks.layoutIn, layoutIn);
}

// A word that is still being written, its first stroke long ago but its last one just now,
// stays ink until its last stroke is old enough.
void TestCursiveTypesetting::wordStillWrittenStaysInk()
{
    // The retry time comes from the last stroke: 1500 − 400 gives 1100, although the first stroke
    // is 3000 ms old.
    const QList<Stroke> strokes{penStroke(QRectF(0, 0, 40, 50), now.addMSecs(-3000)),
                                penStroke(QRectF(50, 0, 40, 50), now.addMSecs(-400))};
    const RecognitionResult r = result({wordOn("hl", strokes)});
    const TypesetMarks marks = markTypesetInk(r, {}, stampNow());
    QVERIFY(marks.result.cachedInk(TypesetInk).isEmpty());
    QVERIFY(marks.retry);
    QCOMPARE(marks.retryIn, 1100);
    QVERIFY(!marks.layoutDue);
}

void TestCursiveTypesetting::settledNeedsSixReadyFollowers_data()
{
    QTest::addColumn<int>("ready");
    QTest::addColumn<int>("young");
    QTest::addColumn<int>("settled");
    // A word settles once six ready segments follow it, so `settled` is ready − 6 when that is
    // positive. Young words after the ready ones are typeset neither themselves nor count as
    // followers.
    QTest::newRow("six ready") << 6 << 0 << 0;
    QTest::newRow("seven ready: the first") << 7 << 0 << 1;
    QTest::newRow("nine ready: three") << 9 << 0 << 3;
    QTest::newRow("seven ready, then a young word: one") << 7 << 1 << 1;
    QTest::newRow("eight ready, then a young word: two") << 8 << 1 << 2;
}

void TestCursiveTypesetting::settledNeedsSixReadyFollowers()
{
    QFETCH(int, ready);
    QFETCH(int, young);
    QFETCH(int, settled);
    QList<Segment> words;
    for (int i = 0; i < ready + young; ++i) {
        // Ready words are 3000 ms old and young ones 10 ms old.
        const QTime written = now.addMSecs(i < ready ? -3000 : -10);
        words << word("ab", QRectF(i * 100, 0, 60, 40), false, written);
    }
    const TypesetMarks marks = markTypesetInk(result(words), {}, stampNow());
    QCOMPARE(marks.result.cachedInk(SettledInk), inkOf(words.mid(0, settled)));
    QCOMPARE(marks.result.cachedInk(TypesetInk), inkOf(words.mid(0, ready)));
}

// A space is as ready as the word before it: it completes the first word's
// window of seven.
void TestCursiveTypesetting::separatorsFollowTheirPredecessor()
{
    QList<Segment> line;
    for (int i = 0; i < 6; ++i)
        line << word("ab", QRectF(i * 100, 0, 60, 40), false, now.addMSecs(-3000));
    // The line becomes word, space, then five words, so the first word is followed by six
    // segments.
    line.insert(1, space());
    const TypesetMarks marks = markTypesetInk(result(line), {}, stampNow());
    QCOMPARE(marks.result.cachedInk(SettledInk), line.at(0).ink());
}

void TestCursiveTypesetting::keepOutIsWidenedByTwiceTheReferenceHeight_data()
{
    QTest::addColumn<double>("keepOutX");
    QTest::addColumn<bool>("typeset");
    // The word spans x 0 .. 60, the reference height is 50: a keep-out
    // rectangle of width 10 reaches 100 units further on either side.
    QTest::newRow("over the word") << 20.0 << false;
    // With 159, the widened rectangle starts at 159 − 100 = 59 and overlaps the word's right edge
    // at 60; with 161 it starts at 61 and misses it. On the left, −109 reaches −99 + 100 = 1 > 0,
    // while −111 reaches only −1.
    QTest::newRow("within twice the height to the right") << 159.0 << false;
    QTest::newRow("beyond twice the height to the right") << 161.0 << true;
    QTest::newRow("within twice the height to the left") << -109.0 << false;
    QTest::newRow("beyond twice the height to the left") << -111.0 << true;
}

void TestCursiveTypesetting::keepOutIsWidenedByTwiceTheReferenceHeight()
{
    QFETCH(double, keepOutX);
    QFETCH(bool, typeset);
    const RecognitionResult r =
        result({word("ab", QRectF(0, 0, 60, 40), false, now.addMSecs(-3000))}, 50);
    const TypesetMarks marks = markTypesetInk(r, {QRectF(keepOutX, 0, 10, 40)}, stampNow());
    QCOMPARE(!marks.result.cachedInk(TypesetInk).isEmpty(), typeset);
}

void TestCursiveTypesetting::completeTextStopsTheLayout()
{
    // The word is only 10 ms old, but its ink is already stored as typeset, so nothing is left to
    // wait for.
    RecognitionResult r = result({word("ab", QRectF(0, 0, 60, 40), false, now.addMSecs(-10))});
    r.storeInkOfType(TypesetInk, r.root().ink());
    const TypesetMarks marks = markTypesetInk(r, {}, stampNow());
    QVERIFY(!marks.retry);
    QVERIFY(!marks.layoutDue);
    QCOMPARE(marks.result.cachedInk(TypesetInk), r.root().ink());
}

void TestCursiveTypesetting::settledPenWordsFreezeIntoBoxes()
{
    Segment settled = word("abc", QRectF(0, 0, 90, 40));
    // Adds a second reading, `abd`, to the word.
    settled.appendCandidate(word("abd", QRectF(0, 0, 90, 40)).selectedCandidate());
    const Segment pending = word("de", QRectF(200, 0, 60, 40));
    RecognitionResult r = result({settled, space(), pending});
    r.storeInkOfType(SettledInk, settled.ink());
    // Only the first word is settled, and the whole text is typeset.
    r.storeInkOfType(TypesetInk, r.root().ink());
    const RecognitionResult frozen = freezeSettledWords(r);

    const QList<Segment> words = frozen.root().segmentsOfType(ResultNode::Word);
    QCOMPARE(words.size(), 3);
    // One box per letter of `abc`.
    QVERIFY(words.at(0).ink().isAllOfKind(Stroke::Box));
    QCOMPARE(words.at(0).ink().strokes().size(), 3);
    QCOMPARE(words.at(0).selectedCandidate().label(), QStringLiteral("abc"));
    // The other reading stays on offer, its letters on the new boxes.
    QCOMPARE(words.at(0).candidates().size(), 2);
    const ResultNode other = words.at(0).candidates().at(1);
    QCOMPARE(other.label(), QStringLiteral("abd"));
    QCOMPARE(other.children().size(), 3);
    for (const Segment &letter : other.children())
        QVERIFY(letter.ink().isAllOfKind(Stroke::Box) && words.at(0).ink().contains(letter.ink()));
    // The unsettled word keeps its pen ink as it was.
    QCOMPARE(words.at(2).ink(), pending.ink());
    QCOMPARE(frozen.cachedInk(SettledInk), words.at(0).ink());
    QCOMPARE(frozen.cachedInk(TypesetInk), frozen.root().ink());
    // Freezing leaves the layout of the result unchanged.
    QCOMPARE(frozen.layout(), r.layout());

    // Nothing settled: the result comes back as it was.
    RecognitionResult open = result({pending});
    // With no `SettledInk` stored, the frozen result equals its input.
    QCOMPARE(freezeSettledWords(open), open);
}

void TestCursiveTypesetting::spacedCharacters_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("spaced");
    QTest::newRow("latin letter") << "a" << true;
    QTest::newRow("capital") << "Q" << true;
    QTest::newRow("digit") << "7" << false;
    QTest::newRow("apostrophe") << "'" << false;
    QTest::newRow("colon") << ":" << false;
    QTest::newRow("bracket") << "(" << false;
    // Arabic letters and digits, like Latin digits and punctuation, are not marked; Latin letters
    // and kana are.
    QTest::newRow("arabic letter") << QString(QChar(0x062F)) << false;
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << false;
    QTest::newRow("kana") << QString(QChar(0x3042)) << true;
}

void TestCursiveTypesetting::spacedCharacters()
{
    QFETCH(QString, label);
    QFETCH(bool, spaced);
    const Segment w = word(label, QRectF(0, 0, 40, 40));
    // The word is followed by a space, so only the word's own ink can be marked.
    const RecognitionResult marked = markSpacedCharacterInk(result({w, space()}));
    QCOMPARE(marked.cachedInk(SpacedCharacterInk), spaced ? w.ink() : InkRange());
}

QTEST_GUILESS_MAIN(TestCursiveTypesetting)
#include "tst_cursivetypesetting.moc"
