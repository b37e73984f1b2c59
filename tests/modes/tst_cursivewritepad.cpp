/*
 * Drives a CursiveWritepad through QtTest. A Pad helper owns the pad and its magic and clear
 * actions, spies on its configuration status and exports, and feeds it strokes either as mouse
 * events on the view's viewport or as posted RTScrivelEvent pen events. Ink comes from three
 * sources: fixture ink files loaded once in initTestCase, real pen letters assembled into words by
 * penLetters and penWord, or mouseWord's letter shapes. Each test configures a locale, writes,
 * waits for a settled export, and then checks the text, the word segments, the typeset items in
 * the scene, the layout glide or the pad buttons. Tests that depend on the typeset and layout
 * times freeze the pad clock and advance it by hand.
 */
#include "cursivefixtures.h"
#include "frozenpadclock.h"
#include "inkreader.h"
#include "mouseletters.h"
#include "writepadfixtures.h"
#include "modes/cursivecandidatesitem.h"
#include "modes/cursiveexpansion.h"
#include "modes/cursivelayout.h"
#include "modes/cursivelayoutanimation.h"
#include "modes/cursivetypesetitem.h"
#include "modes/cursiveupdater.h"
#include "pad/demoplayer.h"
#include "pad/glyphmetrics.h"
#include "pad/hoverlabelitem.h"
#include "pad/padclock.h"
#include "modes/cursivewritepad.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/typesetitem.h"
#include "skin/svguibutton.h"
#include "windows/rtscrivelevent.h"
#include "engine/tools/inkcorpus.h"

#include <QGraphicsItemGroup>
#include "recognition/enginebinding.h"
#include "recognition/instantrecognizer.h"

#include <QAction>
#include <QHBoxLayout>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace writepadfixtures;

// Returns n points spaced evenly from a to b, both ends included. With the default of 20, point i
// lies at a + (b - a) * i / 19. No caller passes n, so every gesture line has 20 points.
QList<QPointF> line(const QPointF &a, const QPointF &b, int n = 20)
{
    QList<QPointF> points;
    for (int i = 0; i < n; ++i)
        points << a + (b - a) * (double(i) / (n - 1));
    return points;
}

// Expected export text for the key gestures in gestures_data. A backspace or space gesture on an
// empty pad exports exactly one of these code points, and the return gesture appends one to the
// written text.
const QString Backspace = QString::fromUcs4(U"\U000F0002");
const QString Space = QString::fromUcs4(U"\U000F0003");
const QString Return = QString::fromUcs4(U"\U000F0004");

// The letters of one writer of real pen ink, each its first sample.
QHash<QChar, QList<Stroke>> penLetters(const char *file)
{
    QHash<QChar, QList<Stroke>> letters;
    zk::InkCorpus corpus;
    // The file is read from the source tree's ink directory, so SCRIVEL_SOURCE_DIR must be a
    // string literal defined at build time.
    corpus.read(std::string(SCRIVEL_SOURCE_DIR "/resources/ink/uji-v1/") + file);
    for (const zk::InkCorpus::Sample &sample : corpus.samples()) {
        // Only the label's first character keys the map. The first sample for each character wins,
        // because later samples with the same character are skipped.
        const QChar c = QString::fromStdString(sample.label).at(0);
        if (letters.contains(c))
            continue;
        for (const zk::InkStroke &points : sample.ink) {
            // Each ink stroke becomes a polyline path that starts at its first point. The loop
            // also lines to that first point again, adding a zero-length segment.
            QPainterPath path(QPointF(points.front().x, points.front().y));
            for (const zk::InkPoint &point : points)
                path.lineTo(point.x, point.y);
            letters[c] << makePathStroke(path);
        }
    }
    return letters;
}

// The word in those letters from left to right, x-height letters h / 2 high, the others h.
QList<Stroke> penWord(const QHash<QChar, QList<Stroke>> &letters, const QString &word,
                      QPointF at, double h)
{
    QList<Stroke> strokes;
    for (const QChar c : word) {
        QRectF box;
        // The box is the union of the letter's stroke bounds. A character missing from letters
        // yields no strokes and an empty box, so it only advances by the h / 6 gap.
        for (const Stroke &s : letters.value(c))
            box |= s.boundingRect();
        const bool small = QStringLiteral("acemnorsuvwxz").contains(c);
        // Scales a letter listed as x-height to h / 2 high and any other letter to h high. qMax
        // keeps a flat letter from dividing by zero. Example: an 'e' 40 high with h 120 gets scale
        // 60 / 40 = 1.5.
        const double scale = (small ? h / 2 : h) / qMax(1.0, box.height());
        QTransform place;
        // The three steps apply in reverse order: the box's top left moves to the origin, the
        // letter is scaled, then it is placed so its bottom sits at at.y() + h. This gives every
        // letter a common baseline whatever its height.
        place.translate(at.x(), at.y() + h - box.height() * scale);
        place.scale(scale, scale);
        place.translate(-box.left(), -box.top());
        for (const Stroke &s : letters.value(c))
            strokes << makePathStroke(place.map(s.path()));
        // Moves on by the scaled width plus a gap of h / 6, which is 20 for h 120.
        at.rx() += box.width() * scale + h / 6;
    }
    return strokes;
}

// A word in the Greek or Cyrillic mouse letters, x-height h, as the pointer draws it: a point
// every thirtieth of h, each mark right after its letter.
QList<QList<QPointF>> mouseWord(const QString &word, QPointF at, double h)
{
    QList<QList<QPointF>> strokes;
    // Maps a stroke given in units of h to scene points from at, filling each segment with points
    // about h / 30 apart. For h 225 that is one point every 7.5 scene units. Each segment adds its
    // start but not its end, and the stroke's last point is added once. at is captured by
    // reference, so each letter lands at the advanced position.
    auto placed = [&](const QList<QPointF> &stroke) {
        QList<QPointF> out;
        for (int i = 0; i + 1 < stroke.size(); ++i) {
            const QPointF a = at + h * stroke[i], b = at + h * stroke[i + 1];
            // qMax keeps at least one point for a segment shorter than one step.
            const int steps = qMax(1, int(QLineF(a, b).length() / (h / 30)));
            for (int k = 0; k < steps; ++k)
                out << a + (b - a) * k / steps;
        }
        out << at + h * stroke.last();
        return out;
    };
    for (const QChar c : word) {
        const mouseletters::MouseLetter letter = mouseletters::mouseLetter(c);
        for (const QList<QPointF> &stroke : letter.strokes)
            strokes << placed(stroke);
        // A letter's mark becomes its own stroke, written right after the letter's strokes.
        if (!letter.mark.isEmpty())
            strokes << placed(letter.mark);
        // The next letter starts after this letter's advance plus 0.35 of h.
        at.rx() += h * (letter.advance + 0.35);
    }
    return strokes;
}

// Ink of the fixtures is drawn twice its size, its top left at the origin.
constexpr double InkScale = 2.0;
// Scene point where write places fixture ink by default. With InkScale, the fixture point (15, 24)
// lands at (130, 348), where englishLine and gestures_data expect the left and top of 'hello'.
const QPointF Origin(100, 300);

} // namespace

// A cursive pad on the engine library, written with the mouse and the pen.
class Pad : public QObject
{
    Q_OBJECT
public:
    // Builds the pad with default settings, left-to-right writing and no parent, and hands it the
    // two actions. The spies connect in the initializer list before initialize runs, so no status
    // or export emitted from then on is missed.
    Pad()
        : magic("magic"),
          clear("clear"),
          pad(BehaviourSettings(), ItemStyle(), WritingDirection::LeftToRight, nullptr, &magic,
              &clear),
          status(&pad, &InputWidget::configStatus),
          exports(&pad, &InputWidget::exportModel)
    {
        // Made checkable because the tests switch the magic mode with setChecked.
        magic.setCheckable(true);
        pad.initialize();
        // Sized and shown before any test maps scene points to viewport pixels or sends events to
        // the viewport.
        pad.resize(1200, 300);
        pad.show();
    }

    // Sets the locale's language, then waits up to 20 seconds until the latest status has a
    // nonzero first argument. It succeeds only if that value is 1, so the 0 that
    // configuresForItsLanguage sees first does not end the wait.
    bool configure(const QString &locale)
    {
        // Cleared first so that a status left over from an earlier configuration cannot end the
        // wait early.
        status.clear();
        pad.setLanguage(language(locale));
        return QTest::qWaitFor([this] { return !status.isEmpty() && status.last().at(0) != 0; },
                               20000)
               && status.last().at(0).toInt() == 1;
    }

    // Maps through the view's current transform and scroll to whole viewport pixels, as the mouse
    // events need.
    QPoint pixel(const QPointF &scenePoint) const
    {
        return pad.view()->mapFromScene(scenePoint);
    }

    // Presses at the first point, moves through the inner points and releases at the last. A
    // two-point stroke is only a press and a release.
    void mouseStroke(const QList<QPointF> &scenePoints)
    {
        QWidget *vp = pad.view()->viewport();
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, pixel(scenePoints.first()));
        for (int i = 1; i + 1 < scenePoints.size(); ++i)
            QTest::mouseMove(vp, pixel(scenePoints.at(i)));
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, pixel(scenePoints.last()));
    }

    void penStroke(const QList<QPointF> &scenePoints)
    {
        // Converts view pixels to the pen event's units of 2540 per logical inch. On a 96 dpi
        // screen one pixel is 2540 / 96 ≈ 26.46 units.
        const double perPixel = 2540.0 / pad.view()->viewport()->logicalDpiX();
        for (int i = 0; i < scenePoints.size(); ++i) {
            // The first point is a press, the last a release and the others moves; a one-point
            // stroke is only a press.
            const RTScrivelEvent::Kind kind = i == 0 ? RTScrivelEvent::Press
                : i + 1 == scenePoints.size() ? RTScrivelEvent::Release
                                                : RTScrivelEvent::Move;
            const QPointF at = pad.view()->mapFromScene(scenePoints.at(i));
            // Events are posted rather than sent, and QCoreApplication takes ownership of each
            // one. The processEvents call after the loop delivers the whole stroke in order before
            // write moves on.
            QCoreApplication::postEvent(pad.view(), new RTScrivelEvent(kind, at * perPixel));
        }
        QCoreApplication::processEvents();
    }

    // Scales each fixture stroke by InkScale and shifts it to at, then writes it with the pen or
    // the mouse. With the default Origin, the fixture point (10, 20) lands at (120, 340).
    void write(const QList<Stroke> &ink, bool pen, const QPointF &at = Origin)
    {
        for (const Stroke &s : ink) {
            QList<QPointF> points;
            for (const QPointF &p : pointsOf(s))
                points << at + p * InkScale;
            if (pen)
                penStroke(points);
            else
                mouseStroke(points);
        }
    }

    // The last export once the controller is idle with nothing pending.
    RecognitionResult settledExport(int timeout = 20000)
    {
        return writepadfixtures::settledExport(pad, exports, timeout);
    }

    // Declaration order matters. The actions are built before the pad that takes their addresses,
    // and the spies after the pad they watch. Destruction runs in reverse, so the spies go before
    // the pad.
    QAction magic;
    QAction clear;
    CursiveWritepad pad;
    QSignalSpy status;
    QSignalSpy exports;
};

// QtTest runs these private slots in declaration order. initTestCase starts the engine and loads
// the fixture ink, and cleanupTestCase stops the engine after the last test.
class TestCursiveWritepad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void configuresForItsLanguage();
    void englishLine_data();
    void englishLine();
    void japaneseLine();
    void wordWrittenStrokeByStroke_data();
    void wordWrittenStrokeByStroke();
    void gestures_data();
    void gestures();
    void configurationChangeDuringALongRecognition();
    void tapsOnAWord();
    void typesetWordsAndTheirCandidates();
    void layoutGlidesTheWords();
    void longLineGoesOnBelow();
    void laidOutWordOffersItsAlternatives_data();
    void laidOutWordOffersItsAlternatives();
    void importedTextIsTypesetInPlace_data();
    void importedTextIsTypesetInPlace();
    void padButtonsAndMagicMode();
    void padGrowsAsWritingNearsItsEdge();
    void openCandidateListMakesRoom_data();
    void openCandidateListMakesRoom();
    void padButtonsDeletedElsewhere_data();
    void padButtonsDeletedElsewhere();

private:
    // Fixture ink keyed by the written text, such as "hello world" or a single character. It is
    // filled once in initTestCase and only read afterwards.
    QMap<QString, QList<Stroke>> latin;
    QMap<QString, QList<Stroke>> japanese;
};

void TestCursiveWritepad::initTestCase()
{
    // Every test needs the engine, so a failed start here stops the run before any test.
    QVERIFY(startEngine());
    latin = readInkFile(dataFile("latin.ink"));
    japanese = readInkFile(dataFile("japanese.ink"));
    // Confirms the entries the tests rely on are present. value() of a missing key returns an
    // empty list, which would otherwise fail later with a less clear message.
    QVERIFY(!latin.value("hello world").isEmpty());
    QVERIFY(!japanese.value("日").isEmpty());
}

void TestCursiveWritepad::cleanupTestCase()
{
    stopEngine();
}

void TestCursiveWritepad::configuresForItsLanguage()
{
    Pad p;
    QVERIFY(p.configure("en_US"));
    // configure succeeded on a final status of 1, and the first status recorded after setLanguage
    // was 0.
    QCOMPARE(p.status.first().at(0).toInt(), 0);
    QVERIFY(!p.pad.scene()->isBlocked());
    QVERIFY(p.pad.isRecognizerBound());
    // The checked entry of the configurations menu names the configuration chosen for en_US.
    QCOMPARE(p.pad.configs()->checkedAction()->text(), QStringLiteral("Cursive"));

    // A language without configurations fails and leaves no recognizer bound.
    p.status.clear();
    p.pad.setLanguage(language("xx_YY"));
    // Exactly one status arrives, synchronously and without a 0 first, so no wait is needed.
    QCOMPARE(p.status.size(), 1);
    QCOMPARE(p.status.first().at(0).toInt(), 2);
}

void TestCursiveWritepad::englishLine_data()
{
    // Each row runs englishLine once, once with mouse events and once with posted pen events.
    QTest::addColumn<bool>("pen");
    QTest::newRow("mouse") << false;
    QTest::newRow("pen") << true;
}

void TestCursiveWritepad::englishLine()
{
    QFETCH(bool, pen);
    Pad p;
    QVERIFY(p.configure("en_US"));
    const QList<Stroke> ink = latin.value("hello world");
    p.write(ink, pen);
    const RecognitionResult r = p.settledExport();
    // The export text ends with a space after the last word.
    QCOMPARE(textOf(r), QStringLiteral("hello world "));

    const QList<Segment> words = r.root().segmentsOfType(ResultNode::Word);
    // 'world' is the third word segment, so index 1 lies between the two words.
    QVERIFY(words.size() >= 3);
    QCOMPARE(words.at(0).selectedCandidate().label(), QStringLiteral("hello"));
    QCOMPARE(words.at(2).selectedCandidate().label(), QStringLiteral("world"));
    QVERIFY(words.at(0).candidates().size() > 1);
    // The words' ink is the written strokes mapped back: hello has six.
    QCOMPARE(words.at(0).ink().strokes().size(), 6);
    // 'world' holds every stroke that 'hello' does not.
    QCOMPARE(words.at(2).ink().strokes().size(), ink.size() - 6);
    QCOMPARE(r.root().ink().strokes().size(), ink.size());
    const QRectF hello = words.at(0).ink().boundingRect();
    // The fixture box of 'hello' at (15, 24), 104 by 63, scaled and moved as write does, spans
    // (130, 348) to (338, 474). The word's ink must match its left and bottom within 4 scene
    // units.
    const QRectF written(Origin + QPointF(15, 24) * InkScale, QSizeF(104, 63) * InkScale);
    QVERIFY2(qAbs(hello.left() - written.left()) < 4 && qAbs(hello.bottom() - written.bottom()) < 4,
             qPrintable(QString("%1 %2").arg(hello.left()).arg(hello.bottom())));
}

void TestCursiveWritepad::wordWrittenStrokeByStroke_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("mouseLetters");
    QTest::addColumn<int>("msPerStroke");
    // Each word is added twice: once with no pad time between strokes, and once with 900 ms after
    // each stroke. This gives six rows.
    for (const int ms : {0, 900}) {
        const char *pace = ms ? ", slowly" : "";
        // The Greek and Russian words use mouseWord's letter shapes, and the English word uses
        // real pen letters.
        QTest::addRow("λόγος%s", pace) << "el_GR" << "λόγος" << true << ms;
        QTest::addRow("слово%s", pace) << "ru_RU" << "слово" << true << ms;
        QTest::addRow("hello%s", pace) << "en_US" << "hello" << false << ms;
    }
}

// A word written stroke by stroke with the mouse 45 pixels to the x-height, each stroke read
// before the next, reads as the word, also when the mouse takes its time over each stroke.
void TestCursiveWritepad::wordWrittenStrokeByStroke()
{
    QFETCH(QString, locale);
    QFETCH(QString, word);
    QFETCH(bool, mouseLetters);
    QFETCH(int, msPerStroke);
    Pad p;
    QVERIFY(p.configure(locale));
    FrozenPadClock clock;
    QList<QList<QPointF>> strokes;
    if (mouseLetters) {
        // mouseWord's h of 225 puts a point every 7.5 scene units. penWord's h of 450 makes its
        // x-height letters 225 high as well.
        strokes = mouseWord(word, QPointF(200, 250), 225);
    } else {
        const QHash<QChar, QList<Stroke>> letters = penLetters("UJIpenchars-w01.txt");
        for (const Stroke &s : penWord(letters, word, QPointF(200, 250), 450))
            strokes << pointsOf(s);
    }
    for (const QList<QPointF> &stroke : strokes) {
        // Taken anew for each stroke, so that the wait below ends on an export caused by this
        // stroke.
        const qsizetype before = p.exports.size();
        p.mouseStroke(stroke);
        QVERIFY(QTest::qWaitFor([&] { return p.exports.size() > before; }, 20000));
        // Every stroke, even one that is only part of a letter, must already read as some
        // non-empty text.
        QVERIFY(!textOf(p.settledExport()).isEmpty());
        // For the slow rows, pad time moves on 900 ms after each stroke has been read.
        clock.advance(msPerStroke);
        QCoreApplication::processEvents();
    }
    // trimmed drops the trailing space the export adds after the word.
    QCOMPARE(textOf(p.settledExport()).trimmed(), word);
}

void TestCursiveWritepad::japaneseLine()
{
    Pad p;
    QVERIFY(p.configure("ja_JP"));
    p.write(japanese.value("日"), false, Origin);
    // The second character is written 250 scene units to the right of the first, also with the
    // mouse.
    p.write(japanese.value("十"), false, Origin + QPointF(250, 0));
    const RecognitionResult r = p.settledExport();
    QCOMPARE(textOf(r).trimmed(), QStringLiteral("日十"));
    const QList<Segment> characters = r.root().segmentsOfType(ResultNode::Character);
    QVERIFY(characters.size() >= 2);
    // The first character segment holds exactly the strokes written for 日, so none of 十's strokes
    // were grouped into it.
    QCOMPARE(characters.first().ink().strokes().size(), japanese.value("日").size());
}

void TestCursiveWritepad::gestures_data()
{
    // written says whether "hello world" is written and settled before the gesture. text is the
    // whole export text expected after it.
    QTest::addColumn<bool>("written");
    QTest::addColumn<QList<QPointF>>("gesture");
    QTest::addColumn<QString>("text");
    // "hello world" lies from x 130 to 1260 and y 348 to 474; "world" starts
    // at 752, the "e" of "hello" ends at 338 and the first "l" starts at 376.
    QTest::newRow("strike-through erases a word")
        << true << line({730, 420}, {1290, 424}) << QStringLiteral("hello ");
    // A five-point stroke that goes down to the right of the text, then leftwards along the
    // bottom.
    QTest::newRow("return adds a new line")
        << true << QList<QPointF>{{1600, 340}, {1604, 420}, {1606, 480}, {1500, 484}, {1400, 488}}
        << QString("hello world" + Return);
    // A nearly vertical bar at x 357 to 359, between the 'e' ending at 338 and the 'l' starting at
    // 376, and taller than the line's 348 to 474.
    QTest::newRow("insert bar splits a word")
        << true << line({357, 300}, {359, 520}) << QStringLiteral("he llo world ");
    // After a word the keys act on the pad's text.
    QTest::newRow("backspace after a word takes back its last letter")
        << true << line({1620, 420}, {1320, 416}) << QStringLiteral("hello worl ");
    // A down, across and up stroke to the right of 'world'. The export text stays "hello world ".
    QTest::newRow("space after a word")
        << true << QList<QPointF>{{1320, 350}, {1326, 470}, {1620, 474}, {1626, 354}}
        << QStringLiteral("hello world ");
    // On an empty pad the keys act on the text already sent.
    QTest::newRow("backspace removes the last character")
        << false << line({700, 420}, {300, 416}) << Backspace;
    // On an empty pad the same shape drawn from (300, 300) exports only the Space code point.
    QTest::newRow("space key")
        << false << QList<QPointF>{{300, 300}, {310, 420}, {700, 430}, {710, 310}} << Space;
}

void TestCursiveWritepad::gestures()
{
    QFETCH(bool, written);
    QFETCH(QList<QPointF>, gesture);
    QFETCH(QString, text);
    Pad p;
    QVERIFY(p.configure("en_US"));
    FrozenPadClock clock;
    if (written) {
        p.write(latin.value("hello world"), false);
        QCOMPARE(textOf(p.settledExport()), QStringLiteral("hello world "));
        // Written ink is old enough to be a gesture's target.
        clock.advance(1600);
    }
    // Counted after the settled export, so the wait ends only on an export caused by the gesture.
    const int before = int(p.exports.size());
    p.mouseStroke(gesture);
    QVERIFY(QTest::qWaitFor([&] { return p.exports.size() > before; }, 10000));
    QCOMPARE(textOf(p.settledExport()), text);
}

void TestCursiveWritepad::configurationChangeDuringALongRecognition()
{
    Pad p;
    QVERIFY(p.configure("en_US"));
    // A long line: the five words written six times.
    const QList<Stroke> ink = latin.value("the quick brown fox jumps");
    QVERIFY(!ink.isEmpty());
    // Watches the updater's results to see when the recognizer has taken in every stroke.
    QSignalSpy sent(p.pad.updater(), &Updater::updateRecognitionResult);
    const int rows = 6;
    for (int row = 0; row < rows; ++row)
        p.write(ink, false, QPointF(100 + row * 800, 300));
    // The total stroke count: with n strokes per copy, it is 6 n.
    const int all = int(ink.size()) * rows;
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Waits for a result whose root ink holds all the strokes, so the change below happens
            // while that ink is being read.
            return !sent.isEmpty()
                   && sent.last().at(0).value<RecognitionResult>().root().ink().strokes().size()
                          == all;
        },
        20000));

    // Change to another language while the recognizer reads all of it.
    QElapsedTimer clock;
    clock.start();
    p.status.clear();
    p.pad.setLanguage(language("ja_JP"));
    // Measures only the time setLanguage blocks its caller.
    const qint64 blocked = clock.elapsed();
    qInfo("configuration change took %lld ms", blocked);
    // Loading the new model takes tens of milliseconds, several hundred on a busy machine; a
    // change that waited for the recognizer's thread would hang far longer.
    QVERIFY2(blocked < 1500, qPrintable(QString::number(blocked)));

    // The new recognizer reads the ink again; no English reading arrives.
    QVERIFY(QTest::qWaitFor([&] { return p.status.last().at(0).toInt() == 1; }, 10000));
    // Cleared so that settledExport reads only exports made under the new configuration.
    p.exports.clear();
    // Written at y 800, below the six rows.
    p.write(japanese.value("十"), false, QPointF(100, 800));
    const RecognitionResult r = p.settledExport();
    QVERIFY2(textOf(r).contains("十"), qPrintable(textOf(r)));
    // No English word from the earlier ink may reach the result.
    QVERIFY2(!textOf(r).contains("quick"), qPrintable(textOf(r)));
}

// A tap on a typeset word asks for its candidates and leaves no ink; the
// same word tapped again asks nothing, a third tap asks again. A word item
// deleted by a rebuild is no longer the tapped word.
void TestCursiveWritepad::tapsOnAWord()
{
    Pad p;
    QVERIFY(p.configure("en_US"));
    p.write(latin.value("hello world"), false);
    QCOMPARE(textOf(p.settledExport()), QStringLiteral("hello world "));
    auto *controller = p.pad.cursiveUpdater();
    // Counts candidate list requests made by taps.
    QSignalSpy asked(controller, &CursiveUpdater::candidateListRequested);
    QGraphicsItem *hello = nullptr;
    auto typesetHello = [&] {
        // Every child of the word group is cast to TypeSetItem. hello keeps the last child
        // labelled "hello".
        for (QGraphicsItem *item : controller->wordGroup()->childItems()) {
            if (static_cast<TypeSetItem *>(item)->label() == "hello")
                hello = item;
        }
        return hello != nullptr;
    };
    // Retries for up to five seconds until a typeset item labelled "hello" exists.
    QTRY_VERIFY_WITH_TIMEOUT(typesetHello(), 5000);
    const QPointF centre = hello->sceneBoundingRect().center();
    // A three-point stroke spanning 10 scene units at the word's centre.
    const QList<QPointF> tap{centre, centre + QPointF(5, 5), centre + QPointF(10, 0)};
    // The stroke count before tapping, to show afterwards that taps add no ink.
    const int strokes = int(controller->model().root().ink().strokes().size());
    auto tapOnce = [&] {
        // The pointer moves onto the word before the stroke starts.
        QTest::mouseMove(p.pad.view()->viewport(), p.pixel(centre));
        p.mouseStroke(tap);
        QCoreApplication::processEvents();
    };
    tapOnce();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().at(0).value<Segment>().selectedCandidate().label(), QStringLiteral("hello"));
    // lastTappedWord is read through a static accessor, so the remembered word is not tied to this
    // pad object.
    QCOMPARE(CursiveUpdater::lastTappedWord(), static_cast<TypeSetItem *>(hello));
    tapOnce();
    QCOMPARE(asked.size(), 1);
    // The second tap on the same word requests nothing and clears the remembered word, so the
    // third tap counts as a first tap again.
    QCOMPARE(CursiveUpdater::lastTappedWord(), nullptr);
    tapOnce();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(int(controller->model().root().ink().strokes().size()), strokes);
    QCOMPARE(controller->state(), Updater::State::Idle);

    // An UpdateIdle request over the current model, processed directly, rebuilds the word items.
    // The remembered word must not outlive them.
    UpdateIdle rebuild(controller->model(), 1);
    controller->processRequest(&rebuild);
    QCOMPARE(CursiveUpdater::lastTappedWord(), nullptr);
}

namespace {

// Returns the scene's cursive word items in ascending stacking order, leaving out any whose label
// is blank after trimming.
QList<CursiveTypeSetItem *> typesetWords(QGraphicsScene *scene)
{
    QList<CursiveTypeSetItem *> words;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        // Filters by the item's type value, so only CursiveTypeSetItem instances reach the
        // static_cast.
        if (item->type() != StyledItem::CursiveTypeSetItemType)
            continue;
        auto *word = static_cast<CursiveTypeSetItem *>(item);
        if (!word->label().trimmed().isEmpty())
            words << word;
    }
    return words;
}

// Counts only visible stroke items, so 0 means no ink shows even if hidden stroke items remain.
int visibleStrokes(QGraphicsScene *scene)
{
    int n = 0;
    for (QGraphicsItem *item : scene->items())
        n += item->type() == StyledItem::StrokeItemType && item->isVisible();
    return n;
}

// The open candidate list is the scene's modal item. No modal item, or one of another kind, gives
// null.
CursiveCandidatesItem *openList(ScrivelScene *scene)
{
    return dynamic_cast<CursiveCandidatesItem *>(scene->modalItem());
}

} // namespace

// Once the typeset time has passed every word is typeset text and no ink:
// a rebuild keeps the word items, a tap opens a word's list once, a second
// tap opens nothing, a third opens it again, and a candidate pressed in the
// list is the word of the next export.
void TestCursiveWritepad::typesetWordsAndTheirCandidates()
{
    Pad p;
    QVERIFY(p.configure("en_US"));
    // Freezes the pad clock at the current time. The PadClock::advance calls move it until thaw
    // releases it.
    PadClock::freeze(QTime::currentTime());
    p.write(latin.value("hello world"), false);
    QCOMPARE(textOf(p.settledExport()), QStringLiteral("hello world "));
    // Past the typeset time, short of the layout.
    PadClock::advance(1600);
    QCoreApplication::processEvents();
    auto *controller = p.pad.cursiveUpdater();
    // No glide has started yet, since 1600 ms is short of the layout time.
    QVERIFY(!controller->layoutAnimation()->timeLine());
    ScrivelScene *scene = p.pad.scene();
    const QList<CursiveTypeSetItem *> words = typesetWords(scene);
    QCOMPARE(words.size(), 2);
    QStringList labels{words.at(0)->label(), words.at(1)->label()};
    labels.sort();
    QCOMPARE(labels, (QStringList{"hello", "world"}));
    // The typeset words replace the ink completely: no stroke item is visible.
    QCOMPARE(visibleStrokes(scene), 0);

    // Fires the typeset timeout by hand. The rebuild must keep the same item pointers, compared
    // here as a list.
    controller->typeSetTimeoutEvent();
    QVERIFY(typesetWords(scene) == words);

    // words holds exactly two items, so hello is whichever one is labelled "hello".
    CursiveTypeSetItem *hello = words.at(0)->label() == "hello" ? words.at(0) : words.at(1);
    const QPointF centre = hello->sceneBoundingRect().center();
    const QList<QPointF> tap{centre, centre + QPointF(5, 5), centre + QPointF(10, 0)};
    auto tapOnce = [&] {
        QTest::mouseMove(p.pad.view()->viewport(), p.pixel(centre));
        p.mouseStroke(tap);
        QCoreApplication::processEvents();
    };
    tapOnce();
    QVERIFY(openList(scene));
    QCOMPARE(openList(scene)->owner(), hello);
    QVERIFY(hello->areCandidatesOpen());
    // Bit value 4 of the hold mask is set while the list is open and is cleared again when it
    // closes.
    QVERIFY(controller->sendHoldMask() & 4);
    // A rebuild while the list is open keeps it.
    controller->typeSetTimeoutEvent();
    // openList may be null here, so its owner is read only when a list is open.
    QCOMPARE(openList(scene) ? openList(scene)->owner() : nullptr, hello);
    tapOnce();
    QVERIFY(!openList(scene));
    QVERIFY(!(controller->sendHoldMask() & 4));
    tapOnce();
    QVERIFY(openList(scene));
    // Reopening the list shows no ink either.
    QCOMPARE(visibleStrokes(scene), 0);

    const QList<HoverLabelItem *> choices = openList(scene)->labels();
    QVERIFY(!choices.isEmpty());
    const QString chosen = choices.first()->text();
    // The first offered label differs from the current reading, so choosing it changes the word.
    QVERIFY(chosen != QStringLiteral("hello"));
    p.exports.clear();
    const QPointF at = choices.first()->sceneBoundingRect().center();
    QTest::mouseMove(p.pad.view()->viewport(), p.pixel(at));
    // The pointer is moved onto the label's centre before the click picks it.
    QTest::mouseClick(p.pad.view()->viewport(), Qt::LeftButton, Qt::NoModifier, p.pixel(at));
    const RecognitionResult r = p.settledExport();
    // Thawed before the comparisons, so pad time runs again whatever they find.
    PadClock::thaw();
    QCOMPARE(r.root().segmentsOfType(ResultNode::Word).value(0).selectedCandidate().label(),
             chosen);
    // The chosen word replaces "hello" in the text, leaving " world " as it was.
    QCOMPARE(textOf(r), chosen + QStringLiteral(" world "));
}

// The layout timer starts the glide: frame 0 shows the words where they were
// typeset, frame 30 at their laid-out places; a pen-down mid-way jumps to
// the end and rebuilds the pad there.
void TestCursiveWritepad::layoutGlidesTheWords()
{
    Pad p;
    QVERIFY(p.configure("en_US"));
    PadClock::freeze(QTime::currentTime());
    p.write(latin.value("hello world"), false);
    QCOMPARE(textOf(p.settledExport()), QStringLiteral("hello world "));
    auto *controller = p.pad.cursiveUpdater();
    // 1600 ms reaches the typeset time. The layout timer then runs, but no glide has started.
    PadClock::advance(1600);
    QCoreApplication::processEvents();
    QVERIFY(controller->layoutTimer().isActive());
    QVERIFY(!controller->layoutAnimation()->timeLine());
    // 1000 ms more fires the layout timer, which starts the glide's time line and is no longer
    // active.
    PadClock::advance(1000);
    QVERIFY(controller->layoutAnimation()->timeLine());
    QVERIFY(!controller->layoutTimer().isActive());

    const QList<CursiveTypeSetItem *> words = typesetWords(p.pad.scene());
    QCOMPARE(words.size(), 2);
    QList<QTransform> ends;
    QStringList labels;
    for (CursiveTypeSetItem *word : words) {
        labels << word->label();
        // Each word is checked at both ends of the glide: frame 0 must give its start transform,
        // EndFrame its end transform.
        controller->layoutAnimation()->step(0);
        QCOMPARE(word->transform(), word->startTransform());
        controller->layoutAnimation()->step(CursiveLayoutAnimation::EndFrame);
        QCOMPARE(word->transform(), word->endTransform());
        ends << word->endTransform();
    }
    // The laid-out words stand on one line, the second after the first.
    QCOMPARE(ends.at(0).dy(), ends.at(1).dy());
    QVERIFY(ends.at(0).dx() != ends.at(1).dx());

    // Leaves the glide at its middle frame before the pen goes down.
    controller->layoutAnimation()->step(CursiveLayoutAnimation::EndFrame / 2);
    controller->penDownEvent();
    QVERIFY(!controller->layoutAnimation()->timeLine());
    const QList<CursiveTypeSetItem *> rebuilt = typesetWords(p.pad.scene());
    // Thawed before the checks, so pad time runs again whatever they find.
    PadClock::thaw();
    QCOMPARE(rebuilt.size(), 2);
    // The words' ink now lies under their glyphs at the laid-out places.
    const QList<Segment> model = controller->model().root().segmentsOfType(ResultNode::Word);
    for (int i = 0; i < 2; ++i) {
        // Matched by label rather than index, so no order is assumed between the model and the
        // scene.
        const QList<Segment>::const_iterator word =
            std::find_if(model.begin(), model.end(), [&](const Segment &s) {
                return s.selectedCandidate().label() == labels.at(i);
            });
        QVERIFY(word != model.end());
        QRectF glyphs;
        // glyphBoxes places each glyph box of the word by its end transform. Their union must
        // equal the word's ink bounds exactly.
        for (const QRectF &r : glyphBoxes(*word, ends.at(i)))
            glyphs |= r;
        QCOMPARE(word->ink().boundingRect(), glyphs);
        // The rebuilt item of the word stands at the word's end placement.
        const QList<CursiveTypeSetItem *>::const_iterator item =
            std::find_if(rebuilt.begin(), rebuilt.end(), [&](CursiveTypeSetItem *w) {
                return w->label() == labels.at(i);
            });
        QVERIFY(item != rebuilt.end());
        const QTransform at = (*item)->transform();
        // Position is compared within 0.01 and scale within 1e-6, allowing rounding only.
        QVERIFY2(qAbs(at.dx() - ends.at(i).dx()) < 0.01 && qAbs(at.dy() - ends.at(i).dy()) < 0.01,
                 qPrintable(QStringLiteral("%1 at (%2, %3), laid out at (%4, %5)")
                                .arg(labels.at(i)).arg(at.dx()).arg(at.dy())
                                .arg(ends.at(i).dx()).arg(ends.at(i).dy())));
        QVERIFY(qAbs(at.m11() - ends.at(i).m11()) < 1e-6);
        QVERIFY(qAbs(at.m22() - ends.at(i).m22()) < 1e-6);
    }
}

// Words written narrow across the whole pad, so that their typeset text is wider than the
// handwriting: laid out, the text stays inside the writing area and goes on on the line below.
void TestCursiveWritepad::longLineGoesOnBelow()
{
    Pad p;
    QVERIFY(p.configure("en_US"));
    QGraphicsView *view = p.pad.view();
    // right is 60 pixels in from the window's right edge, mapped to a scene x. Every laid-out word
    // must end at or before it.
    const QRect window = view->window()->geometry();
    const double right =
        view->mapToScene(view->mapFromGlobal(QPoint(window.right() - 60, window.top()))).x();
    FrozenPadClock clock;
    const QHash<QChar, QList<Stroke>> letters = penLetters("UJIpenchars-w01.txt");
    const double h = 150;
    QPointF at(200, 300);
    const QStringList sentence{"the", "quick", "brown", "fox", "jumps", "over", "the", "lazy", "dog"};
    // The sentence three times over gives 27 words, more than the pad's width holds. The loop
    // stops at the first word whose narrowed ink would come within h of right.
    for (const QString &word : sentence + sentence + sentence) {
        QList<QList<QPointF>> ink;
        QRectF box;
        for (const Stroke &s : penWord(letters, word, at, h)) {
            QList<QPointF> narrow;
            for (const QPointF &point : pointsOf(s))
                narrow << QPointF(at.x() + (point.x() - at.x()) * 0.3, point.y());
            ink << narrow;
            box |= QPolygonF(narrow).boundingRect();
        }
        if (box.right() > right - h)
            break;
        for (const QList<QPointF> &stroke : ink)
            p.mouseStroke(stroke);
        // The next word starts h / 2, which is 75, after this word's narrowed right edge.
        at.setX(box.right() + h / 2);
    }
    QVERIFY(!textOf(p.settledExport()).trimmed().isEmpty());
    auto *controller = p.pad.cursiveUpdater();
    // 1600 then 1000 ms of pad time, as in layoutGlidesTheWords, start the glide.
    clock.advance(1600);
    QCoreApplication::processEvents();
    clock.advance(1000);
    QCoreApplication::processEvents();
    QVERIFY(controller->layoutAnimation()->timeLine());
    // Jumps to the last frame so that each word stands at its end transform.
    controller->layoutAnimation()->step(CursiveLayoutAnimation::EndFrame);

    QSet<qreal> lines;
    for (CursiveTypeSetItem *word : typesetWords(p.pad.scene())) {
        QVERIFY2(word->sceneBoundingRect().right() <= right,
                 qPrintable(QStringLiteral("%1 reaches %2, the area ends at %3")
                                .arg(word->label())
                                .arg(word->sceneBoundingRect().right())
                                .arg(right)));
        // Collects the distinct vertical offsets of the laid-out words; more than one means the
        // text went on to a line below.
        lines << word->endTransform().dy();
    }
    QVERIFY(lines.size() > 1);
}

void TestCursiveWritepad::laidOutWordOffersItsAlternatives_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("two letters") << QStringLiteral("lo");
    QTest::newRow("a longer word") << QStringLiteral("hello");
}

// A word of real pen ink, typeset and laid out, still offers the recognizer's other readings
// when tapped; a chosen one replaces the word.
void TestCursiveWritepad::laidOutWordOffersItsAlternatives()
{
    QFETCH(QString, word);
    Pad p;
    QVERIFY(p.configure("en_US"));
    FrozenPadClock clock;
    const QHash<QChar, QList<Stroke>> letters = penLetters("UJIpenchars-w01.txt");
    // The word is written with mouse events from pen letter shapes, at h 120.
    for (const Stroke &s : penWord(letters, word, QPointF(200, 300), 120))
        p.mouseStroke(pointsOf(s));
    const RecognitionResult written = p.settledExport();
    QVERIFY(!textOf(written).trimmed().isEmpty());
    auto *controller = p.pad.cursiveUpdater();
    // Two advances with no processEvents between them, 2600 ms in all, as in the other layout
    // tests.
    clock.advance(1600);
    clock.advance(1000);
    QVERIFY(controller->layoutAnimation()->timeLine());
    // Ends the glide before the word is tapped.
    controller->layoutAnimation()->finish();
    QCoreApplication::processEvents();

    const QList<CursiveTypeSetItem *> words = typesetWords(p.pad.scene());
    QCOMPARE(words.size(), 1);
    const QString read = words.first()->label();
    const QPointF centre = words.first()->sceneBoundingRect().center();
    QTest::mouseMove(p.pad.view()->viewport(), p.pixel(centre));
    p.mouseStroke({centre, centre + QPointF(5, 5), centre + QPointF(10, 0)});
    QCoreApplication::processEvents();
    QVERIFY(openList(p.pad.scene()));
    const QList<HoverLabelItem *> choices = openList(p.pad.scene())->labels();
    // At least two labels are needed so the last can differ from the current reading, which is
    // printed on failure.
    QVERIFY2(choices.size() >= 2, qPrintable(read));

    // The last offered label is chosen.
    const QString chosen = choices.last()->text();
    QVERIFY(chosen != read);
    p.exports.clear();
    const QPointF at = choices.last()->sceneBoundingRect().center();
    QTest::mouseMove(p.pad.view()->viewport(), p.pixel(at));
    QTest::mouseClick(p.pad.view()->viewport(), Qt::LeftButton, Qt::NoModifier, p.pixel(at));
    const RecognitionResult r = p.settledExport();
    QCOMPARE(textOf(r).trimmed(), chosen);
    const Segment first = r.root().segmentsOfType(ResultNode::Word).value(0);
    QCOMPARE(first.selectedCandidate().label(), chosen);
    // The other readings, the first one among them, stay on offer.
    QVERIFY(first.candidates().size() > 2);
}

void TestCursiveWritepad::importedTextIsTypesetInPlace_data()
{
    QTest::addColumn<bool>("boxed");
    QTest::newRow("the cursive pad's text") << false;
    QTest::newRow("characters of the boxed pad") << true;
}

// Text handed over from the panel (another pad, undo, redo) comes back as typeset words where
// its ink lies, in the proportions of the font, at the size of its lines.
void TestCursiveWritepad::importedTextIsTypesetInPlace()
{
    QFETCH(bool, boxed);
    // The text is either built from cursivefixtures or taken from a second pad's last export after
    // its layout.
    RecognitionResult text;
    if (boxed) {
        // Three characters in boxes, one box stroke each, as the boxed pad lays them out.
        text = cursivefixtures::result(
            {cursivefixtures::word("hot", QRectF(100, 120, 1550, 760), true)}, 371.5);
        // The line position and layout flag are set by hand on the built result; layoutScale reads
        // this layout below.
        text.layout().linePositions = {743.0};
        text.layout().flags = 1;
    } else {
        // A separate writer pad, destroyed at the end of this block, produces the text.
        Pad writer;
        QVERIFY(writer.configure("en_US"));
        FrozenPadClock clock;
        const QHash<QChar, QList<Stroke>> letters = penLetters("UJIpenchars-w01.txt");
        for (const Stroke &s : penWord(letters, QStringLiteral("hello"), QPointF(200, 300), 120))
            writer.mouseStroke(pointsOf(s));
        QVERIFY(!textOf(writer.settledExport()).trimmed().isEmpty());
        // 2600 ms at once reaches past both the typeset and the layout times.
        clock.advance(2600);
        QVERIFY(writer.pad.cursiveUpdater()->layoutAnimation()->timeLine());
        writer.pad.cursiveUpdater()->layoutAnimation()->finish();
        // The writer's last export, taken after finish, is the text to import.
        text = writer.exports.last().at(0).value<RecognitionResult>();
    }
    const Segment word = text.root().segmentsOfType(ResultNode::Word).first();

    Pad p;
    QVERIFY(p.configure("en_US"));
    // Imported directly into a fresh pad, with no writing on it.
    p.pad.importModelEvent(text);
    QCOMPARE(textOf(p.pad.updater()->model()), textOf(text));
    const QList<CursiveTypeSetItem *> words = typesetWords(p.pad.scene());
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.first()->label(), word.selectedCandidate().label());
    QCOMPARE(visibleStrokes(p.pad.scene()), 0);
    const QTransform placed = words.first()->transform();
    // layoutScale derives the expected scale from the result's layout. Both axes of the word's
    // transform must be within 1 % of it.
    const double scale = layoutScale(text.layout());
    QVERIFY2(qAbs(placed.m11() - scale) < 0.01 * scale && qAbs(placed.m22() - scale) < 0.01 * scale,
             qPrintable(QStringLiteral("%1 x %2, lines at %3").arg(placed.m11()).arg(placed.m22())
                            .arg(scale)));
    const QRectF ink = word.ink().boundingRect();
    const QRectF shown = words.first()->sceneBoundingRect();
    // The shown word's left must lie within a quarter of the ink's width, and its bottom within
    // half the ink's height, of the written ink.
    QVERIFY2(qAbs(shown.left() - ink.left()) < ink.width() / 4
                 && qAbs(shown.bottom() - ink.bottom()) < ink.height() / 2,
             qPrintable(QStringLiteral("shown at %1, %2, written at %3, %4")
                            .arg(shown.left()).arg(shown.bottom()).arg(ink.left())
                            .arg(ink.bottom())));
}

void TestCursiveWritepad::padButtonsAndMagicMode()
{
    Pad p;
    QWidget row;
    auto *bar = new QHBoxLayout(&row);
    // The row widget parents the buttons, and both are added to the layout, giving a count of two.
    p.pad.createPadButtons(bar, &row);
    QVERIFY(p.pad.clearButton() && p.pad.magicButton());
    QCOMPARE(p.pad.clearButton()->defaultAction(), &p.clear);
    QCOMPARE(p.pad.magicButton()->defaultAction(), &p.magic);
    QCOMPARE(bar->count(), 2);
    // The row's minimum width is at least the base minimum defined by Writepad.
    QVERIFY(row.minimumWidth() >= Writepad::BaseMinimumWidth);

    // The magic mode holds automatic sending and writes no ink.
    p.magic.setChecked(true);
    // Bit value 2 of the hold mask and no-ink mode 2 follow the magic action's checked state, and
    // both return to 0 when it is unchecked.
    QVERIFY(p.pad.updater()->sendHoldMask() & 2);
    QCOMPARE(p.pad.scene()->noInkMode(), 2);
    p.magic.setChecked(false);
    QVERIFY(!(p.pad.updater()->sendHoldMask() & 2));
    QCOMPARE(p.pad.scene()->noInkMode(), 0);

    // Unchecking it ends a running demonstration at once.
    p.magic.setChecked(true);
    // Loads a demonstration into a 200 by 100 rect so that the demo player runs a time line.
    p.pad.updater()->loadAnimationInk(DemoPlayer::EraseDemo, QRectF(100, 100, 200, 100),
                                      QString());
    QVERIFY(p.pad.updater()->demoPlayer()->timeLine());
    p.magic.setChecked(false);
    QVERIFY(!p.pad.updater()->demoPlayer()->timeLine());

    // Disabling the clear button ends the magic mode and disables it.
    p.magic.setChecked(true);
    p.pad.enableUndoButtonsEvent(Clear, false);
    QVERIFY(!p.pad.clearButton()->isEnabled());
    QVERIFY(!p.magic.isChecked());
    QVERIFY(!p.magic.isEnabled());
    QCOMPARE(p.pad.scene()->noInkMode(), 0);

    QSignalSpy undo(&p.pad, &InputWidget::undo);
    // Triggering the clear action asks for an undo of type Clear, exactly once.
    p.clear.trigger();
    QCOMPARE(undo.size(), 1);
    QCOMPARE(undo.first().at(0).value<UndoType>(), Clear);
}

// Ink drawn towards the right edge asks the panel to grow by eight reference heights; the
// demonstrations are drawn in the writing area under the top left of the view.
void TestCursiveWritepad::padGrowsAsWritingNearsItsEdge()
{
    Pad p;
    CursiveUpdater *controller = p.pad.cursiveUpdater();
    QSignalSpy grow(controller, &CursiveUpdater::expandScrivel);
    const QGraphicsView *view = p.pad.view();
    // visible is the scene area under the whole view widget; the viewport's rect is used at the
    // end.
    const QRectF visible = view->mapToScene(view->rect()).boundingRect();
    // A point 10 scene units short of the visible right edge asks the pad to grow.
    emit p.pad.scene()->prepareExpandScrivelX(float(visible.right() - 10));
    QCOMPARE(grow.size(), 1);
    // The first argument is 8 reference heights of 200 over the visible width; for a visible width
    // of 1600 it is 1.0.
    QCOMPARE(grow.first().at(0).toFloat(), float(8 * 200 / visible.width()));
    // The fourth argument is false for growth asked by writing, whereas openCandidateListMakesRoom
    // expects true for a list.
    QCOMPARE(grow.first().at(3).toBool(), false);

    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    // The controller's visible rect is the writing area of what the viewport shows.
    QCOMPARE(controller->visibleSceneRect(), writingAreaRect(shown));
}

void TestCursiveWritepad::openCandidateListMakesRoom_data()
{
    // offset places a 200 by 300 list from the viewport's top left, and a negative y counts from
    // the bottom. With -100, the list's top is 100 above the bottom, so 200 of its height hangs
    // below the view.
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("grows");
    QTest::newRow("inside") << QPointF(300, 100) << false;
    QTest::newRow("below the view") << QPointF(300, -100) << true;
}

void TestCursiveWritepad::openCandidateListMakesRoom()
{
    QFETCH(QPointF, offset);
    QFETCH(bool, grows);
    Pad p;
    CursiveUpdater *controller = p.pad.cursiveUpdater();
    QSignalSpy grow(controller, &CursiveUpdater::expandScrivel);
    QSignalSpy shown(controller, &CursiveUpdater::candidateListShown);
    const QGraphicsView *view = p.pad.view();
    const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
    // Negative offsets count from the bottom.
    const QPointF at(visible.left() + offset.x(),
                     offset.y() < 0 ? visible.bottom() + offset.y() : visible.top() + offset.y());
    const QRectF list(at, QSizeF(200, 300));
    // The scene's modal item supplies the list area whose place decides whether the pad grows.
    p.pad.scene()->setModalItem(new QGraphicsRectItem(list));
    // Emitting the request directly, with an empty segment and rect, runs the pad's handler. It
    // reports the list as shown in both rows.
    emit controller->candidateListRequested(Segment(), QRectF(), Qt::AlignLeft);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(grow.size(), grows ? 1 : 0);
    if (grows) {
        // For a list below the view, the first argument is 0, the second positive, and the fourth
        // true.
        QCOMPARE(grow.first().at(0).toFloat(), 0.0f);
        QVERIFY(grow.first().at(1).toFloat() > 0);
        QCOMPARE(grow.first().at(3).toBool(), true);
    }
}

void TestCursiveWritepad::padButtonsDeletedElsewhere_data()
{
    QTest::addColumn<bool>("wholeRow");
    QTest::newRow("the clear button") << false;
    QTest::newRow("the whole row") << true;
}

// The panel's row owns the buttons: once it has deleted them the pad neither
// deletes them again nor touches them, and makes new ones on request.
void TestCursiveWritepad::padButtonsDeletedElsewhere()
{
    QFETCH(bool, wholeRow);
    Pad p;
    // The row has no parent and is deleted by hand: at once in the whole-row case, at the end
    // otherwise.
    auto *row = new QWidget;
    p.pad.createPadButtons(new QHBoxLayout(row), row);
    if (wholeRow)
        delete row;
    else
        delete p.pad.clearButton();
    // clearButton reports null once the button has been deleted elsewhere.
    QVERIFY(!p.pad.clearButton());
    // These calls act on the buttons and must run with them gone.
    p.pad.enableUndoButtonsEvent(Clear, true);
    p.magic.setChecked(true);
    p.magic.setChecked(false);

    QWidget next;
    auto *bar = new QHBoxLayout(&next);
    // New buttons are made in a second row and parented to it.
    p.pad.createPadButtons(bar, &next);
    QVERIFY(p.pad.clearButton() && p.pad.magicButton());
    QCOMPARE(p.pad.clearButton()->parentWidget(), &next);
    QCOMPARE(p.pad.magicButton()->parentWidget(), &next);
    QCOMPARE(bar->count(), 2);
    // In the clear-button case the old row still holds the magic button and is deleted last.
    if (!wholeRow)
        delete row;
}

// QTEST_MAIN builds the application object the widgets need and runs the slots. The moc include
// supplies the meta-object code for both QObject classes declared here.
QTEST_MAIN(TestCursiveWritepad)
#include "tst_cursivewritepad.moc"
