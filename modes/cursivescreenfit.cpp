/*
 * Re-fits a cursive result to a screen width. breakLinesForScreen measures the text of each line
 * as it grows and turns the last space before an overflow into a new line, adding a line position
 * for it. placeWordsForScreen moves each word's ink to the transform that layoutWordPlacements
 * gives for it. runsPast tells whether placed words cross a right edge; the updater uses it to
 * decide on breaking lines before a layout.
 */
#include "modes/cursivescreenfit.h"

#include "model/merging.h"
#include "model/respacing.h"
#include "model/resultbuilding.h"
#include "modes/cursivelayout.h"
#include "modes/cursivelayoutanimation.h"
#include "modes/cursivewordlayout.h"
#include "pad/glyphmetrics.h"

namespace {

// This bit is cleared from the layout flags when lines are broken for the screen.
constexpr int LaidOutInBoxes = 1;
constexpr double LinePitch = 2.2;

// A one-word result labelled with a new line, used in place of a space.
RecognitionResult newLineResult()
{
    Segment s;
    ResultNode n;
    n.setLabel(QStringLiteral("\n"));
    n.setType(ResultNode::Word);
    s.appendCandidate(n);
    s.selectLastCandidate();
    return resultFromSegment(s);
}

RecognitionResult uniting(const RecognitionResult &r, int type, const InkRange &ink)
{
    return r.withInkOfType(type, ink, true);
}

} // namespace

RecognitionResult breakLinesForScreen(const RecognitionResult &model, double width)
{
    ResultLayout layout = model.layout();
    layout.flags &= ~LaidOutInBoxes;
    // Only the first line position is kept; one more is appended for each break made below,
    // starting from 0 when the model had none.
    layout.linePositions = model.layout().linePositions.mid(0, 1);
    if (layout.linePositions.isEmpty())
        layout.linePositions.append(0.0);

    // Turning new lines into spaces drops the old breaks, so only the breaks for the new width
    // remain.
    const RecognitionResult m = respaceResult(model, StripSeparatorInk | NewLinesToSpaces);
    const double x0 = m.root().ink().boundingRect().left();
    const double s = layoutScale(layout);

    // measured holds the text of the current line. Its width, scaled by layoutScale and offset by
    // x0, is compared with width. Example: x0 10, scale 2 and text 100 wide give 210, which is
    // past a width of 200.
    QString measured;
    int lastSpace = -1;
    QList<RecognitionResult> parts;
    const QList<Segment> words = m.root().segmentsOfType(ResultNode::Word);
    for (int i = 0; i < words.size(); ++i) {
        const ResultNode c = words.at(i).selectedCandidate();
        measured += c.label();
        parts.append(resultFromSegment(words.at(i)));
        // Spaces never cause a break; they only record where one can go.
        if (c.isSpace()) {
            lastSpace = i;
            continue;
        }
        if (x0 + s * measureText(measured).width() <= width)
            continue;
        // The overflowing word starts the next line's measurement. With no space seen yet, no
        // break is made and the word stays on its line.
        measured = c.label();
        if (lastSpace >= 0) {
            parts[lastSpace] = newLineResult();
            // Each new line sits LinePitch times the line spacing below the previous one.
            layout.linePositions.append(layout.linePositions.constLast()
                                        + LinePitch * layout.lineSpacing);
        }
    }

    RecognitionResult r = mergeResults(parts, 0);
    const InkRange all = r.root().ink();
    // After the break every piece of ink is typeset and settled, and the spaced-character mark
    // from the respaced model carries over.
    r = uniting(uniting(r, TypesetInk, all), SettledInk, all);
    r = uniting(r, SpacedCharacterInk, m.cachedInk(SpacedCharacterInk));
    r.layout() = layout;
    return r;
}

RecognitionResult placeWordsForScreen(const RecognitionResult &model, bool commonLineStart,
                                      int controllerAlignment)
{
    const QList<QTransform> placements =
        layoutWordPlacements(model, commonLineStart, controllerAlignment);
    const InkRange spaced = model.cachedInk(SpacedCharacterInk);
    const QList<Segment> words = model.root().segmentsOfType(ResultNode::Word);
    QList<RecognitionResult> parts;
    for (int i = 0; i < words.size(); ++i) {
        const Segment &word = words.at(i);
        const ResultNode c = word.selectedCandidate();
        if (c.isSpace() || c.isNewLine()) {
            // Spaces and new lines keep their ink and get the model's whole spaced-character
            // range.
            parts.append(uniting(resultFromSegment(word), SpacedCharacterInk, spaced));
            continue;
        }
        // placements.value(i) yields an identity transform when there are fewer placements than
        // words.
        const Segment placed = replaceWordInk(word, placements.value(i));
        RecognitionResult part = resultFromSegment(placed);
        // A moved word whose old ink touched spaced-character ink has its new ink marked instead.
        if (word.ink().intersects(spaced))
            part = uniting(part, SpacedCharacterInk, placed.ink());
        parts.append(part);
    }
    RecognitionResult r = mergeResults(parts, 0);
    const InkRange all = r.root().ink();
    r = uniting(uniting(r, SettledInk, all), TypesetInk, all);
    r.layout() = model.layout();
    return r;
}

bool runsPast(const RecognitionResult &model, const QList<QTransform> &placements, double right)
{
    const QList<Segment> words = model.root().segmentsOfType(ResultNode::Word);
    for (int i = 0; i < words.size() && i < placements.size(); ++i) {
        const ResultNode c = words.at(i).selectedCandidate();
        // Words left at an identity placement are never counted as running past.
        if (c.isSpace() || c.isNewLine() || placements.at(i).isIdentity())
            continue;
        // The word's extent is its label's measured text box mapped through its placement.
        if (placements.at(i).mapRect(measureText(c.label())).right() > right)
            return true;
    }
    return false;
}
