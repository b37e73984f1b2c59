/*
 * Keeps a handwritten model laid out one character per box in a single row, and turns the oracle's
 * verdicts on new ink into model updates. New strokes go to the oracle through oracleRequest, and
 * each verdict comes back to one oracle*Event slot. That slot first takes the model with
 * fetchAnswerModel, which counts only while Processing and stops the watchdog. It then splits the
 * model around the affected character with splitResult, rebuilds or drops that piece, merges the
 * parts back and passes the model to processRequest as Update, Finalize or Delay tasks.
 * recoResultEvent labels the character cached under CurrentCharacter with the recognizer's answer,
 * while the Idle-state handlers relayout with layoutInBoxes and buildTypeSet places pen strokes
 * and IsoBoxItem boxes from the model's characters.
 */
#include "modes/isoupdater.h"

#include "model/cutting.h"
#include "model/merging.h"
#include "model/respacing.h"
#include "model/resultbuilding.h"
#include "model/segmentwalk.h"
#include "modes/isoboxitem.h"
#include "modes/isoboxlayout.h"
#include "modes/isooracle.h"
#include "pad/animationeraserect.h"
#include "pad/inkstamps.h"
#include "pad/scrivelscene.h"
#include "pad/strokeitem.h"

#include <QCoreApplication>
#include <QGraphicsItemGroup>
#include <QGraphicsView>

namespace {

// Ink cache entry of the character being written.
constexpr int CurrentCharacter = 3;
// Import flag that clears the pad.
constexpr int ClearsPad = 4;
// recoResultEvent replaces a layout alignment equal to this with one taken from the writing
// direction.
constexpr int DefaultAlignment = 132;
// Compared with writingDirection() to choose left-to-right box placement and space gaps.
constexpr int LeftToRight = 1;
// Milliseconds that a space's stroke, or a freshly imported word, is back-dated; it is older than
// NewWordAge.
constexpr int SpaceAge = 2000;
// An imported word whose first fresh stamp is later than now minus this many milliseconds counts
// as just written.
constexpr int NewWordAge = 1000;

// A square is read as the enclosure radical as often as the character mouth, their shapes
// being the same; the common character is meant.
QString commonLookAlikes(QString label)
{
    // Every occurrence in the label is replaced, not only a label made of that single character.
    label.replace(QChar(0x56D7), QChar(0x53E3));
    return label;
}

} // namespace

IsoUpdater::IsoUpdater(const BehaviourSettings &behaviour, ScrivelScene *scene,
                       Qt::Alignment writingDirection, const PadHost &host)
    : Updater(behaviour, scene, writingDirection, host),
      m_oracle(new IsoOracle(textDirection(), behaviour.boxHintMode, this)),
      m_row(std::make_unique<IsoBoxRow>(scene, int(writingDirection))),
      m_sceneGuard(scene)
{
    // Requests and resumes go to the oracle; each of its seven verdict signals comes back to its
    // own slot below.
    connect(this, &IsoUpdater::oracleRequest, m_oracle, &EditionOracle::request);
    connect(this, &IsoUpdater::oracleResume, m_oracle, &EditionOracle::resume);
    connect(m_oracle, &EditionOracle::append, this, &IsoUpdater::oracleAppendEvent);
    connect(m_oracle, &EditionOracle::update, this, &IsoUpdater::oracleUpdateEvent);
    connect(m_oracle, &EditionOracle::overwrite, this, &IsoUpdater::oracleOverwriteEvent);
    connect(m_oracle, &EditionOracle::gesture, this, &IsoUpdater::oracleGestureEvent);
    connect(m_oracle, &EditionOracle::insert, this, &IsoUpdater::oracleInsertEvent);
    connect(m_oracle, &EditionOracle::erase, this, &IsoUpdater::oracleEraseEvent);
    connect(m_oracle, &EditionOracle::delay, this, &IsoUpdater::oracleDelayEvent);
    // The inactivity timeout relays the model out once the pen has rested.
    connect(&m_inactivityTimer, &PadTimer::timeout, this, &IsoUpdater::inactivityTimerEvent);
    connect(&oracleWatchdogTimer(), &PadTimer::timeout, this, &IsoUpdater::oracleWatchdogEvent);
    IsoUpdater::setBehaviour(behaviour);
}

// A scene destroyed first has deleted every item in it already.
IsoUpdater::~IsoUpdater()
{
    // Stopped first so the watchdog cannot fire while the updater is being torn down.
    oracleWatchdogTimer().stop();
    // m_sceneGuard turns null when the scene object is destroyed, so the group is deleted only
    // while the scene still holds it.
    if (!m_sceneGuard.isNull())
        delete m_typeSetGroup;
}

void IsoUpdater::setBehaviour(const BehaviourSettings &behaviour)
{
    // A copy is changed so the caller's settings stay as given; with box hints on, the pad never
    // sends automatically.
    BehaviourSettings copy = behaviour;
    if (copy.boxHintMode)
        copy.autoSend = false;
    Updater::setBehaviour(copy);
}

int IsoUpdater::spareBoxCount() const
{
    // Virtual, so buildTypeSet places as many spare boxes as a subclass asks for.
    return SpareBoxes;
}

bool IsoUpdater::fetchAnswerModel(CheckTask &task)
{
    // The watchdog started by requestOracle stops on any answer, even one then dropped because the
    // state is no longer Processing.
    oracleWatchdogTimer().stop();
    return fetchModel(UpdaterState::Processing, task);
}

// Box geometry

QList<IsoBoxItem *> IsoUpdater::boxes() const
{
    return m_row->boxes();
}

double IsoUpdater::boxPosition(int i) const
{
    return m_row->position(i);
}

QRectF IsoUpdater::boxRectAt(double x, bool fromEnd) const
{
    return m_row->rectAt(x, fromEnd);
}

QRectF IsoUpdater::visibleSceneRect() const
{
    // Without a view the rectangle is empty; otherwise the viewport mapped to the scene bounds the
    // search for the first box inside it.
    const QList<QGraphicsView *> views = scene()->views();
    if (views.isEmpty())
        return QRectF(0, 0, 0, 0);
    const QGraphicsView *view = views.first();
    return m_row->firstBoxInside(view->mapToScene(view->viewport()->rect()).boundingRect());
}

// Shared results

RecognitionResult IsoUpdater::makeSpaceResult() const
{
    // A one-point typed stroke back-dated by SpaceAge, so the space is older than freshly written
    // ink.
    Stroke typed = makePointRowStroke(1);
    typed.setStamp(StrokeStamp::now().addMSecs(-SpaceAge));
    // Double-size boxes (mode 2) take the full-width ideographic space, other modes the ASCII
    // space.
    const QString space = m_boxSizeMode == 2 ? QStringLiteral("\u3000") : QStringLiteral(" ");
    return resultFromStroke(typed, space, ResultNode::Character, 0);
}

QRectF IsoUpdater::boxStrokesRect(const QList<Stroke> &strokes)
{
    // Starts null; the first box stroke sets it and each later one widens it, while non-box
    // strokes are ignored.
    QRectF united;
    for (const Stroke &s : strokes) {
        if (s.kind() == Stroke::Box)
            united = united.isNull() ? s.boundingRect() : united.united(s.boundingRect());
    }
    return united;
}

RecognitionResult IsoUpdater::penInkResult(const RecognitionResult &result)
{
    QList<Stroke> pen;
    for (const Stroke &s : result.root().ink().strokes()) {
        if (s.kind() == Stroke::Pen)
            pen << s;
    }
    return resultFromStrokes(pen, QStringLiteral("#"), ResultNode::Character, 0);
}

RecognitionResult IsoUpdater::layoutInBoxes(const RecognitionResult &source, bool keepInk) const
{
    // Right-to-left rows start at -FirstBoxX, so their boxes run to the left of the origin.
    const bool ltr = writingDirection() == LeftToRight;
    return boxedResult(source, {m_boxSizeMode, ltr, ltr ? FirstBoxX : -FirstBoxX, RowTop, BoxGap},
                       keepInk);
}

// Pen and oracle

void IsoUpdater::penDownEvent()
{
    Updater::penDownEvent();
    // Writing again cancels the pending relayout of a resting pen.
    m_inactivityTimer.stop();
}

GestureSet IsoUpdater::gestureSetFor(const RecognitionResult &model,
                                     const QList<StrokeItem *> &strokes) const
{
    // Only a single new stroke can get a non-zero gesture set, and the set differs depending on
    // whether the model has any ink yet.
    if (strokes.size() != 1)
        return 0;
    return model.root().ink().isEmpty() ? 2 : 1;
}

void IsoUpdater::requestOracle(const RecognitionResult &model, const QList<StrokeItem *> &strokes)
{
    // No strokes means no request and no watchdog.
    if (strokes.isEmpty())
        return;
    QList<InkRangeInfo> infos;
    // The oracle gets one InkRangeInfo for each child of each word's selected candidate, in word
    // order, but only the first new stroke.
    for (const Segment &word : model.root().segmentsOfType(ResultNode::Word)) {
        for (const Segment &child : word.selectedCandidate().children())
            infos << InkRangeInfo(child);
    }
    emit oracleRequest({strokes.first()->stroke()}, infos, gestureSetFor(model, strokes));
    // The watchdog starts only for pads whose watchesOracle returns true.
    if (watchesOracle())
        oracleWatchdogTimer().start(OracleWatchdogDelay);
}

void IsoUpdater::resumeProcessing()
{
    emit oracleResume();
}

void IsoUpdater::oracleWatchdogEvent()
{
    // On timeout the event queue is pumped once so a queued oracle answer can be delivered; the
    // watchdog is not restarted.
    oracleWatchdogTimer().stop();
    QCoreApplication::processEvents();
}

// Oracle answers

void IsoUpdater::oracleAppendEvent(int count)
{
    CheckTask check(UpdaterState::Processing);
    if (!fetchAnswerModel(check))
        return;
    // A negative count takes no strokes, and an empty take leaves the model as it is.
    const QList<Stroke> written =
        StrokeItem::strokesOf(check.pendingStrokes.mid(0, qMax(0, count)));
    if (written.isEmpty())
        return;
    // gap is how far the last new stroke's centre lies beyond the model's ink, along the writing
    // direction.
    const double centroid = written.last().centroid().x();
    const QRectF inkBox = check.model.root().ink().boundingRect();
    const double gap = writingDirection() == LeftToRight ? centroid - inkBox.right()
                                                         : inkBox.left() - centroid;
    const double pitch = IsoBoxItem::boxRect(m_boxSizeMode).width() + BoxGap;
    QList<RecognitionResult> pieces{check.model};
    // One space is added for each whole pitch of gap, plus one. With pitch 200 and gap 250, k = 0
    // and k = 1 pass (1.25 ≥ 1), giving two spaces; a negative gap adds none.
    for (int k = 0; gap / pitch >= k; ++k)
        pieces << makeSpaceResult();
    const RecognitionResult laidOut = layoutInBoxes(mergeResults(pieces, 1), false);
    const QList<Segment> characters = laidOut.root().segmentsOfType(ResultNode::Character);
    if (characters.isEmpty())
        return;
    // The last laid-out character, which is the final space when any space was added, gives its
    // strokes to the new character together with the written ones.
    const InkRange last = characters.last().ink();
    RecognitionResult character =
        resultFromStrokes(last.strokes() + written, QString(), ResultNode::Character, 0);
    // The new character is unlabelled and cached as CurrentCharacter, so recoResultEvent can find
    // it when the recognizer answers.
    character = character.withInkOfType(CurrentCharacter, character.root().ink(), true);

    QList<RecognitionResult> parts = splitResult(laidOut, last);
    // With fewer than two parts there is no character to replace, and the answer is not taken.
    if (parts.size() < 2)
        return;
    parts[1] = character;
    const RecognitionResult model = mergeResults(parts, 1);
    UpdateTask update(model, count, KeepProcessedStrokes);
    processRequest(&update);
    // Each appended character rearms the inactivity timer for the resting-pen relayout.
    m_inactivityTimer.start(InactivityDelay);
    // The pad shows only the pen ink, labelled "#", within the rectangle of the character's box
    // strokes.
    emit updateRecognitionResult(penInkResult(character),
                                 boxStrokesRect(character.root().ink().strokes()), true);
}

RecognitionResult IsoUpdater::takeRewrittenCharacter(const InkRange &range, bool update,
                                                     bool keepLabel, RecognitionResult *character)
{
    CheckTask check(UpdaterState::Processing);
    if (!fetchAnswerModel(check))
        return RecognitionResult();
    RecognitionResult model = check.model;
    // Only update moves the CurrentCharacter cache to range; an overwrite leaves it where it was.
    if (update)
        model.storeInkOfType(CurrentCharacter, range);
    QList<RecognitionResult> parts = splitResult(model, range);
    if (parts.size() < 2)
        return RecognitionResult();
    // With keepLabel the old character's selected label carries over; otherwise the rebuilt
    // character is unlabelled.
    const QString kept = keepLabel ? parts.at(1).root().selectedCandidate().label() : QString();
    *character = resultFromStrokes(parts.at(1).root().ink().strokes()
                                       + StrokeItem::strokesOf(check.pendingStrokes),
                                   kept, ResultNode::Character, 0);
    // A range with no ink and no pending strokes gives an empty character, and no task is sent.
    if (character->root().ink().isEmpty())
        return RecognitionResult();
    *character = character->withInkOfType(CurrentCharacter, character->root().ink(), true);
    parts[1] = *character;
    model = mergeResults(parts, 1);
    UpdateTask task(model, 1, KeepProcessedStrokes);
    processRequest(&task);
    return model;
}

void IsoUpdater::oracleUpdateEvent(InkRange range)
{
    rewriteCharacter(range, true);
}

void IsoUpdater::oracleOverwriteEvent(InkRange range)
{
    rewriteCharacter(range, false);
}

void IsoUpdater::rewriteCharacter(const InkRange &range, bool update)
{
    RecognitionResult character;
    // The returned model is not needed; whether the character is filled shows whether the answer
    // was taken.
    takeRewrittenCharacter(range, update, false, &character);
    if (character.root().ink().isEmpty())
        return;
    m_inactivityTimer.start(InactivityDelay);
    emit updateRecognitionResult(penInkResult(character),
                                 boxStrokesRect(character.root().ink().strokes()), true);
}

void IsoUpdater::oracleInsertEvent(InkLocation location, bool join)
{
    CheckTask check(UpdaterState::Processing);
    if (!fetchAnswerModel(check))
        return;
    const RecognitionResult model = check.model;
    // Cutting at the single location gives the halves before and after; value() returns an empty
    // result for a missing half.
    QList<RecognitionResult> parts = splitResultAtCuts(model, {location});
    const RecognitionResult before = parts.value(0);
    const RecognitionResult after = parts.value(1);
    // Without join, a space character is put between the halves and the row is boxed again.
    if (!join) {
        UpdateTask update(model, 1, 0);
        processRequest(&update);
        const RecognitionResult spaced =
            layoutInBoxes(mergeResults({before, makeSpaceResult(), after}, 1), false);
        FinalizeTask finalize(spaced, 1);
        processRequest(&finalize);
        return;
    }
    // With join, a space that is the last word before the location or the first word after it is
    // erased instead.
    InkRange spaces;
    const Segment last = before.root().nthSegmentMatching(-1, Segment::AllWords, nullptr,
                                                          Segment::AllWords);
    const Segment first = after.root().nthSegmentMatching(0, Segment::AllWords, nullptr,
                                                          Segment::AllWords);
    for (const Segment &s : {last, first}) {
        if (s.selectedCandidate().isSpace())
            spaces = spaces.united(s.ink());
    }
    if (!spaces.isEmpty()) {
        // The answer is taken again by the erase; the model is still processing.
        oracleEraseEvent(spaces);
        return;
    }
    UpdateTask update(model, 1, 0);
    processRequest(&update);
    // No space sits at the location, so the model is finalized unchanged.
    FinalizeTask finalize(model, 0);
    processRequest(&finalize);
}

void IsoUpdater::oracleEraseEvent(InkRange range)
{
    CheckTask check(UpdaterState::Processing);
    if (!fetchAnswerModel(check))
        return;
    UpdateTask update(check.model, 1, 0);
    processRequest(&update);
    QList<RecognitionResult> parts = splitResult(check.model, range);
    QList<RecognitionResult> kept;
    // Parts alternate outside and inside range, so even indices are kept; for example [a, range,
    // b] keeps a and b.
    for (int i = 0; i < parts.size(); i += 2)
        kept << parts.at(i);
    // Separators made adjacent by the removal are collapsed before the row is boxed again.
    const RecognitionResult erased =
        layoutInBoxes(respaceResult(mergeResults(kept, 1), CollapseSeparators), false);
    FinalizeTask finalize(erased, 1);
    processRequest(&finalize);
}

void IsoUpdater::oracleGestureEvent(const QString &gesture)
{
    CheckTask check(UpdaterState::Processing);
    if (!fetchAnswerModel(check))
        return;
    // The gesture's text is merged into the model, and a send-when-idle request goes out before
    // the finalize.
    const RecognitionResult model = mergeResultInto(check.model, resultFromText(gesture, 0), 1);
    UpdaterRequest send(UpdaterRequestKind::SendWhenIdle);
    processRequest(&send);
    FinalizeTask finalize(model, 0);
    processRequest(&finalize);
}

void IsoUpdater::oracleDelayEvent(int delay, int count)
{
    CheckTask check(UpdaterState::Processing);
    if (!fetchAnswerModel(check))
        return;
    DelayTask task(delay, count);
    processRequest(&task);
}

void IsoUpdater::prepareEraseAnimation(bool show)
{
    // Hiding removes every erase rectangle in the scene, whichever code added it.
    if (!show) {
        for (QGraphicsItem *item : scene()->items()) {
            if (item->type() == StyledItem::AnimationEraseRectType) {
                scene()->removeItem(item);
                delete item;
            }
        }
        return;
    }
    // Showing adds one rectangle, 2 units larger on each side, for each box holding ink; empty
    // boxes get none.
    for (const IsoBoxItem *box : m_row->boxes()) {
        if (box->segment().ink().isEmpty())
            continue;
        auto *rect = new AnimationEraseRect(this);
        rect->setRect(box->sceneBoundingRect().adjusted(-2, -2, 2, 2));
        scene()->addItem(rect);
    }
}

// Does nothing whether show is true or false.
void IsoUpdater::prepareInsertAnimation(bool) {}

// Recognition, import and relayout

void IsoUpdater::recoResultEvent(const RecognitionResult &answer)
{
    CheckTask check(UpdaterState::Processing);
    // fetchModel is called directly, so unlike the oracle answers this does not stop the watchdog.
    if (!fetchModel(UpdaterState::Processing, check))
        return;
    ResultLayout layout = check.model.layout();
    layout.flags |= LaidOutInBoxes;
    if (layout.alignment == DefaultAlignment)
        layout.alignment = writingDirection() == LeftToRight ? 1 : 2;
    RecognitionResult read = answer;
    RespaceOptions options;
    // Double-size boxes widen the characters and their punctuation, Arabic written left to right
    // mirrors brackets, and respacing runs only when some option is set.
    if (m_boxSizeMode == 2) {
        read = widenedCharacters(answer);
        options |= WidenPunctuation;
    }
    if (language() == QLocale::Arabic && writingDirection() == LeftToRight)
        options |= MirrorBrackets;
    if (options)
        read = respaceResult(read, options);

    // The recognized ink joins the strokes of the character cached as CurrentCharacter under the
    // answer's label. Without that cached character the model's characters stay as they are, and
    // only the layout changes.
    QList<RecognitionResult> parts =
        splitResult(check.model, check.model.cachedInk(CurrentCharacter));
    RecognitionResult model = check.model;
    if (parts.size() >= 2) {
        const RecognitionResult character =
            resultFromStrokes(parts.at(1).root().ink().strokes() + read.root().ink().strokes(),
                              commonLookAlikes(read.root().selectedCandidate().label()),
                              ResultNode::Character, 0);
        parts[1] = character;
        model = mergeResults(parts, 1);
    }
    const QList<IsoBoxItem *> boxes = m_row->boxes();
    // A missing line spacing takes the first box's character scale, and missing line positions get
    // one line at twice the spacing; for example, scale 40 gives a line at 80.
    if (layout.lineSpacing == 0 && !boxes.isEmpty())
        layout.lineSpacing = boxes.first()->characterScale();
    if (layout.linePositions.isEmpty())
        layout.linePositions.append(2 * layout.lineSpacing);
    model.layout() = layout;
    FinalizeTask finalize(model, 1);
    processRequest(&finalize);
}

void IsoUpdater::importModelEvent(const RecognitionResult &imported)
{
    // The base import always runs; the boxed rework follows only when the updater is Idle.
    Updater::importModelEvent(imported);
    CheckTask check(UpdaterState::Idle);
    if (!fetchModel(UpdaterState::Idle, check))
        return;
    m_inactivityTimer.stop();
    // An import flagged ClearsPad empties the pad instead of being laid out.
    if (imported.layout().flags & ClearsPad) {
        UpdateIdle clear(RecognitionResult(), 1);
        processRequest(&clear);
        return;
    }
    const RecognitionResult laidOut =
        layoutInBoxes(respaceResult(imported, RespaceOptions()), false);
    RecognitionResult rebuilt = laidOut;
    // Box strokes are rebuilt per character from the laid-out result.
    rebuilt.rebuildInkOfType(Stroke::Box, laidOut, ResultNode::Character);
    const StrokeStamp recent = StrokeStamp::now().addMSecs(-NewWordAge);
    const StrokeStamp aged = StrokeStamp::now().addMSecs(-SpaceAge);
    ResultNode root;
    for (const Segment &word : rebuilt.root().segmentsOfType(ResultNode::Word)) {
        // A word whose first fresh stamp falls within the last NewWordAge ms is restamped SpaceAge
        // ms old, so imported ink does not pass for just-written ink; older words stay as they
        // are.
        const bool fresh = firstStamp(word.ink(), StrokeStamp::fresh).isLaterThan(recent);
        root.appendChild(fresh ? restampSegment(word, aged) : word);
    }
    RecognitionResult result = resultFromNode(root);
    result.layout() = laidOut.layout();
    UpdateIdle task(result, 1);
    processRequest(&task);
}

void IsoUpdater::inactivityTimerEvent()
{
    m_inactivityTimer.stop();
    CheckTask check(UpdaterState::Idle);
    if (!fetchModel(UpdaterState::Idle, check))
        return;
    // A resting pen gets the model relaid out in boxes, and then the magic action is enabled.
    UpdateIdle task(layoutInBoxes(check.model, false), 1);
    processRequest(&task);
    enableMagicActionSignal(true);
}

void IsoUpdater::changeBoxesSize(bool isDoubleSize)
{
    // The size mode is stored even when the model cannot be taken, so later layouts use it.
    m_boxSizeMode = isDoubleSize ? 2 : 1;
    CheckTask check(UpdaterState::Idle);
    if (!fetchModel(UpdaterState::Idle, check))
        return;
    RecognitionResult model = check.model;
    // Only a model already laid out in boxes is relaid; any other model is sent on unchanged.
    if (model.layout().flags & LaidOutInBoxes)
        model = layoutInBoxes(model, false);
    UpdateIdle task(model, 1);
    processRequest(&task);
}

// Typesetting

IsoBoxRow::Look IsoUpdater::boxLook() const
{
    return {m_boxSizeMode, behaviour().boxHintMode, territory() == QLocale::HongKong};
}

void IsoUpdater::buildTypeSet(TypeSetModes mode, const RecognitionResult &model,
                              const QList<StrokeItem *> &strokes)
{
    // The group is made only once strokes arrive; with no strokes and no group, nothing is added.
    if (!m_typeSetGroup && !strokes.isEmpty()) {
        m_typeSetGroup = new QGraphicsItemGroup;
        m_typeSetGroup->setHandlesChildEvents(false);
        m_typeSetGroup->setZValue(1.0);
        scene()->addItem(m_typeSetGroup);
    }
    for (StrokeItem *item : strokes)
        m_typeSetGroup->addToGroup(item);
    // Without RecreateGroups, the new strokes simply join the existing group.
    if (!mode.testFlag(RecreateGroups))
        return;
    // Recreating deletes the old group together with its items, then draws each character's pen
    // ink again from the model.
    delete m_typeSetGroup;
    m_typeSetGroup = new QGraphicsItemGroup;
    m_typeSetGroup->setHandlesChildEvents(false);
    m_typeSetGroup->setZValue(1.0);
    scene()->addItem(m_typeSetGroup);

    const QList<Segment> characters = model.root().segmentsOfType(ResultNode::Character);
    // A neighbour's label is empty outside the row and for spaces.
    auto labelAt = [&characters](int i) {
        if (i < 0 || i >= characters.size())
            return QString();
        const ResultNode c = characters.at(i).selectedCandidate();
        return c.isSpace() ? QString() : c.label();
    };
    for (int i = 0; i < characters.size(); ++i) {
        const Segment &character = characters.at(i);
        const QList<Stroke> ink = character.ink().strokes();
        bool pen = false;
        for (const Stroke &s : ink) {
            if (s.kind() != Stroke::Pen)
                continue;
            m_typeSetGroup->addToGroup(new StrokeItem(s, QTransform(), scene()->style()));
            pen = true;
        }
        // Box i is placed at the top-left of its character's box strokes. A box without pen ink
        // gets the current size mode instead of a repaint.
        IsoBoxItem *box = m_row->box(i, boxLook());
        box->setPos(boxStrokesRect(ink).topLeft());
        box->setSegment(character);
        box->setTexts(writingDirection(), labelAt(i - 1), labelAt(i + 1));
        if (pen)
            box->update();
        else
            box->setBoxMode(m_boxSizeMode);
    }
    // Spare empty boxes follow the characters, spareBoxCount of them, at the same gap and row top.
    m_row->placeSpares(int(characters.size()), spareBoxCount(), boxLook(), BoxGap, RowTop);
}
