/*
 * Decides which ink turns from handwriting into typeset text. markTypesetInk walks the top-level
 * segments, marks ready ones as typeset and those followed by enough ready segments as settled,
 * and reports which timer the caller should run next. freezeSettledWords replaces the ink of
 * settled pen words with fitted boxes. markSpacedCharacterInk adds the ink of characters outside
 * the Arabic classes and the listed characters. Each function adds to the cached marks and never
 * removes from them.
 */
#include "modes/cursivetypesetting.h"

#include "model/charclasses.h"
#include "model/resultbuilding.h"
#include "model/segmentvisitors.h"
#include "modes/cursivelayout.h"
#include "pad/inkstamps.h"

#include <vector>

namespace {

bool isSeparator(const Segment &s)
{
    const ResultNode c = s.selectedCandidate();
    // A segment with empty ink, a space, a new line or a node with neither label nor children
    // counts as a separator.
    return s.ink().isEmpty() || c.isSpace() || c.isNewLine()
           || (c.label().isEmpty() && c.children().isEmpty());
}

bool isKeptOut(const QRectF &ink, const QList<QRectF> &keepOut, double h)
{
    for (const QRectF &r : keepOut) {
        // Keep-out rectangles are widened only horizontally, by twice h on each side.
        if (r.adjusted(-2 * h, 0, 2 * h, 0).intersects(ink))
            return true;
    }
    return false;
}

} // namespace

TypesetMarks markTypesetInk(const RecognitionResult &result, const QList<QRectF> &keepOut,
                            const StrokeStamp &now)
{
    TypesetMarks marks;
    const StrokeStamp threshold = now.addMSecs(-TypesetAge);
    InkRange typeset = result.cachedInk(TypesetInk);
    InkRange settled = result.cachedInk(SettledInk);
    // Only a result that was not yet fully typeset schedules a layout below.
    const bool wasIncomplete = !typeset.contains(result.root().ink());
    const double h = result.layout().lineSpacing;

    const QList<Segment> segments = result.root().selectedCandidate().children();
    const int n = int(segments.size());
    std::vector<bool> ready(n + 1, false);
    for (int i = 0; i < n; ++i) {
        const Segment &s = segments.at(i);
        if (isSeparator(s)) {
            // A separator inherits the readiness of the segment before it, so a space after a
            // fresh word is not ready. A leading separator is ready.
            ready[i] = i == 0 ? true : bool(ready[i - 1]);
        } else if (typeset.contains(s.ink())) {
            ready[i] = true;
        } else if (!threshold.isLaterThan(s.ink().latestStamp())) {
            const int remaining = int(threshold.msecsTo(s.ink().latestStamp()));
            if (!marks.retry || remaining < marks.retryIn) {
                marks.retryIn = remaining;
                marks.retry = true;
            }
        } else {
            ready[i] = !isKeptOut(s.ink().boundingRect(), keepOut, h);
        }
    }
    // ready[n] is a false sentinel, so the last segments can never see ready segments after them.
    ready[n] = false;
    std::vector<bool> settledFlag = ready;
    // Each pass reads settledFlag[j + 1] before it is updated, so readiness reaches back one
    // segment per pass. After six passes, j settles only when j through j + 6 are all ready.
    // Example: of eight ready segments, only the first two settle.
    for (int pass = 0; pass < 6; ++pass) {
        for (int j = 0; j < n; ++j)
            settledFlag[j] = settledFlag[j + 1] && ready[j];
    }
    for (int i = 0; i < n; ++i) {
        if (ready[i])
            typeset = typeset.united(segments.at(i).ink());
        if (settledFlag[i])
            settled = settled.united(segments.at(i).ink());
    }
    marks.result = result;
    marks.result.storeInkOfType(TypesetInk, typeset);
    marks.result.storeInkOfType(SettledInk, settled);
    if (!marks.retry && wasIncomplete) {
        marks.layoutDue = true;
        const qint64 t = firstStamp(result.root().ink()).msecsTo(now);
        // The layout waits LayoutDelay from the first stroke, clamped at 0. A first stroke 500 ms
        // ago gives 1500.
        marks.layoutIn = int(qMax<qint64>(0, LayoutDelay - t));
    }
    return marks;
}

RecognitionResult freezeSettledWords(const RecognitionResult &result)
{
    const InkRange settled = result.cachedInk(SettledInk);
    const ResultNode rootNode = result.root().selectedCandidate();
    QList<Segment> words = rootNode.children();
    bool changed = false;
    for (int i = 0; i < words.size(); ++i) {
        const Segment &word = words.at(i);
        // Only words that have pen ink only and lie wholly inside the settled ink are frozen.
        if (word.selectedCandidate().type() != ResultNode::Word || word.ink().isEmpty()
            || !word.ink().isAllOfKind(Stroke::Pen) || !settled.contains(word.ink()))
            continue;
        words[i] = visitSegments(word, i, replaceLeafInkWithFittedBoxes, nullptr);
        changed = true;
    }
    if (!changed)
        return result;
    ResultNode node = rootNode;
    node.setChildren(words);
    RecognitionResult frozen = resultFromNode(node);
    frozen.setTransform(result.transform());
    frozen.layout() = result.layout();
    // The ink marks are rebuilt from the old result word by word, because the frozen words carry
    // new ink.
    frozen.rebuildInkCacheFrom(result, ResultNode::Word);
    return frozen;
}

RecognitionResult markSpacedCharacterInk(const RecognitionResult &result)
{
    static const QString kept = QStringLiteral("0123456789'\",.:()");
    InkRange ink = result.cachedInk(SpacedCharacterInk);
    for (const Segment &s : result.root().segmentsOfType(ResultNode::Character)) {
        const ResultNode c = s.selectedCandidate();
        // Spaces, new lines and empty labels are skipped; only the first character of a label is
        // tested.
        if (c.isSpace() || c.isNewLine() || c.label().isEmpty())
            continue;
        const QChar first = c.label().at(0);
        if (isCharOfClass(first, ArabicClass) || isCharOfClass(first, ArabicDigitClass)
            || isCharOfClass(first, ArabicPunctuationClass)
            || kept.contains(first))
            continue;
        ink = ink.united(s.ink());
    }
    RecognitionResult marked = result;
    marked.storeInkOfType(SpacedCharacterInk, ink);
    return marked;
}
