/*
 * Tests Updater, the state machine that takes finished strokes, asks an oracle about them and
 * builds typeset results, through RecordingUpdater, which records the oracle requests, typeset
 * builds and resumes the machine asks for. Fixture makes a scene and an updater on it, and wraps
 * each request kind in a helper that builds the request object and passes it to processRequest,
 * whose bool result says whether the current state handled it. The tests move the machine through
 * Idle, Processing and Paused with schedule, update, finalize and delay requests, and check its
 * pending strokes, processed count, flags, timers and signals. Requests that carry data use their
 * own task types, while the rest go through a plain UpdaterRequest of the given kind.
 */
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/strokeitem.h"
#include "pad/updater.h"
#include "recognition/inputmode.h"

#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QtTest>

// Records what the state machine asks of a derived controller.
class RecordingUpdater : public Updater
{
public:
    using Updater::Updater;

    // One buildTypeSet call, with the mode flags reduced to an int.
    struct Typeset
    {
        int mode;
        RecognitionResult model;
        QList<StrokeItem *> strokes;
    };

    void recoResultEvent(const RecognitionResult &) override {}

    // The stroke list of each oracle request, in the order they were made.
    QList<QList<StrokeItem *>> oracleRequests;
    QList<Typeset> typesets;
    int resumes = 0;
    // Exposes the send timer so autoSendAfterDelayWhenIdle can see whether it runs.
    QTimer *send() const { return sendTimer(); }

protected:
    void requestOracle(const RecognitionResult &, const QList<StrokeItem *> &strokes) override
    {
        oracleRequests.append(strokes);
        // Starting the watchdog lets oracleDelayAnswer see a delay answer stop it.
        oracleWatchdogTimer().start(OracleWatchdogDelay);
    }
    void buildTypeSet(TypeSetModes mode, const RecognitionResult &model,
                      const QList<StrokeItem *> &strokes) override
    {
        typesets.append({int(mode.toInt()), model, strokes});
    }
    void resumeProcessing() override { ++resumes; }
};

// A scene with a controller and a way to make finished strokes in it.
class Fixture
{
public:
    // The scene is declared before the updater, so it exists when the updater is built on it.
    explicit Fixture(const BehaviourSettings &behaviour = BehaviourSettings())
        : scene(new ScrivelScene(ItemStyle())),
          updater(new RecordingUpdater(behaviour, scene.data(), Qt::AlignLeft))
    {
    }

    // Each call adds one stroke from (0, 0) to (10, 10) to the scene, already finished.
    StrokeItem *stroke()
    {
        auto *item = new StrokeItem(ItemStyle());
        item->start(QPointF(0, 0));
        item->finish(QPointF(10, 10));
        scene->addItem(item);
        return item;
    }

    // For request kinds that need no data.
    bool post(UpdaterRequestKind kind)
    {
        UpdaterRequest request(kind);
        return updater->processRequest(&request);
    }
    // Each call schedules a new stroke.
    bool schedule() { ScheduleTask t(stroke()); return updater->processRequest(&t); }
    bool delay(int ms, int count) { DelayTask t(ms, count); return updater->processRequest(&t); }
    bool finalize(const RecognitionResult &r, int flagWord = 0)
    {
        FinalizeTask t(r, flagWord);
        return updater->processRequest(&t);
    }
    // As the tests use it, count is how many pending strokes the result covers, and flagWord
    // carries Updater flags plus a typeset mode in its low bits.
    bool update(const RecognitionResult &r, int count, int flagWord = 0)
    {
        UpdateTask t(r, count, flagWord);
        return updater->processRequest(&t);
    }

    // Only strokes are counted, so the transparent background rect and other items are ignored.
    int strokesInScene() const
    {
        int n = 0;
        for (QGraphicsItem *item : scene->items())
            n += item->type() == StyledItem::StrokeItemType;
        return n;
    }

    QScopedPointer<ScrivelScene> scene;
    RecordingUpdater *updater;
};

// A result whose root segment has ink from a two-point path, for steps that need a result with
// ink.
static RecognitionResult inkedModel()
{
    QPainterPath path(QPointF(0, 0));
    path.lineTo(5, 5);
    Segment root;
    root.setInk(InkRange::fromStroke(makePathStroke(path)));
    RecognitionResult model;
    model.setRoot(root);
    return model;
}

class TestUpdater : public QObject
{
    Q_OBJECT
private slots:
    void requestTable_data();
    void requestTable();
    void scheduleWhileProcessingWaitsForTheRunningRequest();
    void finalizeDeletesOrKeepsProcessedStrokes();
    void delayPausesOnlyWhenNoNewStrokes();
    void oracleDelayAnswer();
    void resumeTimerResumesProcessing();
    void checkOutsideMaskStillReplies();
    void clearContextDeletesPendingStrokesOnce_data();
    void clearContextDeletesPendingStrokesOnce();
    void sendWhenIdleWaitsForFinalize_data();
    void sendWhenIdleWaitsForFinalize();
    void autoSendAfterDelayWhenIdle_data();
    void autoSendAfterDelayWhenIdle();
    void updateIdleTypesetsAndExports();
    void penUpWithoutItem();
    void emptiness();
    void importedModelAlignsTheViews();
};

void TestUpdater::requestTable_data()
{
    QTest::addColumn<Updater::State>("state");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<Updater::State>("after");
    using K = UpdaterRequestKind;
    using S = Updater::State;
    // Short names keep the table of 3 states by 11 request kinds readable.
    const S I = S::Idle, P = S::Processing, Z = S::Paused;
    struct Row
    {
        S state;
        K kind;
        bool handled;
        S after;
    };
    // For example, Processing with DelayTask moves to Paused, Paused with ResumeTask moves to
    // Processing, and ClearContext is handled from both busy states and ends in Idle.
    const Row rows[] = {
        {I, K::IncomingTask, true, I}, {I, K::AbortTask, true, I}, {I, K::ClearContext, true, I},
        {I, K::ScheduleTask, true, P}, {I, K::CheckTask, true, I}, {I, K::UpdateTask, false, I},
        {I, K::FinalizeTask, false, I}, {I, K::DelayTask, false, I}, {I, K::ResumeTask, false, I},
        {I, K::UpdateIdle, true, I}, {I, K::SendWhenIdle, true, I},
        {P, K::IncomingTask, true, P}, {P, K::AbortTask, false, P}, {P, K::ClearContext, true, I},
        {P, K::ScheduleTask, true, P}, {P, K::CheckTask, false, P}, {P, K::UpdateTask, true, P},
        {P, K::FinalizeTask, true, P}, {P, K::DelayTask, true, Z}, {P, K::ResumeTask, false, P},
        {P, K::UpdateIdle, false, P}, {P, K::SendWhenIdle, true, P},
        {Z, K::IncomingTask, true, Z}, {Z, K::AbortTask, false, Z}, {Z, K::ClearContext, true, I},
        {Z, K::ScheduleTask, true, P}, {Z, K::CheckTask, false, Z}, {Z, K::UpdateTask, false, Z},
        {Z, K::FinalizeTask, false, Z}, {Z, K::DelayTask, false, Z}, {Z, K::ResumeTask, true, P},
        {Z, K::UpdateIdle, false, Z}, {Z, K::SendWhenIdle, true, Z},
    };
    // Indexed by the state's int value, so Idle, Processing and Paused must be 1, 2 and 4; the
    // empty strings fill 0 and 3.
    const char *names[] = {"", "Idle", "Processing", "", "Paused"};
    for (const Row &r : rows)
        QTest::addRow("%s %d", names[int(r.state)], int(r.kind))
            << r.state << int(r.kind) << r.handled << r.after;
}

void TestUpdater::requestTable()
{
    QFETCH(Updater::State, state);
    QFETCH(int, kind);
    QFETCH(bool, handled);
    QFETCH(Updater::State, after);
    Fixture f;
    // Processing with two pending strokes (one more than the finalise
    // covers), Paused on one of them.
    if (state != Updater::State::Idle) {
        f.schedule();
        f.schedule();
        f.update(RecognitionResult(), 1);
    }
    if (state == Updater::State::Paused)
        QVERIFY(f.delay(10000, 2));
    QCOMPARE(f.updater->state(), state);

    bool result = false;
    switch (UpdaterRequestKind(kind)) {
    case UpdaterRequestKind::ScheduleTask:
        result = f.schedule();
        break;
    case UpdaterRequestKind::CheckTask: {
        // The mask names only Idle, so the request is handled only in Idle.
        CheckTask t(Updater::State::Idle);
        result = f.updater->processRequest(&t);
        break;
    }
    case UpdaterRequestKind::UpdateTask:
        result = f.update(RecognitionResult(), 1);
        break;
    case UpdaterRequestKind::FinalizeTask:
        result = f.finalize(RecognitionResult());
        break;
    case UpdaterRequestKind::DelayTask:
        result = f.delay(10000, 2);
        break;
    case UpdaterRequestKind::UpdateIdle: {
        UpdateIdle t(RecognitionResult(), 0);
        result = f.updater->processRequest(&t);
        break;
    }
    default:
        result = f.post(UpdaterRequestKind(kind));
    }
    QCOMPARE(result, handled);
    QCOMPARE(f.updater->state(), after);
}

void TestUpdater::scheduleWhileProcessingWaitsForTheRunningRequest()
{
    Fixture f;
    f.schedule();
    // The first stroke is sent to the oracle at once; later schedules while Processing only add
    // pending strokes.
    QCOMPARE(f.updater->oracleRequests.size(), 1);
    f.schedule();
    f.schedule();
    QCOMPARE(f.updater->oracleRequests.size(), 1);
    f.update(inkedModel(), 1);
    f.finalize(inkedModel());
    // After the first stroke is finalised, one new request carries the two strokes still pending.
    QCOMPARE(f.updater->oracleRequests.size(), 2);
    QCOMPARE(f.updater->oracleRequests[1], f.updater->pendingStrokes());
    QCOMPARE(f.updater->pendingStrokes().size(), 2);
    QCOMPARE(f.updater->state(), Updater::State::Processing);

    f.update(inkedModel(), 2);
    f.finalize(inkedModel());
    QCOMPARE(f.updater->oracleRequests.size(), 2);
    // An update covering both and its finalise leave the machine Idle and delete every stroke.
    QCOMPARE(f.updater->state(), Updater::State::Idle);
    QCOMPARE(f.strokesInScene(), 0);
}

void TestUpdater::finalizeDeletesOrKeepsProcessedStrokes()
{
    Fixture f;
    QSignalSpy exported(f.updater, &Updater::exportModel);
    f.schedule();
    StrokeItem *first = f.updater->pendingStrokes().first();
    f.update(RecognitionResult(), 1);
    // The low bits 2 become the typeset mode; KeepProcessedStrokes hands the finalised stroke to
    // the typeset instead of deleting it.
    f.finalize(inkedModel(), Updater::KeepProcessedStrokes | Updater::ExportPending | 2);
    QCOMPARE(exported.size(), 1);
    const RecordingUpdater::Typeset &last = f.updater->typesets.last();
    QCOMPARE(last.mode, 2);
    QCOMPARE(last.strokes, QList<StrokeItem *>{first});
    // Finalising clears these flags and the low mode bits.
    QCOMPARE(f.updater->flags() & (Updater::KeepProcessedStrokes | Updater::ExportPending | 3), 0);
    QCOMPARE(f.strokesInScene(), 1);
    // A kept stroke is left for the test to delete.
    delete first;

    f.schedule();
    f.update(RecognitionResult(), 1);
    f.finalize(inkedModel());
    // Without KeepProcessedStrokes the typeset gets no strokes and the finalised stroke is
    // deleted.
    QVERIFY(f.updater->typesets.last().strokes.isEmpty());
    QCOMPARE(f.strokesInScene(), 0);

    // A count beyond the pending strokes finalises what there is.
    f.schedule();
    f.update(RecognitionResult(), 5);
    f.finalize(inkedModel());
    QCOMPARE(f.strokesInScene(), 0);
    QCOMPARE(f.updater->state(), Updater::State::Idle);
}

void TestUpdater::delayPausesOnlyWhenNoNewStrokes()
{
    Fixture f;
    f.schedule();
    f.schedule();
    // A delay covering fewer strokes than are pending keeps Processing, sends a new oracle request
    // and counts one stroke as processed.
    QVERIFY(f.delay(10000, 1));
    QCOMPARE(f.updater->state(), Updater::State::Processing);
    QCOMPARE(f.updater->oracleRequests.size(), 2);
    QCOMPARE(f.updater->processedCount(), 1);

    // Covering both pending strokes pauses the machine.
    QVERIFY(f.delay(10000, 2));
    QCOMPARE(f.updater->state(), Updater::State::Paused);
    QCOMPARE(f.updater->processedCount(), 2);

    // A new stroke ends the pause and asks the oracle at once.
    f.schedule();
    QCOMPARE(f.updater->state(), Updater::State::Processing);
    QCOMPARE(f.updater->oracleRequests.size(), 3);
    // The request after the pause carries all three strokes, processed ones included.
    QCOMPARE(f.updater->oracleRequests.last().size(), 3);
}

// The oracle's delay answer stops the watchdog and pauses a processing controller; an idle one
// takes no pause from a late answer.
void TestUpdater::oracleDelayAnswer()
{
    Fixture f;
    // In Idle a delay answer changes nothing.
    f.updater->oracleDelayEvent(10000, 1);
    QCOMPARE(f.updater->state(), Updater::State::Idle);
    f.schedule();
    QVERIFY(f.updater->oracleWatchdog().isActive());
    f.updater->oracleDelayEvent(10000, 1);
    QVERIFY(!f.updater->oracleWatchdog().isActive());
    QCOMPARE(f.updater->state(), Updater::State::Paused);
    QCOMPARE(f.updater->processedCount(), 1);
}

void TestUpdater::resumeTimerResumesProcessing()
{
    Fixture f;
    f.schedule();
    // A 20 ms delay covering the one pending stroke pauses the machine until the resume timer
    // fires.
    f.delay(20, 1);
    QCOMPARE(f.updater->state(), Updater::State::Paused);
    QTRY_COMPARE(f.updater->resumes, 1);
    QCOMPARE(f.updater->state(), Updater::State::Processing);
    // The extra wait shows the resume timer fires only once.
    QTest::qWait(60);
    QCOMPARE(f.updater->resumes, 1);
}

void TestUpdater::checkOutsideMaskStillReplies()
{
    Fixture f;
    const RecognitionResult model = inkedModel();
    // Stores the model while Idle; the later IncomingTask and SendWhenIdle requests set the flags
    // the check reports.
    UpdateIdle idle(model, 2);
    f.updater->processRequest(&idle);
    f.post(UpdaterRequestKind::IncomingTask);
    f.post(UpdaterRequestKind::SendWhenIdle);

    CheckTask outside(Updater::State::Processing);
    // The check returns false in a state outside its mask but still fills in the model and the
    // flags.
    QVERIFY(!f.updater->processRequest(&outside));
    QCOMPARE(outside.model, model);
    QCOMPARE(outside.flags, Updater::SendPending | Updater::PenActive);

    f.schedule();
    f.update(RecognitionResult(), 1);
    CheckTask inside(Updater::State::Processing | Updater::State::Paused);
    // Inside the mask it also reports the pending strokes and the processed count, and here the
    // flags are 0.
    QVERIFY(f.updater->processRequest(&inside));
    QCOMPARE(inside.pendingStrokes, f.updater->pendingStrokes());
    QCOMPARE(inside.processedCount, 1);
    QCOMPARE(inside.flags, 0);
}

void TestUpdater::clearContextDeletesPendingStrokesOnce_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("clearSignals");
    // The clear signal is emitted when clearing from Processing but not from Paused.
    QTest::newRow("processing") << false << 1;
    QTest::newRow("paused") << true << 0;
}

void TestUpdater::clearContextDeletesPendingStrokesOnce()
{
    QFETCH(bool, paused);
    QFETCH(int, clearSignals);
    Fixture f;
    QSignalSpy cleared(f.updater, &Updater::updaterClearContextEvent);
    f.schedule();
    f.schedule();
    if (paused)
        f.delay(10000, 2);
    // Both pending strokes are deleted and the machine returns to Idle.
    QVERIFY(f.post(UpdaterRequestKind::ClearContext));
    QCOMPARE(cleared.size(), clearSignals);
    QCOMPARE(f.strokesInScene(), 0);
    QVERIFY(f.updater->pendingStrokes().isEmpty());
    QCOMPARE(f.updater->state(), Updater::State::Idle);
    // A second clear in Idle is still handled and leaves no flags set.
    QVERIFY(f.post(UpdaterRequestKind::ClearContext));
    QCOMPARE(f.updater->flags(), 0);
}

void TestUpdater::sendWhenIdleWaitsForFinalize_data()
{
    QTest::addColumn<bool>("penDownBetween");
    QTest::newRow("honoured") << false;
    QTest::newRow("withdrawn by a pen-down") << true;
}

void TestUpdater::sendWhenIdleWaitsForFinalize()
{
    QFETCH(bool, penDownBetween);
    Fixture f;
    QSignalSpy timeout(f.updater, &Updater::timeout);
    f.updater->penDownEvent();
    // The pen-up schedules the stroke, so the SendWhenIdle that follows arrives while Processing
    // and is held.
    f.updater->penUpEvent(f.stroke());
    f.post(UpdaterRequestKind::SendWhenIdle);
    QCOMPARE(timeout.size(), 0);
    if (penDownBetween)
        f.updater->penDownEvent();
    f.update(inkedModel(), 1);
    f.finalize(inkedModel());
    QCOMPARE(f.updater->state(), Updater::State::Idle);
    // The held send fires once the finalise leaves the machine Idle, unless a pen-down came in
    // between; the flag is cleared either way.
    QCOMPARE(timeout.size(), penDownBetween ? 0 : 1);
    QCOMPARE(f.updater->flags() & Updater::SendPending, 0);
}

void TestUpdater::autoSendAfterDelayWhenIdle_data()
{
    QTest::addColumn<bool>("penActive");
    QTest::newRow("idle") << false;
    QTest::newRow("pen down again") << true;
}

void TestUpdater::autoSendAfterDelayWhenIdle()
{
    QFETCH(bool, penActive);
    BehaviourSettings behaviour;
    behaviour.autoSend = true;
    behaviour.autoSendSpeed = 80;
    Fixture f(behaviour);
    QSignalSpy timeout(f.updater, &Updater::timeout);
    QSignalSpy empty(f.updater, &Updater::emptyFullScreenWritepad);
    f.updater->penDownEvent();
    // A pen-down holds the send with StrokeWorkHold.
    QCOMPARE(f.updater->sendHoldMask(), Updater::StrokeWorkHold);
    f.updater->penUpEvent(f.stroke());
    if (penActive)
        f.updater->penDownEvent();
    f.update(inkedModel(), 1);
    QElapsedTimer clock;
    clock.start();
    f.finalize(inkedModel());
    // The send timer starts at the finalise only when no pen-down came after the pen-up.
    QCOMPARE(f.updater->send()->isActive(), !penActive);
    if (penActive) {
        // With the pen down again, nothing is sent within 200 ms and the hold stays in place.
        QTest::qWait(200);
        QCOMPARE(timeout.size(), 0);
        QCOMPARE(f.updater->sendHoldMask(), Updater::StrokeWorkHold);
        return;
    }
    QTRY_COMPARE(timeout.size(), 1);
    // The clock started just before the finalise, so the send must come at least 75 ms after it.
    QVERIFY(clock.elapsed() >= 75);
    QCOMPARE(empty.size(), 1);
    // The send also empties the full-screen writepad and stops its timer.
    QVERIFY(!f.updater->send()->isActive());
}

void TestUpdater::updateIdleTypesetsAndExports()
{
    Fixture f;
    QSignalSpy exported(f.updater, &Updater::exportModel);
    UpdateIdle quiet(inkedModel(), 1);
    // Flag word 1 sets only the typeset mode, so nothing is exported.
    f.updater->processRequest(&quiet);
    QCOMPARE(exported.size(), 0);
    QCOMPARE(f.updater->typesets.last().mode, 1);
    QCOMPARE(f.updater->flags(), 0);

    UpdateIdle loud(RecognitionResult(), Updater::ExportPending | 3);
    // ExportPending emits the export and the low bits 3 become the mode; the flags end at 0 and no
    // oracle request is made in Idle.
    f.updater->processRequest(&loud);
    QCOMPARE(exported.size(), 1);
    QCOMPARE(f.updater->typesets.last().mode, 3);
    QCOMPARE(f.updater->flags(), 0);
    QVERIFY(f.updater->oracleRequests.isEmpty());
}

void TestUpdater::penUpWithoutItem()
{
    Fixture f;
    QGraphicsRectItem *background = f.scene->transparentRectItem();
    f.updater->penDownEvent();
    // A pen-down sets PenActive.
    QCOMPARE(f.updater->flags() & Updater::PenActive, int(Updater::PenActive));
    // A pen-up without an item schedules nothing and stays Idle.
    f.updater->penUpEvent(nullptr);
    QCOMPARE(f.updater->state(), Updater::State::Idle);
    QVERIFY(f.updater->oracleRequests.isEmpty());
    QVERIFY(background->hasCursor());
    // The background rect ends up with the idle cursor, which is waited for because the change can
    // come after the pen-up returns.
    QTRY_COMPARE(background->cursor().shape(),
                 f.scene->style().cursor(ItemStyle::IdleCursor).shape());
}

void TestUpdater::emptiness()
{
    Fixture f;
    QVERIFY(f.updater->isEmpty());
    f.updater->penDownEvent();
    QVERIFY(!f.updater->isEmpty());
    // AbortTask in Idle makes the updater empty again after the pen-down.
    f.post(UpdaterRequestKind::AbortTask);
    QVERIFY(f.updater->isEmpty());
    UpdateIdle idle(inkedModel(), 0);
    f.updater->processRequest(&idle);
    // A stored model with ink makes the updater not empty.
    QVERIFY(!f.updater->isEmpty());
    QSignalSpy magic(f.updater, &Updater::enableMagicAction);
    f.updater->enableMagicActionSignal(true);
    f.post(UpdaterRequestKind::ClearContext);
    // The same true argument is emitted as false once ClearContext has emptied the updater.
    f.updater->enableMagicActionSignal(true);
    QCOMPARE(magic.size(), 2);
    QCOMPARE(magic[0][0].toBool(), true);
    QCOMPARE(magic[1][0].toBool(), false);
}

void TestUpdater::importedModelAlignsTheViews()
{
    Fixture f;
    ScrivelView first(CursiveMode, f.scene.data(), 1);
    ScrivelView second(CursiveMode, f.scene.data(), 1);
    ScrivelView third(CursiveMode, f.scene.data(), 1);
    // The views are 300 pixels wide, so a right alignment shows as a dx of 300.
    for (ScrivelView *view : {&first, &second, &third})
        view->resize(300, 100);
    RecognitionResult model;
    model.layout().alignment = Qt::AlignRight;
    f.updater->importModelEvent(model);
    QCOMPARE(first.transform().dx(), 300.0);
    QCOMPARE(second.transform().dx(), 300.0);
    // Only the first two views take the imported alignment; the third keeps dx 0.
    QCOMPARE(third.transform().dx(), 0.0);
    // Importing with no argument sets the first view back to dx 0.
    f.updater->importModelEvent();
    QCOMPARE(first.transform().dx(), 0.0);
}

QTEST_MAIN(TestUpdater)
#include "tst_updater.moc"
