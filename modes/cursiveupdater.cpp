/*
 * Drives the cursive pad: oracle answers, timers, scene signals and host events are wired to
 * handlers. Each handler fetches the model through CheckTask and fetchModel for the state it
 * expects, derives a new model with the cursive helper functions, and hands it back through
 * processRequest. A recognition result is merged, stripped of backspaces, laid out, marked typeset
 * and frozen. The typeset timer repeats the marking until the ink is old enough. The layout timer
 * starts a glide whose end writes the final word positions back into the model.
 */
#include "modes/cursiveupdater.h"

#include "model/cutting.h"
#include "model/merging.h"
#include "model/respacing.h"
#include "model/resultbuilding.h"
#include "model/segmentwalk.h"
#include "modes/cursivecandidatechoice.h"
#include "modes/cursivecaret.h"
#include "modes/cursiveexpansion.h"
#include "modes/cursiveguidelines.h"
#include "modes/cursiveimport.h"
#include "modes/cursiveinsertion.h"
#include "modes/cursivelayout.h"
#include "modes/cursivelayoutanimation.h"
#include "modes/cursivemarkgroup.h"
#include "modes/cursivemerge.h"
#include "modes/cursiveoracle.h"
#include "modes/cursivescreenfit.h"
#include "modes/cursivetypesetitem.h"
#include "modes/cursivetypesetting.h"
#include "modes/cursiveviewfit.h"
#include "modes/cursivewordgroups.h"
#include "modes/cursivewordlayout.h"
#include "pad/fullscreensurface.h"
#include "pad/glyphmetrics.h"
#include "pad/padclock.h"
#include "pad/padevents.h"
#include "pad/scrivelscene.h"
#include "pad/strokeitem.h"
#include "pad/typesetitem.h"

#include <QCoreApplication>
#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QLoggingCategory>
#include <QSignalBlocker>

Q_LOGGING_CATEGORY(lcCursive, "scrivel.cursive", QtInfoMsg)

namespace {

// Lets currentModel fetch the model whatever state the updater is in.
constexpr UpdaterStates AnyState =
    UpdaterState::Idle | UpdaterState::Processing | UpdaterState::Paused;

constexpr int InsertLayoutDelay = 2000;
constexpr int RetypesetDelay = 1500;
// The same value is passed to holdSendTimer and releaseSendTimer, so each hold is paired with its
// release.
constexpr int CandidateListHold = 4;

void cursiveTrace(const QString &text)
{
    qCDebug(lcCursive).noquote() << text;
}

QString textOf(const RecognitionResult &r)
{
    return r.root().selectedCandidate().label();
}

} // namespace

CursiveUpdater::CursiveUpdater(const BehaviourSettings &behaviour, ScrivelScene *scene,
                               Qt::Alignment writingDirection, const PadHost &host)
    : Updater(behaviour, scene, writingDirection, host),
      m_oracle(new CursiveOracle(textDirection(), this)),
      m_layoutAnimation(new CursiveLayoutAnimation(this)),
      m_caret(std::make_unique<CursiveCaret>(scene)),
      m_guideLines(std::make_unique<CursiveGuideLines>(scene)),
      m_viewFit(std::make_unique<CursiveViewFit>(scene, host.screen)),
      m_words(std::make_unique<CursiveWordGroups>(scene, writingDirection, m_layoutAnimation)),
      m_marks(std::make_unique<CursiveMarkGroup>(scene)),
      m_gap(int(writingDirection))
{
    connect(this, &CursiveUpdater::oracleRequest, m_oracle, &EditionOracle::request);
    connect(this, &CursiveUpdater::oracleResume, m_oracle, &EditionOracle::resume);
    connect(m_oracle, &EditionOracle::append, this, &CursiveUpdater::oracleAppendEvent);
    connect(m_oracle, &EditionOracle::gesture, this, &CursiveUpdater::oracleGestureEvent);
    connect(m_oracle, &EditionOracle::insert, this, &CursiveUpdater::oracleInsertEvent);
    connect(m_oracle, &EditionOracle::erase, this, &CursiveUpdater::oracleEraseEvent);
    connect(m_oracle, &EditionOracle::delay, this, &CursiveUpdater::oracleDelayEvent);
    connect(&m_typeSetTimer, &PadTimer::timeout, this, &CursiveUpdater::typeSetTimeoutEvent);
    connect(&oracleWatchdogTimer(), &PadTimer::timeout, this, &CursiveUpdater::oracleWatchdogEvent);
    connect(&m_layoutTimer, &PadTimer::timeout, this, &CursiveUpdater::layoutTimeoutEvent);
    connect(m_layoutAnimation, &CursiveLayoutAnimation::finished, this,
            &CursiveUpdater::layoutTimeLineFinishedEvent);
    connect(scene, &ScrivelScene::selectedCandidateUpdate, this,
            &CursiveUpdater::selectedCandidateUpdateEvent);
    // The list a tap opened is the scene's modal item.
    connect(this, &CursiveUpdater::candidateListRequested, this, [this, scene] {
        if (const QGraphicsItem *list = scene->modalItem())
            fitCandidateList(list->sceneBoundingRect());
    });
    connectHost(host);
}

void CursiveUpdater::connectHost(const PadHost &host)
{
    FullScreenSurface *fullScreen = host.fullScreen;
    // The lambdas capture the full-screen surface pointer. Without host events, the screen and
    // state signals below stay unconnected.
    connect(this, &CursiveUpdater::simulationFinished, this,
            [fullScreen](const QRectF &ink) { fullScreen->setFullScreenMinGUIWidgetPos(ink); });
    connect(this, &CursiveUpdater::candidateListShown, this, [fullScreen](const QRectF &list) {
        fullScreen->adjustMinGUIWidgetPosWhenCandidatesShown(list);
    });
    PadEvents *events = host.events;
    if (!events)
        return;
    connect(events, &PadEvents::newScreenChanged, this,
            &CursiveUpdater::adaptSceneToScreenChanged);
    connect(events, &PadEvents::newStateFromTransparentWithText, this,
            &CursiveUpdater::adaptSceneFromFullScreen);
    connect(events, &PadEvents::newStateFromWindowWithText, this,
            &CursiveUpdater::adaptSceneFromWindow);
    connect(this, &CursiveUpdater::localLayoutTimeLineFinished, events,
            &PadEvents::layoutTimeLineFinished);
}

CursiveUpdater::~CursiveUpdater()
{
    // Stopping the watchdog keeps its timeout from reaching this object during destruction.
    oracleWatchdogTimer().stop();
}

QGraphicsItemGroup *CursiveUpdater::wordGroup() const
{
    return m_words->wordGroup();
}

QGraphicsItemGroup *CursiveUpdater::strokeGroup() const
{
    return m_words->strokeGroup();
}

QGraphicsItemGroup *CursiveUpdater::markGroup() const
{
    return m_marks->group();
}

TypeSetItem *CursiveUpdater::lastTappedWord()
{
    return CursiveWordGroups::lastTappedWord();
}

QRectF CursiveUpdater::visibleSceneRect() const
{
    return m_viewFit->visibleSceneRect();
}

RecognitionResult CursiveUpdater::currentModel()
{
    CheckTask check(AnyState);
    // The result of fetchModel is not checked; the caller gets whatever check.model holds.
    fetchModel(AnyState, check);
    return check.model;
}

// Pen events

// A running layout jumps to its end before new ink is handled.
void CursiveUpdater::penDownEvent()
{
    // Passing true lets the glide's finished handler write the final positions before new ink
    // arrives.
    endLayout(true);
    Updater::penDownEvent();
}

// A tap on a word asks for its candidates and leaves no ink; the base then
// runs as for a missing stroke, so the deleted item is never scheduled.
void CursiveUpdater::penUpEvent(StrokeItem *stroke)
{
    // A stroke that hits no word is an ordinary stroke and clears the remembered tap.
    CursiveTypeSetItem *word = stroke ? m_words->tappedWord(stroke) : nullptr;
    if (!word) {
        CursiveWordGroups::setLastTappedWord(nullptr);
        Updater::penUpEvent(stroke);
        return;
    }
    // The stroke is deleted before the abort, and the base is given nullptr so the stroke is not
    // scheduled.
    delete stroke;
    UpdaterRequest abort(UpdaterRequestKind::AbortTask);
    processRequest(&abort);
    // A second tap on the same word only forgets it. A tap on a new word stops typesetting so the
    // words stay put under the open list.
    if (word == CursiveWordGroups::lastTappedWord()) {
        CursiveWordGroups::setLastTappedWord(nullptr);
    } else {
        m_typeSetTimer.stop();
        const RecognitionResult model = currentModel();
        CursiveWordGroups::setLastTappedWord(word);
        const int alignment = resultAlignment(model);
        word->showCandidates(alignment);
        emit candidateListRequested(word->segment(), word->sceneBoundingRect(), alignment);
    }
    Updater::penUpEvent(nullptr);
}

// Oracle request and watchdog

void CursiveUpdater::requestOracle(const RecognitionResult &model,
                                   const QList<StrokeItem *> &strokes)
{
    const RecognitionResult rebuilt = rebuildResultTree(model, true);
    QList<InkRangeInfo> infos;
    for (const Segment &word : rebuilt.root().segmentsOfType(ResultNode::Word)) {
        const ResultNode c = word.selectedCandidate();
        if (c.isSpace() || c.isNewLine())
            continue;
        // The oracle gets one ink range per child of each non-space word of the rebuilt tree.
        for (const Segment &piece : c.children())
            infos << InkRangeInfo(piece);
    }
    const bool emptyPad = rebuilt.root().ink().strokes().isEmpty();
    // Set 2 is chosen only when the pad holds no ink and a single stroke is sent.
    const GestureSet set = !emptyPad || strokes.size() > 1 ? 1 : 2;
    emit oracleRequest(StrokeItem::strokesOf(strokes), infos, set);
    oracleWatchdogTimer().start(OracleWatchdogDelay);
}

void CursiveUpdater::resumeProcessing()
{
    emit oracleResume();
}

// A slow oracle only lets pending events run; nothing is retried.
void CursiveUpdater::oracleWatchdogEvent()
{
    oracleWatchdogTimer().stop();
    // Pending events run for up to 10 ms.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Oracle answers

void CursiveUpdater::oracleAppendEvent(int count)
{
    oracleWatchdogTimer().stop();
    CheckTask check(UpdaterState::Processing);
    if (!fetchModel(UpdaterState::Processing, check))
        return;
    // count is clamped at 0; the first count pending strokes become one ink result labelled "#".
    const QList<StrokeItem *> written = check.pendingStrokes.mid(0, qMax(0, count));
    const RecognitionResult ink =
        resultFromStrokes(StrokeItem::strokesOf(written), QStringLiteral("#"), 2, 0);
    // Ink written into an opened gap keeps the gap's width from the text after it.
    const RecognitionResult model =
        m_gap.widened(mergeResultInto(check.model, ink, 0), ink.root().ink().boundingRect());
    // The result is also emitted at once, with an empty rectangle.
    UpdateTask update(model, count, KeepProcessedStrokes);
    processRequest(&update);
    emit updateRecognitionResult(model, QRectF(0, 0, 0, 0), false);
}

void CursiveUpdater::oracleGestureEvent(const QString &gesture)
{
    oracleWatchdogTimer().stop();
    CheckTask check(UpdaterState::Processing);
    // The gesture needs its stroke: the first pending one becomes a key result labelled with the
    // gesture's name.
    if (!fetchModel(UpdaterState::Processing, check) || check.pendingStrokes.isEmpty())
        return;
    cursorTimer()->start(0);
    const RecognitionResult key =
        resultFromStroke(check.pendingStrokes.first()->stroke(), gesture, 2, 0);
    const RecognitionResult model =
        mergeResults({respaceResult(check.model, DropTrailing), key}, 1);
    // Sending is requested before the finalize, so it takes effect once the updater is idle.
    UpdaterRequest send(UpdaterRequestKind::SendWhenIdle);
    processRequest(&send);
    FinalizeTask finalize(model, 0);
    processRequest(&finalize);
}

void CursiveUpdater::oracleEraseEvent(InkRange ink)
{
    oracleWatchdogTimer().stop();
    CheckTask check(UpdaterState::Processing);
    if (!fetchModel(UpdaterState::Processing, check))
        return;
    const RecognitionResult model = eraseInk(check.model, ink);
    // An emptied pad needs no layout; otherwise the layout follows after InsertLayoutDelay.
    if (model.root().ink().isEmpty())
        m_layoutTimer.stop();
    else
        m_layoutTimer.start(InsertLayoutDelay);
    // The erase stroke is hidden, not deleted.
    if (!check.pendingStrokes.isEmpty())
        check.pendingStrokes.first()->hide();
    cursorTimer()->start(0);
    UpdateTask update(model, 1, 2);
    processRequest(&update);
    FinalizeTask finalize(model, 0);
    processRequest(&finalize);
}

void CursiveUpdater::oracleInsertEvent(InkLocation location, bool upward)
{
    oracleWatchdogTimer().stop();
    CheckTask check(UpdaterState::Processing);
    if (!fetchModel(UpdaterState::Processing, check))
        return;
    // Without a gesture stroke the caret is placed for x = 0.
    double gestureX = 0;
    if (!check.pendingStrokes.isEmpty()) {
        StrokeItem *gesture = check.pendingStrokes.first();
        gestureX = gesture->sceneBoundingRect().center().x();
        gesture->hide();
    }
    const CursiveInsertion insertion(check.model, location, upward, writingDirection());
    const RecognitionResult model = insertion.model();
    m_layoutTimer.start(InsertLayoutDelay);
    // The caret and the gap are set only when the insertion opens a gap; the gap then widens the
    // ink appended into it.
    if (insertion.opensGap()) {
        m_caret->remove();
        m_caret->show(insertion.caretRect(gestureX));
        m_gap.open(insertion.gapRect());
    }
    cursorTimer()->start(0);
    UpdateTask update(model, 1, 1);
    processRequest(&update);
    FinalizeTask finalize(model, 0);
    processRequest(&finalize);
}

// Insertion caret

QGraphicsRectItem *CursiveUpdater::caretItem() const
{
    return m_caret->item();
}

void CursiveUpdater::blinkTimeLineEvent(int frame)
{
    m_caret->blinkTimeLineEvent(frame);
}

void CursiveUpdater::blinkTimeLineFinishedEvent()
{
    m_caret->blinkTimeLineFinishedEvent();
}

// Recognition results

void CursiveUpdater::recoResultEvent(const RecognitionResult &wet)
{
    cursiveTrace(QStringLiteral("CursiveUpdater: recoResultEvent entered\n"));
    CheckTask check(UpdaterState::Processing);
    if (!fetchModel(UpdaterState::Processing, check))
        return;
    // A result without ink finalizes an empty model.
    if (wet.root().ink().isEmpty()) {
        cursiveTrace(QStringLiteral("CursiveUpdater: wetResult isEmpty\n"));
        FinalizeTask finalize(RecognitionResult(), 1);
        processRequest(&finalize);
        return;
    }
    const ResultLayout previous = check.model.layout();
    RecognitionResult model =
        applyBackspaces(mergeWetResult(check.model, wet, m_respaceBeforeMerge));
    // Line metrics are recomputed from the layout the model had before the merge, then fitted to
    // the view.
    model.layout() = updateLayoutMetrics(model, previous);
    model.layout() = adaptLayoutToView(model.layout(), m_viewFit->viewSceneRect(),
                                       isFullScreen());
    QList<QGraphicsItem *> keepOut;
    // Strokes after the processed count are not in this result yet; their boxes keep nearby words
    // from being typeset.
    for (StrokeItem *item : check.pendingStrokes.mid(check.processedCount))
        keepOut << item;
    model = freezeSettledWords(markTypeset(model, keepOut));
    cursiveTrace(QStringLiteral("CursiveUpdater: recoResultEvent builds: ") + textOf(model) + "\n");
    FinalizeTask finalize(model, 2);
    processRequest(&finalize);
}

// Typesetting

RecognitionResult CursiveUpdater::markTypeset(const RecognitionResult &model,
                                              const QList<QGraphicsItem *> &keepOut)
{
    QList<QRectF> rects;
    for (const QGraphicsItem *item : keepOut)
        rects << item->sceneBoundingRect();
    const TypesetMarks marks = markTypesetInk(model, rects, PadClock::now());
    // While young ink waits, the layout is held off and marking is retried. Otherwise the layout
    // is scheduled or stopped as the marks decide.
    if (marks.retry) {
        m_layoutTimer.stop();
        m_typeSetTimer.start(marks.retryIn);
    } else {
        m_typeSetTimer.stop();
        if (marks.layoutDue)
            m_layoutTimer.start(marks.layoutIn);
        else
            m_layoutTimer.stop();
    }
    return marks.result;
}

void CursiveUpdater::typeSetTimeoutEvent()
{
    m_typeSetTimer.stop();
    CheckTask check(UpdaterState::Idle);
    // The timer does nothing unless the updater is idle and the pen is up.
    if (!fetchModel(UpdaterState::Idle, check) || (check.flags & PenActive))
        return;
    const RecognitionResult model = freezeSettledWords(markTypeset(check.model, {}));
    UpdateIdle task(model, 2);
    processRequest(&task);
}

// An open list holds automatic sending until a choice or a close ends it; a
// choice takes effect only while idle, and a closed list lets the words be
// typeset again.
void CursiveUpdater::selectedCandidateUpdateEvent(ScrivelScene::CandidateListInfo info,
                                                  const Segment &segment, int index)
{
    if (info == ScrivelScene::CandidateShown) {
        holdSendTimer(CandidateListHold);
    } else if (info == ScrivelScene::CandidateChosen) {
        // The hold is released before the state check, so a choice made while busy still ends the
        // hold.
        releaseSendTimer(CandidateListHold);
        CheckTask check(UpdaterState::Idle);
        if (!fetchModel(UpdaterState::Idle, check))
            return;
        const RecognitionResult chosen = withChosenCandidate(check.model, segment, index);
        UpdateIdle task(freezeSettledWords(markTypeset(chosen, {})), 17);
        processRequest(&task);
    } else {
        releaseSendTimer(CandidateListHold);
        // After a close, typesetting resumes after RetypesetDelay.
        m_typeSetTimer.start(RetypesetDelay);
    }
}

// Layout animation

// Stops the layout; a running glide ends at once, its end handled when settle is set.
void CursiveUpdater::endLayout(bool settle)
{
    m_layoutTimer.stop();
    if (!m_layoutAnimation->timeLine())
        return;
    // A null blocker blocks nothing. Otherwise finished is silenced, so
    // layoutTimeLineFinishedEvent does not run.
    const QSignalBlocker quiet(settle ? nullptr : m_layoutAnimation);
    m_layoutAnimation->finish();
}

// The whole text becomes typeset lines: the word items glide from where they
// stand to their laid-out places.
void CursiveUpdater::layoutTimeoutEvent()
{
    m_layoutTimer.stop();
    // The gap closes even when the layout does not run.
    m_gap.close();
    CheckTask check(UpdaterState::Idle);
    if (!fetchModel(UpdaterState::Idle, check) || (check.flags & PenActive))
        return;
    RecognitionResult model = layoutStartModel(check.model);
    // Text set past the writing area's right edge goes on on the lines below.
    bool commonLineStart = false;
    // The check for overflow past the right edge runs only for left-aligned writing with a view.
    if (writingDirection() == Qt::AlignLeft && !scene()->views().isEmpty()) {
        const double right = m_viewFit->writingAreaRight();
        if (runsPast(model, layoutWordPlacements(model, false, writingDirection()), right)) {
            model = breakLinesForScreen(model, right);
            commonLineStart = true;
        }
    }
    // Updating first rebuilds the word items, whose end placements are then set for the glide.
    UpdateIdle task(model, 0);
    processRequest(&task);
    if (!m_words->wordGroup())
        return;
    setEndPlacements(m_words->wordGroup()->childItems(), model,
                     layoutWordPlacements(model, commonLineStart, writingDirection()));
    m_layoutAnimation->start();
    enableMagicActionSignal(true);
}

// The settled words' ink follows their items, and the pad is rebuilt in the
// final layout.
void CursiveUpdater::layoutTimeLineFinishedEvent()
{
    CheckTask check(UpdaterState::Idle);
    if (!fetchModel(UpdaterState::Idle, check) || (check.flags & PenActive)
        || !m_words->wordGroup())
        return;
    // The model is rebuilt from where the glide left the word items.
    UpdateIdle task(layoutEndModel(check.model, m_words->wordGroup()->childItems()), 1);
    processRequest(&task);
    expandToFitWords();
    // connectHost forwards this signal to PadEvents.
    emit localLayoutTimeLineFinished();
}

void CursiveUpdater::segmentCorrectionRequestEvent(const Segment &segment)
{
    CheckTask check(UpdaterState::Idle);
    if (!fetchModel(UpdaterState::Idle, check))
        return;
    const QList<RecognitionResult> pieces =
        splitResultAtCuts(check.model, {segment.ink().firstLocation()});
    emit correctionRequestAtPos(pieces.isEmpty() ? 0 : int(textOf(pieces.first()).size()));
}

// Model import

// A model from outside replaces the pad's: its lines' words are mirrored when
// the text runs against the pad, and its words set in the pad's layout.
void CursiveUpdater::importModelEvent(const RecognitionResult &imported)
{
    m_gap.close();
    Updater::importModelEvent(imported);
    endLayout(false);
    // A layout with flag bit 4 set empties the pad instead of importing.
    if (imported.layout().flags & 4) {
        UpdateIdle task(RecognitionResult(), 1);
        processRequest(&task);
        return;
    }
    FullScreenSurface *fullScreen = host().fullScreen;
    fullScreen->setWidgetTranslation(0, QPointF(0, 0));
    fullScreen->setWidgetTranslation(1, QPointF(0, 0));
    // An import without ink clears the context and the strokes.
    if (imported.root().ink().isEmpty()) {
        UpdaterRequest clear(UpdaterRequestKind::ClearContext);
        processRequest(&clear);
        UpdateIdle task(imported, 1);
        processRequest(&task);
        scene()->clearStrokes(false);
        if (isFullScreen())
            setBackgroundCursor(ItemStyle::FullScreenCursor);
        return;
    }
    // Text brought back in full screen (undo, redo) is shown there; an emptied pad leaves
    // the full-screen surface to the application, which hides it after a send.
    if (isFullScreen())
        fullScreen->showForFullScreenWriting();
    setBackgroundCursor(ItemStyle::IdleCursor);
    bool mirrored = false;
    // A mirrored import is updated with 17 instead of 1.
    UpdateIdle task(placedImport(imported, &mirrored), mirrored ? 17 : 1);
    processRequest(&task);
    expandToFitWords();
}

// Every word is typeset, settled and broken into lines of the writing area before the words
// are placed.
RecognitionResult CursiveUpdater::placedImport(const RecognitionResult &imported,
                                               bool *mirrored) const
{
    // Without a view, lines are not broken.
    RecognitionResult model = scene()->views().isEmpty()
                                  ? imported
                                  : breakLinesForScreen(imported, m_viewFit->screenWritingWidth());
    // Right-to-left writing marks the ink of characters to be spaced before placement.
    if (writingDirection() == Qt::AlignRight)
        model = markSpacedCharacterInk(model);
    *mirrored = needsMirroring(model, writingDirection());
    if (*mirrored)
        model = mirrorLineWords(model);
    return placeWordsForScreen(model, true, writingDirection());
}

// A screen change breaks the lines to the writing area's new width.
void CursiveUpdater::adaptSceneToScreenChanged()
{
    CheckTask check(UpdaterState::Idle);
    // Nothing is re-fitted without ink or without a view.
    if (!fetchModel(UpdaterState::Idle, check) || check.model.root().ink().isEmpty()
        || scene()->views().isEmpty())
        return;
    const double width = m_viewFit->screenWritingWidth();
    const RecognitionResult broken = breakLinesForScreen(check.model, width);
    UpdateIdle task(placeWordsForScreen(broken, true, writingDirection()), 1);
    processRequest(&task);
}

// Full-screen writing

void CursiveUpdater::adaptSceneFromFullScreen(bool simulationOnly)
{
    const RecognitionResult model = currentModel();
    QRectF ink = model.root().ink().boundingRect();
    if (ink.width() <= 0 || ink.height() <= 0 || scene()->views().isEmpty())
        return;
    // Example: ink from (0,0) to (200,50) becomes (-100,-100) to (1200,150).
    ink.adjust(-100, -100, 1000, 100);
    if (simulationOnly) {
        emit simulationFinished(m_viewFit->screenRect(ink));
        return;
    }
    // Back in the panel, the pad shows the ink from its corner, with its guide lines again.
    const bool left = resultAlignment(model) == Qt::AlignLeft;
    // The surface is translated to the ink's top corner on the side of the text's alignment.
    host().fullScreen->setWidgetTranslation(0, left ? ink.topLeft() : ink.topRight());
    m_guideLines->update(model, resultAlignment(model), m_viewFit->viewSceneRect());
}

void CursiveUpdater::adaptSceneFromWindow()
{
    if (scene()->views().isEmpty())
        return;
    const bool right = resultAlignment(currentModel()) == Qt::AlignRight;
    // The translation changes only when the view fit gives an origin.
    if (const std::optional<QPointF> origin = m_viewFit->fullScreenOrigin(right))
        host().fullScreen->setWidgetTranslation(1, *origin);
    m_guideLines->hide();
}

// Magic view

void CursiveUpdater::magicButtonEvent(bool on)
{
    if (QGraphicsRectItem *background = scene()->transparentRectItem()) {
        const bool full = isFullScreen();
        background->setCursor(on ? QCursor(Qt::PointingHandCursor)
                                 : scene()->style().cursor(full ? ItemStyle::FullScreenCursor
                                                                : ItemStyle::IdleCursor));
    }
    scene()->setModalItem(nullptr);
    // The modal item and the marks are cleared on each press.
    m_marks->clear();
    if (!on)
        return;
    // The glide is finished first so the marks match the final word positions.
    endLayout(true);
    m_marks->show(currentModel(), writingDirection(), this);
}

// Panel expansion

// The panel grows when the next word would not fit beside the text.
void CursiveUpdater::prepareExpandScrivelEvent(float position)
{
    if (!m_viewFit->canGrow())
        return;
    const RecognitionResult model = currentModel();
    const int alignment = resultAlignment(model);
    const std::optional<QPointF> growth = m_viewFit->writingGrowth(
        position, model, expansionWordPlaces(language()), alignment);
    if (!growth)
        return;
    QGraphicsView *view = scene()->views().constFirst();
    // The view stops taking input while the expansion is emitted.
    view->setInteractive(false);
    emit expandScrivel(float(growth->x()), float(growth->y()), Qt::Alignment(alignment), false);
    view->setInteractive(true);
}

void CursiveUpdater::setBackgroundCursor(ItemStyle::Cursor cursor)
{
    if (QGraphicsRectItem *background = scene()->transparentRectItem())
        background->setCursor(scene()->style().cursor(cursor));
}

// An open candidate list that does not fit makes the panel grow.
void CursiveUpdater::fitCandidateList(const QRectF &list)
{
    emit candidateListShown(list);
    const int alignment = resultAlignment(currentModel());
    // The panel grows only when the view fit returns a growth for the list.
    if (const std::optional<QPointF> growth = m_viewFit->listGrowth(list, alignment))
        emit expandScrivel(float(growth->x()), float(growth->y()), Qt::Alignment(alignment),
                           true);
}

// Typeset words below the panel's writing area make it grow.
void CursiveUpdater::expandToFitWords()
{
    const double overflow = m_viewFit->wordsOverflow();
    // The panel grows by the overflow only when it is positive, and only vertically.
    if (overflow <= 0)
        return;
    const int alignment = resultAlignment(currentModel());
    emit expandScrivel(0.0f, float(overflow), Qt::Alignment(alignment), true);
}

// Typeset building

void CursiveUpdater::buildTypeSet(TypeSetModes mode, const RecognitionResult &model,
                                  const QList<StrokeItem *> &strokes)
{
    // Groups are rebuilt when none exist or when the mode asks for it.
    if (!m_words->hasGroups() || mode.testFlag(RecreateGroups))
        m_words->recreateGroups();
    m_words->addStrokes(strokes);
    // An empty model also drops the glyph caches.
    if (model.root().ink().isEmpty())
        clearGlyphCaches();
    // Words are shown only when some mode flag is set.
    if (mode)
        m_words->show(model);
    if (m_words->isVisible())
        updateGuideLines(model);
}

// Guide lines

int CursiveUpdater::resultAlignment(const RecognitionResult &model) const
{
    // An empty pad aligns with the writing direction, not with a stored layout.
    return model.root().ink().isEmpty() ? writingDirection() : model.layout().alignment;
}

void CursiveUpdater::resetGuideLinesXEvent()
{
    // Full screen has no guide lines to move.
    if (isFullScreen())
        return;
    updateGuideLines(currentModel());
}

QGraphicsLineItem *CursiveUpdater::guideLine(int index) const
{
    return m_guideLines->line(index);
}

void CursiveUpdater::updateGuideLines(const RecognitionResult &model)
{
    // Full screen hides the guide lines; otherwise they follow the model's alignment and the view.
    if (isFullScreen())
        m_guideLines->hide();
    else
        m_guideLines->update(model, resultAlignment(model), m_viewFit->viewSceneRect());
}
