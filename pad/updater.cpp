/*
 * Drives recognition of the pad's strokes through a state machine held in m_context, with the
 * states Idle, Processing and Paused. Every input becomes an UpdaterRequest passed to
 * processRequest, which dispatches by state and then calls sendIfIdle. Finished strokes are
 * scheduled as pending items, and requestOracle is given them with the current model. The answers
 * come back as update, delay and finalize tasks, which replace the model, pause under the resume
 * timer, or remove processed strokes and export the model. Mini-keyboard keys queue in m_keyQueue
 * and merge into the model exported on a send, and Return, space and Backspace may first be
 * animated by a DemoPlayer.
 */
#include "pad/updater.h"

#include "model/merging.h"
#include "model/respacing.h"
#include "model/resultbuilding.h"
#include "model/specialkeys.h"
#include "pad/demoplayer.h"
#include "pad/padevents.h"
#include "pad/padscreen.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/strokeitem.h"
#include "recognition/recognizerconfig.h"

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <utility>

// Trace lines use debug level, which this category hides unless enabled, since its default
// threshold is info.
Q_LOGGING_CATEGORY(lcUpdater, "scrivel.updater", QtInfoMsg)

namespace {

const char *const KindNames[] = {"", "IncomingTask", "AbortTask", "ClearContext", "ScheduleTask",
                                 "CheckTask", "UpdateTask", "FinalizeTask", "DelayTask",
                                 "ResumeTask", "UpdateIdle", "SendWhenIdle"};

// Kinds 1 to 11 are named from the table, and any other kind prints as its number.
QString kindName(UpdaterRequestKind kind)
{
    const int k = int(kind);
    return k >= 1 && k <= 11 ? QString::fromLatin1(KindNames[k]) : QString::number(k);
}

// After keys are sent, no key demo starts for this long.
constexpr int KeyGuardMs = 700;
// A default push button's auto-repeat interval.
constexpr int AutoRepeatIntervalMs = 100;

// The gesture that teaches a key, or 0.
int keyDemoKind(const QString &label)
{
    if (label == specialKeyText(SpecialKey::Return))
        return DemoPlayer::ReturnDemo;
    if (label == QLatin1String(" "))
        return DemoPlayer::SpaceDemo;
    if (label == specialKeyText(SpecialKey::Backspace))
        return DemoPlayer::BackspaceDemo;
    return DemoPlayer::NoDemo;
}

QString keyOfDemo(int kind)
{
    if (kind == DemoPlayer::ReturnDemo)
        return specialKeyText(SpecialKey::Return);
    if (kind == DemoPlayer::BackspaceDemo)
        return specialKeyText(SpecialKey::Backspace);
    // Any other kind, NoDemo included, gives a space.
    return QStringLiteral(" ");
}

} // namespace

// Only the right flag of the writing direction counts: any alignment containing AlignRight becomes
// right-to-left, and every other alignment becomes left-to-right.
Updater::Updater(const BehaviourSettings &behaviour, ScrivelScene *scene,
                 Qt::Alignment writingDirection, const PadHost &host)
    : QObject(scene),
      m_behaviour(behaviour),
      m_scene(scene),
      m_host(host),
      m_sendTimer(new QTimer(this)),
      m_cursorTimer(new QTimer(this)),
      m_resumeTimer(new QTimer(this)),
      m_writingDirection(writingDirection & Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft),
      m_demo(new DemoPlayer(scene, host, this)),
      m_keyGuardTimer(new QTimer(this)),
      m_demoStartTimer(new QTimer(this))
{
    // The cursor, key-guard and demo-start timers fire once; the send and resume timers are left
    // repeating until stopped.
    m_cursorTimer->setSingleShot(true);
    m_keyGuardTimer->setSingleShot(true);
    m_demoStartTimer->setSingleShot(true);
    connect(m_demoStartTimer, &QTimer::timeout, this, &Updater::startKeyDemo);
    connect(m_demo, &DemoPlayer::fedStrokeStarting, this, &Updater::demoStrokeStarting);
    connect(m_demo, &DemoPlayer::fedStrokeDone, this, &Updater::demoStrokeDone);
    connect(m_demo, &DemoPlayer::fedDemoEnded, this, &Updater::fedDemoEnded);
    connect(m_demo, &DemoPlayer::fullScreenStart, this, &Updater::simulateIsNotVsdMove);
    // A scene that goes first has deleted its items, the auxiliary item among them.
    connect(scene, &QObject::destroyed, this, [this] { m_auxItem = nullptr; });
    connect(m_sendTimer, &QTimer::timeout, this, &Updater::sendActionEvent);
    connect(m_resumeTimer, &QTimer::timeout, this, &Updater::resumeTimerEvent);
    connect(m_cursorTimer, &QTimer::timeout, this, &Updater::unsetWritingCursor);
    // Each send-timer timeout also emits emptyFullScreenWritepad, after sendActionEvent has run.
    connect(m_sendTimer, &QTimer::timeout, this, &Updater::emptyFullScreenWritepad);
    if (PadEvents *events = host.events) {
        connect(this, &Updater::emptyFullScreenWritepad, events,
                &PadEvents::emptyFullScreenWritepadEvent);
        connect(this, &Updater::simulateIsNotVsdMove, events,
                &PadEvents::isNotVsdMoveBeforeWritingInApp);
    }
}

// Pending stroke items stay in the scene, which deletes them.
WritingDirection Updater::textDirection() const
{
    return m_writingDirection == Qt::AlignRight ? WritingDirection::RightToLeft
                                                : WritingDirection::LeftToRight;
}

Qt::Alignment Updater::alignmentFor(WritingDirection direction)
{
    return direction == WritingDirection::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

bool Updater::isFullScreen() const
{
    return m_host.screen->isFullScreen();
}

Updater::~Updater()
{
    // The auxiliary item is owned here, unless the scene's destruction has already cleared the
    // pointer.
    delete m_auxItem;
}

void Updater::oracleDelayEvent(int delay, int count)
{
    // A delay is taken only in Processing; in any other state the check fails and the delay is
    // dropped.
    m_oracleWatchdog.stop();
    CheckTask check(UpdaterState::Processing);
    if (!processRequest(&check))
        return;
    DelayTask task(delay, count);
    processRequest(&task);
}

void Updater::setBehaviour(const BehaviourSettings &behaviour)
{
    m_behaviour = behaviour;
}

void Updater::resetState() { m_context.state = State::Idle; }

QRectF Updater::boxRectAt(double, bool) const
{
    return QRectF(0, 0, 0, 0);
}

RecognitionResult Updater::exportableModel(const RecognitionResult &model)
{
    if (m_keyQueue.isEmpty())
        return model;
    // Trailing spacing is dropped, then the queued keys are merged in arrival order; the queue is
    // emptied so that each key is exported once.
    RecognitionResult merged = respaceResult(model, DropTrailing);
    for (const RecognitionResult &keys : std::as_const(m_keyQueue))
        merged = mergeResultInto(merged, keys, 0);
    m_keyQueue.clear();
    return merged;
}

void Updater::setAuxiliaryItem(QGraphicsItem *item)
{
    if (item != m_auxItem)
        delete m_auxItem;
    m_auxItem = item;
}

void Updater::importMiniKeyboardEvent(const RecognitionResult &keys)
{
    const int demo = keyDemoKind(keys.root().selectedCandidate().label());
    // A key is animated only if animation ink is on, keys animate, no demo plays or waits, the key
    // guard has lapsed and the key has a demo. Example: a space pressed 300 ms after a send is not
    // animated.
    const bool animated = m_behaviour.displayAnimationInk && animatesKeys() && !m_demo->timeLine()
                          && !m_demoStartTimer->isActive() && !m_keyGuardTimer->isActive()
                          && demo != DemoPlayer::NoDemo;
    if (animated) {
        m_waitingKeyDemo = demo;
        // The demo starts after five auto-repeat intervals, 500 ms; a second key pressed within
        // that time sends the waiting key as plain text instead.
        m_demoStartTimer->start(5 * AutoRepeatIntervalMs);
        return;
    }
    // A waiting demo key is queued first, keeping the keys' order, and a playing one is stopped.
    takeDemoKey();
    m_keyQueue.append(keys);
    sendKeys();
}

void Updater::sendKeys()
{
    UpdaterRequest task(UpdaterRequestKind::SendWhenIdle);
    processRequest(&task);
    m_keyGuardTimer->start(KeyGuardMs);
}

void Updater::startKeyDemo()
{
    // The waiting kind is taken and cleared before loading.
    const int kind = std::exchange(m_waitingKeyDemo, int(DemoPlayer::NoDemo));
    setAuxiliaryItem(nullptr);
    m_playingKeyDemo = kind;
    // If the demo does not load, the key is queued as text and sent at once.
    if (m_demo->load(kind, visibleSceneRect(), false, m_behaviour.displayAnimationInk))
        return;
    m_playingKeyDemo = DemoPlayer::NoDemo;
    m_keyQueue.append(resultFromText(keyOfDemo(kind), 0));
    sendKeys();
}

bool Updater::takeDemoKey()
{
    if (m_demoStartTimer->isActive()) {
        m_demoStartTimer->stop();
        const int kind = std::exchange(m_waitingKeyDemo, int(DemoPlayer::NoDemo));
        m_keyQueue.append(resultFromText(keyOfDemo(kind), 0));
        return true;
    }
    // Nothing to take: no key demo is in flight, or the player has no timeline.
    if (m_playingKeyDemo == DemoPlayer::NoDemo || !m_demo->timeLine())
        return false;
    m_demo->stop();
    return true;
}

void Updater::completeDemo()
{
    if (takeDemoKey())
        sendKeys();
    else if (m_demo->isFed() && m_demo->timeLine())
        m_demo->stop();
}

// A key's stroke is not written: the controller knows what it stands for.
void Updater::demoStrokeStarting()
{
    if (m_playingKeyDemo != DemoPlayer::NoDemo)
        return;
    penDownEvent();
    // The scene stays blocked for the rest of the fed demo, so the user's presses start no
    // strokes; fedDemoEnded unblocks it.
    m_scene->setBlocked(true);
}

void Updater::demoStrokeDone(StrokeItem *item)
{
    // A key demo's stroke is deleted and replaced by the key's text; m_keyTaught defers the send
    // until the demo ends.
    const int key = std::exchange(m_playingKeyDemo, int(DemoPlayer::NoDemo));
    if (key == DemoPlayer::NoDemo) {
        penUpEvent(item);
    } else {
        delete item;
        m_keyQueue.append(resultFromText(keyOfDemo(key), 0));
        m_keyTaught = true;
    }
    emit animationStrokeDone();
}

void Updater::loadAnimationInk(int kind, const QRectF &rect, const QString &name)
{
    setAuxiliaryItem(nullptr);
    m_demo->load(kind, rect, isDictionaryWord(name), m_behaviour.displayAnimationInk);
}

void Updater::fedDemoEnded(bool completed)
{
    emit enableMagicAction(modelHasInk());
    // A completed key demo sends the queued key, a completed gesture demo only restarts the key
    // guard, and an uncompleted demo sends nothing.
    const bool key = std::exchange(m_keyTaught, false);
    if (completed && key)
        sendKeys();
    else if (completed)
        m_keyGuardTimer->start(KeyGuardMs);
    // A key demo never blocked the scene, so only other demos unblock it.
    if (!key)
        m_scene->setBlocked(false);
}

void Updater::stopDemo()
{
    if (takeDemoKey())
        sendKeys();
    else
        m_demo->stop();
}

void Updater::endSampleInk()
{
    m_demo->endSample();
}

void Updater::showCalculatorSampleInk(int keypadWidth)
{
    // Every state is allowed, so the check succeeds and shows whether the model already holds ink.
    CheckTask check(UpdaterState::Idle | UpdaterState::Processing | UpdaterState::Paused);
    if (processRequest(&check) && !check.model.root().ink().isEmpty())
        m_hasWritten = true;
    if (!m_behaviour.displayCalculatorSampleInk || m_hasWritten || m_scene->views().isEmpty())
        return;
    endSampleInk();
    const QGraphicsView *view = m_scene->views().first();
    QRectF r = view->mapToScene(view->viewport()->rect()).boundingRect();
    // One eighth of the shorter side is trimmed from each edge: an 800x200 area leaves 750x150.
    const qreal margin = 0.125 * std::min(r.width(), r.height());
    r.adjust(margin, margin, -margin, -margin);
    // The keypad's width is in pixels of the view. The calculator writes left to right: its
    // keypad stands at the interface's end, on the left of a right-to-left interface.
    const qreal scale = view->transform().m11() > 0 ? view->transform().m11() : 1;
    // Dividing by the view's horizontal scale gives scene units; a non-positive scale counts as 1.
    const qreal keypad = m_behaviour.showKeypad ? keypadWidth / scale : 0;
    if (QGuiApplication::isRightToLeft())
        r.setLeft(r.left() + keypad);
    else
        r.setWidth(r.width() - keypad);
    loadAnimationInk(DemoPlayer::CalculatorSample, r, QString());
}

bool Updater::isDictionaryWord(const QString &word) const
{
    // A word of three or more characters with none of these marks is a dictionary word: "cat" is,
    // while "it" and "don't" are not.
    static const QString excluded = QStringLiteral("-.,_'\"\u00b0^");
    if (word.size() <= 2)
        return false;
    for (QChar c : word) {
        if (excluded.contains(c))
            return false;
    }
    return true;
}

QRectF Updater::visibleSceneRect() const
{
    return QRectF(0, 0, 0, 0);
}

bool Updater::modelHasInk() const
{
    return !m_context.model.root().ink().isEmpty();
}

bool Updater::isEmpty() const
{
    // Empty means no ink in the model and no pen down.
    return !modelHasInk() && !(m_context.flags & PenActive);
}

void Updater::holdSendTimer(int mask)
{
    // Holds are bits: the timer restarts only once every bit is released, and only with auto-send
    // on.
    m_sendHoldMask |= mask;
    m_sendTimer->stop();
}

void Updater::releaseSendTimer(int mask)
{
    m_sendHoldMask &= ~mask;
    if (m_sendHoldMask == 0 && m_behaviour.autoSend)
        m_sendTimer->start(m_behaviour.autoSendSpeed);
}

void Updater::restartSendTimer()
{
    // Only a running timer restarts, so a held timer stays stopped.
    if (m_behaviour.autoSend && m_sendTimer->isActive())
        m_sendTimer->start(m_behaviour.autoSendSpeed);
}

void Updater::emitEmptyIfIdle()
{
    if (!m_behaviour.autoSend && !modelHasInk())
        emit emptyFullScreenWritepad();
}

void Updater::setRecognitionConfig(const Config &config)
{
    m_noWordSpacing = config.noWordSpacing;
    m_decimalSeparator = config.recognizerConfig.decimalSeparator;
    m_language = config.language.locale().language();
    m_territory = config.language.locale().territory();
}

void Updater::penUpEvent(StrokeItem *item)
{
    if (!item) {
        // With no item the cursor returns to idle at once; otherwise it returns after
        // WritingCursorDelay, unless a new pen-down stops the timer.
        m_cursorTimer->start(0);
        return;
    }
    m_cursorTimer->start(WritingCursorDelay);
    ScheduleTask task(item);
    processRequest(&task);
    emit enableMagicAction(false);
}

void Updater::penDownEvent()
{
    // A pending or playing demo is finished and sample ink removed before new writing starts.
    completeDemo();
    m_hasWritten = true;
    endSampleInk();
    m_cursorTimer->stop();
    m_scene->transparentRectItem()->setCursor(m_scene->style().cursor(ItemStyle::WritingCursor));
    UpdaterRequest task(UpdaterRequestKind::IncomingTask);
    processRequest(&task);
    emit hideMiniKeyboard();
}

void Updater::unsetWritingCursor()
{
    m_cursorTimer->stop();
    m_scene->setIdleCursor();
}

void Updater::importModelEvent(const RecognitionResult &model)
{
    const QList<QGraphicsView *> views = m_scene->views();
    // Only the first two views take the model's alignment.
    for (int i = 0; i < qMin(2, int(views.size())); ++i) {
        if (auto *view = qobject_cast<ScrivelView *>(views[i]))
            view->setAlignment(model.layout().alignment);
    }
}

void Updater::importModelEvent()
{
    importModelEvent(RecognitionResult());
}

void Updater::resumeTimerEvent()
{
    UpdaterRequest task(UpdaterRequestKind::ResumeTask);
    processRequest(&task);
}

void Updater::sendActionEvent()
{
    completeDemo();
    UpdaterRequest task(UpdaterRequestKind::SendWhenIdle);
    processRequest(&task);
}

void Updater::enableMagicActionSignal(bool on)
{
    emit enableMagicAction(modelHasInk() && on);
}

void Updater::magicButtonEvent(bool) {}

void Updater::calcButtonEvent(bool) {}

bool Updater::fetchModel(UpdaterStates mask, CheckTask &task)
{
    task.mask = mask;
    return processRequest(&task);
}

bool Updater::processRequest(UpdaterRequest *request)
{
    trace(QStringLiteral("Updater : processRequest entered"));
    bool result = false;
    // Every request, handled or ignored, is followed by sendIfIdle, so a waiting send happens as
    // soon as the state is back to Idle.
    switch (m_context.state) {
    case State::Idle:
        result = processIdle(request);
        break;
    case State::Processing:
        result = processProcessing(request);
        break;
    case State::Paused:
        result = processPaused(request);
        break;
    }
    sendIfIdle();
    return result;
}

bool Updater::processIdle(UpdaterRequest *request)
{
    Context &c = m_context;
    trace(QStringLiteral("Updater(Idle) : %1").arg(kindName(request->kind)));
    switch (request->kind) {
    case UpdaterRequestKind::IncomingTask:
        // A pen-down in Idle holds the send timer until its stroke is aborted or finalized.
        c.flags |= PenActive;
        holdSendTimer(StrokeWorkHold);
        return true;
    case UpdaterRequestKind::AbortTask:
        c.flags &= ~PenActive;
        releaseSendTimer(StrokeWorkHold);
        emitEmptyIfIdle();
        return true;
    case UpdaterRequestKind::ClearContext:
        resetContext();
        emitEmptyIfIdle();
        return true;
    case UpdaterRequestKind::ScheduleTask:
        // The stroke joins the pending list, and the oracle is asked at once.
        schedule(static_cast<ScheduleTask *>(request));
        setState(State::Processing);
        askOracle();
        return true;
    case UpdaterRequestKind::CheckTask:
        return check(static_cast<CheckTask *>(request));
    case UpdaterRequestKind::UpdateIdle:
        updateIdle(static_cast<UpdateIdle *>(request));
        return true;
    case UpdaterRequestKind::SendWhenIdle:
        c.flags |= SendPending;
        return true;
    default:
        trace(QStringLiteral("Updater(Idle) : Ignored event %1").arg(int(request->kind)));
        return false;
    }
}

bool Updater::processProcessing(UpdaterRequest *request)
{
    Context &c = m_context;
    trace(QStringLiteral("Updater(Processing) : %1").arg(kindName(request->kind)));
    switch (request->kind) {
    case UpdaterRequestKind::IncomingTask:
        // New pen activity cancels a pending send, so further writing keeps the text from being
        // sent.
        c.flags = (c.flags & ~SendPending) | PenActive;
        return true;
    case UpdaterRequestKind::ClearContext:
        resetContext();
        // Clearing drops the pending strokes, and only in this state is updaterClearContextEvent
        // emitted.
        emit updaterClearContextEvent();
        trace(QStringLiteral("Updater(Processing -> Idle)"));
        return true;
    case UpdaterRequestKind::ScheduleTask:
        schedule(static_cast<ScheduleTask *>(request));
        // A stroke arriving during processing only queues; finalize or delay asks the oracle about
        // it later.
        return true;
    case UpdaterRequestKind::CheckTask:
        return check(static_cast<CheckTask *>(request));
    case UpdaterRequestKind::UpdateTask:
        update(static_cast<UpdateTask *>(request));
        return true;
    case UpdaterRequestKind::FinalizeTask:
        finalize(static_cast<FinalizeTask *>(request));
        return true;
    case UpdaterRequestKind::DelayTask:
        delay(static_cast<DelayTask *>(request));
        return true;
    case UpdaterRequestKind::SendWhenIdle:
        c.flags |= SendPending;
        return true;
    default:
        trace(QStringLiteral("Updater(Processing) : Ignored event %1").arg(int(request->kind)));
        return false;
    }
}

bool Updater::processPaused(UpdaterRequest *request)
{
    Context &c = m_context;
    trace(QStringLiteral("Updater(Paused) : %1").arg(kindName(request->kind)));
    switch (request->kind) {
    case UpdaterRequestKind::IncomingTask:
        c.flags = (c.flags & ~SendPending) | PenActive;
        m_resumeTimer->stop();
        return true;
    case UpdaterRequestKind::ClearContext:
        m_resumeTimer->stop();
        resetContext();
        trace(QStringLiteral("Updater(Paused -> Idle)"));
        return true;
    case UpdaterRequestKind::ScheduleTask:
        schedule(static_cast<ScheduleTask *>(request));
        m_resumeTimer->stop();
        setState(State::Processing);
        askOracle();
        return true;
    case UpdaterRequestKind::CheckTask:
        return check(static_cast<CheckTask *>(request));
    case UpdaterRequestKind::ResumeTask:
        m_resumeTimer->stop();
        setState(State::Processing);
        // Processing is entered before resumeProcessing runs.
        resumeProcessing();
        return true;
    case UpdaterRequestKind::SendWhenIdle:
        c.flags |= SendPending;
        return true;
    default:
        trace(QStringLiteral("Updater(Paused) : Ignored event %1").arg(int(request->kind)));
        return false;
    }
}

bool Updater::check(CheckTask *task)
{
    const Context &c = m_context;
    task->model = c.model;
    // Idle reports the flags, while the other states report the pending strokes and processed
    // count instead; the model is copied in every state.
    if (c.state == State::Idle) {
        task->flags = c.flags;
    } else {
        task->pendingStrokes = c.pendingStrokes;
        task->processedCount = c.processedCount;
    }
    // True only when the current state is in the mask; the fields are filled either way.
    if (task->mask.testFlag(c.state))
        return true;
    trace(QStringLiteral("Updater(%1) : CheckTask (not in an allowed state)").arg(stateName(c.state)));
    return false;
}

void Updater::schedule(ScheduleTask *task)
{
    // A scheduled stroke ends pen activity, even when it carries no item.
    m_context.flags &= ~PenActive;
    if (task->item)
        m_context.pendingStrokes.append(task->item);
}

void Updater::typeset(const QList<StrokeItem *> &strokes)
{
    buildTypeSet(TypeSetModes::fromInt(m_context.flags & TypesetModeMask), m_context.model,
                 strokes);
    // The typeset mode bits are used once and then cleared.
    m_context.flags &= ~TypesetModeMask;
}

void Updater::updateIdle(UpdateIdle *task)
{
    Context &c = m_context;
    c.model = task->result;
    c.flags |= task->flagWord;
    typeset({});
    // An Idle update exports only when its flags ask for it, and the export request is cleared
    // either way.
    if (c.flags & ExportPending) {
        trace(QStringLiteral("Updater(Idle) : ExportModel"));
        emit exportModel(c.model);
    }
    c.flags &= ~ExportPending;
}

void Updater::update(UpdateTask *task)
{
    Context &c = m_context;
    c.model = task->result;
    c.flags |= task->flagWord;
    c.processedCount = task->count;
    typeset({});
}

void Updater::finalize(FinalizeTask *task)
{
    Context &c = m_context;
    c.model = task->result;
    c.flags |= task->flagWord;
    const bool keep = c.flags & KeepProcessedStrokes;
    // The processed count is clamped to the pending list: a count of 5 with 3 pending takes 3, and
    // a negative count takes none. Strokes are taken from the front, in the order they were
    // scheduled.
    const int done = qBound(0, c.processedCount, int(c.pendingStrokes.size()));
    QList<StrokeItem *> kept;
    for (int i = 0; i < done; ++i) {
        StrokeItem *item = c.pendingStrokes.takeFirst();
        // Kept strokes go to typeset, and the rest are deleted here.
        if (keep)
            kept.append(item);
        else
            delete item;
    }
    c.flags &= ~KeepProcessedStrokes;
    typeset(kept);
    trace(QStringLiteral("Updater(Processing) : ExportModel"));
    emit exportModel(c.model);
    c.flags &= ~ExportPending;
    // Strokes written while the oracle worked keep the state in Processing for another round.
    if (!c.pendingStrokes.isEmpty()) {
        askOracle();
        return;
    }
    // The send hold is released only with the pen up; a stroke still being written keeps it until
    // that stroke's own round ends.
    if (!(c.flags & PenActive)) {
        releaseSendTimer(StrokeWorkHold);
        emitEmptyIfIdle();
    }
    setState(State::Idle);
}

void Updater::delay(DelayTask *task)
{
    Context &c = m_context;
    c.processedCount = task->count;
    // A delay pauses only when the oracle has seen every pending stroke: with 3 pending, a count
    // of 3 starts the resume timer, while a count of 2 asks the oracle again at once.
    if (c.pendingStrokes.size() == task->count) {
        m_resumeTimer->start(task->delay);
        setState(State::Paused);
    } else {
        askOracle();
    }
}

void Updater::askOracle()
{
    requestOracle(m_context.model, m_context.pendingStrokes);
}

void Updater::resetContext()
{
    // Pending stroke items are deleted, and then every context field returns to its default.
    qDeleteAll(m_context.pendingStrokes);
    m_context = Context();
}

void Updater::setState(State state)
{
    if (state == m_context.state)
        return;
    trace(QStringLiteral("Updater(%1 -> %2)").arg(stateName(m_context.state), stateName(state)));
    m_context.state = state;
}

void Updater::sendIfIdle()
{
    Context &c = m_context;
    // A send needs Idle, a pending send and the pen up; SendPending is then cleared and the send
    // timer stopped.
    if (c.state != State::Idle || !(c.flags & SendPending) || (c.flags & PenActive))
        return;
    c.flags &= ~SendPending;
    m_sendTimer->stop();
    // The model is exported again only when keys are queued, with those keys merged in.
    if (!m_keyQueue.isEmpty())
        emit exportModel(exportableModel(c.model));
    emit timeout();
}

void Updater::trace(const QString &text) const
{
    qCDebug(lcUpdater).noquote() << text;
}

QString Updater::stateName(State state)
{
    switch (state) {
    case State::Idle:
        return QStringLiteral("Idle");
    case State::Processing:
        return QStringLiteral("Processing");
    case State::Paused:
        return QStringLiteral("Paused");
    }
    return QString::number(int(state));
}
