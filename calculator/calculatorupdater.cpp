/*
 * Drives the calculator pad between pen input and the scene. Strokes go to the oracle, its answers
 * and the recognizer's readings become models, and timers move each model from wet ink to typeset
 * glyphs and then to a solved, laid-out expression. Each handler first fetches the model with a
 * CheckTask for the state it expects and returns if that fails. It then hands a new model back
 * through processRequest in an update or finalize task. typesetModel decides which symbols are
 * settled and starts either the typeset timer or the layout timer. The layout timer animates
 * glyphs with a QTimeLine whose end commits the laid-out model. Taps on result items open
 * candidate lists, and several paths ask the host to grow the pad.
 */
#include "calculator/calculatorupdater.h"

#include "calculator/calcmodellayout.h"
#include "calculator/calcoracle.h"
#include "calculator/calcsegmenttypes.h"
#include "calculator/calctypesetitem.h"
#include "calculator/solveexpression.h"
#include "model/cutting.h"
#include "model/merging.h"
#include "model/resultbuilding.h"
#include "pad/glyphmetrics.h"
#include "pad/inkstamps.h"
#include "pad/padclock.h"
#include "pad/padscreen.h"
#include "pad/referencefont.h"
#include "pad/resultitem.h"
#include "pad/strokeitem.h"

#include <QCoreApplication>
#include <QGraphicsItemGroup>
#include <QGraphicsView>
#include <QTimeLine>

namespace {

// Used for fetches that accept any of the updater's states.
constexpr UpdaterStates AnyState =
    UpdaterState::Idle | UpdaterState::Processing | UpdaterState::Paused;
// Send-hold bit while a candidate list is open.
constexpr int CandidateListHold = 4;
// Pending ink next to which the user is still writing keeps a symbol as ink this far, in
// layout scales, to its left and right.
constexpr double WritingNeighbourhood = 2.0;

// A static shared by every updater; it is cleared before each rebuild of the groups, which deletes
// the result items it could point at.
ResultItem *s_lastTappedItem = nullptr;

// The model with all its ink marked typeset: a laid-out expression stands as glyphs.
RecognitionResult allTypeset(const RecognitionResult &model)
{
    const InkRange all = model.root().ink();
    // The whole root ink gets both cached types 0 and 1, so the scene's rebuild shows every symbol
    // as a glyph.
    return model.withInkOfType(0, all, true).withInkOfType(1, all, true);
}

} // namespace

CalculatorUpdater::CalculatorUpdater(const BehaviourSettings &behaviour, ScrivelScene *scene,
                                     Qt::Alignment writingDirection, const PadHost &host)
    : Updater(behaviour, scene, writingDirection, host),
      m_oracle(new CalcOracle(textDirection(), this)),
      m_groups(scene)
{
    connect(this, &CalculatorUpdater::oracleRequest, m_oracle, &EditionOracle::request);
    connect(this, &CalculatorUpdater::oracleResume, m_oracle, &EditionOracle::resume);
    connect(m_oracle, &EditionOracle::append, this, &CalculatorUpdater::oracleAppendEvent);
    connect(m_oracle, &EditionOracle::erase, this, &CalculatorUpdater::oracleEraseEvent);
    connect(m_oracle, &EditionOracle::delay, this, &CalculatorUpdater::oracleDelayEvent);
    connect(&m_typeSetTimer, &PadTimer::timeout, this, &CalculatorUpdater::typeSetTimeoutEvent);
    connect(&m_layoutTimer, &PadTimer::timeout, this, &CalculatorUpdater::layoutTimeoutEvent);
    connect(&m_clickTimer, &PadTimer::timeout, this, &CalculatorUpdater::clickTimeoutEvent);
    connect(&oracleWatchdogTimer(), &PadTimer::timeout, this,
            &CalculatorUpdater::oracleWatchdogEvent);
    // The scene reports changes to the candidate list of a tapped result item.
    connect(scene, &ScrivelScene::selectedCandidateUpdate, this,
            &CalculatorUpdater::selectedCandidateUpdateEvent);
}

CalculatorUpdater::~CalculatorUpdater()
{
    // The watchdog is stopped so it cannot call oracleWatchdogEvent on an updater being destroyed.
    oracleWatchdogTimer().stop();
    s_lastTappedItem = nullptr;
}

ResultItem *CalculatorUpdater::lastTappedItem()
{
    return s_lastTappedItem;
}

QRectF CalculatorUpdater::visibleRect() const
{
    const QList<QGraphicsView *> views = scene()->views();
    // In full screen with more than one view the second view is used; with no view the rect is
    // empty.
    const int index = isFullScreen() && views.size() > 1 ? 1 : 0;
    if (views.isEmpty())
        return QRectF();
    const QGraphicsView *view = views.at(index);
    return view->mapToScene(view->viewport()->rect()).boundingRect();
}

int CalculatorUpdater::alignmentOf(const RecognitionResult &model) const
{
    // An empty model has no layout of its own, so the writing direction is used.
    return model.root().ink().isEmpty() ? int(writingDirection()) : model.layout().alignment;
}

void CalculatorUpdater::stopLayout()
{
    m_layoutTimer.stop();
    if (m_layoutTimeLine) {
        // A stopped QTimeLine never reaches its end, so the finish handler is called directly to
        // commit the layout.
        m_layoutTimeLine->stop();
        layoutTimeLineFinishedEvent();
    }
}

// Pen events

void CalculatorUpdater::penDownEvent()
{
    stopLayout();
    Updater::penDownEvent();
    // The click timer opens the tap window; a stroke that ends while it runs and stays under
    // TapSize can count as a tap.
    m_clickTimer.start(TapWindow);
}

ResultItem *CalculatorUpdater::tappedItem(StrokeItem *stroke) const
{
    const QRectF box = stroke->sceneBoundingRect();
    // A tap needs a result group, a running click timer and a stroke box under TapSize in both
    // directions; the item hit must be under the mouse and meet the stroke's box.
    if (!resultItemGroup() || !m_clickTimer.isActive() || box.width() >= TapSize
        || box.height() >= TapSize)
        return nullptr;
    for (QGraphicsItem *child : resultItemGroup()->childItems()) {
        if (child->type() != StyledItem::ResultItemType)
            continue;
        if (child->isUnderMouse() && child->sceneBoundingRect().intersects(box))
            return static_cast<ResultItem *>(child);
    }
    return nullptr;
}

// A short tap on an answer symbol leaves no ink; on a "?" it opens that symbol's candidates,
// once: tapping it again only drops the tap.
void CalculatorUpdater::penUpEvent(StrokeItem *stroke)
{
    // A tap deletes its stroke and passes null to the base, so no ink is kept. A second tap on the
    // item whose list is open sets opened and so keeps s_lastTappedItem. Any other pen-up clears
    // it.
    ResultItem *item = stroke ? tappedItem(stroke) : nullptr;
    bool opened = false;
    if (item) {
        delete stroke;
        stroke = nullptr;
        m_clickTimer.stop();
        UpdaterRequest abort(UpdaterRequestKind::AbortTask);
        // Any oracle task in progress is aborted before the model is fetched for the tapped item.
        processRequest(&abort);
        if (item != s_lastTappedItem) {
            // The typeset timer is stopped so no typeset pass runs while the list opens.
            m_typeSetTimer.stop();
            CheckTask check(AnyState);
            fetchModel(AnyState, check);
            // Only a "?" opens candidates; a tap on any other result item just drops the stroke.
            if (item->segment().selectedCandidate().label() == QLatin1String("?")) {
                item->showCandidates();
                showTappedCandidates(item->sceneBoundingRect());
                s_lastTappedItem = item;
                opened = true;
            }
        } else {
            opened = true;
        }
    }
    if (!opened)
        s_lastTappedItem = nullptr;
    Updater::penUpEvent(stroke);
}

// Oracle request and answers

void CalculatorUpdater::requestOracle(const RecognitionResult &model,
                                      const QList<StrokeItem *> &strokes)
{
    const QList<Stroke> written = StrokeItem::strokesOf(strokes);
    InkRange fresh;
    // fresh is the union of the new strokes' ink; only the model's symbols touching it go to the
    // oracle as context.
    for (const Stroke &s : written)
        fresh = fresh.united(InkRange::fromStroke(s));
    QList<InkRangeInfo> infos;
    for (const Segment &symbol : model.root().segmentsOfType(CalcSymbol)) {
        if (symbol.ink().intersects(fresh))
            infos << InkRangeInfo(symbol);
    }
    // The calculator takes no key gesture: a stroke shaped like one is writing.
    emit oracleRequest(written, infos, GestureSet(0));
    // The watchdog starts with each request; every oracle answer stops it first.
    oracleWatchdogTimer().start(OracleWatchdogDelay);
}

void CalculatorUpdater::resumeProcessing()
{
    emit oracleResume();
}

// A slow oracle only lets pending events run; nothing is retried.
void CalculatorUpdater::oracleWatchdogEvent()
{
    oracleWatchdogTimer().stop();
    QCoreApplication::processEvents();
}

// The model holds at most MaxStrokes strokes; further ink is left unread.
void CalculatorUpdater::oracleAppendEvent(int count)
{
    oracleWatchdogTimer().stop();
    CheckTask check(UpdaterState::Processing);
    if (!fetchModel(UpdaterState::Processing, check))
        return;
    // If MaxStrokes is 2 above held and count is 5, taken is 2; a negative count counts as 0.
    const int held = int(check.model.root().ink().strokes().size());
    const int room = qMax(0, MaxStrokes - held);
    const int taken = qMin(qMax(0, count), room);
    if (taken == 0) {
        // The full model takes no more ink: the strokes the oracle read go unread.
        UpdateTask update(check.model, qMax(0, count), 0);
        processRequest(&update);
        StrokeStamp reference = firstStamp(check.model.root().ink());
        for (const StrokeItem *item : check.pendingStrokes) {
            if (item->stamp().isLaterThan(reference))
                reference = item->stamp();
        }
        FinalizeTask finalize(typesetModel(check.model, reference, {}), 2);
        processRequest(&finalize);
        return;
    }
    // Only the first taken pending strokes become a symbol labelled "#" and merge into the model;
    // the update records taken strokes as processed.
    const QList<StrokeItem *> written = check.pendingStrokes.mid(0, taken);
    const RecognitionResult ink =
        resultFromStrokes(StrokeItem::strokesOf(written), QStringLiteral("#"), CalcSymbol, 0);
    const RecognitionResult model = mergeResultInto(check.model, ink, 0);
    UpdateTask update(model, taken, KeepProcessedStrokes);
    processRequest(&update);
    emit updateRecognitionResult(model);
}

void CalculatorUpdater::oracleEraseEvent(InkRange ink)
{
    oracleWatchdogTimer().stop();
    CheckTask check(UpdaterState::Processing);
    if (!fetchModel(UpdaterState::Processing, check))
        return;
    QList<RecognitionResult> kept;
    // A symbol is dropped only when the erased range holds all its ink; one partly inside is kept
    // whole.
    for (const Segment &symbol : check.model.root().segmentsOfType(CalcSymbol)) {
        if (!ink.contains(symbol.ink()))
            kept << resultFromSegment(symbol);
    }
    RecognitionResult model = mergeResults(kept, 0);
    model.setTransform(check.model.transform());
    model.layout() = check.model.layout();
    // The model rebuilt from the kept symbols takes the old transform and layout so they stay in
    // place.
    cursorTimer()->start(0);
    UpdateTask update(model, 1, 2);
    processRequest(&update);
    // With ink left, the model goes out through updateRecognitionResult; an empty model is
    // finalized at once.
    if (!model.root().ink().isEmpty()) {
        emit updateRecognitionResult(model, QRectF(), false);
        return;
    }
    FinalizeTask finalize(model, 0);
    processRequest(&finalize);
}

// Readings of the recognizer

void CalculatorUpdater::recoResultEvent(const RecognitionResult &result)
{
    CheckTask check(UpdaterState::Processing);
    if (!fetchModel(UpdaterState::Processing, check))
        return;
    const RecognitionResult &old = check.model;
    RecognitionResult model = result;
    // The reading keeps the old model's transform, each cached ink type and a layout record made
    // from the old one.
    model.setTransform(old.transform());
    for (const TypedInk &typed : old.inkTypes())
        model = model.withInkOfType(typed.first, typed.second, true);
    model.layout() = layoutRecordFor(model, old.layout());

    StrokeStamp reference = firstStamp(model.root().ink());
    QList<StrokeItem *> waiting = check.pendingStrokes;
    // The first processedCount pending strokes were read. reference becomes the latest stamp among
    // them and the model's first stroke, and the strokes after them go to typesetModel as still
    // waiting.
    for (int i = 0; i < check.processedCount && !waiting.isEmpty(); ++i) {
        const StrokeItem *item = waiting.takeFirst();
        if (item->stamp().isLaterThan(reference))
            reference = item->stamp();
    }
    FinalizeTask finalize(typesetModel(model, reference, waiting), 2);
    processRequest(&finalize);
}

RecognitionResult CalculatorUpdater::solvedIfWanted(const RecognitionResult &model) const
{
    // An empty model, one that already has solver-added ink or auto solving turned off leaves the
    // model as it is.
    if (model.root().ink().isEmpty() || !model.cachedInk(CalcAddedInk).isEmpty()
        || !behaviour().solveAuto)
        return model;
    RecognitionResult solved;
    solveExpression(solved, model, behaviour().nbOfDecimals, decimalSeparator());
    return solved;
}

void CalculatorUpdater::importModelEvent(const RecognitionResult &imported)
{
    RecognitionResult model = imported;
    // An import without layout flag 4 is dropped and an empty model is shown instead; one with the
    // flag first clears the context, and a refused clear stops the import.
    if (!(model.layout().flags & 4)) {
        model = RecognitionResult();
    } else {
        UpdaterRequest clear(UpdaterRequestKind::ClearContext);
        if (!processRequest(&clear))
            return;
    }
    m_layoutTimer.stop();
    m_typeSetTimer.stop();
    model = solvedIfWanted(model);
    // The import is laid out with false passed to layoutModel and shown all typeset.
    UpdateIdle task(allTypeset(layoutModel(model, visibleRect(), false)), 1);
    processRequest(&task);
}

// Typesetting and layout

RecognitionResult CalculatorUpdater::typesetModel(const RecognitionResult &model,
                                                  const StrokeStamp &reference,
                                                  const QList<StrokeItem *> &waiting)
{
    const StrokeStamp now = PadClock::now();
    const StrokeStamp limit = now.addMSecs(-TypesetAge);
    qint64 shortestWait = TypesetAge;
    bool young = false;
    // Symbols already typeset always settle.
    const InkRange typeset = model.cachedInk(1);
    // With a line spacing of 300 a waiting stroke keeps symbols within 600 scene units to its left
    // or right as ink.
    const double reach = WritingNeighbourhood * model.layout().lineSpacing;
    InkRange settled;
    InkRange wet;
    for (const Segment &symbol : model.root().segmentsOfType(CalcSymbol)) {
        const InkRange ink = symbol.ink();
        bool mark = typeset.contains(ink);
        // A symbol not typeset whose first stroke is younger than TypesetAge stays wet, and
        // shortestWait tracks when the first of them comes of age: with TypesetAge 1000, a symbol
        // begun 700 ms ago waits 300 ms more.
        if (!mark && firstStamp(ink).isLaterThan(limit)) {
            young = true;
            shortestWait = qMin(shortestWait, limit.msecsTo(firstStamp(ink)));
        } else if (!mark) {
            // An older symbol settles unless a waiting stroke's box, widened by reach on both
            // sides, meets its box.
            mark = true;
            const QRectF box = ink.boundingRect();
            for (const StrokeItem *item : waiting) {
                if (item->sceneBoundingRect().adjusted(-reach, 0, reach, 0).intersects(box))
                    mark = false;
            }
        }
        if (mark)
            settled = settled.united(ink);
        else
            wet = wet.united(ink);
    }
    const RecognitionResult marked =
        model.withInkOfType(1, settled, false).withInkOfType(0, wet, false);
    // Young ink starts only the typeset timer; otherwise the layout starts LayoutDelay after the
    // reference stamp, or at once if that time has passed.
    if (young) {
        m_layoutTimer.stop();
        m_typeSetTimer.start(int(qMax<qint64>(0, shortestWait)));
    } else {
        m_typeSetTimer.stop();
        m_layoutTimer.start(int(qMax<qint64>(0, LayoutDelay - reference.msecsTo(now))));
    }
    return marked;
}

void CalculatorUpdater::typeSetTimeoutEvent()
{
    m_typeSetTimer.stop();
    CheckTask check(UpdaterState::Idle);
    // Nothing is typeset while the pen is down; the timer stays stopped until a later pass starts
    // it.
    if (!fetchModel(UpdaterState::Idle, check) || (check.flags & PenActive))
        return;
    UpdateIdle task(typesetModel(check.model, firstStamp(check.model.root().ink()), {}), 2);
    processRequest(&task);
}

void CalculatorUpdater::layoutTimeoutEvent()
{
    m_layoutTimer.stop();
    CheckTask check(UpdaterState::Idle);
    if (!fetchModel(UpdaterState::Idle, check) || (check.flags & PenActive))
        return;
    // The scene keeps the solved model before layout, while the glyphs animate toward their places
    // in the laid-out one.
    const RecognitionResult model = allTypeset(solvedIfWanted(check.model));
    const RecognitionResult laidOut = layoutModel(model, visibleRect(), true);

    const QList<Segment> before = model.root().segmentsOfType(CalcSymbol);
    const QList<Segment> after = laidOut.root().segmentsOfType(CalcSymbol);
    const QList<CalcTypeSetItem *> items = typeSetItems();
    for (CalcTypeSetItem *item : items)
        item->setEndTransform(QTransform());
    // Each glyph's end is taken from the symbol at the same index after layout as the symbol it
    // matches before layout.
    for (int i = 0; i < before.size() && i < after.size(); ++i) {
        for (CalcTypeSetItem *item : items) {
            if (item->segment() == before.at(i)) {
                item->setEndTransform(inkTransformFor(after.at(i)));
                break;
            }
        }
    }
    // A glyph whose end transform stayed the identity is hidden for the animation.
    for (CalcTypeSetItem *item : items) {
        if (item->endTransform().type() == QTransform::TxNone)
            item->setVisible(false);
    }
    UpdateIdle task(model, 0);
    processRequest(&task);
    // The timeline is made once and reused; it runs frames 0 to LayoutFrames over LayoutDuration.
    if (!m_layoutTimeLine) {
        m_layoutTimeLine = new QTimeLine(LayoutDuration, this);
        m_layoutTimeLine->setFrameRange(0, LayoutFrames);
        connect(m_layoutTimeLine, &QTimeLine::frameChanged, this,
                &CalculatorUpdater::layoutTimeLineEvent);
        connect(m_layoutTimeLine, &QTimeLine::finished, this,
                &CalculatorUpdater::layoutTimeLineFinishedEvent);
    }
    m_layoutTimeLine->start();
}

void CalculatorUpdater::layoutTimeLineEvent(int frame)
{
    // t runs from 0 at the first frame to 1 at the last.
    const double t = double(frame) / LayoutFrames;
    for (CalcTypeSetItem *item : typeSetItems())
        item->interpolateTransform(t);
    scene()->update();
}

void CalculatorUpdater::layoutTimeLineFinishedEvent()
{
    if (m_layoutTimeLine) {
        // Disconnecting first keeps the timeline, which is deleted later, from sending further
        // frames or a second finished signal here.
        m_layoutTimeLine->disconnect(this);
        m_layoutTimeLine->stop();
        m_layoutTimeLine->deleteLater();
        m_layoutTimeLine = nullptr;
    }
    CheckTask check(UpdaterState::Idle);
    if (!fetchModel(UpdaterState::Idle, check) || (check.flags & PenActive))
        return;
    // The laid-out symbols are all glyphs: the final scene is rebuilt from them.
    const RecognitionResult model = allTypeset(layoutModel(check.model, visibleRect(), true));
    // After the final model is shown, the pad may grow so that glyphs below the panel come into
    // view.
    UpdateIdle task(model, 17);
    processRequest(&task);
    expandToShowExpression();
    emit localLayoutTimeLineFinished();
}

void CalculatorUpdater::clickTimeoutEvent()
{
    m_clickTimer.stop();
    // While any result item has its candidates open, nothing is hidden.
    for (const ResultItem *result : m_groups.resultItems()) {
        if (result->candidates())
            return;
    }
    for (CalcTypeSetItem *item : typeSetItems()) {
        // When the tap window closes, provisional glyphs whose ink is not all pen ink are hidden.
        if (item->isProvisional() && !item->segment().ink().isAllOfKind(Stroke::Pen))
            item->setVisible(false);
    }
}

void CalculatorUpdater::selectedCandidateUpdateEvent(ScrivelScene::CandidateListInfo info,
                                                     const Segment &segment, int index)
{
    switch (int(info)) {
    case 0:
        // Opening a list holds the send timer with the candidate-list bit; other info values
        // release it and restart the typeset timer at TypesetAge.
        holdSendTimer(CandidateListHold);
        return;
    case 1: {
        CheckTask check(UpdaterState::Idle);
        if (!fetchModel(UpdaterState::Idle, check))
            return;
        // The written symbols with the choice; what the solver added goes, so that the
        // next layout solves the expression afresh.
        Segment chosen = segment;
        chosen.setSelectedCandidate(index);
        const InkRange added = check.model.cachedInk(CalcAddedInk);
        QList<RecognitionResult> pieces;
        for (const Segment &symbol : check.model.root().segmentsOfType(CalcSymbol)) {
            if (symbol == segment)
                pieces << resultFromSegment(chosen);
            else if (!added.contains(symbol.ink()))
                pieces << resultFromSegment(symbol);
        }
        RecognitionResult model = mergeResults(pieces, 0);
        model.setTransform(check.model.transform());
        model.layout() = check.model.layout();
        // Type 0 ink of the old model is set on the new one, and the model is typeset afresh.
        model = model.withInkOfType(0, check.model.cachedInk(0), false);
        UpdateIdle task(typesetModel(model, firstStamp(model.root().ink()), {}), 17);
        processRequest(&task);
        return;
    }
    case 2: {
        CheckTask check(UpdaterState::Idle);
        fetchModel(UpdaterState::Idle, check);
        return;
    }
    default:
        releaseSendTimer(CandidateListHold);
        m_typeSetTimer.start(TypesetAge);
        return;
    }
}

// The scene

void CalculatorUpdater::buildTypeSet(TypeSetModes mode, const RecognitionResult &model,
                                     const QList<StrokeItem *> &strokes)
{
    // Strokes are added first, which also makes any missing group, so the rebuild after it finds
    // both groups.
    m_groups.addStrokes(strokes, mode.testFlag(RecreateGroups));
    if (model.root().ink().isEmpty())
        clearGlyphCaches();
    // Without either flag only the strokes are added, and the glyphs and results stay as they are.
    if (!mode.testFlag(RecreateGroups) && !mode.testFlag(RebuildContents))
        return;
    // The result items the last tap may have opened go.
    s_lastTappedItem = nullptr;
    m_groups.rebuild(model);
}

// Growing the pad

void CalculatorUpdater::showTappedCandidates(const QRectF &rect)
{
    emit candidateListShown(rect);
    QRectF visible = visibleRect();
    if (visible.top() < 0)
        visible.moveTop(0);
    // The visible rect is cut off at the top at 0 and widened by 250 on each side; the pad grows
    // only if the tapped rect leaves it.
    visible.adjust(-250.0, 0, 250.0, 0);
    if (visible.isEmpty() || visible.contains(rect))
        return;
    const QRectF united = visible.united(rect);
    CheckTask check(AnyState);
    fetchModel(AnyState, check);
    const int alignment = alignmentOf(check.model);
    // A right-aligned pad grows leftward: with visible right at 1000, width 1000, and the rect
    // reaching 1100, dx is 100 and the pad grows by 0.1 of its width.
    const double dx = alignment == Qt::AlignRight ? visible.left() - united.left()
                                                  : united.right() - visible.right();
    const double dy = united.height() - visible.height();
    if (dx != 0 || dy != 0)
        emit expandScrivel(float(dx / visible.width()), float(dy / visible.height()),
                           Qt::Alignment(alignment), false);
}

// Typeset items that fall below the panel ask for more height once the layout has ended.
void CalculatorUpdater::expandToShowExpression()
{
    const QList<QGraphicsView *> views = scene()->views();
    if (views.isEmpty() || isFullScreen())
        return;
    const QGraphicsView *view = views.first();
    QRect panel = host().screen->panelGeometry();
    if (panel.isNull())
        panel = view->window()->geometry();
    // The area trims 40 from the panel's top and 14 from its bottom; an overflow of 50 over an
    // area 500 high asks for 0.05 more height.
    const QRect area = panel.adjusted(0, 40, 0, -14);
    int overflow = 0;
    for (CalcTypeSetItem *item : typeSetItems()) {
        const QPolygon onView = view->mapFromScene(item->sceneBoundingRect());
        const QRect global(view->viewport()->mapToGlobal(onView.boundingRect().topLeft()),
                           onView.boundingRect().size());
        overflow = qMax(overflow, global.bottom() - area.bottom());
    }
    if (overflow <= 0 || area.height() <= 0)
        return;
    CheckTask check(AnyState);
    fetchModel(AnyState, check);
    emit expandScrivel(0.0f, float(overflow) / area.height(),
                       Qt::Alignment(alignmentOf(check.model)), true);
}

void CalculatorUpdater::prepareExpandScrivelEvent(float x)
{
    if (isFullScreen() || scene()->views().isEmpty())
        return;
    CheckTask check(AnyState);
    fetchModel(AnyState, check);
    const QLocale::Language lang = language();
    const double characters =
        lang == QLocale::Chinese || lang == QLocale::Korean ? 3.0 : 8.0;
    // A line spacing of 100 gives a scale of 200, so 850 of room and, at 8 characters, a growth of
    // 1600.
    const double scale = qBound(200.0, check.model.layout().lineSpacing, 600.0);
    const double room = 3.0 * scale + 250.0;
    const double growth = characters * scale;
    const QRectF visible = visibleRect();
    const int alignment = alignmentOf(check.model);
    const bool leftward = alignment == Qt::AlignRight;
    // The pad grows only when x comes within room of the visible edge in the writing direction.
    const bool cramped = leftward ? x - room < visible.x() : x + room > visible.right();
    if (!cramped || visible.width() <= 0)
        return;
    QGraphicsView *view = scene()->views().first();
    // The view takes no input while the shown ink is measured and the growth is sent.
    view->setInteractive(false);
    QRectF shown;
    for (QGraphicsItem *item : scene()->items()) {
        if (item->type() == StyledItem::CalcTypeSetItemType
            || item->type() == StyledItem::StrokeItemType)
            shown = shown.united(item->sceneBoundingRect());
    }
    const QRect desktop = host().screen->screenRect();
    const bool atEdge = leftward ? x - growth <= desktop.left() : x + growth >= desktop.right();
    const double lineHeight = referenceLineSpacing() * calcScaleRatio(check.model.layout());
    const double below = shown.bottom() + 1.5 * lineHeight - visible.bottom();
    // Height is added only when the growth would reach the screen's edge and the shown ink's
    // bottom plus 1.5 lines passes the visible bottom.
    const float fy = atEdge && below > 0 ? float(below / visible.height()) : 0.0f;
    emit expandScrivel(float(growth / visible.width()), fy, Qt::Alignment(alignment), false);
    view->setInteractive(true);
}
