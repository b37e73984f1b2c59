/*
 * Replaces the chosen candidate of one word segment inside a recognition result by cutting the
 * result around the segment's ink and merging it back. withChosenCandidate makes the swap. It
 * returns the model unchanged when the ink is empty, lies outside the root's ink, has a rejected
 * index, or splits into fewer than two parts. chooseCandidate then marks typeset ink and freezes
 * settled words, but only when something changed.
 */
#include "modes/cursivecandidatechoice.h"

#include "model/cutting.h"
#include "model/merging.h"
#include "model/resultbuilding.h"
#include "modes/cursivelayout.h"
#include "modes/cursivetypesetting.h"

RecognitionResult withChosenCandidate(const RecognitionResult &model, Segment segment,
                                      int index)
{
    const InkRange ink = segment.ink();
    // setSelectedCandidate runs last, on the local copy, and only after both ink checks pass.
    if (ink.isEmpty() || !model.root().ink().contains(ink) || !segment.setSelectedCandidate(index))
        return model;
    QList<RecognitionResult> parts =
        splitResultAtCuts(model, {ink.firstLocation(), ink.lastLocation()});
    if (parts.size() < 2)
        return model;

    // The part after the first cut is the old word; its typeset ink and layout carry over to the
    // new word.
    const RecognitionResult &old = parts.at(1);
    RecognitionResult word = resultFromSegment(segment)
                                 .withInkOfType(TypesetInk, old.root().ink(), true)
                                 .withInkOfType(SpacedCharacterInk,
                                                model.cachedInk(SpacedCharacterInk), true);
    word.layout() = old.layout();
    parts[1] = word;
    return mergeResults(parts, 0);
}

RecognitionResult chooseCandidate(const RecognitionResult &model, Segment segment, int index,
                                  const StrokeStamp &now)
{
    const RecognitionResult merged = withChosenCandidate(model, segment, index);
    // An unchanged model skips typesetting and freezing.
    if (merged == model)
        return model;
    return freezeSettledWords(markTypesetInk(merged, {}, now).result);
}
