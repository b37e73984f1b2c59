// Recognition of held-out ink: characters in boxes, a free-written line, edit gestures.
#include "enginedriver.h"
#include "inkfile.h"
#include "mouseletters.h"
#include "storedframe.h"

#include "engine/tools/hersheyfont.h"
#include "engine/tools/scriptfonts.h"
#include "engine/zinniamodel.h"

#include <QtTest>

namespace {

const QString fixtures = QString(SCRIVEL_SOURCE_DIR) + "/tests/engine/fixtures/";
// The capital height of the writers of unipen-heldout.ink, whose characters stand on y = 0.
const double capitalHeight = 100;

double pathLength(const Stroke &stroke)
{
    double sum = 0;
    for (int k = 1; k < stroke.size(); ++k)
        sum += QLineF(stroke[k - 1], stroke[k]).length();
    return sum;
}

// A word of the held-out rowmans font's letters, three times their size and slanted as
// hands slant them, letter gaps a sixth of their height; joined up, each letter's last
// stroke runs on into the next letter's first, and with marksLast the strokes that hands add
// once the word is written (the dots of i and j, the bars of t and f, the second stroke of x)
// come after the whole word, left to right.
Ink fontWord(const zk::HersheyFont &font, const QString &word, bool joined, bool marksLast = false)
{
    Ink ink, late;
    float x = 0;
    for (const QChar c : word) {
        const zk::InkStrokes &glyph = font.glyphs().at(char(c.unicode()));
        const zk::InkBox box = zk::boundingBox(glyph);
        Ink letter;
        for (const zk::InkStroke &stroke : glyph) {
            Stroke s;
            for (const zk::InkPoint &p : stroke)
                s << QPointF(3 * (p.x - box.left + x) + 0.25 * 3 * (10 - p.y), 3 * p.y);
            letter << s;
        }
        x += box.width() + 3;
        if (marksLast && QStringLiteral("ijtfx").contains(c)) {
            // The body is the letter's longest stroke (the font draws an i's dot first).
            const auto body = std::max_element(letter.begin(), letter.end(),
                                               [](const Stroke &a, const Stroke &b) {
                                                   return pathLength(a) < pathLength(b);
                                               });
            for (auto it = letter.begin(); it != letter.end(); ++it)
                if (it != body)
                    late << *it;
            letter = {*body};
        }
        if (joined && !ink.isEmpty())
            ink.last() += letter.takeFirst();
        ink += letter;
    }
    return ink + late;
}

// A mark of a letter as a pen draws it, in font units about the base glyph's box (y down);
// a diaeresis's dots dots apart (0: by the letter's size).
Ink markOf(char16_t mark, const zk::InkBox &b, double dots = 0)
{
    const double s = std::max(b.width(), 0.6f * b.height()), cx = (b.left + b.right) / 2.0;
    const double w = 0.35 * s, y1 = b.top - 0.2 * s, y0 = y1 - 0.3 * s, ym = (y0 + y1) / 2;
    const double below = b.bottom;
    auto dot = [&](double x) { return arc({x, ym}, 0.5, 0.5, 0, 360, 8); };
    switch (mark) {
    case 0x301: return {line({cx + w / 2, y0}, {cx - w / 2, y1}, 6)};
    case 0x300: return {line({cx - w / 2, y0}, {cx + w / 2, y1}, 6)};
    case 0x302: return {polyline({{cx - w / 2, y1}, {cx, y0}, {cx + w / 2, y1}}, 4)};
    case 0x308: {
        const double half = dots > 0 ? dots / 2 : w / 2.5;
        return {dot(cx - half), dot(cx + half)};
    }
    case 0x306: return {arc({cx, y0}, w / 2, y1 - y0, 180, 0, 8)};
    case 0x30A: return {arc({cx, ym}, 0.15 * s, 0.15 * s, -90, 270, 10)};
    case 0x307: return {dot(cx)};
    case 0x303: {
        Stroke t;
        for (int i = 0; i <= 12; ++i)
            t << QPointF(cx - w / 2 + w * i / 12, ym - 0.15 * s * qSin(2 * M_PI * i / 12));
        return {t};
    }
    case 0x327:
        return {polyline({{cx, below}, {cx + 0.12 * s, below + 0.15 * s}, {cx, below + 0.3 * s},
                          {cx - 0.12 * s, below + 0.27 * s}}, 4)};
    case 'o':
        return {line({b.left - 1, b.bottom + 1}, {b.right + 1, b.top - 1}, 10)};
    case 'l': {
        const double y = b.top + 0.55 * b.height(), d = 0.15 * b.height();
        return {line({cx - d, y + d / 2}, {cx + d, y - d / 2}, 6)};
    }
    default: return {};
    }
}

// The German sharp s: a stem from the baseline, a bowl over its top and a larger one below.
const QList<QPointF> sharpS{{0, 9}, {0, -6}, {2, -10}, {6, -12}, {9, -10}, {9, -6}, {5, -3},
                            {9, 0}, {10, 4}, {8, 8}, {4, 9}, {2, 8}};
// The Greek final sigma: a c running on below the baseline.
const QList<QPointF> finalSigma{{6, -4}, {2, -5}, {-2, -3}, {-4, 1}, {-3, 5}, {1, 8}, {3, 10},
                                {3, 13}, {0, 15}};

zk::InkStrokes drawnGlyph(const QList<QPointF> &points)
{
    zk::InkStrokes glyph(1);
    for (const QPointF &p : points)
        glyph.back().push_back({float(p.x()), float(p.y())});
    return glyph;
}

// The glyphs of a held-out font by the letters they are: a Latin font's at its ASCII places, a
// Greek or Cyrillic one's as ScriptFonts places its letters; ß and ς drawn.
QMap<QChar, zk::InkStrokes> fontLetters(const QString &name)
{
    const std::string path = (HERSHEY_DIR "/" + name + ".jhf").toStdString();
    zk::HersheyFont font;
    QMap<QChar, zk::InkStrokes> out;
    if (!font.load(path))
        return out;
    const std::map<char, std::string> letters = zk::ScriptFonts::lettersOf(path);
    for (const auto &[place, glyph] : font.glyphs()) {
        const auto letter = letters.find(place);
        out.insert(letter == letters.end() ? QChar(place)
                                           : QString::fromStdString(letter->second).at(0),
                   glyph);
    }
    out.insert(u'ß', drawnGlyph(sharpS));
    out.insert(u'ς', drawnGlyph(finalSigma));
    return out;
}

// The held-out font of a language's alphabet.
QString heldOutFont(const QString &language)
{
    return language == "el_GR" ? "greeks" : language == "ru_RU" ? "cyrilc_1" : "rowmans";
}

// A word of a held-out font's letters as fontWord writes them, each letter with a mark
// written with its mark (é, ü, ñ, ç, ó, ź, ό, й), through it (ø, ł) or as its own letter (ß,
// ς); the marks right after their letters, or after the whole word as a writer dots the i's
// (always so when joined up); a diaeresis's dots dots apart (0: by the letter's size).
Ink markedFontWord(const QMap<QChar, zk::InkStrokes> &font, const QString &word, bool joined,
                   bool marksLast, double dots = 0)
{
    Ink ink, late;
    float x = 0;
    for (const QChar c : word) {
        const QString parts = c.decomposition();
        const char16_t mark = c == u'ø' ? u'o' : c == u'ł' ? u'l' : parts.size() == 2 ? parts[1].unicode() : 0;
        const QChar base = parts.isEmpty() ? (c == u'ø' ? u'o' : c == u'ł' ? u'l' : c) : parts[0];
        zk::InkStrokes glyph = font.value(base);
        if (base == u'i' && mark) // its own dot gives way to the mark
            glyph.erase(std::remove_if(glyph.begin(), glyph.end(),
                                       [](const zk::InkStroke &st) { return zk::boundingBox(st).height() < 3; }),
                        glyph.end());
        const zk::InkBox box = zk::boundingBox(glyph);
        auto placed = [&](const Stroke &stroke) {
            Stroke out;
            for (const QPointF &p : stroke)
                out << QPointF(3 * (p.x() - box.left + x) + 0.25 * 3 * (10 - p.y()), 3 * p.y());
            return out;
        };
        Ink letter, marks;
        for (const zk::InkStroke &stroke : glyph) {
            Stroke st;
            for (const zk::InkPoint &p : stroke)
                st << QPointF(p.x, p.y);
            letter << placed(st);
        }
        for (const Stroke &m : markOf(mark, box, dots))
            marks << placed(m);
        x += box.width() + 3;
        if (joined && !ink.isEmpty())
            ink.last() += letter.takeFirst();
        ink += letter;
        (joined || marksLast ? late : ink) += marks;
    }
    return ink + late;
}

// A mark as a user writes it with a mouse over upright font letters (font units, y down): an
// acute or grave a short slanted line, a diaeresis two dots of two points each, spread
// halfDots either side of the letter's middle, 4 units over the x-height.
Ink userMarkOf(char16_t mark, double cx, double halfDots)
{
    const double top = -9;
    auto dot = [&](double x) { return Stroke{QPointF(x, top), QPointF(x, top + 0.5)}; };
    switch (mark) {
    case 0x301: return {Stroke{QPointF(cx - 1.5, top + 2), QPointF(cx + 2.5, top - 3)}};
    case 0x300: return {Stroke{QPointF(cx - 2.5, top - 3), QPointF(cx + 1.5, top + 2)}};
    case 0x308: return {dot(cx - halfDots), dot(cx + halfDots)};
    case 0x303:
        return {Stroke{QPointF(cx - 4, top + 1), QPointF(cx - 2, top - 1), QPointF(cx, top + 1),
                       QPointF(cx + 2, top - 1), QPointF(cx + 4, top + 1)}};
    case 0x327: return {Stroke{QPointF(cx, 9), QPointF(cx + 1, 12), QPointF(cx - 2, 14)}};
    default: return {};
    }
}

// The advance of each glyph of a Hershey font file (its left and right bearings).
QMap<QChar, double> advances(const QString &path)
{
    QFile file(path);
    QMap<QChar, double> out;
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (int c = ' '; !file.atEnd() && c < 127; ++c) {
        const QByteArray line = file.readLine();
        if (line.size() > 10)
            out[QChar(c)] = line[9] - line[8];
    }
    return out;
}

// A word of the futural font's upright letters at 2.4 pixels a font unit, at the font's
// advances and on whole pixels as a mouse writes them, each mark after its letter or,
// marksLast, after the whole word; ß its own letter.
Ink userMarkedWord(const zk::HersheyFont &font, const QString &word, double halfDots, bool marksLast)
{
    const double scale = 2.4;
    const QMap<QChar, double> advance = advances(HERSHEY_DIR "/futural.jhf");
    Ink ink, late;
    double x = 0;
    for (const QChar c : word) {
        const QString parts = c.decomposition();
        const char16_t mark = parts.size() == 2 ? parts[1].unicode() : 0;
        zk::InkStrokes glyph;
        if (c == u'ß') {
            glyph.emplace_back();
            for (const QPointF &p : sharpS)
                glyph.back().push_back({float(p.x()), float(p.y())});
        } else {
            glyph = font.glyphs().at(char(parts.isEmpty() ? c.unicode() : parts[0].unicode()));
        }
        const zk::InkBox box = zk::boundingBox(glyph);
        auto placed = [&](const Stroke &stroke) {
            Stroke out;
            for (const QPointF &p : stroke)
                out << QPointF(std::floor(400 + scale * (p.x() - box.left + x)),
                               std::floor(400 + scale * p.y()));
            return out;
        };
        for (const zk::InkStroke &stroke : glyph) {
            Stroke st;
            for (const zk::InkPoint &p : stroke)
                st << QPointF(p.x, p.y);
            ink << placed(st);
        }
        for (const Stroke &m : userMarkOf(mark, (box.left + box.right) / 2, halfDots))
            (marksLast ? late : ink) << placed(m);
        x += advance.value(parts.isEmpty() ? c : parts[0], box.width() + 6);
    }
    return ink + late;
}

// A word of a joined-up Hershey script font as a mouse writes it: each glyph at the font's
// advance, scale pixels a font unit on whole pixels, and a glyph's first stroke run on from
// the stroke before where the font's letters meet.
Ink scriptWord(const QString &name, const QString &word, double scale)
{
    QFile file(HERSHEY_DIR "/" + name + ".jhf");
    zk::HersheyFont font;
    if (!file.open(QIODevice::ReadOnly) || !font.load(file.fileName().toStdString()))
        return {};
    QMap<QChar, int> left;
    for (int c = ' '; !file.atEnd() && c < 127; ++c)
        left[QChar(c)] = file.readLine().at(8) - 'R';
    const QMap<QChar, double> advance = advances(file.fileName());
    Ink ink;
    double x = 0;
    for (const QChar c : word) {
        for (const zk::InkStroke &stroke : font.glyphs().at(char(c.unicode()))) {
            Stroke s;
            for (const zk::InkPoint &p : stroke)
                s << QPointF(std::round(scale * (x - left[c] + p.x)), std::round(scale * p.y));
            const bool meets =
                !ink.isEmpty() && QLineF(ink.last().last(), s.first()).length() < 3 * scale;
            if (meets)
                ink.last() += s;
            else
                ink << s;
        }
        x += advance.value(c);
    }
    return ink;
}

using mouseletters::MouseLetter;
using mouseletters::mouseLetter;

// A word as the program hands the mouse's ink to the engine: upright letters 45 pixels to the
// x-height with pen lifts between them or joined up, each mark written after the whole word
// or right after its letter, every step pixels a point on whole pixels, y down, where the pad
// puts them.
Ink mouseWord(const QString &word, bool joined, bool marksLast = true, double step = 4,
              double zoom = 1)
{
    const QPointF origin(60, 90);
    const double size = 45;
    auto placed = [&](const Stroke &stroke, double x) {
        Stroke out;
        for (int i = 0; i < stroke.size(); ++i) {
            const QPointF a = origin + size * (stroke[i] + QPointF(x, 0));
            const QPointF b = i + 1 < stroke.size() ? origin + size * (stroke[i + 1] + QPointF(x, 0)) : a;
            const int steps = qMax(1, int(QLineF(a, b).length() / step));
            for (int k = 0; k < (i + 1 < stroke.size() ? steps : 1); ++k) {
                const QPointF p = a + (b - a) * k / steps;
                out << zoom * QPointF(qRound(p.x()), qRound(p.y()));
            }
        }
        return out;
    };
    Ink ink, marks;
    double x = 0;
    for (const QChar c : word) {
        const MouseLetter letter = mouseLetter(c);
        for (int i = 0; i < letter.strokes.size(); ++i) {
            if (joined && i == 0 && !ink.isEmpty())
                ink.last() += placed(letter.strokes[i], x);
            else
                ink << placed(letter.strokes[i], x);
        }
        if (!letter.mark.isEmpty())
            (marksLast ? marks : ink) << placed(letter.mark, x);
        x += letter.advance + (joined ? 0.12 : 0.35);
    }
    return ink + marks;
}

bool allLetters(const QString &word)
{
    return !word.isEmpty()
           && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

class TestRecognition : public QObject
{
    Q_OBJECT

private:
    EngineDriver d;
    QMap<QString, Ink> inks;
    QMap<QString, Ink> realInks; // words of writers the word network never learnt from
    zkId recognizer = 0;
    zkId input = 0;

    void attachPackage(const QString &package, const QStringList &files);
    // The cursive model and word list of the language's package.
    void attachWriting(const QString &language);
    QList<Node> recognize(const Ink &ink, zkId unit, QRectF guide = QRectF());

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void boxedCharacters_data();
    void boxedCharacters();
    void kanaAndKanjiAnywhereInTheirBox_data();
    void kanaAndKanjiAnywhereInTheirBox();
    void chineseReadsOnlyItsOwnCharacters_data();
    void chineseReadsOnlyItsOwnCharacters();
    void caseFollowsHeightInBox_data();
    void caseFollowsHeightInBox();
    void unseenWritersInCells_data();
    void unseenWritersInCells();
    void caseFollowsHeightInLine_data();
    void caseFollowsHeightInLine();
    void boxedTextOffersNoSymbols_data();
    void boxedTextOffersNoSymbols();
    void freeTextSymbolsOnlyWhenTaken_data();
    void freeTextSymbolsOnlyWhenTaken();
    void dotOnlyWhenSmall_data();
    void dotOnlyWhenSmall();
    void boxesBesideDecideLookAlikes_data();
    void boxesBesideDecideLookAlikes();
    void freeLineGivesTwoWords();
    void freeLineAtFontSpacing_data();
    void freeLineAtFontSpacing();
    void twoStrokeLetterInFreeUnit_data();
    void twoStrokeLetterInFreeUnit();
    void lettersSideBySideStayApart_data();
    void lettersSideBySideStayApart();
    void freeJapaneseLine();
    void wordsOfTheLexicon_data();
    void wordsOfTheLexicon();
    void wordsWithMarks_data();
    void wordsWithMarks();
    void wordsOfRealHands_data();
    void wordsOfRealHands();
    void linesOfRealHands_data();
    void linesOfRealHands();
    void wordsWrittenWithTheMouse_data();
    void wordsWrittenWithTheMouse();
    void noMarkTheInkLacks_data();
    void noMarkTheInkLacks();
    void smallStemInASmallWord_data();
    void smallStemInASmallWord();
    void wordsReadStrokeByStroke_data();
    void wordsReadStrokeByStroke();
    void wordsWithUsersMarks_data();
    void wordsWithUsersMarks();
    void diaeresisAnySpread_data();
    void diaeresisAnySpread();
    void markedLettersInBoxes_data();
    void markedLettersInBoxes();
    void markedLettersFromThePad_data();
    void markedLettersFromThePad();
    void userWordsWin();
    void gestures_data();
    void gestures();
    void lettersWhenNoGesture_data();
    void lettersWhenNoGesture();
    void keysAmongWords_data();
    void keysAmongWords();
    void calculatorSymbols_data();
    void calculatorSymbols();
    void charsetLimitsLabels();
};

void TestRecognition::initTestCase()
{
    QVERIFY(d.bind());
    for (const char *file :
         {"latin.ink", "japanese.ink", "hello.ink", "sentence.ink", "unipen-heldout.ink"})
        inks.insert(readInkFile(fixtures + file));
    realInks = readInkFile(fixtures + "unipen-words.ink");
    QVERIFY(inks.contains("hello world"));
}

void TestRecognition::init()
{
    QVERIFY(d.start());
    recognizer = d.api.createObject(d.engine, ZK_TYPE_RECOGNIZER);
    input = d.api.createObject(d.engine, ZK_TYPE_INK_INPUT);
    d.op<zkOpBind>(ZK_IF_BIND, 1)(d.engine, recognizer, input);
}

void TestRecognition::cleanup()
{
    d.detachAll(recognizer);
    d.release(input);
    d.release(recognizer);
    int live = d.api.liveObjects();
    d.stop();
    QCOMPARE(live, 0);
}

void TestRecognition::attachWriting(const QString &language)
{
    attachPackage("1" + language + ".rcc", {language + "/" + language + "-ak-cur.res",
                                            language + "/" + language + "-lk-text.res"});
}

void TestRecognition::attachPackage(const QString &package, const QStringList &files)
{
    for (const QString &file : files)
        QVERIFY2(d.attach(recognizer, d.loadPackaged(package, file)), qPrintable(file));
}

QList<Node> TestRecognition::recognize(const Ink &ink, zkId unit, QRectF guide)
{
    d.op<zkOpClear>(ZK_IF_INPUT, 0)(d.engine, input, 0);
    d.startUnit(input, unit);
    if (guide.isValid())
        d.op<zkOpGuideBox>(ZK_IF_INPUT, 6)(d.engine, input, guide.x(), guide.y(), guide.width(),
                                            guide.height());
    for (const Stroke &s : ink)
        d.addStroke(input, s);
    if (!d.run(recognizer))
        return {};
    return d.result(recognizer);
}

void TestRecognition::boxedCharacters_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("label");
    const QStringList latin{"en_US/en_US-ak-iso.res"};
    const QStringList japanese{"ja_JP/ja_JP-ak-iso.res", "ja_JP/ja_JP-lk-common.res"};
    QTest::newRow("a") << "1en_US.rcc" << latin << "a";
    QTest::newRow("B") << "1en_US.rcc" << latin << "B";
    QTest::newRow("7") << "1en_US.rcc" << latin << "7";
    QTest::newRow("あ") << "1ja_JP.rcc" << japanese << "あ";
    QTest::newRow("日") << "1ja_JP.rcc" << japanese << "日";
}

void TestRecognition::boxedCharacters()
{
    QFETCH(QString, package);
    QFETCH(QStringList, files);
    QFETCH(QString, label);
    attachPackage(package, files);
    QVERIFY(inks.contains(label));
    // Written in a 100 x 100 box, and again smaller elsewhere in a box of its size.
    QList<Node> text = recognize(inks[label], ZK_UNIT_BOXED, QRectF(0, 0, 100, 100));
    QCOMPARE(EngineDriver::words(text).value(0).section('\t', 0, 0), label);
    text = recognize(moved(inks[label], {500, 300}, 0.4), ZK_UNIT_BOXED, QRectF(500, 300, 40, 40));
    QCOMPARE(EngineDriver::words(text).value(0).section('\t', 0, 0), label);
}

void TestRecognition::kanaAndKanjiAnywhereInTheirBox_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPointF>("at");  // where the ink's top left goes in a 100 x 100 box
    QTest::addColumn<double>("scale");
    for (const char *label : {"日", "あ", "木", "人", "大"}) {
        const QString l = QString::fromUtf8(label);
        QTest::addRow("%s small, top left", label) << l << QPointF(2, 2) << 0.4;
        QTest::addRow("%s half, bottom right", label) << l << QPointF(48, 48) << 0.5;
        QTest::addRow("%s, right edge", label) << l << QPointF(38, 15) << 0.6;
    }
}

// Writers place characters loosely in their boxes: where and how large in its box a
// character is written does not change what it reads as.
void TestRecognition::kanaAndKanjiAnywhereInTheirBox()
{
    QFETCH(QString, label);
    QFETCH(QPointF, at);
    QFETCH(double, scale);
    attachPackage("1ja_JP.rcc", {"ja_JP/ja_JP-ak-iso.res", "ja_JP/ja_JP-lk-common.res"});
    QVERIFY(inks.contains(label));
    QList<Node> text = recognize(moved(inks[label], at, scale), ZK_UNIT_BOXED,
                                 QRectF(0, 0, 100, 100));
    QCOMPARE(EngineDriver::words(text).value(0).section('\t', 0, 0), label);
}

void TestRecognition::chineseReadsOnlyItsOwnCharacters_data()
{
    QTest::addColumn<QString>("label"); // "" where no Chinese character is written
    QTest::addColumn<QString>("ink");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<double>("scale");
    for (const char *label : {"大", "日", "木"}) {
        QTest::addRow("%s", label) << QString::fromUtf8(label) << QString::fromUtf8(label)
                                   << QPointF(0, 0) << 1.0;
        QTest::addRow("%s half, bottom right", label)
            << QString::fromUtf8(label) << QString::fromUtf8(label) << QPointF(48, 48) << 0.5;
    }
    QTest::newRow("kana") << "" << "あ" << QPointF(0, 0) << 1.0;
}

// Characters written alike in Japanese and Chinese read first in Chinese (its model alone
// takes 大 for 廾), and every candidate is a character of the Simplified
// Chinese model: none of the Japanese model's kana or forms of its own.
void TestRecognition::chineseReadsOnlyItsOwnCharacters()
{
    QFETCH(QString, label);
    QFETCH(QString, ink);
    QFETCH(QPointF, at);
    QFETCH(double, scale);
    static const auto chinese = zk::ZinniaModel::fromFile(ZH_CN_MODEL);
    QVERIFY(chinese);
    attachPackage("1zh_CN.rcc", {"zh_CN/zh_CN-ak-iso.res", "zh_CN/zh_CN-lk-common.res"});
    QVERIFY(inks.contains(ink));
    const QStringList candidates = EngineDriver::words(
        recognize(moved(inks[ink], at, scale), ZK_UNIT_BOXED, QRectF(0, 0, 100, 100)))
                                       .value(0)
                                       .split('\t');
    QVERIFY(candidates.size() > 1);
    if (!label.isEmpty())
        QCOMPARE(candidates.first(), label);
    for (const QString &c : candidates)
        QVERIFY2(chinese->classOf(c.toStdString()) >= 0, qPrintable(candidates.join(' ')));
}

void TestRecognition::caseFollowsHeightInBox_data()
{
    QTest::addColumn<Ink>("shape"); // one unit high, standing on y = 0
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("accepted"); // labels any of which may come first
    QTest::addColumn<bool>("wrapped");     // the guide box only wraps the ink
    const Ink ring{arc({0, -0.5}, 0.42, 0.5, -100, -460)};
    const Ink c{arc({0, -0.5}, 0.45, 0.5, -45, -315)};
    const Ink v{polyline({{-0.45, -1}, {0, 0}, {0.45, -1}})};
    QTest::newRow("small ring") << ring << 55.0 << "o" << false;
    QTest::newRow("tall ring") << ring << 90.0 << "O0" << false;
    QTest::newRow("small c") << c << 55.0 << "c" << false;
    QTest::newRow("tall c") << c << 90.0 << "C" << false;
    QTest::newRow("small v") << v << 55.0 << "v" << false;
    QTest::newRow("tall v") << v << 90.0 << "V" << false;
    // A box around the ink itself tells no case: the small form, as in most text.
    QTest::newRow("ring, box wraps it") << ring << 55.0 << "o" << true;
    QTest::newRow("c, box wraps it") << c << 90.0 << "c" << true;
    QTest::newRow("v, box wraps it") << v << 55.0 << "v" << true;
}

void TestRecognition::caseFollowsHeightInBox()
{
    QFETCH(Ink, shape);
    QFETCH(double, height);
    QFETCH(QString, accepted);
    QFETCH(bool, wrapped);
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-iso.res"});
    const Ink ink = moved(shape, {50, 95}, height);
    QRectF box;
    for (const Stroke &s : ink)
        for (const QPointF &p : s)
            box |= QRectF(p, QSizeF(0.01, 0.01));
    const QStringList candidates = EngineDriver::words(
        recognize(ink, ZK_UNIT_BOXED, wrapped ? box : QRectF(0, 0, 100, 100))).value(0).split('\t');
    const QString first = candidates.value(0);
    QVERIFY2(first.size() == 1 && accepted.contains(first), qPrintable(first));
    if (wrapped) // the other case stays a candidate
        QVERIFY2(candidates.contains(first.toUpper()), qPrintable(candidates.join(' ')));
    // Every size-only letter among the candidates, not only the first, in the fitting form.
    const bool small = wrapped || accepted == accepted.toLower();
    for (int i = 0; i < candidates.size(); ++i) {
        const QString c = candidates.at(i);
        if (c.size() != 1 || !QString("cosuvwxz").contains(c, Qt::CaseInsensitive))
            continue;
        const QString fitting = small ? c.toLower() : c.toUpper();
        QVERIFY2(candidates.indexOf(fitting) >= 0 && candidates.indexOf(fitting) <= i,
                 qPrintable(candidates.join(' ')));
    }
}

void TestRecognition::unseenWritersInCells_data()
{
    QTest::addColumn<QString>("name"); // of the fixture: the character and its writer
    for (const QString &name : inks.keys())
        if (name.size() > 2 && name.at(1) == QLatin1Char(' ') && name.at(2).isDigit())
            QTest::newRow(qPrintable(name)) << name;
}

// Characters of writers that no model learnt from, as a boxed pad's cells hold them: a square
// 1.4 of the writer's capitals high around each. Small letters, capitals (those that only their
// size tells from their small letters among them, read by it) and digits.
void TestRecognition::unseenWritersInCells()
{
    QFETCH(QString, name);
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-iso.res"});
    const Ink &ink = inks[name];
    QRectF box;
    for (const Stroke &s : ink)
        for (const QPointF &p : s)
            box |= QRectF(p, QSizeF(0.01, 0.01));
    const double side = 1.4 * capitalHeight;
    const QRectF cell(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QStringList candidates
        = EngineDriver::words(recognize(ink, ZK_UNIT_BOXED, cell)).value(0).split('\t');
    QVERIFY2(candidates.value(0) == name.left(1), qPrintable(candidates.join(' ')));
}

void TestRecognition::boxedTextOffersNoSymbols_data()
{
    QTest::addColumn<Ink>("ink");
    QTest::newRow("plus") << Ink{line({0, 20}, {40, 20}), line({20, 0}, {20, 40})};
    QTest::newRow("hash") << Ink{line({10, 0}, {6, 40}), line({28, 0}, {24, 40}),
                                 line({0, 13}, {36, 13}), line({0, 27}, {36, 27})};
    QTest::newRow("at") << Ink{arc({20, 20}, 20, 20, 30, 700, 60)};
    QTest::newRow("letter f") << Ink{polyline({{30, 5}, {20, 0}, {14, 8}, {14, 60}}), line({4, 22}, {28, 22})};
}

// The text configuration asks for letters and digits in a box; symbols crowd them out.
void TestRecognition::boxedTextOffersNoSymbols()
{
    QFETCH(Ink, ink);
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-iso.res"});
    const QStringList candidates
        = EngineDriver::words(recognize(ink, ZK_UNIT_BOXED, QRectF(-10, -10, 70, 70))).value(0).split('\t');
    QVERIFY(!candidates.value(0).isEmpty());
    for (const QString &c : candidates)
        QVERIFY2(c.size() == 1 && c.at(0).isLetterOrNumber(), qPrintable(candidates.join(' ')));
}

void TestRecognition::caseFollowsHeightInLine_data()
{
    QTest::addColumn<Ink>("shape"); // one unit high, standing on y = 0
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("capital");
    const Ink ring{arc({0, -0.5}, 0.42, 0.5, -100, -460)};
    const Ink c{arc({0, -0.5}, 0.45, 0.5, -45, -315)};
    const Ink v{polyline({{-0.45, -1}, {0, 0}, {0.45, -1}})};
    QTest::newRow("small ring") << ring << 55.0 << false;
    QTest::newRow("tall ring") << ring << 90.0 << true;
    QTest::newRow("small c") << c << 55.0 << false;
    QTest::newRow("tall c") << c << 90.0 << true;
    QTest::newRow("small v") << v << 55.0 << false;
    QTest::newRow("tall v") << v << 90.0 << true;
}

// In a free line, a size-only letter takes its case from the line's heights: after a tall
// stem and two x-height letters, each a word of its own (further apart than the word network
// reads together).
void TestRecognition::caseFollowsHeightInLine()
{
    QFETCH(Ink, shape);
    QFETCH(double, height);
    QFETCH(bool, capital);
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-cur.res", "en_US/en_US-lk-text.res"});
    const Ink v{polyline({{-0.45, -1}, {0, 0}, {0.45, -1}})};
    Ink ink{line({0, 100}, {0, 10})};
    ink += moved(v, {400, 100}, 55);
    ink += moved(v, {800, 100}, 55);
    ink += moved(shape, {1200, 100}, height);
    const QStringList words = EngineDriver::words(recognize(ink, ZK_UNIT_FREE));
    QCOMPARE(words.size(), 7);
    const QStringList candidates = words.last().split('\t');
    // Each size-only letter among the candidates comes in the fitting form first.
    const QString sizeOnly("cosuvwxz");
    int found = 0;
    for (int i = 0; i < candidates.size(); ++i) {
        const QString c = candidates.at(i);
        if (c.size() != 1 || !sizeOnly.contains(c, Qt::CaseInsensitive))
            continue;
        ++found;
        const QString fitting = capital ? c.toUpper() : c.toLower();
        QVERIFY2(candidates.indexOf(fitting) >= 0 && candidates.indexOf(fitting) <= i,
                 qPrintable(candidates.join(' ')));
    }
    QVERIFY2(found > 0, qPrintable(candidates.join(' ')));
}

void TestRecognition::freeTextSymbolsOnlyWhenTaken_data()
{
    QTest::addColumn<Ink>("ink");
    QTest::addColumn<QString>("first"); // empty: any letter or digit
    QTest::newRow("plus") << Ink{line({0, 20}, {40, 20}), line({20, 0}, {20, 40})} << "+";
    // Symbols lead the model's guesses for this bow, but it takes the ink for none of them.
    QTest::newRow("bow, no confident guess") << Ink{arc({20, 20}, 20, 20, 120, 360, 40)} << "";
}

// Free writing mixes in the symbols that the model takes the ink for, and only those.
void TestRecognition::freeTextSymbolsOnlyWhenTaken()
{
    QFETCH(Ink, ink);
    QFETCH(QString, first);
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-cur.res", "en_US/en_US-lk-text.res"});
    const QStringList candidates
        = EngineDriver::words(recognize(ink, ZK_UNIT_FREE)).value(0).split('\t');
    const QString best = candidates.value(0);
    if (first.isEmpty())
        QVERIFY2(best.size() == 1 && best.at(0).isLetterOrNumber(),
                 qPrintable(candidates.join(' ')));
    else
        QCOMPARE(best, first);
}

void TestRecognition::dotOnlyWhenSmall_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<Ink>("ink");     // written in a 100 x 100 box
    // empty: a letter or digit, a stop still offered; a letter: that letter in either case
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QStringList latin{"en_US/en_US-ak-iso.res"};
    const QStringList japanese{"ja_JP/ja_JP-ak-iso.res", "ja_JP/ja_JP-lk-common.res"};
    const Ink speck{Stroke{{50, 90}, {51, 91}, {52, 90}, {51, 89}}};
    const Ink ring = moved(Ink{arc({0, -0.5}, 0.42, 0.5, -100, -460)}, {50, 95}, 13);
    const Ink fullRing = moved(Ink{arc({0, -0.5}, 0.42, 0.5, -100, -460)}, {50, 98}, 90);
    const Ink lowerRing = moved(Ink{arc({0, -0.5}, 0.42, 0.5, -100, -460)}, {50, 95}, 45);
    const Ink stem{line({50, 5}, {50, 95})};
    const Ink e{polyline({{20, 55}, {80, 55}}) + arc({50, 55}, 30, 38, -5, -330)};
    QTest::newRow("speck, Latin") << "1en_US.rcc" << latin << speck << "." << ",";
    QTest::newRow("small ring, Latin") << "1en_US.rcc" << latin << ring << "" << "";
    // Compact letters sized to their box never lose to a stop; a plain stem is an l.
    QTest::newRow("ring filling the box") << "1en_US.rcc" << latin << fullRing << "o" << "";
    QTest::newRow("ring in the lower half") << "1en_US.rcc" << latin << lowerRing << "o" << "";
    QTest::newRow("stem filling the box") << "1en_US.rcc" << latin << stem << "l" << "";
    QTest::newRow("e filling the box") << "1en_US.rcc" << latin << e << "e" << "";
    // A Japanese writer expects the full-width marks.
    QTest::newRow("speck, Japanese") << "1ja_JP.rcc" << japanese << speck << "。" << "、";
}

// Small ink is a stop only where the model does not take it for a character.
void TestRecognition::dotOnlyWhenSmall()
{
    QFETCH(QString, package);
    QFETCH(QStringList, files);
    QFETCH(Ink, ink);
    QFETCH(QString, first);
    QFETCH(QString, second);
    attachPackage(package, files);
    const QStringList candidates = EngineDriver::words(
        recognize(ink, ZK_UNIT_BOXED, QRectF(0, 0, 100, 100))).value(0).split('\t');
    if (first.isEmpty()) {
        const QString best = candidates.value(0);
        QVERIFY2(best.size() == 1 && best.at(0).isLetterOrNumber(), qPrintable(candidates.join(' ')));
        QVERIFY2(candidates.contains("."), qPrintable(candidates.join(' ')));
    } else if (first.at(0).isLetter()) {
        QCOMPARE(candidates.value(0).toLower(), first);
    } else {
        QCOMPARE(candidates.value(0), first);
        QCOMPARE(candidates.value(1), second);
    }
}

void TestRecognition::boxesBesideDecideLookAlikes_data()
{
    QTest::addColumn<QStringList>("before"); // the box before: a character's candidates
    QTest::addColumn<QString>("after");      // the box after: typed text, or none
    QTest::addColumn<QString>("first");
    QTest::newRow("between digits") << QStringList{"3"} << "4" << "0";
    QTest::newRow("between letters") << QStringList{"h"} << "e" << "o";
    QTest::newRow("alone") << QStringList{} << "" << "o";
    // The box before is one character, however many candidates it offers.
    QTest::newRow("after a digit offering letters") << QStringList{"3", "a", "b"} << "" << "0";
}

// A ring in a box beside others reads as a zero among digits and as an o among letters.
void TestRecognition::boxesBesideDecideLookAlikes()
{
    QFETCH(QStringList, before);
    QFETCH(QString, after);
    QFETCH(QString, first);
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-iso.res"});
    d.op<zkOpClear>(ZK_IF_INPUT, 0)(d.engine, input, 0);
    if (!before.isEmpty()) {
        zkId character = d.api.createObject(d.engine, ZK_TYPE_CHARACTER);
        for (const QString &label : before) {
            const QByteArray utf8 = label.toUtf8();
            const zkText text{utf8.constData(), uint32_t(utf8.size())};
            d.op<zkOpAddCandidate>(ZK_IF_CHARACTER, 1)(d.engine, character, 0, &text, 0.5f);
        }
        d.startUnit(input, ZK_UNIT_BOXED);
        d.op<zkOpAddCharacter>(ZK_IF_INPUT, 15)(d.engine, input, character, -100, 0, 100, 100);
        d.release(character);
    }
    d.startUnit(input, ZK_UNIT_BOXED);
    d.op<zkOpGuideBox>(ZK_IF_INPUT, 6)(d.engine, input, 0, 0, 100, 100);
    for (const Stroke &s : moved(Ink{arc({0, -0.5}, 0.42, 0.5, -100, -460)}, {50, 95}, 45))
        d.addStroke(input, s);
    if (!after.isEmpty()) {
        d.startUnit(input, ZK_UNIT_BOXED);
        d.addString(input, after);
    }
    QVERIFY(d.run(recognizer));
    const QStringList words = EngineDriver::words(d.result(recognizer));
    const QString ring = words.value(before.isEmpty() ? 0 : 1).section('\t', 0, 0);
    QCOMPARE(ring, first);
}

void TestRecognition::freeLineGivesTwoWords()
{
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-cur.res", "en_US/en_US-lk-text.res"});
    QList<Node> text = recognize(inks["hello world"], ZK_UNIT_FREE);
    QStringList words = EngineDriver::words(text);
    QCOMPARE(words.size(), 3);
    QCOMPARE(words[1], QString(" "));
    QVERIFY2(words[0].split('\t').contains("hello"), qPrintable(words[0]));
    QVERIFY2(words[2].split('\t').contains("world"), qPrintable(words[2]));
    // Every stroke belongs to exactly one character of the first choice.
    QSet<int> components;
    for (const QList<Node> &word : text.first().children)
        for (const QList<Node> &character : word.value(word.first().selected).children)
            for (const zkInkRecord &r : character.first().ink) {
                QVERIFY(!components.contains(r.firstComponent));
                components << r.firstComponent;
            }
    QCOMPARE(components.size(), inks["hello world"].size());
}

void TestRecognition::freeLineAtFontSpacing_data()
{
    // Letter gaps near half the x-height, word gaps one letter wide.
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("firstChoice"); // the label is also the first choice
    QTest::newRow("x-height letters") << "we can see more now" << true;
    QTest::newRow("ascenders and descenders") << "many people like good food" << false;
    QTest::newRow("small rings outside the lexicon") << "the fox and box" << true;
    QTest::newRow("digits among letters") << "call 247 now" << true;
}

void TestRecognition::freeLineAtFontSpacing()
{
    QFETCH(QString, label);
    QFETCH(bool, firstChoice);
    QVERIFY(inks.contains(label));
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-cur.res", "en_US/en_US-lk-text.res"});
    QStringList words = EngineDriver::words(recognize(inks[label], ZK_UNIT_FREE));
    const QStringList expected = label.split(' ');
    QCOMPARE(words.size(), 2 * expected.size() - 1);
    QString first;
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(words[2 * i].split('\t').contains(expected[i]), qPrintable(words[2 * i]));
        if (i > 0)
            QCOMPARE(words[2 * i - 1], QString(" "));
        first += (i > 0 ? " " : "") + words[2 * i].section('\t', 0, 0);
    }
    if (firstChoice)
        QCOMPARE(first, label);
}

void TestRecognition::wordsOfTheLexicon_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("joined");
    QTest::addColumn<bool>("marksLast");
    QTest::addColumn<bool>("known"); // a lexicon word: it must come out first as written
    QTest::newRow("ten letters joined up") << "background" << true << false << true;
    QTest::newRow("ten letters with pen lifts") << "dictionary" << false << false << true;
    QTest::newRow("a capitalised word keeps its capital") << "Paper" << false << false << true;
    QTest::newRow("a capitalised word joined up") << "Garden" << true << false << true;
    QTest::newRow("all capitals") << "HOUSE" << false << false << true;
    // Joined up, the dots and bars written after the word stand with their letters.
    QTest::newRow("two i-dots and a t-bar after the word") << "within" << true << true << true;
    QTest::newRow("f-bars, an i-dot and a t-bar after the word") << "fifth" << true << true << true;
    QTest::newRow("an i-dot and two bars after the word") << "gift" << true << true << true;
    // Off the lexicon, the letters the ink shows and no digit or mark among them (slanted
    // stems read as l, not "/").
    QTest::newRow("a made-up word") << "snibble" << false << false << false;
    QTest::newRow("a made-up word joined up") << "brintle" << true << false << false;
}

void TestRecognition::wordsOfTheLexicon()
{
    QFETCH(QString, word);
    QFETCH(bool, joined);
    QFETCH(bool, marksLast);
    QFETCH(bool, known);
    zk::HersheyFont font;
    QVERIFY(font.load(HERSHEY_DIR "/rowmans.jhf"));
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-cur.res", "en_US/en_US-lk-text.res"});
    const QStringList words =
        EngineDriver::words(recognize(fontWord(font, word, joined, marksLast), ZK_UNIT_FREE));
    QCOMPARE(words.size(), 1);
    const QString first = words.first().section('\t', 0, 0);
    QEXPECT_FAIL("a capitalised word keeps its capital",
                 "the word network takes the font's P for a small p: \"Paper\" comes second",
                 Continue);
    if (known) {
        QCOMPARE(first, word);
        QVERIFY2(words.first().split('\t').contains(word), qPrintable(words.first()));
    } else {
        QVERIFY2(allLetters(first), qPrintable(words.first()));
    }
}

void TestRecognition::wordsWithMarks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("joined");
    QTest::addColumn<bool>("marksLast");
    QTest::newRow("German ß") << "de_DE" << "Straße" << false << false;
    QTest::newRow("German ü joined up") << "de_DE" << "für" << true << true;
    QTest::newRow("German ü") << "de_DE" << "für" << false << false;
    QTest::newRow("French ç") << "fr_FR" << "garçon" << false << false;
    QTest::newRow("French é è, marks last") << "fr_FR" << "élève" << false << true;
    QTest::newRow("Spanish ñ") << "es_ES" << "año" << false << false;
    QTest::newRow("Polish ź ó ł") << "pl_PL" << "źródło" << false << false;
    QTest::newRow("Polish, marks last") << "pl_PL" << "źródło" << false << true;
    QTest::newRow("Greek ό ς") << "el_GR" << "λόγος" << false << false;
    QTest::newRow("Greek, marks last") << "el_GR" << "λόγος" << false << true;
    QTest::newRow("Russian") << "ru_RU" << "слово" << false << false;
    QTest::newRow("Russian ё") << "ru_RU" << "ещё" << false << false;
    // Rings and dots above, small closed marks.
    QTest::newRow("Norwegian å") << "no_NO" << "på" << false << false;
    QTest::newRow("Norwegian å joined up") << "no_NO" << "på" << true << true;
    QTest::newRow("Danish å, marks last") << "da_DK" << "gå" << false << true;
    QTest::newRow("Swedish å") << "sv_SE" << "år" << false << false;
    QTest::newRow("Swedish ä") << "sv_SE" << "även" << false << false;
    QTest::newRow("Polish ż") << "pl_PL" << "może" << false << false;
    QTest::newRow("Polish ż, marks last") << "pl_PL" << "też" << false << true;
    QTest::newRow("Polish ż joined up") << "pl_PL" << "już" << true << true;
    // A marked letter's case: a capital's mark over it, a small letter's below it or over its
    // stem make the letter no taller than its case.
    QTest::newRow("German Ü, marks last") << "de_DE" << "Über" << false << true;
    QTest::newRow("German Ü") << "de_DE" << "Über" << false << false;
    QTest::newRow("Turkish ç") << "tr_TR" << "çok" << false << false;
    QTest::newRow("Turkish ç ş") << "tr_TR" << "şey" << false << false;
    QTest::newRow("Italian ì") << "it_IT" << "così" << false << false;
    QTest::newRow("Italian ì, marks last") << "it_IT" << "così" << false << true;
    QTest::newRow("Italian à") << "it_IT" << "già" << false << false;
    // A mark written right after its letter goes with it, not with the letter after it.
    QTest::newRow("Portuguese à") << "pt_PT" << "às" << false << false;
    QTest::newRow("Portuguese à, marks last") << "pt_PT" << "às" << false << true;
    QTest::newRow("Spanish é, marks last") << "es_ES" << "él" << false << true;
}

// Words of each language's lexicon written with their marks in its held-out font read first
// as written.
void TestRecognition::wordsWithMarks()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(bool, joined);
    QFETCH(bool, marksLast);
    const QMap<QChar, zk::InkStrokes> font = fontLetters(heldOutFont(language));
    QVERIFY(!font.isEmpty());
    attachWriting(language);
    const QStringList words =
        EngineDriver::words(recognize(markedFontWord(font, word, joined, marksLast), ZK_UNIT_FREE));
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.first().section('\t', 0, 0), word);
}

void TestRecognition::wordsOfRealHands_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("joined");    // written in fewer strokes than letters
    QTest::addColumn<QString>("marked"); // the letters that the word's last stroke may mark
    QTest::newRow("joined up in one stroke") << "company" << true << "";
    QTest::newRow("joined up, another writer") << "answer" << true << "";
    QTest::newRow("a capital first") << "March" << false << "";
    QTest::newRow("a capital first, joined up") << "Plainly" << true << "";
    QTest::newRow("an i-dot after the word") << "side" << true << "i";
    QTest::newRow("a dot or bar after the word") << "quiet" << true << "it";
    QTest::newRow("dots and bars after the word") << "beautiful" << true << "it";
    QTest::newRow("a number with a digit written twice") << "3118" << false << "";
    QTest::newRow("a long name the lexicon lacks") << "Ruhmannsfelden" << true << "";
    QTest::newRow("a rare word of the lexicon, in one stroke") << "vodkas" << true << "";
    QTest::newRow("a rare word of the lexicon, joined up") << "ramjet" << true << "";
}

// Real words of writers whose ink no model learnt from, as their pens wrote them: read whole
// and first, in the case written; every stroke goes with a letter of the word, and a dot or
// bar written after the word with the letter it marks.
void TestRecognition::wordsOfRealHands()
{
    QFETCH(QString, word);
    QFETCH(bool, joined);
    QFETCH(QString, marked);
    QVERIFY(realInks.contains(word));
    const Ink &ink = realInks[word];
    QCOMPARE(ink.size() < word.size(), joined);
    attachWriting("en_US");
    const QList<Node> text = recognize(ink, ZK_UNIT_FREE);
    QCOMPARE(EngineDriver::words(text).size(), 1);
    const Node &read = text.first().children.first().first();
    QCOMPARE(read.label, word);
    QList<QString> letterOf(ink.size());
    for (const QList<Node> &character : read.children)
        for (const zkInkRecord &r : character.first().ink)
            for (int s = r.firstComponent; s <= r.lastComponent; ++s)
                letterOf[s] += character.first().label;
    for (const QString &letters : letterOf)
        QVERIFY(!letters.isEmpty());
    if (!marked.isEmpty())
        QVERIFY2(marked.contains(letterOf.last()), qPrintable(letterOf.last()));
}

void TestRecognition::linesOfRealHands_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text"); // as read: a row the writer began anew is a line of its own
    QTest::newRow("printed capitals, a letter's strokes all small")
        << "THE SUN CAUSED A FRAGMENT" << "THE SUN CAUSED A FRAGMENT";
    QTest::newRow("a full stop after a common word")
        << "the desire and the ability to do so." << "the desire and the ability to do so.";
    QTest::newRow("a row whose last letter reaches far down")
        << "A small, green and hideously" << "A small, green and hideously";
    QTest::newRow("an initial's full stop")
        << "Drive, Phoenix, MN 34132. Hanna Q." << "Drive, Phoenix, MN 34132. Hanna Q.";
    QTest::newRow("rows whose descenders reach into the next row")
        << "Example Eight Empty" << "Example\nEight\nEmpty";
}

// Lines of writers whose ink no model learnt from read word for word, none lost, and every
// stroke goes with a letter.
void TestRecognition::linesOfRealHands()
{
    QFETCH(QString, line);
    QFETCH(QString, text);
    QVERIFY(realInks.contains(line));
    const Ink &ink = realInks[line];
    attachWriting("en_US");
    const QList<Node> read = recognize(ink, ZK_UNIT_FREE);
    QVERIFY(!read.isEmpty());
    QCOMPARE(read.first().label, text);
    QVector<bool> held(ink.size());
    for (const QList<Node> &word : read.first().children)
        for (const QList<Node> &character : word.first().children)
            for (const zkInkRecord &r : character.first().ink)
                for (int s = r.firstComponent; s <= r.lastComponent; ++s)
                    held[s] = true;
    QVERIFY(!held.contains(false));
}

void TestRecognition::wordsWrittenWithTheMouse_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("joined");
    QTest::newRow("Russian") << "ru_RU" << "слово" << false;
    QTest::newRow("Russian и р") << "ru_RU" << "мир" << false;
    QTest::newRow("Greek") << "el_GR" << "λόγος" << false;
}

// Words of the Greek and Russian lexicons written upright with a mouse, not in a font the
// models learnt, read first as written, in one line.
void TestRecognition::wordsWrittenWithTheMouse()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(bool, joined);
    attachWriting(language);
    const QStringList words = EngineDriver::words(recognize(mouseWord(word, joined), ZK_UNIT_FREE));
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.first().section('\t', 0, 0), word);
}

// Letters whose mark stands apart from them, written with a pen lift.
const QString marksApart = QStringLiteral("àáâãäåāăèéêëēėěìíîïīòóôõöőōùúûüűūůñńňćčśšźżžýÿğ"
                                          "άέήίόύώϊϋΐΰйё");

void TestRecognition::noMarkTheInkLacks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("scale");
    // Off the lexicon, near its "hellä".
    QTest::newRow("Finnish hello, small") << "fi_FI" << "scripts" << "hello" << 2.0;
    QTest::newRow("Finnish hello, large") << "fi_FI" << "cursive" << "hello" << 3.0;
    QTest::newRow("Swedish hallo") << "sv_SE" << "scripts" << "hallo" << 3.0;
}

// A word written joined up without a pen lift has no mark over any letter: no candidate
// offers one, however close a word of the lexicon with it comes.
void TestRecognition::noMarkTheInkLacks()
{
    QFETCH(QString, language);
    QFETCH(QString, font);
    QFETCH(QString, word);
    QFETCH(double, scale);
    const Ink ink = scriptWord(font, word, scale);
    QVERIFY(!ink.isEmpty());
    attachWriting(language);
    const QStringList words = EngineDriver::words(recognize(ink, ZK_UNIT_FREE));
    QCOMPARE(words.size(), 1);
    for (const QString &candidate : words.first().split('\t'))
        for (const QChar c : candidate)
            QVERIFY2(!marksApart.contains(c.toLower()), qPrintable(words.first()));
}

void TestRecognition::smallStemInASmallWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("joined");
    QTest::newRow("και") << "και" << false;
    QTest::newRow("ι alone") << "ι" << false;
}

// An iota as small as the letters beside it is small, as a stem of x-height is: no capital
// Iota stands after a small letter among the candidates, nor first where it stands alone.
void TestRecognition::smallStemInASmallWord()
{
    QFETCH(QString, word);
    QFETCH(bool, joined);
    attachWriting("el_GR");
    const QStringList words = EngineDriver::words(recognize(mouseWord(word, joined), ZK_UNIT_FREE));
    QCOMPARE(words.size(), 1);
    const QStringList candidates = words.first().split('\t');
    QCOMPARE(candidates.first(), word);
    for (const QString &candidate : candidates)
        QVERIFY2(!candidate.mid(1).contains(u'Ι'), qPrintable(words.first()));
}

void TestRecognition::wordsReadStrokeByStroke_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Ink>("ink");
    QTest::addColumn<QString>("word");
    const QMap<QChar, zk::InkStrokes> font = fontLetters("rowmans");
    QTest::newRow("λόγος, tonos after its letter") << "el_GR" << mouseWord("λόγος", false, false) << "λόγος";
    QTest::newRow("λόγος, tonos last") << "el_GR" << mouseWord("λόγος", false) << "λόγος";
    QTest::newRow("λόγος, a point every pixel and a half")
        << "el_GR" << mouseWord("λόγος", false, false, 1.5) << "λόγος";
    QTest::newRow("λόγος, five units a pixel")
        << "el_GR" << mouseWord("λόγος", false, false, 1.5, 5) << "λόγος";
    QTest::newRow("слово, five units a pixel")
        << "ru_RU" << mouseWord("слово", false, false, 1.5, 5) << "слово";
    QTest::newRow("слово, a point every pixel and a half")
        << "ru_RU" << mouseWord("слово", false, false, 1.5) << "слово";
    QTest::newRow("слово") << "ru_RU" << mouseWord("слово", false) << "слово";
    QTest::newRow("hello") << "en_US" << markedFontWord(font, "hello", false, false) << "";
    QTest::newRow("xqzv, off the lexicon") << "en_US" << markedFontWord(font, "xqzv", false, false) << "";
    QTest::newRow("schön") << "de_DE" << markedFontWord(font, "schön", false, false) << "schön";
    QTest::newRow("Mädchen, joined up") << "de_DE" << markedFontWord(font, "Mädchen", true, true) << "";
}

// The pad sends the whole ink again after every stroke: the reading after the last stroke is
// the reading of the whole word at once (and the word, where one is given).
void TestRecognition::wordsReadStrokeByStroke()
{
    QFETCH(QString, language);
    QFETCH(Ink, ink);
    QFETCH(QString, word);
    attachWriting(language);
    const QStringList whole = EngineDriver::words(recognize(ink, ZK_UNIT_FREE));
    QStringList last;
    for (int n = 1; n <= ink.size(); ++n)
        last = EngineDriver::words(recognize(ink.mid(0, n), ZK_UNIT_FREE));
    QCOMPARE(last, whole);
    if (!word.isEmpty())
        QCOMPARE(last.value(0).section('\t', 0, 0), word);
}

void TestRecognition::wordsWithUsersMarks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("halfDots");
    QTest::addColumn<bool>("marksLast");
    for (const bool last : {false, true}) {
        const char *when = last ? ", marks last" : "";
        for (const double half : {1.5, 3.0, 4.0, 6.0, 7.0})
            QTest::addRow("für, dots %g apart%s", 2 * half, when) << "de_DE" << "für" << half << last;
        QTest::addRow("über%s", when) << "de_DE" << "über" << 3.0 << last;
        QTest::addRow("Straße%s", when) << "de_DE" << "Straße" << 3.0 << last;
        QTest::addRow("élève%s", when) << "fr_FR" << "élève" << 3.0 << last;
        QTest::addRow("año%s", when) << "es_ES" << "año" << 3.0 << last;
        QTest::addRow("garçon%s", when) << "fr_FR" << "garçon" << 3.0 << last;
    }
}

// Words written with the mouse as users write them, their dots spread over the letter's
// width, read first as written.
void TestRecognition::wordsWithUsersMarks()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(double, halfDots);
    QFETCH(bool, marksLast);
    zk::HersheyFont font;
    QVERIFY(font.load(HERSHEY_DIR "/futural.jhf"));
    attachWriting(language);
    const QStringList words =
        EngineDriver::words(recognize(userMarkedWord(font, word, halfDots, marksLast), ZK_UNIT_FREE));
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.first().section('\t', 0, 0), word);
}

void TestRecognition::diaeresisAnySpread_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("dots"); // font units apart
    QTest::addColumn<bool>("joined");
    QTest::addColumn<bool>("marksLast");
    for (const double dots : {3.0, 6.0, 9.0, 12.0, 14.0}) {
        QTest::addRow("für, dots %g apart", dots) << "de_DE" << "für" << dots << false << false;
        QTest::addRow("für, dots %g apart, marks last", dots) << "de_DE" << "für" << dots << false << true;
        QTest::addRow("für, dots %g apart, joined up", dots) << "de_DE" << "für" << dots << true << true;
    }
    QTest::newRow("Mädchen, wide dots") << "de_DE" << "Mädchen" << 12.0 << false << false;
    QTest::newRow("schön, wide dots, marks last") << "de_DE" << "schön" << 12.0 << false << true;
    QTest::newRow("här, wide dots") << "sv_SE" << "här" << 12.0 << false << false;
    // The dots of two i's side by side stay theirs.
    QTest::newRow("hiiri") << "fi_FI" << "hiiri" << 0.0 << false << false;
    QTest::newRow("zii") << "it_IT" << "zii" << 0.0 << false << false;
}

// Two dots over one letter are its diaeresis however far apart within about its width.
void TestRecognition::diaeresisAnySpread()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(double, dots);
    QFETCH(bool, joined);
    QFETCH(bool, marksLast);
    const QMap<QChar, zk::InkStrokes> font = fontLetters("rowmans");
    QVERIFY(!font.isEmpty());
    attachWriting(language);
    const QStringList words = EngineDriver::words(
        recognize(markedFontWord(font, word, joined, marksLast, dots), ZK_UNIT_FREE));
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.first().section('\t', 0, 0), word);
}

void TestRecognition::markedLettersInBoxes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("dots"); // a diaeresis's dots font units apart (0: by the letter)
    QTest::newRow("é") << "fr_FR" << "é" << 0.0;
    QTest::newRow("ü") << "de_DE" << "ü" << 0.0;
    QTest::newRow("ñ") << "es_ES" << "ñ" << 0.0;
    QTest::newRow("ç") << "fr_FR" << "ç" << 0.0;
    QTest::newRow("ø") << "da_DK" << "ø" << 0.0;
    QTest::newRow("ł") << "pl_PL" << "ł" << 0.0;
    QTest::newRow("λ") << "el_GR" << "λ" << 0.0;
    QTest::newRow("ω") << "el_GR" << "ω" << 0.0;
    QTest::newRow("ά") << "el_GR" << "ά" << 0.0;
    QTest::newRow("Σ") << "el_GR" << "Σ" << 0.0;
    QTest::newRow("ж") << "ru_RU" << "ж" << 0.0;
    QTest::newRow("д") << "ru_RU" << "д" << 0.0;
    QTest::newRow("й") << "ru_RU" << "й" << 0.0;
    QTest::newRow("Б") << "ru_RU" << "Б" << 0.0;
    // Dots over the arms of a u or the sides of an a and an o, as a pen sets them.
    for (const double dots : {6.0, 9.0, 12.0}) {
        QTest::addRow("ü, dots %g apart", dots) << "de_DE" << "ü" << dots;
        QTest::addRow("ö, dots %g apart", dots) << "de_DE" << "ö" << dots;
        QTest::addRow("ä, dots %g apart", dots) << "sv_SE" << "ä" << dots;
    }
}

// A letter with its mark written in a box of the boxed pad reads as that letter.
void TestRecognition::markedLettersInBoxes()
{
    QFETCH(QString, language);
    QFETCH(QString, label);
    QFETCH(double, dots);
    const QMap<QChar, zk::InkStrokes> font = fontLetters(heldOutFont(language));
    QVERIFY(!font.isEmpty());
    attachPackage("1" + language + ".rcc", {language + "/" + language + "-ak-iso.res"});
    const Ink ink = markedFontWord(font, label, false, false, dots);
    QRectF box;
    for (const Stroke &s : ink)
        for (const QPointF &p : s)
            box |= QRectF(p, QSizeF(0.01, 0.01));
    const QRectF guide = box.adjusted(-10, -10, 10, 10);
    const QList<Node> text = recognize(ink, ZK_UNIT_BOXED, QRectF(guide.topLeft(), QSizeF(
        std::max(guide.width(), guide.height()), std::max(guide.width(), guide.height()))));
    QCOMPARE(EngineDriver::words(text).value(0).section('\t', 0, 0), label);
}

// A tap of the pad: the point twice and a pixel on, so that it has a width.
static Stroke tap(QPointF at)
{
    return {at, at, at + QPointF(1, 0)};
}

void TestRecognition::markedLettersFromThePad_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Ink>("ink");
    QTest::addColumn<QString>("label");
    // A u as a mouse writes it in a box of the boxed pad (116 x 196 pixels at 167, 361), its
    // diaeresis two taps.
    const Stroke u = polyline({{197, 445}, {198, 495}, {203, 515}, {213, 522}, {228, 522},
                               {240, 512}, {246, 495}, {246, 445}, {246, 522}}, 6);
    QTest::newRow("ü, dots over the arms") << "de_DE" << Ink{u, tap({203, 420}), tap({240, 420})} << "ü";
    QTest::newRow("ü, dots close") << "de_DE" << Ink{u, tap({213, 420}), tap({231, 420})} << "ü";
    const Stroke o = arc({221, 484}, 24, 38, -90, 270, 30);
    QTest::newRow("ö, dots over the sides") << "de_DE" << Ink{o, tap({205, 420}), tap({238, 420})} << "ö";
    QTest::newRow("ú") << "es_ES" << Ink{u, line({230, 405}, {212, 428}, 8)} << "ú";
}

// A letter with its mark as the boxed pad sends it, in the pad's box, reads as that letter.
void TestRecognition::markedLettersFromThePad()
{
    QFETCH(QString, language);
    QFETCH(Ink, ink);
    QFETCH(QString, label);
    attachPackage("1" + language + ".rcc", {language + "/" + language + "-ak-iso.res"});
    const QList<Node> text = recognize(ink, ZK_UNIT_BOXED, QRectF(167, 361, 116, 196));
    QCOMPARE(EngineDriver::words(text).value(0).section('\t', 0, 0), label);
}

void TestRecognition::twoStrokeLetterInFreeUnit_data()
{
    QTest::addColumn<Ink>("ink");
    QTest::addColumn<QString>("label");
    // Strokes side by side that barely meet or miss each other.
    QTest::newRow("d, bowl then stem") << Ink{arc({14, 30}, 12, 12, -45, -315), line({25, 0}, {25, 43})}
                                       << "d";
    QTest::newRow("d, stem then bowl") << Ink{line({25, 0}, {25, 43}), arc({14, 30}, 12, 12, -45, -315)}
                                       << "d";
    QTest::newRow("x, two angles") << Ink{polyline({{0, 0}, {11, 20}, {0, 40}}),
                                          polyline({{24, 0}, {13, 20}, {24, 40}})}
                                   << "x";
    QTest::newRow("b, stem then bowl")
        << Ink{line({0, 0}, {0, 43}), arc({11, 31}, 11, 12, 200, -135)} << "b";
    QTest::newRow("p, stem then bowl")
        << Ink{line({0, 12}, {0, 55}), arc({11, 24}, 11, 12, 200, -135)} << "p";
    // Each part alone reads as a letter (l, h); alone, the two are one.
    QTest::newRow("n, stem then arch apart")
        << Ink{line({0, 0}, {0, 40}),
               polyline({{2, 40}, {2, 12}, {8, 2}, {20, 2}, {26, 12}, {26, 40}})}
        << "n";
}

void TestRecognition::lettersSideBySideStayApart_data()
{
    QTest::addColumn<Ink>("ink");
    QTest::addColumn<QString>("word");
    const Stroke o = arc({12, 31}, 11, 12, -90, -450), l = line({0, 0}, {0, 43});
    const Ink c{arc({12, 31}, 11, 12, -45, -315)};
    QTest::newRow("c o, nearly touching") << (c + moved({o}, {25, 0})) << "co";
    QTest::newRow("l o, a fifth apart") << (Ink{l} + moved({o}, {9, 0})) << "lo";
    QTest::newRow("o l, a fifth apart") << (Ink{o} + moved({l}, {32, 0})) << "ol";
    // Side by side, two letters are never one as narrow as a single stem.
    Stroke e = line({1, 31}, {23, 31}, 6);
    e << arc({12, 31}, 11, 12, 0, -300);
    QTest::newRow("e l, nearly touching") << (Ink{e} + moved({l}, {26, 0})) << "el";
}

// Letters that stand side by side, close but apart, are read as two characters (a lone
// stem may read as l or I).
void TestRecognition::lettersSideBySideStayApart()
{
    QFETCH(Ink, ink);
    QFETCH(QString, word);
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-cur.res", "en_US/en_US-lk-text.res"});
    QList<Node> text = recognize(ink, ZK_UNIT_FREE);
    QStringList words = EngineDriver::words(text);
    QCOMPARE(words.size(), 1);
    QCOMPARE(text.first().children.first().first().children.size(), word.size());
    QString read = words.first();
    QVERIFY2(read.replace('I', 'l').split('\t').contains(word, Qt::CaseInsensitive),
             qPrintable(words.first()));
}

// One letter written in two strokes in a free unit is one character, as in a box.
void TestRecognition::twoStrokeLetterInFreeUnit()
{
    QFETCH(Ink, ink);
    QFETCH(QString, label);
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-cur.res", "en_US/en_US-lk-text.res"});
    QList<Node> text = recognize(ink, ZK_UNIT_FREE);
    QStringList words = EngineDriver::words(text);
    QCOMPARE(words.size(), 1);
    QCOMPARE(text.first().children.first().first().children.size(), 1);
    QVERIFY2(words.first().split('\t').contains(label, Qt::CaseInsensitive),
             qPrintable(words.first()));
}

void TestRecognition::freeJapaneseLine()
{
    attachPackage("1ja_JP.rcc", {"ja_JP/ja_JP-ak-cur.res", "ja_JP/ja_JP-lk-common.res"});
    // Side by side with small gaps: 木's strokes overlap each other, 日's do not all.
    Ink line = inks["日"] + moved(inks["木"], {110, 0}) + moved(inks["人"], {220, 0});
    QList<Node> text = recognize(line, ZK_UNIT_FREE);
    QStringList words = EngineDriver::words(text);
    QCOMPARE(words.size(), 1);
    QString first;
    for (const QList<Node> &character : text.first().children.first().first().children)
        first += character.value(character.first().selected).label;
    QCOMPARE(text.first().children.first().first().children.size(), 3);
    QCOMPARE(first, QString("日木人"));
}

void TestRecognition::userWordsWin()
{
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-cur.res"});
    zkId lexicon = d.api.createObject(d.engine, ZK_TYPE_LEXICON);
    for (const QByteArray &w : {QByteArray("hello"), QByteArray("world")}) {
        zkText t{w.constData(), uint32_t(w.size())};
        QVERIFY(d.op<zkOpAddText>(ZK_IF_LEXICON, 0)(d.engine, lexicon, 0, &t));
    }
    QVERIFY(d.op<zkOpFinish>(ZK_IF_LEXICON_FINISH, 1)(d.engine, lexicon, 0, 0));
    QVERIFY(d.attach(recognizer, lexicon));
    QStringList words = EngineDriver::words(recognize(inks["hello world"], ZK_UNIT_FREE));
    QCOMPARE(words.value(0).section('\t', 0, 0), QString("hello"));
    QCOMPARE(words.value(2).section('\t', 0, 0), QString("world"));
}

void TestRecognition::gestures_data()
{
    QTest::addColumn<Ink>("ink");
    QTest::addColumn<QString>("label");
    QTest::newRow("strike") << Ink{line({0, 50}, {220, 54}, 30)} << "-";
    QTest::newRow("backspace") << Ink{line({220, 50}, {0, 46}, 30)} << QString::fromUcs4(U"\U000F0002");
    QTest::newRow("space") << Ink{polyline({{0, 0}, {6, 45}, {200, 48}, {206, 2}})}
                           << QString::fromUcs4(U"\U000F0003");
    QTest::newRow("return") << Ink{polyline({{200, 0}, {202, 70}, {0, 74}})}
                            << QString::fromUcs4(U"\U000F0004");
    QTest::newRow("scribble") << Ink{polyline({{0, 10}, {30, 60}, {60, 5}, {90, 62}, {120, 8}, {150, 60}, {180, 12}})}
                              << "W";
    // Legs from half to all of the height.
    QTest::newRow("scribble, uneven legs")
        << Ink{polyline({{0, 20}, {25, 60}, {45, 0}, {80, 48}, {95, 10}, {130, 62}, {150, 25}, {175, 55}})}
        << "W";
    QTest::newRow("scribble, back and forth")
        << Ink{polyline({{10, 0}, {150, 8}, {0, 14}, {120, 22}, {20, 30}, {160, 40}, {30, 48}})} << "W";
    // A hand's tremble is no zig-zag.
    QTest::newRow("strike, trembling")
        << Ink{polyline({{0, 50}, {30, 52}, {60, 49}, {90, 53}, {120, 50}, {150, 52}, {180, 49}, {220, 52}})}
        << "-";
    QTest::newRow("backspace, trembling")
        << Ink{polyline({{220, 50}, {190, 52}, {160, 49}, {130, 53}, {100, 50}, {70, 52}, {40, 49}, {0, 52}})}
        << QString::fromUcs4(U"\U000F0002");
    QTest::newRow("space, rounded corners")
        << Ink{polyline({{0, 0}, {2, 64}, {8, 76}, {20, 80}, {160, 82}, {172, 78}, {178, 66}, {180, 2}})}
        << QString::fromUcs4(U"\U000F0003");
    QTest::newRow("space, tall and narrow") << Ink{polyline({{0, 0}, {2, 90}, {50, 92}, {52, 2}})}
                                            << QString::fromUcs4(U"\U000F0003");
    QTest::newRow("return, rounded corner")
        << Ink{polyline({{150, 0}, {152, 90}, {146, 102}, {134, 106}, {0, 108}})}
        << QString::fromUcs4(U"\U000F0004");
    QTest::newRow("insert bar") << Ink{line({50, 0}, {52, 120}, 20)} << "|";
    QTest::newRow("insert slash") << Ink{line({80, 0}, {20, 100}, 20)} << "/";
    QTest::newRow("insert bow") << Ink{arc({60, 60}, 35, 60, 250, 110)} << "(";
    QTest::newRow("insert bow upwards") << Ink{arc({60, 60}, 35, 60, 110, -70)} << ")";
}

void TestRecognition::gestures()
{
    QFETCH(Ink, ink);
    QFETCH(QString, label);
    int one = 1;
    for (uint32_t p : {ZK_PROP_LIMIT_CHARACTERS, ZK_PROP_LIMIT_WORDS, ZK_PROP_LIMIT_TEXT})
        d.api.setProperty(d.engine, recognizer, p, &one, 4);
    attachPackage("1gestures.rcc", {"gestures/ak-cur.res"});
    QList<Node> text = recognize(ink, ZK_UNIT_FREE);
    QCOMPARE(text.size(), 1);
    QCOMPARE(text.first().label.isEmpty() ? EngineDriver::words(text).join("") : text.first().label, label);
}

void TestRecognition::lettersWhenNoGesture_data()
{
    QTest::addColumn<QString>("name"); // of the fixture
    QTest::addColumn<QString>("letter"); // in small letters: alone, S and s are one shape
    QTest::newRow("drawn a") << "a" << "a";
    // Down and to the left, as the return gesture, but turning right on the way.
    QTest::newRow("a real writer's S") << "S 40" << "s";
    QTest::newRow("a real writer's s") << "s 40" << "s";
    QTest::newRow("a real writer's 9") << "9 60" << "9";
    // Its lead-in and exit strokes make legs, but short ones: no scribble.
    QTest::newRow("a real writer's a") << "a 60" << "a";
    // Down, across and up, as the space gesture, but to a point (v, V, r) or twice (w).
    QTest::newRow("a real writer's V") << "V 60" << "v";
    QTest::newRow("a real writer's r") << "r 40" << "r";
    QTest::newRow("a real writer's w") << "w 40" << "w";
}

// Strokes that are no gesture read as the characters they are.
void TestRecognition::lettersWhenNoGesture()
{
    QFETCH(QString, name);
    QFETCH(QString, letter);
    QVERIFY(inks.contains(name));
    attachPackage("1gestures.rcc", {"gestures/ak-cur.res"});
    QStringList words = EngineDriver::words(recognize(inks[name], ZK_UNIT_FREE));
    QCOMPARE(words.value(0).section('\t', 0, 0).toLower(), letter);
}

void TestRecognition::keysAmongWords_data()
{
    // "hello world": "hello" is its first six strokes, x-height 42 units, ending at x 136.
    const Ink hello = inks["hello world"].mid(0, 6);
    const Ink world = moved(inks["hello world"].mid(6), {200, 0});
    const Stroke space = polyline({{170, 45}, {174, 85}, {320, 87}, {324, 47}});
    const QString backspace = QString::fromUcs4(U"\U000F0002");
    QTest::addColumn<Ink>("ink");
    QTest::addColumn<QStringList>("expected"); // the first choice of each word
    QTest::newRow("backspace after a word")
        << hello + Ink{line({320, 66}, {170, 64}, 30)} << QStringList{"hello", backspace};
    QTest::newRow("backspace close after a word")
        << hello + Ink{line({290, 66}, {142, 64}, 30)} << QStringList{"hello", backspace};
    QTest::newRow("space after a word") << hello + Ink{space} << QStringList{"hello", " "};
    QTest::newRow("space between two words")
        << hello + Ink{space} + world << QStringList{"hello", " ", "world"};
    QTest::newRow("a dash alone, drawn leftwards, is no key")
        << Ink{line({320, 66}, {170, 64}, 30)} << QStringList{"-"};
    QTest::newRow("a dash after a word is no key")
        << hello + Ink{line({200, 66}, {170, 66}, 10)} << QStringList{"hello", " ", "-"};
}

// The space and backspace gestures written after a word on its line read as their keys: the
// space stands for the gap between the words, the backspace against the word it follows.
void TestRecognition::keysAmongWords()
{
    QFETCH(Ink, ink);
    QFETCH(QStringList, expected);
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-cur.res", "en_US/en_US-lk-text.res"});
    QStringList words = EngineDriver::words(recognize(ink, ZK_UNIT_FREE));
    for (QString &word : words)
        word = word.section('\t', 0, 0);
    // The keys and the words apart are what counts here: the first word's reading may vary
    // with what else the line holds.
    QCOMPARE(words.size(), expected.size());
    QCOMPARE(words.mid(1), expected.mid(1));
}

void TestRecognition::calculatorSymbols_data()
{
    QTest::addColumn<Ink>("ink");
    QTest::addColumn<QString>("label");
    QTest::newRow("7") << inks.value("7") << "7";
    QTest::newRow("times") << Ink{line({0, 0}, {40, 42}), line({40, 0}, {0, 40})} << "×";
    QTest::newRow("root") << Ink{polyline({{0, 40}, {8, 36}, {18, 70}, {30, 0}, {80, 0}})} << "√";
    QTest::newRow("equals") << Ink{line({0, 10}, {40, 10}), line({0, 30}, {40, 30})} << "=";
    QTest::newRow("dot") << Ink{Stroke{{10, 10}, {11, 11}, {10, 12}}} << ".";
}

void TestRecognition::calculatorSymbols()
{
    QFETCH(Ink, ink);
    QFETCH(QString, label);
    attachPackage("1calculator.rcc", {"shared/Calculator-ak-hpr.res", "shared/Calculator-sk-im_calc.res"});
    QStringList words = EngineDriver::words(recognize(ink, ZK_UNIT_BOXED));
    QCOMPARE(words.value(0).section('\t', 0, 0), label);
    for (const QString &candidate : words.value(0).split('\t'))
        QVERIFY2(QString("0123456789+-=()/.,?×÷√π").contains(candidate), qPrintable(candidate));
}

void TestRecognition::charsetLimitsLabels()
{
    attachPackage("1en_US.rcc", {"en_US/en_US-ak-iso.res"});
    // Digits and the private-use gesture characters only.
    QByteArray ranges = le32(2) + le32(0x30) + le32(0x39) + le32(0xF0000) + le32(0xF00FF);
    QByteArray bytes = storedFrame(ZK_TYPE_CHARSET, ranges);
    zkId charset = d.api.makeObject(d.engine, bytes.constData(), uint32_t(bytes.size()));
    QVERIFY(charset);
    QCOMPARE(d.api.setTypeProperty(d.engine, 0, ZK_TYPE_PROPERTY_CHARSET, &charset, 4), 4);
    d.release(charset);
    for (const QString &label : {QString("7"), QString("B")}) {
        QStringList candidates = EngineDriver::words(recognize(inks[label], ZK_UNIT_BOXED)).value(0).split('\t');
        for (const QString &c : candidates)
            QVERIFY2(c.size() == 1 && c[0].isDigit(), qPrintable(label + " gave " + c));
        if (label == "7")
            QCOMPARE(candidates.first(), QString("7"));
    }
    zkId none = 0;
    d.api.setTypeProperty(d.engine, 0, ZK_TYPE_PROPERTY_CHARSET, &none, 4);
    QCOMPARE(EngineDriver::words(recognize(inks["B"], ZK_UNIT_BOXED)).value(0).section('\t', 0, 0), QString("B"));
}

QTEST_GUILESS_MAIN(TestRecognition)
#include "tst_recognition.moc"
