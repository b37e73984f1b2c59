/*
 * Rewrites recognition results for the boxed pads by walking the segment tree with visitSegments.
 * A callback recurses through nodes whose selected candidate is not a character and turns each
 * character into a leaf of its own. boxedResult gives each leaf a box stroke placed along a
 * BoxRow, advancing the row position in a context struct shared across the walk. widenedCharacters
 * swaps ASCII graphic characters for their other width. Each rebuilt leaf keeps only its selected
 * candidate.
 */
#include "modes/isoboxlayout.h"

#include "model/charclasses.h"
#include "model/segmentvisitors.h"
#include "model/segmentwalk.h"
#include "modes/isoboxitem.h"
#include "pad/inkstamps.h"

namespace {

// Where the next box goes as the characters are laid out.
struct BoxLayoutContext
{
    // This is a copy of the caller's row; its x advances box by box during one walk.
    BoxRow row;
    bool keepInk;
};

bool startsEastAsian(const QString &text)
{
    return !text.isEmpty() && isCharOfClass(text.at(0), EastAsianClass);
}

Segment layoutCharacterCallback(Segment *, int index, const Segment &segment, void *context)
{
    const ResultNode selected = segment.selectedCandidate();
    if (selected.type() != ResultNode::Character)
        return mapChildSegments(segment, layoutCharacterCallback, context);
    auto *c = static_cast<BoxLayoutContext *>(context);
    // East Asian characters always take mode 2; others take the row's mode.
    const int mode = startsEastAsian(selected.label()) ? 2 : c->row.mode;
    QRectF box = IsoBoxItem::boxRect(mode);
    BoxRow &row = c->row;
    // Left to right, x is the next box's left edge; right to left, it is the next box's right
    // edge. Example with mode 1, gap 20 and x 0: left to right, boxes start at 0, 470 and 940.
    // Right to left, the first box spans -450 to 0 and x becomes -470.
    if (row.leftToRight) {
        box.moveTo(row.x, row.y);
        row.x += box.width() + row.gap;
    } else {
        box.moveTo(row.x - box.width(), row.y);
        row.x = box.left() - row.gap;
    }
    Stroke boxStroke = makeBoxStroke(box, row.gap);
    // The box stroke borrows the first stamp of the character's ink and offsets its sequence by
    // the walk index, so sibling characters' boxes get different sequences.
    StrokeStamp stamp = firstStamp(segment.ink(), StrokeStamp::fresh);
    stamp.sequence += index;
    boxStroke.setStamp(stamp);

    InkRange ink = InkRange::fromStroke(boxStroke);
    // Only pen strokes are kept; any other kind, such as an earlier box stroke, gives way to the
    // new box.
    if (c->keepInk) {
        for (const Stroke &s : segment.ink().strokes()) {
            if (s.kind() == Stroke::Pen)
                ink = ink.united(InkRange::fromStroke(s));
        }
    }
    Segment leaf;
    leaf.appendCandidate(selected);
    leaf.setSelectedCandidate(0);
    leaf.setInk(ink);
    return leaf;
}

Segment widenCharacterCallback(Segment *, int, const Segment &segment, void *context)
{
    const ResultNode selected = segment.selectedCandidate();
    if (selected.type() != ResultNode::Character)
        return mapChildSegments(segment, widenCharacterCallback, context);
    ResultNode candidate = selected;
    const QString label = selected.label();
    // The label is replaced by one character, the toggled form of its first. Labels not starting
    // with an ASCII graphic character pass through unchanged.
    if (!label.isEmpty() && isCharOfClass(label.at(0), AsciiGraphicClass)) {
        candidate = ResultNode();
        candidate.setLabel(QString(toggleCharWidth(label.at(0))));
        candidate.setType(ResultNode::Character);
        candidate.setScore(selected.score());
    }
    Segment leaf;
    leaf.appendCandidate(candidate);
    leaf.setSelectedCandidate(0);
    leaf.setInk(segment.ink());
    return leaf;
}

} // namespace

RecognitionResult boxedResult(const RecognitionResult &source, const BoxRow &row, bool keepInk)
{
    // A result without ink comes back as it is.
    if (source.root().ink().isEmpty())
        return source;
    BoxLayoutContext context{row, keepInk};
    RecognitionResult laidOut;
    laidOut.setRoot(visitSegments(source.root(), 0, layoutCharacterCallback, &context));
    laidOut.layout() = source.layout();
    laidOut.layout().flags |= LaidOutInBoxes;
    // At most the first line position is kept, since every box is placed at the row's single y.
    laidOut.layout().linePositions = source.layout().linePositions.mid(0, 1);
    laidOut.rebuildInkCacheFrom(source, ResultNode::Character);
    return laidOut;
}

RecognitionResult widenedCharacters(const RecognitionResult &source)
{
    RecognitionResult r;
    r.setRoot(visitSegments(source.root(), 0, widenCharacterCallback, nullptr));
    r.setTransform(source.transform());
    r.layout() = source.layout();
    return r;
}
