/*
 * Specialises IsoUpdater for the training pad. Ink is never sent to recognition but attached to
 * the expected character of its box, and erasing keeps the expected characters as bare box
 * strokes. Every change is pushed through task objects passed to processRequest. Handlers first
 * fetch the current model with a CheckTask in the required updater state and do nothing when that
 * fails. An inactivity timer, restarted after ink is attached, later clears the stored ink of the
 * current-character type.
 */
#include "modes/isotrainerupdater.h"

#include "model/cutting.h"
#include "model/merging.h"
#include "model/resultbuilding.h"
#include "pad/strokeitem.h"

namespace {

constexpr int CurrentCharacter = 3;

} // namespace

IsoTrainerUpdater::IsoTrainerUpdater(const BehaviourSettings &behaviour, ScrivelScene *scene,
                                     Qt::Alignment writingDirection, const PadHost &host)
    : IsoUpdater(behaviour, scene, writingDirection, host)
{
    IsoTrainerUpdater::setBehaviour(behaviour);
}

int IsoTrainerUpdater::spareBoxCount() const
{
    // No spare boxes follow the expected characters.
    return 0;
}

GestureSet IsoTrainerUpdater::gestureSetFor(const RecognitionResult &,
                                            const QList<StrokeItem *> &) const
{
    // No gestures are recognised on this pad.
    return 0;
}

void IsoTrainerUpdater::penUpEvent(StrokeItem *item)
{
    if (!item)
        return;
    item->unsetCursor();
    ScheduleTask task(item);
    processRequest(&task);
}

void IsoTrainerUpdater::ignoreInk()
{
    CheckTask check(UpdaterState::Processing);
    if (!fetchAnswerModel(check))
        return;
    // The fetched model is fed back unchanged, updated first and then finalised.
    UpdateTask update(check.model, 1, 0);
    processRequest(&update);
    FinalizeTask finalize(check.model, 0);
    processRequest(&finalize);
}

void IsoTrainerUpdater::oracleAppendEvent(int)
{
    // Ink appended after the boxes or inserted between them is not kept.
    ignoreInk();
}

void IsoTrainerUpdater::oracleInsertEvent(InkLocation, bool)
{
    ignoreInk();
}

void IsoTrainerUpdater::attachInk(const InkRange &range, bool update)
{
    RecognitionResult character;
    const RecognitionResult model = takeRewrittenCharacter(range, update, true, &character);
    // Ink that attached to no character changes nothing and leaves the timer alone.
    if (character.root().ink().isEmpty())
        return;
    // Every attachment restarts the 750 ms inactivity countdown.
    inactivity().start(TrainerInactivityDelay);
    emit updateRecognitionResult(model, QRectF(0, 0, 0, 0), false);
}

void IsoTrainerUpdater::oracleUpdateEvent(InkRange range)
{
    attachInk(range, true);
}

void IsoTrainerUpdater::oracleOverwriteEvent(InkRange range)
{
    attachInk(range, false);
}

void IsoTrainerUpdater::oracleEraseEvent(InkRange range)
{
    CheckTask check(UpdaterState::Processing);
    if (!fetchAnswerModel(check))
        return;
    QList<RecognitionResult> parts = splitResult(check.model, range);
    // The loop visits the parts at odd indices: one, three and so on. Each becomes, for every
    // character of its label, a unit box stroke carrying that character and no pen ink, merged in
    // order. A part with an empty label becomes an empty result.
    for (int i = 1; i < parts.size(); i += 2) {
        RecognitionResult replacement;
        for (QChar c : parts.at(i).root().selectedCandidate().label()) {
            const RecognitionResult box = resultFromStroke(
                makeBoxStroke(QRectF(0, 0, 1, 1), 0), QString(c), ResultNode::Character, 0);
            replacement = replacement.root().ink().isEmpty() ? box
                                                             : mergeResultInto(replacement, box, 0);
        }
        parts[i] = replacement;
    }
    // The rebuilt result is laid out in boxes again before it is stored and emitted.
    const RecognitionResult result = layoutInBoxes(mergeResults(parts, 1), true);
    UpdateTask update(result, 1, 1);
    processRequest(&update);
    emit updateRecognitionResult(result, QRectF(0, 0, 0, 0), false);
}

void IsoTrainerUpdater::recoResultEvent(const RecognitionResult &)
{
    // The answer itself is not used; the current model is finalised instead.
    CheckTask check(UpdaterState::Processing);
    if (!fetchModel(UpdaterState::Processing, check))
        return;
    FinalizeTask finalize(check.model, 1);
    processRequest(&finalize);
}

void IsoTrainerUpdater::importModelEvent(const RecognitionResult &imported)
{
    // The base class handles the import first, and the boxed layout follows only while idle.
    Updater::importModelEvent(imported);
    CheckTask check(UpdaterState::Idle);
    if (!fetchModel(UpdaterState::Idle, check))
        return;
    inactivity().stop();
    UpdateIdle task(layoutInBoxes(imported, true), 1);
    processRequest(&task);
}

void IsoTrainerUpdater::inactivityTimerEvent()
{
    inactivity().stop();
    CheckTask check(UpdaterState::Idle);
    if (!fetchModel(UpdaterState::Idle, check))
        return;
    RecognitionResult model = check.model;
    // An empty range clears the ink stored under the current-character type.
    model.storeInkOfType(CurrentCharacter, InkRange());
    UpdateIdle task(model, 1);
    processRequest(&task);
}
