/*
 * Tests the pad's demonstrations: DemoPlayer picks an ink file and a target rectangle for each
 * demo kind, and the Updater plays that ink on a ScrivelScene, either drawn along a QTimeLine or
 * all at once. The finished stroke is passed to requestOracle. RecordingUpdater stubs out
 * recognition and type setting and only records each oracle request, so a test can see what was
 * fed and when. Pad holds the scene and builds a RecordingUpdater on it. Tests drive the updater
 * with pen-down, mini-keyboard keys, send and stop calls, and watch its signals with QSignalSpy.
 * Mini-keyboard keys are queued, may be preceded by a gesture demonstration, and are merged into
 * the exported model.
 */
#include "model/demonstrationink.h"
#include "model/resultbuilding.h"
#include "model/specialkeys.h"
#include "pad/demoplayer.h"
#include "pad/scrivelscene.h"
#include "pad/strokeitem.h"
#include "pad/updater.h"
#include "resources/resourcepaths.h"

#include <QFile>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>
#include <QTimeLine>

#include <memory>

namespace {

// Rectangle the stub reports as the visible scene area, and the target most tests pass to
// loadAnimationInk. It is 75 wide, the same width that selects the insertAnimationInk0 and
// eraseAnimationInk0 rows in inkFileOfEachKind.
const QRectF Target(100, 50, 75, 100);

// A controller that records the strokes it is asked about.
class RecordingUpdater : public Updater
{
public:
    using Updater::Updater;

    // Recognition results are dropped, so only the demonstration path changes the scene.
    void recoResultEvent(const RecognitionResult &) override {}
    // A fixed rectangle means anything placed relative to the visible area lands at the same spot
    // on every run.
    QRectF visibleSceneRect() const override { return Target; }

    // One entry per requestOracle call, holding the strokes passed. Tests use its size to count
    // how often ink was handed on, and its first stroke to check what was handed on.
    QList<QList<StrokeItem *>> oracleRequests;

protected:
    // Records the strokes instead of starting recognition, so no answer ever comes back to the
    // updater.
    void requestOracle(const RecognitionResult &, const QList<StrokeItem *> &strokes) override
    {
        oracleRequests.append(strokes);
    }
    // Empty, so type setting never adds items that would change what Pad::strokes() returns.
    void buildTypeSet(TypeSetModes, const RecognitionResult &, const QList<StrokeItem *> &) override
    {
    }
    void resumeProcessing() override {}
};

// displayAnimationInk chooses between the animated demonstration and one fed at once; autoSend is
// turned off for every pad.
BehaviourSettings behaviour(bool animate)
{
    BehaviourSettings b;
    b.displayAnimationInk = animate;
    b.autoSend = false;
    return b;
}

// Test fixture pairing a scene with the recording controller that works on it.
struct Pad
{
    // The scene must exist before the updater is built on scene.data(). Members are initialised in
    // declaration order, so scene has to stay declared before updater.
    explicit Pad(bool animate = true)
        : scene(new ScrivelScene(ItemStyle())),
          updater(new RecordingUpdater(behaviour(animate), scene.data(), Qt::AlignLeft))
    {
    }

    // Keeps only scene items whose type() is StyledItem::StrokeItemType. Each cast is checked by
    // that type, and the list follows the order of QGraphicsScene::items().
    QList<StrokeItem *> strokes() const
    {
        QList<StrokeItem *> out;
        for (QGraphicsItem *item : scene->items()) {
            if (item->type() == StyledItem::StrokeItemType)
                out.append(static_cast<StrokeItem *>(item));
        }
        return out;
    }

    DemoPlayer *demo() const { return updater->demoPlayer(); }

    QScopedPointer<ScrivelScene> scene;
    RecordingUpdater *updater;
};

// Sums the point counts of all strokes; for example, strokes of 3 and 5 points give 8.
int totalPoints(const QList<QPolygonF> &strokes)
{
    int n = 0;
    for (const QPolygonF &s : strokes)
        n += int(s.size());
    return n;
}

QString keyText(SpecialKey key)
{
    return specialKeyText(key);
}

// Concatenates the selected candidate label of each queued result in queue order; a space then a
// Tab give " " followed by the Tab key's text.
QString queuedText(const QList<RecognitionResult> &queue)
{
    QString text;
    for (const RecognitionResult &r : queue)
        text += r.root().selectedCandidate().label();
    return text;
}

} // namespace

class TestDemonstration : public QObject
{
    Q_OBJECT
private slots:
    void inkFileOfEachKind_data();
    void inkFileOfEachKind();
    void targetRectangleOfEachKind_data();
    void targetRectangleOfEachKind();
    void gestureIsAnimatedAndFedToTheController_data();
    void gestureIsAnimatedAndFedToTheController();
    void withoutAnimationTheGestureIsFedAtOnce();
    void stoppingMidwayHandsTheStrokeOver();
    void stoppingASampleMidwayLeavesNoHalfStroke();
    void loadingDeletesTheAuxiliaryItem();
    void destroyingThePadMidwayIsSafe();
    void keysQueuedWhenNotAnimated();
    void secondKeyWhileTheFirstWaitsQueuesBoth();
    void keyDemoPlaysTheGestureThenTakesEffect();
    void inputDuringAKeyDemoTakesTheKeyFirst_data();
    void inputDuringAKeyDemoTakesTheKeyFirst();
    void queuedKeysMergeIntoTheExportedModel();
    void calculatorSampleIsDimmedAndClearedByWriting();
};

// Each row gives a demo kind, a target width, the dictionary flag and the expected file base name.
// Within one kind the width picks the variant: insert at 75 gives file 0 and at 76.9 gives file 1.
// Kind 2 with the dictionary flag gives a delete file instead of an erase file. Kind 12 falls back
// to the 75-wide erase file.
void TestDemonstration::inkFileOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<bool>("dictionary");
    QTest::addColumn<QString>("file");
    QTest::newRow("insert 0") << 1 << 75.0 << false << "insertAnimationInk0";
    QTest::newRow("insert 1") << 1 << 76.9 << false << "insertAnimationInk1";
    QTest::newRow("erase 2") << 2 << 77.0 << false << "eraseAnimationInk2";
    QTest::newRow("delete 2") << 2 << 77.0 << true << "deleteAnimationInk2";
    QTest::newRow("joint 1") << 3 << 100.0 << false << "jointAnimationInk1";
    QTest::newRow("space") << 4 << 100.0 << false << "spaceAnimationInk";
    QTest::newRow("backspace") << 5 << 100.0 << false << "backspaceAnimationInk";
    QTest::newRow("return") << 6 << 100.0 << false << "returnAnimationInk";
    QTest::newRow("alphabet") << 7 << 100.0 << false << "AbcZiAnimationInk";
    QTest::newRow("calculator") << 8 << 100.0 << false << "calcModeAnimationInk";
    QTest::newRow("unknown is an erase") << 12 << 75.0 << false << "eraseAnimationInk0";
}

void TestDemonstration::inkFileOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(qreal, width);
    QFETCH(bool, dictionary);
    QFETCH(QString, file);
    // Only the target's width varies between rows; its height of 10 is the same for all.
    const QString name = DemoPlayer::fileName(kind, QRectF(0, 0, width, 10), dictionary);
    QCOMPARE(name, resourcepaths::images() + file + ".itf");
    // The file must also exist and parse to at least one stroke, not only have the expected name.
    QVERIFY(!readDemonstrationInk(name).isEmpty());
}

// From (10, 20, 30, 40): insert keeps the top and doubles the height to 80; joint moves the top up
// by the height, 20 - 40 = -20, and doubles the height; erase and space keep the rectangle.
void TestDemonstration::targetRectangleOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRectF>("target");
    QTest::newRow("insert: twice as high") << 1 << QRectF(10, 20, 30, 80);
    QTest::newRow("erase: as it is") << 2 << QRectF(10, 20, 30, 40);
    QTest::newRow("joint: up by its height, twice as high") << 3 << QRectF(10, -20, 30, 80);
    QTest::newRow("space: as it is") << 4 << QRectF(10, 20, 30, 40);
}

void TestDemonstration::targetRectangleOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(QRectF, target);
    QCOMPARE(DemoPlayer::targetRect(kind, QRectF(10, 20, 30, 40)), target);
}

void TestDemonstration::gestureIsAnimatedAndFedToTheController_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("insert") << 1 << QString();
    QTest::newRow("delete") << 2 << "hello";
    QTest::newRow("joint") << 3 << QString();
    QTest::newRow("space") << 4 << QString();
    QTest::newRow("backspace") << 5 << QString();
    QTest::newRow("return") << 6 << QString();
}

void TestDemonstration::gestureIsAnimatedAndFedToTheController()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    // Animated pad, so the gesture is drawn over the time line before it is fed.
    Pad pad;
    QSignalSpy done(pad.updater, &Updater::animationStrokeDone);
    const QList<QPolygonF> file =
        readDemonstrationInk(DemoPlayer::fileName(kind, Target, !name.isEmpty()));

    pad.updater->loadAnimationInk(kind, Target, name);
    DemoPlayer *demo = pad.demo();
    // Right after loading, the demo runs: a 500 ms time line exists, the stroke counts as fed, the
    // scene is blocked, the PenActive flag is set, and exactly one stroke item is on the scene.
    QVERIFY(demo->timeLine());
    QCOMPARE(demo->duration(), 500);
    QVERIFY(demo->isFed());
    QVERIFY(pad.scene->isBlocked());
    QCOMPARE(pad.updater->flags() & Updater::PenActive, int(Updater::PenActive));
    QCOMPARE(pad.strokes().size(), 1);

    // Drawn along the time line, not at once.
    QTRY_VERIFY(demo->stroke() && demo->stroke()->path().elementCount() > 1);
    // Partway through, the drawn path has fewer elements than the file's first stroke has points,
    // which shows the stroke grows over time.
    QVERIFY(demo->stroke()->path().elementCount() < file.first().size());
    // The 3000 ms timeout leaves ample room beyond the 500 ms duration.
    QTRY_VERIFY_WITH_TIMEOUT(!demo->timeLine(), 3000);

    // When the time line ends, animationStrokeDone fires once, the scene is unblocked and the
    // stroke is handed on exactly once.
    QCOMPARE(done.size(), 1);
    QVERIFY(!pad.scene->isBlocked());
    QCOMPARE(pad.updater->oracleRequests.size(), 1);
    StrokeItem *fed = pad.updater->oracleRequests.first().first();
    QVERIFY(fed->isClosed());
    // The fed stroke is closed and holds every point of the file's first stroke.
    QCOMPARE(fed->path().elementCount(), file.first().size());
    // The stroke must fit inside the kind's target rectangle widened by one unit on each side.
    const QRectF area = DemoPlayer::targetRect(kind, Target).adjusted(-1, -1, 1, 1);
    QVERIFY(area.contains(fed->path().boundingRect()));
    QCOMPARE(pad.strokes(), QList<StrokeItem *>{fed});
    // The stroke item is the only one left, and the player's kind returns to NoDemo.
    QCOMPARE(demo->kind(), int(DemoPlayer::NoDemo));
}

// With animation off, loading feeds a hidden stroke immediately, starts no time line and never
// blocks the scene.
void TestDemonstration::withoutAnimationTheGestureIsFedAtOnce()
{
    Pad pad(false);
    pad.updater->loadAnimationInk(DemoPlayer::SpaceDemo, Target, QString());
    QCOMPARE(pad.updater->oracleRequests.size(), 1);
    StrokeItem *fed = pad.updater->oracleRequests.first().first();
    QVERIFY(!fed->isVisible());
    QVERIFY(!pad.demo()->timeLine());
    QVERIFY(!pad.scene->isBlocked());
}

// Stopping partway completes the demonstration at once: one done signal, one closed stroke fed, no
// time line, the scene unblocked, and enableMagicAction emitted.
void TestDemonstration::stoppingMidwayHandsTheStrokeOver()
{
    Pad pad;
    QSignalSpy done(pad.updater, &Updater::animationStrokeDone);
    QSignalSpy magic(pad.updater, &Updater::enableMagicAction);
    pad.updater->loadAnimationInk(DemoPlayer::ReturnDemo, Target, QString());
    QTRY_VERIFY(pad.demo()->stroke()->path().elementCount() > 1);

    pad.updater->stopDemo();
    QCOMPARE(done.size(), 1);
    QCOMPARE(pad.updater->oracleRequests.size(), 1);
    StrokeItem *fed = pad.updater->oracleRequests.first().first();
    QVERIFY(fed->isClosed());
    QCOMPARE(pad.strokes(), QList<StrokeItem *>{fed});
    QVERIFY(!pad.demo()->timeLine());
    QVERIFY(!pad.scene->isBlocked());
    QVERIFY(!magic.isEmpty());
    // Waiting 600 ms, past the 500 ms duration, shows that the stopped time line neither adds a
    // stroke nor emits done again.
    QTest::qWait(600);
    QCOMPARE(pad.strokes().size(), 1);
    QCOMPARE(done.size(), 1);
}

// A sample is shown but never fed. Its pending strokes are played one after another, each at 15 ms
// per point; a 40-point first stroke gives a 600 ms duration.
void TestDemonstration::stoppingASampleMidwayLeavesNoHalfStroke()
{
    Pad pad;
    pad.updater->loadAnimationInk(DemoPlayer::AlphabetSample, QRectF(0, 0, 600, 200), QString());
    DemoPlayer *demo = pad.demo();
    QVERIFY(!demo->isFed());
    const int total = totalPoints(demo->pendingStrokes());
    QVERIFY(demo->pendingStrokes().size() > 1);
    QCOMPARE(demo->duration(), 15 * int(demo->pendingStrokes().first().size()));
    // Stopped inside its second stroke.
    QTRY_VERIFY_WITH_TIMEOUT(pad.strokes().size() >= 2, 3000);
    // Stopping drops the remaining pending strokes, ends the time line and leaves every drawn
    // stroke closed. Nothing is fed to the oracle.
    pad.updater->stopDemo();
    QVERIFY(!demo->timeLine());
    QVERIFY(demo->pendingStrokes().isEmpty());
    for (const StrokeItem *item : pad.strokes())
        QVERIFY(item->isClosed());
    QVERIFY(pad.strokes().size() < total);
    QVERIFY(pad.updater->oracleRequests.isEmpty());
}

// Loading a demonstration removes the auxiliary item from the scene and clears the updater's
// pointer to it.
void TestDemonstration::loadingDeletesTheAuxiliaryItem()
{
    Pad pad;
    auto *aux = new QGraphicsRectItem(0, 0, 10, 10);
    pad.scene->addItem(aux);
    pad.updater->setAuxiliaryItem(aux);
    pad.updater->loadAnimationInk(DemoPlayer::SpaceDemo, Target, QString());
    QVERIFY(!pad.updater->auxiliaryItem());
    QVERIFY(!pad.scene->items().contains(aux));
}

void TestDemonstration::destroyingThePadMidwayIsSafe()
{
    // Runs twice. In the first run only the pad is reset. In the second run the updater is deleted
    // first, which must already take the auxiliary item off the scene.
    for (bool controllerFirst : {false, true}) {
        auto pad = std::make_unique<Pad>();
        auto *aux = new QGraphicsRectItem(0, 0, 10, 10);
        pad->scene->addItem(aux);
        pad->updater->loadAnimationInk(DemoPlayer::SpaceDemo, Target, QString());
        // The auxiliary item is set after loading, so the demo is still running with it in place.
        pad->updater->setAuxiliaryItem(aux);
        QTRY_VERIFY(pad->demo()->stroke()->path().elementCount() > 1);
        if (controllerFirst) {
            delete pad->updater;
            QVERIFY(!pad->scene->items().contains(aux));
        }
        pad.reset();
        // Lets pending timer and queued events run after destruction.
        QTest::qWait(20);
    }
}

// With animation off, keys wait in the queue while the pen is down, and no demonstration or export
// happens.
void TestDemonstration::keysQueuedWhenNotAnimated()
{
    Pad pad(false);
    QSignalSpy exported(pad.updater, &Updater::exportModel);
    QSignalSpy sent(pad.updater, &Updater::timeout);
    // While the pen is down the keys wait.
    pad.updater->penDownEvent();
    pad.updater->importMiniKeyboardEvent(resultFromText(QStringLiteral(" "), 0));
    pad.updater->importMiniKeyboardEvent(resultFromText(keyText(SpecialKey::Tab), 0));
    QCOMPARE(queuedText(pad.updater->keyQueue()), " " + keyText(SpecialKey::Tab));
    QVERIFY(!pad.demo()->timeLine());
    QVERIFY(exported.isEmpty());

    // Idle with the pen up: the keys are exported merged into the model, then sent.
    UpdaterRequest abort(UpdaterRequestKind::AbortTask);
    // An AbortTask request with the keys still queued exports one model whose label is the queued
    // text. It also emits timeout once and empties the queue.
    pad.updater->processRequest(&abort);
    QCOMPARE(exported.size(), 1);
    QCOMPARE(exported.first().first().value<RecognitionResult>().root().selectedCandidate().label(),
             " " + keyText(SpecialKey::Tab));
    QCOMPARE(sent.size(), 1);
    QVERIFY(pad.updater->keyQueue().isEmpty());
}

// On an animated pad, a first space is held without an export. A second key while it waits exports
// both merged as two spaces at once.
void TestDemonstration::secondKeyWhileTheFirstWaitsQueuesBoth()
{
    Pad pad;
    QSignalSpy exported(pad.updater, &Updater::exportModel);
    pad.updater->importMiniKeyboardEvent(resultFromText(QStringLiteral(" "), 0));
    QVERIFY(exported.isEmpty());
    pad.updater->importMiniKeyboardEvent(resultFromText(QStringLiteral(" "), 0));
    QCOMPARE(exported.size(), 1);
    QCOMPARE(exported.first().first().value<RecognitionResult>().root().selectedCandidate().label(),
             QStringLiteral("  "));
    // Waiting 700 ms, longer than a demo's 500 ms, shows that no demonstration starts later and no
    // stroke is fed.
    QTest::qWait(700);
    QVERIFY(!pad.demo()->timeLine());
    QVERIFY(pad.updater->oracleRequests.isEmpty());
}

// Backspace on an animated pad does not start its demo right away. The demo starts within a
// second, with kind BackspaceDemo.
void TestDemonstration::keyDemoPlaysTheGestureThenTakesEffect()
{
    Pad pad;
    QSignalSpy exported(pad.updater, &Updater::exportModel);
    QSignalSpy hidden(pad.updater, &Updater::hideMiniKeyboard);
    pad.updater->importMiniKeyboardEvent(resultFromText(keyText(SpecialKey::Backspace), 0));
    QVERIFY(!pad.demo()->timeLine());
    QTRY_VERIFY_WITH_TIMEOUT(pad.demo()->timeLine(), 1000);
    QCOMPARE(pad.demo()->kind(), int(DemoPlayer::BackspaceDemo));
    // The keypad stays, and the pen stays free for the user.
    QVERIFY(hidden.isEmpty());
    QVERIFY(!pad.scene->isBlocked());
    // Unlike a gesture loaded by loadAnimationInk, a key demo leaves the scene unblocked and
    // PenActive clear.
    QCOMPARE(pad.updater->flags() & Updater::PenActive, 0);
    QVERIFY(exported.isEmpty());

    // Played out, the gesture's ink goes and its key is sent; no ink is left to be read.
    QTRY_COMPARE_WITH_TIMEOUT(exported.size(), 1, 3000);
    QCOMPARE(exported.first().first().value<RecognitionResult>().root().selectedCandidate().label(),
             keyText(SpecialKey::Backspace));
    // The demo's stroke item is gone, it was never fed, and the queue is empty after the export.
    QVERIFY(pad.strokes().isEmpty());
    QVERIFY(pad.updater->oracleRequests.isEmpty());
    QVERIFY(pad.updater->keyQueue().isEmpty());

    // Right after a demonstration a key is sent as it is.
    pad.updater->penDownEvent(); // holds the key in the queue
    pad.updater->importMiniKeyboardEvent(resultFromText(keyText(SpecialKey::Return), 0));
    QCOMPARE(queuedText(pad.updater->keyQueue()), keyText(SpecialKey::Return));
}

// Four kinds of input, each tried before and after the Return demo's time line starts. Only the
// second key adds its own text after the Return, giving Return then "x"; every other input sends
// the Return alone.
void TestDemonstration::inputDuringAKeyDemoTakesTheKeyFirst_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("sentText");
    const QString ret = keyText(SpecialKey::Return);
    for (bool playing : {false, true}) {
        const char *when = playing ? "while it plays" : "while it waits";
        QTest::addRow("pen-down %s", when) << playing << "pen" << ret;
        QTest::addRow("second key %s", when) << playing << "key" << ret + "x";
        QTest::addRow("send %s", when) << playing << "send" << ret;
        QTest::addRow("demonstration stopped %s", when) << playing << "stop" << ret;
    }
}

// A pen-down, a second key, Send or a stop complete the demonstration at once: its key is
// sent before the new input is handled, and nothing of it is read later with the user's ink.
void TestDemonstration::inputDuringAKeyDemoTakesTheKeyFirst()
{
    QFETCH(bool, playing);
    QFETCH(QString, input);
    QFETCH(QString, sentText);
    Pad pad;
    QString sent;
    bool penActiveAtSend = false;
    // Collects every exported label in order and notes whether PenActive was set at any export.
    // The pending key must go out before a pen-down takes effect.
    connect(pad.updater, &Updater::exportModel, pad.updater, [&](const RecognitionResult &r) {
        sent += r.root().selectedCandidate().label();
        penActiveAtSend = penActiveAtSend || (pad.updater->flags() & Updater::PenActive);
    });
    QSignalSpy timeouts(pad.updater, &Updater::timeout);
    pad.updater->importMiniKeyboardEvent(resultFromText(keyText(SpecialKey::Return), 0));
    // For the playing rows, waits until the time line exists; the waiting rows act before it
    // starts.
    if (playing)
        QTRY_VERIFY_WITH_TIMEOUT(pad.demo()->timeLine(), 1000);

    if (input == QLatin1String("pen"))
        pad.updater->penDownEvent();
    else if (input == QLatin1String("key"))
        pad.updater->importMiniKeyboardEvent(resultFromText(QStringLiteral("x"), 0));
    else if (input == QLatin1String("send"))
        pad.updater->sendActionEvent();
    else
        pad.updater->stopDemo();

    // Checked right after the input, then again after 1200 ms to show no late export, demo or
    // oracle request follows.
    QCOMPARE(sent, sentText);
    QVERIFY(!penActiveAtSend);
    QVERIFY(!timeouts.isEmpty());
    QVERIFY(!pad.demo()->timeLine());
    QVERIFY(pad.strokes().isEmpty());
    QVERIFY(!pad.scene->isBlocked());
    QTest::qWait(1200);
    QCOMPARE(sent, sentText);
    QVERIFY(!pad.demo()->timeLine());
    QVERIFY(pad.updater->oracleRequests.isEmpty());
    QVERIFY(pad.updater->keyQueue().isEmpty());
}

// The written model alone exports as "ab". With Tab and "x" queued, exportableModel appends them
// in queue order and drains the queue.
void TestDemonstration::queuedKeysMergeIntoTheExportedModel()
{
    Pad pad(false);
    QPainterPath path(QPointF(0, 0));
    path.lineTo(40, 30);
    const RecognitionResult written =
        resultFromStroke(makePathStroke(path), QStringLiteral("ab"), ResultNode::Word, 0);
    // The model is a copy, so both calls to exportableModel start from the same "ab" result.
    const RecognitionResult model = written;
    QCOMPARE(pad.updater->exportableModel(model).root().selectedCandidate().label(), "ab");

    pad.updater->penDownEvent(); // holds the keys in the queue
    pad.updater->importMiniKeyboardEvent(resultFromText(keyText(SpecialKey::Tab), 0));
    pad.updater->importMiniKeyboardEvent(resultFromText(QStringLiteral("x"), 0));
    const RecognitionResult merged = pad.updater->exportableModel(model);
    QCOMPARE(merged.root().selectedCandidate().label(), "ab" + keyText(SpecialKey::Tab) + "x");
    QVERIFY(pad.updater->keyQueue().isEmpty());
}

// The view and the 800 by 400 scene rectangle give the sample an area to be shown in.
void TestDemonstration::calculatorSampleIsDimmedAndClearedByWriting()
{
    Pad pad;
    QGraphicsView view(pad.scene.data());
    view.resize(800, 400);
    pad.scene->setSceneRect(0, 0, 800, 400);
    // The calculator sample is drawn dimmed and is not fed.
    pad.updater->showCalculatorSampleInk();
    DemoPlayer *demo = pad.demo();
    QVERIFY(demo->isSampleShown());
    QVERIFY(!demo->isFed());
    QVERIFY(!pad.strokes().isEmpty());
    for (const StrokeItem *item : pad.strokes())
        QVERIFY(item->isDimmed());

    // A pen-down removes all sample strokes and marks the pad as written on.
    pad.updater->penDownEvent();
    QVERIFY(!demo->isSampleShown());
    QVERIFY(pad.strokes().isEmpty());
    QVERIFY(pad.updater->hasWritten());

    // Once the pad has been written on, asking for the sample again does not show it.
    pad.updater->showCalculatorSampleInk();
    QVERIFY(!demo->isSampleShown());
}

QTEST_MAIN(TestDemonstration)
#include "tst_demonstration.moc"
