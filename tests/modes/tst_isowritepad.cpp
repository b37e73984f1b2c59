/*
 * Drives an IsoWritepad through the recognition engine by sending synthesized mouse strokes to its
 * view, then checks the text and the box layout of the exported recognition result. The Pad helper
 * owns the pad and two signal spies. configure waits on the configStatus spy before it creates the
 * pad buttons. settled waits on the exportModel spy until the updater is idle with no pending
 * strokes, and relaidOut also waits for the inactivity timer to stop and then reads the export
 * again. Tests call configure before writing and read results only through settled or relaidOut.
 * initTestCase starts the engine and loads, by character, the stroke inks that the ideograph tests
 * scale into boxes.
 */
#include "gesturescene.h"
#include "tests/capitaltranslator.h"
#include "inkreader.h"
#include "isofixtures.h"
#include "writepadfixtures.h"
#include "modes/isoboxitem.h"
#include "modes/isoupdater.h"
#include "modes/isowritepad.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "recognition/enginebinding.h"

#include <QAction>
#include <QBoxLayout>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace writepadfixtures;

// Walks the character segments in order and keeps the bounding rect of every Box-kind stroke in
// their ink, skipping pen strokes. The list is the box layout of the result, which tests compare
// against exact rectangles.
QList<QRectF> boxStrokeRects(const RecognitionResult &r)
{
    QList<QRectF> rects;
    for (const Segment &c : r.root().segmentsOfType(ResultNode::Character)) {
        for (const Stroke &s : c.ink().strokes()) {
            if (s.kind() == Stroke::Box)
                rects << s.boundingRect();
        }
    }
    return rects;
}

// Where box i of a row of small boxes starts, and its writing area.
QPointF smallBox(int i)
{
    // Small boxes start 550 apart on the same row. For example, i = 2 gives (1200, 120), the third
    // rect the three-letter test expects; with boxes 450 wide, that leaves a gap of 100 between
    // them.
    return QPointF(100 + 550 * i, 120);
}

} // namespace

// A boxed pad on the engine library, written with the mouse.
class Pad
{
public:
    // The spies are built in the initializer list, before initialize runs, so any status or export
    // emitted during initialization is recorded. The layout is parented to buttons, which owns it,
    // and 1400 x 300 gives the view room for a row of boxes.
    Pad()
        : pad(BehaviourSettings(), ItemStyle(), WritingDirection::LeftToRight, nullptr),
          status(&pad, &InputWidget::configStatus),
          exports(&pad, &InputWidget::exportModel)
    {
        pad.initialize();
        bar = new QHBoxLayout(&buttons);
        pad.resize(1400, 300);
        pad.show();
    }

    bool configure(const QString &locale)
    {
        // Earlier statuses are dropped so that a result left over from a previous configuration
        // cannot satisfy the wait.
        status.clear();
        pad.setLanguage(language(locale));
        // Waits up to 20 s for a status whose first argument is nonzero, and succeeds only if that
        // value is 1. The comma expression creates the pad buttons only after success and still
        // yields true.
        return QTest::qWaitFor([this] { return !status.isEmpty() && status.last().at(0) != 0; },
                               20000)
               && status.last().at(0).toInt() == 1
               && (pad.createPadButtons(bar, &buttons), true);
    }

    void mouseStroke(const QList<QPointF> &scenePoints)
    {
        QWidget *vp = pad.view()->viewport();
        auto pixel = [this](const QPointF &p) { return pad.view()->mapFromScene(p); };
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, pixel(scenePoints.first()));
        // The first point becomes the press and the last the release, so only interior points are
        // sent as moves. With two points the loop does nothing.
        for (int i = 1; i + 1 < scenePoints.size(); ++i)
            QTest::mouseMove(vp, pixel(scenePoints.at(i)));
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, pixel(scenePoints.last()));
    }

    // A printed character in the writing area of a box starting at corner.
    void writePrinted(const QString &character, const QPointF &corner)
    {
        // Each character is drawn at scale 3.6, offset (45, 200) from the box corner into its
        // writing area.
        for (const QList<QPointF> &stroke : printedStrokes(character, 3.6, corner + QPointF(45, 200)))
            mouseStroke(stroke);
    }

    void writeInk(const QList<Stroke> &ink, const QPointF &corner, double size)
    {
        // Starting from a null rect works because QRectF::united ignores a null operand, so the
        // result is the bounds of the strokes alone.
        QRectF bounds;
        for (const Stroke &s : ink)
            bounds = bounds.united(s.boundingRect());
        // Scales the longer side of the ink to size. For example, ink 100 x 50 with size 420 gives
        // a scale of 4.2, so it becomes 420 x 210.
        const double scale = size / qMax(bounds.width(), bounds.height());
        for (const Stroke &s : ink) {
            QList<QPointF> points;
            for (const QPointF &p : pointsOf(s))
                points << corner + QPointF(60, 160) + (p - bounds.topLeft()) * scale;
            mouseStroke(points);
        }
    }

    // The last export once the controller is idle with nothing pending.
    RecognitionResult settled(int timeout = 20000)
    {
        return writepadfixtures::settledExport(pad, exports, timeout);
    }

    // The model once the resting pen has laid the characters out again.
    RecognitionResult relaidOut()
    {
        // The first settle waits for recognition of the strokes. After the inactivity timer stops,
        // a second settle picks up the export of the relaid model. If the timer is still running
        // after 5 s, the result is empty, so the caller's length check fails.
        settled();
        const bool rested = QTest::qWaitFor(
            [this] { return !pad.isoUpdater()->inactivityTimer().isActive(); }, 5000);
        return rested ? settled() : RecognitionResult();
    }

    QPointF boxCorner(int i) const
    {
        const QList<IsoBoxItem *> boxes = pad.isoUpdater()->boxes();
        // An index past the last box gives the origin rather than failing.
        return i < boxes.size() ? boxes.at(i)->pos() : QPointF();
    }

    void useSmallBoxes()
    {
        // Unchecks the box-size action if the pad has one, and also tells the updater directly, so
        // the controller ends in small-box mode either way.
        if (QAction *big = pad.boxSizeAction())
            big->setChecked(false);
        pad.isoUpdater()->changeBoxesSize(false);
    }

    IsoWritepad pad;
    QWidget buttons;
    QHBoxLayout *bar;
    QSignalSpy status;
    QSignalSpy exports;
};

class TestIsoWritepad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void configures_data();
    void configures();
    void translatedButtonKeepsItsPicture();
    void threeCharactersInSuccessiveBoxes();
    void doubleSizeBoxesWidenLettersAndDigits();
    void ideographs_data();
    void ideographs();
    void mouthIsTheCommonSquare();

private:
    // Strokes by character, from both ink files. QMap::insert of a map lets the second file
    // override any key the first file also has.
    QMap<QString, QList<Stroke>> inks;
};

void TestIsoWritepad::initTestCase()
{
    QVERIFY(startEngine());
    inks = readInkFile(dataFile("japanese.ink"));
    // The ideograph rows need characters from both languages, so both files are merged.
    inks.insert(readInkFile(dataFile("chinese.ink")));
    QVERIFY(!inks.value("日").isEmpty());
    QVERIFY(!inks.value("中").isEmpty());
}

void TestIsoWritepad::cleanupTestCase()
{
    stopEngine();
}

void TestIsoWritepad::configures_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("boxSize");
    // Letters in double boxes would be typed full-width.
    QTest::newRow("English starts in normal boxes") << "en_US" << 1;
    // The expected size is the controller's box-size mode: 1 for normal boxes and 2 for double
    // boxes.
    QTest::newRow("Japanese starts in double boxes") << "ja_JP" << 2;
}

// The boxes may be switched, the moon button showing the size.
void TestIsoWritepad::configures()
{
    QFETCH(QString, locale);
    QFETCH(int, boxSize);
    Pad p;
    QVERIFY(p.configure(locale));
    QVERIFY(p.pad.isRecognizerBound());
    QCOMPARE(p.pad.configLabel(), p.pad.configs()->checkedAction()->text());
    QVERIFY(p.pad.boxSizeSwitchable());
    QCOMPARE(p.pad.boxSize(), boxSize);
    QCOMPARE(p.pad.isoUpdater()->boxSizeMode(), boxSize);
    QVERIFY(p.pad.moonButton() && p.pad.moonButton()->isEnabled());
    // The moon button is checked exactly when the boxes are double.
    QCOMPARE(p.pad.moonButton()->isChecked(), boxSize == 2);
    QCOMPARE(p.pad.configButtons().size(), p.pad.configs()->actions().size());
    // The configuration tells the controller its size even when the action shows it already.
    p.pad.isoUpdater()->changeBoxesSize(boxSize == 1);
    p.pad.setConfig();
    QCOMPARE(p.pad.isoUpdater()->boxSizeMode(), boxSize);
}

// A translated configuration label shows on the button, but the button's picture is the one the
// skin names after the English label.
void TestIsoWritepad::translatedButtonKeepsItsPicture()
{
    // The translator is removed before the QVERIFY, because a failing check returns early and
    // would otherwise leave it installed.
    CapitalTranslator capitals({QStringLiteral("Config")});
    QCoreApplication::installTranslator(&capitals);
    Pad p;
    const bool configured = p.configure("en_US");
    QCoreApplication::removeTranslator(&capitals);
    QVERIFY(configured);
    QCOMPARE(p.pad.configButtons().size(), 1);
    QCOMPARE(p.pad.configs()->actions().first()->text(), QStringLiteral("ISOLATED"));
    // The action text shows the translated label, while the button's element name stays the
    // untranslated one.
    QCOMPARE(p.pad.configButtons().first()->element(), QStringLiteral("Isolated"));
}

void TestIsoWritepad::threeCharactersInSuccessiveBoxes()
{
    Pad p;
    QVERIFY(p.configure("en_US"));
    // Written letters are placed with smallBox, whose positions hold only in small-box mode.
    p.useSmallBoxes();
    const QStringList letters{"a", "b", "c"};
    for (int i = 0; i < letters.size(); ++i) {
        p.writePrinted(letters.at(i), smallBox(i));
        // After each letter, the relaid text grows by one character, so each letter has been
        // recognized on its own box before the next one is written.
        QCOMPARE(textOf(p.relaidOut()).size(), i + 1);
    }
    RecognitionResult r = p.settled();
    QCOMPARE(textOf(r), QStringLiteral("abc"));
    QCOMPARE(boxStrokeRects(r), (QList<QRectF>{{100, 120, 450, 760}, {650, 120, 450, 760},
                                               {1200, 120, 450, 760}}));
    // The updater keeps SpareBoxes empty boxes beyond the written ones, so the count follows the
    // number of characters.
    QCOMPARE(p.pad.isoUpdater()->boxes().size(), 3 + IsoUpdater::SpareBoxes);

    // The shipped strike-through over the middle box erases it; the last letter moves back.
    const int before = int(p.exports.size());
    p.mouseStroke(pointsOf(gesturescene::demonstration(
        "deleteAnimationInk0", gesturescene::eraseMark(QRectF(650, 120, 450, 760)))));
    QVERIFY(QTest::qWaitFor([&] { return p.exports.size() > before; }, 10000));
    r = p.settled();
    QCOMPARE(textOf(r), QStringLiteral("ac"));
    // The remaining letter c now fills the second box position at x = 650.
    QCOMPARE(boxStrokeRects(r),
             (QList<QRectF>{{100, 120, 450, 760}, {650, 120, 450, 760}}));
    QCOMPARE(p.pad.isoUpdater()->boxes().size(), 2 + IsoUpdater::SpareBoxes);
}

void TestIsoWritepad::doubleSizeBoxesWidenLettersAndDigits()
{
    Pad p;
    QVERIFY(p.configure("en_US"));
    QVERIFY(p.pad.boxSizeAction());
    // Checking the action alone is enough to switch the controller into mode 2, as the next
    // comparison shows.
    p.pad.boxSizeAction()->setChecked(true);
    QCOMPARE(p.pad.isoUpdater()->boxSizeMode(), 2);
    // Double boxes differ from smallBox positions, so corners come from the updater.
    p.writePrinted("a", p.boxCorner(0));
    QCOMPARE(textOf(p.relaidOut()).size(), 1);
    p.writePrinted("1", p.boxCorner(1));
    const RecognitionResult r = p.relaidOut();
    QCOMPARE(textOf(r), QStringLiteral("\uff41\uff11"));
    // Double boxes are 680 wide against 450 for small ones, and the second box's rect starts at x
    // = 880.
    QCOMPARE(boxStrokeRects(r).value(1), QRectF(880, 120, 680, 760));
}

void TestIsoWritepad::ideographs_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("characters");
    QTest::newRow("Japanese: sun") << "ja_JP" << QStringList{"日"};
    QTest::newRow("Japanese: ten, person") << "ja_JP" << QStringList{"十", "人"};
    QTest::newRow("Japanese: sun, person, ten") << "ja_JP" << QStringList{"日", "人", "十"};
    QTest::newRow("Chinese: middle, writing") << "zh_CN" << QStringList{"中", "文"};
}

void TestIsoWritepad::ideographs()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, characters);
    Pad p;
    QVERIFY(p.configure(locale));
    for (int i = 0; i < characters.size(); ++i) {
        // Each ink is scaled to 420 units and written into the corner of box i taken from the
        // updater, because box size depends on the locale.
        p.writeInk(inks.value(characters.at(i)), p.boxCorner(i), 420);
        QCOMPARE(textOf(p.relaidOut()).size(), i + 1);
    }
    const RecognitionResult r = p.relaidOut();
    QCOMPARE(textOf(r), characters.join(QString()));
    // East Asian characters take wide boxes.
    for (const QRectF &box : boxStrokeRects(r))
        QCOMPARE(box.width(), 680.0);
}

// A drawn square reads as the common character 口, not the rare enclosure 囗 it ties with.
void TestIsoWritepad::mouthIsTheCommonSquare()
{
    // Turns a polyline into a path stroke. The first point starts the path and each later point
    // adds a straight segment.
    auto line = [](const QList<QPointF> &points) {
        QPainterPath path(points.first());
        for (const QPointF &p : points.mid(1))
            path.lineTo(p);
        return makePathStroke(path);
    };
    // The square as three strokes on a 100-unit grid: the left side, the top running into the
    // right side, and the bottom. Extra points along each side give the recognizer more than the
    // two ends.
    const QList<Stroke> mouth{line({{0, 0}, {0, 90}, {0, 100}}),
                              line({{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}}),
                              line({{0, 100}, {50, 100}, {100, 100}})};
    Pad p;
    QVERIFY(p.configure("ja_JP"));
    p.writeInk(mouth, p.boxCorner(0), 420);
    const RecognitionResult r = p.relaidOut();
    QCOMPARE(textOf(r), QStringLiteral("口"));
}

QTEST_MAIN(TestIsoWritepad)
#include "tst_isowritepad.moc"
