/*
 * Turns recognizer output and edit gestures into the next model result, working on copies and
 * returning a new result. mergeWetResult cuts the new reading around the ink the model already
 * keeps, takes the new reading for the other pieces and the model's own pieces for the kept ones,
 * then merges and respaces. applyBackspaces removes backspace words together with what stands
 * before them. eraseInk replaces erased pieces with spaces. adaptLayoutToView moves line positions
 * so the text fits the visible rectangle.
 */
#include "modes/cursivemerge.h"

#include "model/cutting.h"
#include "model/merging.h"
#include "model/respacing.h"
#include "model/resultbuilding.h"
#include "modes/cursivelayout.h"

namespace {

const QString backspaceKey = QString::fromUcs4(U"\U000F0002");

// A word counts as a backspace only when its selected label equals backspaceKey exactly.
bool isBackspace(const Segment &word)
{
    return word.selectedCandidate().label() == backspaceKey;
}

// The word without its last character; an empty segment when that was its only one.
Segment withoutLastCharacter(const Segment &word)
{
    QList<Segment> characters = word.selectedCandidate().children();
    // With zero or one character there is nothing left; the empty segment has no candidates, which
    // applyBackspaces takes as the signal to drop the whole word.
    if (characters.size() <= 1)
        return Segment();
    characters.removeLast();
    // Copying the candidate keeps its other properties, while the label and ink are rebuilt from
    // the remaining characters. For example, "abc" with children a, b, c becomes "ab", and the ink
    // of c drops out.
    ResultNode shortened = word.selectedCandidate();
    QString label;
    InkRange ink;
    for (const Segment &c : characters) {
        label += c.selectedCandidate().label();
        ink = ink.united(c.ink());
    }
    shortened.setLabel(label);
    shortened.setChildren(characters);
    Segment taken;
    taken.appendCandidate(shortened);
    taken.setSelectedCandidate(0);
    taken.setInk(ink);
    return taken;
}

// The ink whose reading the model keeps.
InkRange keptInk(const RecognitionResult &model, const RecognitionResult &wet)
{
    // A wet word counts as kept only when all of its ink lies inside the settled ink; words with
    // empty ink add nothing.
    const InkRange settled = model.cachedInk(SettledInk);
    InkRange kept = model.cachedInk(SpacedCharacterInk);
    for (const Segment &word : wet.root().segmentsOfType(ResultNode::Word)) {
        if (!word.ink().isEmpty() && settled.contains(word.ink()))
            kept = kept.united(word.ink());
    }
    return kept;
}

// part is taken by value, so the model's marks are added to a copy.
RecognitionResult withMarksOf(RecognitionResult part, const RecognitionResult &model)
{
    for (const TypedInk &mark : model.inkTypes())
        part = part.withInkOfType(mark.first, mark.second, true);
    return part;
}

} // namespace

RecognitionResult mergeWetResult(const RecognitionResult &model, const RecognitionResult &wet,
                                 bool respaceFirst)
{
    const RecognitionResult reading =
        respaceFirst ? respaceResult(wet, WidenPunctuation) : wet;
    // The loop treats even-indexed parts as new reading and odd-indexed parts as kept ink.
    const QList<RecognitionResult> parts = splitResult(reading, keptInk(model, reading));
    QList<RecognitionResult> merged;
    for (int j = 0; j < parts.size(); j += 2) {
        merged << withMarksOf(parts.at(j), model);
        if (j + 1 < parts.size()) {
            // The model is cut at the kept piece's ink and its middle piece is used. When that cut
            // yields a single part, nothing is appended for this kept piece.
            const QList<RecognitionResult> own = splitResult(model, parts.at(j + 1).root().ink());
            if (own.size() > 1)
                merged << own.at(1);
        }
    }
    // Respacing happens once: either on the wet reading before the merge, or here on the merged
    // result with separator ink stripped and a trailing space ensured.
    const RecognitionResult m = mergeResults(merged, 1);
    return respaceFirst ? m : respaceResult(m, StripSeparatorInk | EnsureTrailingSpace);
}

RecognitionResult applyBackspaces(const RecognitionResult &model)
{
    const ResultNode root = model.root().selectedCandidate();
    QList<Segment> words = root.children();
    bool changed = false;
    // Starts at 1 because a backspace at index 0 has nothing before it and stays.
    int i = 1;
    while (i < words.size()) {
        // i is not advanced after a removal, so the word now at i is examined again. Example: [ab,
        // BS, BS] becomes [a, BS], then [].
        if (!isBackspace(words.at(i)) || isBackspace(words.at(i - 1))) {
            ++i;
            continue;
        }
        const ResultNode before = words.at(i - 1).selectedCandidate();
        const Segment rest = before.isSpace() || before.isNewLine()
                                 ? Segment()
                                 : withoutLastCharacter(words.at(i - 1));
        words.removeAt(i);
        if (rest.candidates().isEmpty()) {
            words.removeAt(i - 1);
            // qMax keeps i at 1 or more after the word before the backspace is also removed.
            i = qMax(1, i - 1);
        } else {
            words[i - 1] = rest;
        }
        changed = true;
    }
    // Returning the input unchanged avoids rebuilding the tree when no backspace acted.
    if (!changed)
        return model;
    // The root label is rebuilt as the concatenation of the word labels. Transform, layout and ink
    // marks are carried over from the model.
    ResultNode node = root;
    QString label;
    for (const Segment &word : words)
        label += word.selectedCandidate().label();
    node.setLabel(label);
    node.setChildren(words);
    RecognitionResult taken = resultFromNode(node);
    taken.setTransform(model.transform());
    taken.layout() = model.layout();
    for (const TypedInk &mark : model.inkTypes())
        taken.storeInkOfType(mark.first, mark.second);
    return taken;
}

ResultLayout adaptLayoutToView(const ResultLayout &layout, const QRectF &visible, bool fullScreen)
{
    ResultLayout adapted = layout;
    // Nothing to adapt without lines or without a visible area.
    if (adapted.linePositions.isEmpty() || visible.isEmpty())
        return adapted;
    const double lineHeight = typesetLineHeight(layout);
    double &first = adapted.linePositions.first();
    // The first line's top is above the view. A baseline less than two thirds of a line below the
    // top moves to three quarters of a line. Spacing then scales by the new offset over
    // lineHeight. Example: top 0, lineHeight 30, first 10 gives first 22.5 and spacing times 0.75.
    if (first - lineHeight < visible.top()) {
        if (first - visible.top() < 2.0 / 3.0 * lineHeight)
            first = visible.top() + 0.75 * lineHeight;
        // The guard avoids dividing by a zero line height.
        if (lineHeight > 0)
            adapted.lineSpacing = layout.lineSpacing * (first - visible.top()) / lineHeight;
        return adapted;
    }
    // In a window, a first line below the view moves up to one line height under the top.
    if (visible.bottom() < first && !fullScreen) {
        first = visible.top() + lineHeight;
        return adapted;
    }
    if (fullScreen) {
        // Example: bottom 1000 and lineHeight 50 give limit 840, and the last line is clamped
        // there.
        const double limit = visible.bottom() - (lineHeight / 5 + 150);
        double &last = adapted.linePositions.last();
        last = qMin(last, limit);
    }
    return adapted;
}

RecognitionResult eraseInk(const RecognitionResult &model, const InkRange &ink)
{
    QList<RecognitionResult> parts = splitResult(model, ink);
    for (int i = 0; i < parts.size(); ++i) {
        // Odd-indexed parts are the pieces under the erased ink; each becomes a single space
        // without ink.
        if (i % 2 == 1)
            parts[i] = resultFromText(QStringLiteral(" "), 0);
        parts[i] = detachResultInk(parts.at(i));
    }
    const RecognitionResult merged = mergeResults(parts, 1);
    RecognitionResult erased =
        respaceResult(merged, StripSeparatorInk | DropLeading | CollapseSeparators);
    // Transform and layout are copied from the merged result onto the respaced one.
    erased.setTransform(merged.transform());
    erased.layout() = merged.layout();
    return erased;
}
