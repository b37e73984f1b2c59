/*
 * Turns a calculator recognition tree into text: plain text, a spreadsheet formula, MathML markup,
 * or the answer part alone. Each of the three writers is a visitSegments callback that switches on
 * the selected candidate's type and writes the children itself through walk. It passes itself
 * down, so a whole subtree is written in one form. One CalcWriterContext is shared by a whole call
 * of formatCalcResult: text collects in it, indent follows the MathML nesting and ended stops the
 * spreadsheet writer after an equals sign. Operands get brackets where the flat text would
 * otherwise compute something else.
 */
#include "calculator/calcresultwriters.h"

#include "calculator/calcresultparts.h"
#include "calculator/calcsegmenttypes.h"
#include "model/calcoutputmode.h"
#include "model/resultbuilding.h"
#include "model/segmentwalk.h"

#include <algorithm>
#include <utility>

namespace {

const QString Times(QChar(0x00D7));
const QString Pi(QChar(0x03C0));
const QString Divided(QChar(0x00F7));

// The writers read only the selected candidate of each segment.
int typeOf(const Segment &segment)
{
    return segment.selectedCandidate().type();
}

QString labelOf(const Segment &segment)
{
    return segment.selectedCandidate().label();
}

QList<Segment> partsOf(const Segment &segment)
{
    return segment.selectedCandidate().children();
}

// The writers ignore the storage and index arguments, so every walk passes 0.
void walk(const Segment &part, SegmentVisitor writer, CalcWriterContext *c)
{
    visitSegments(part, 0, writer, c);
}

bool isSymbol(const Segment &segment, const char *label)
{
    return typeOf(segment) == CalcSymbol && labelOf(segment) == QLatin1String(label);
}

// The items a part shows side by side: the parts of its rows, however deeply the rows nest.
void collectItems(const Segment &part, QList<Segment> *items)
{
    // Rows are flattened: row(1, row(+, 2)) gives the items 1, +, 2. A part that is not a row is
    // one item by itself.
    if (typeOf(part) != CalcRow) {
        items->append(part);
        return;
    }
    for (const Segment &item : partsOf(part))
        collectItems(item, items);
}

QList<Segment> itemsOf(const Segment &part)
{
    QList<Segment> items;
    collectItems(part, &items);
    return items;
}

// A digit, or a decimal point or comma.
bool isNumberSymbol(const Segment &item)
{
    const QString label = labelOf(item);
    // An empty label never counts, since std::all_of over no characters would be true.
    return typeOf(item) == CalcSymbol && !label.isEmpty()
           && std::all_of(label.begin(), label.end(), [](QChar ch) {
                  return ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char(',');
              });
}

// Whether the first item opens the bracket that the last one closes.
bool isBracketed(const QList<Segment> &items)
{
    // Depth falls to zero before the last item when the first bracket closes early. (1)+(2)
    // reaches zero at the first ")" and is not bracketed as a whole, while ((1)+2) stays above
    // zero until the end.
    if (items.size() < 2 || !isSymbol(items.first(), "(") || !isSymbol(items.last(), ")"))
        return false;
    int depth = 0;
    for (int i = 0; i + 1 < items.size(); ++i) {
        if (isSymbol(items.at(i), "("))
            ++depth;
        else if (isSymbol(items.at(i), ")"))
            --depth;
        if (depth == 0)
            return false;
    }
    return true;
}

// Where an operand stands.
enum class Operand { FractionPart, Exponent, Radicand };

// Whether a part reads as one operand without brackets of its own: a symbol, a number of
// several digits, a bracketed group or items in one pair of brackets, a root; a power also
// over or under a fraction bar. Fractions, powers elsewhere and everything else get brackets.
bool standsAlone(const Segment &part, Operand role)
{
    // Several items stand alone only when all are number symbols or the whole run is bracketed. So
    // an exponent 12 stays 12, while 1+2 becomes (1+2).
    const QList<Segment> items = itemsOf(part);
    if (items.size() == 1) {
        switch (typeOf(items.first())) {
        case CalcFraction:
            return false;
        case CalcPower:
            return role == Operand::FractionPart;
        default:
            return true;
        }
    }
    return std::all_of(items.begin(), items.end(), isNumberSymbol) || isBracketed(items);
}

void writeOperand(const Segment &part, Operand role, SegmentVisitor writer, CalcWriterContext *c)
{
    const bool brackets = !standsAlone(part, role);
    if (brackets)
        c->text += QLatin1Char('(');
    walk(part, writer, c);
    if (brackets)
        c->text += QLatin1Char(')');
}

// A fraction that follows a division sign is bracketed, so that it is divided by as a whole.
void writeRow(const Segment &segment, SegmentVisitor writer, CalcWriterContext *c,
              bool stopAtEquals)
{
    Segment previous;
    for (const Segment &item : itemsOf(segment)) {
        // Checked before writing, so the formula stops at the first "=" of this row. Because ended
        // lives in the shared context, it stops the outer rows as well.
        if (stopAtEquals && isSymbol(item, "="))
            c->ended = true;
        if (c->ended)
            break;
        // With a division sign before it, a fraction is bracketed: 1 ÷ a/b is written 1÷(a/b) as
        // plain text and 1/(a/b) as a formula.
        const bool divided = isSymbol(previous, "/") || labelOf(previous) == Divided;
        if (divided && typeOf(item) == CalcFraction) {
            c->text += QLatin1Char('(');
            walk(item, writer, c);
            c->text += QLatin1Char(')');
        } else {
            walk(item, writer, c);
        }
        previous = item;
    }
}

void writeFraction(const Segment &segment, SegmentVisitor writer, CalcWriterContext *c)
{
    // Only parts 0 and 2 are written; the middle part of a fraction gives no text, and "/" stands
    // in its place.
    const QList<Segment> parts = partsOf(segment);
    writeOperand(parts.value(0), Operand::FractionPart, writer, c);
    c->text += QLatin1Char('/');
    writeOperand(parts.value(2), Operand::FractionPart, writer, c);
}

void writeParts(const Segment &segment, SegmentVisitor writer, CalcWriterContext *c)
{
    for (const Segment &part : partsOf(segment))
        walk(part, writer, c);
}

void writePower(const Segment &segment, SegmentVisitor writer, CalcWriterContext *c)
{
    // Only the exponent can get brackets: 2 to the 12 gives 2^12, 2 to the 1+2 gives 2^(1+2), and
    // a power as exponent is bracketed too.
    const QList<Segment> parts = partsOf(segment);
    walk(parts.value(0), writer, c);
    c->text += QLatin1Char('^');
    writeOperand(parts.value(1), Operand::Exponent, writer, c);
}

// The radicand inside the brackets of SQRT, without a pair of brackets of its own.
void writeSpreadsheetRadicand(const Segment &radicand, CalcWriterContext *c)
{
    // SQRT( ) already brackets its argument, so one group level and one surrounding pair are
    // removed: a radicand (1+2) gives SQRT(1+2), not SQRT((1+2)).
    QList<Segment> items = itemsOf(radicand);
    if (items.size() == 1 && typeOf(items.first()) == CalcGroup)
        items = partsOf(items.first());
    if (isBracketed(items))
        items = items.mid(1, items.size() - 2);
    for (const Segment &item : items)
        walk(item, writeSpreadsheetFormula, c);
}

void line(CalcWriterContext *c, const QString &text)
{
    // Each MathML line is indented by c->indent spaces and ends with a newline.
    c->text += QString(c->indent, QLatin1Char(' ')) + text + QLatin1Char('\n');
}

void open(CalcWriterContext *c, const char *tag)
{
    line(c, QLatin1String(tag));
    // open deepens the indent after its line and close lowers it before its line, so each closing
    // tag lines up with its opening tag.
    ++c->indent;
}

void close(CalcWriterContext *c, const char *tag)
{
    --c->indent;
    line(c, QLatin1String(tag));
}

void writeMathMLRow(const Segment &part, CalcWriterContext *c)
{
    // Wraps an operand in mrow, so that msup and mfrac each get exactly one child per operand.
    open(c, "<mrow>");
    walk(part, writeMathML, c);
    close(c, "</mrow>");
}

bool isOperatorLabel(const QString &label)
{
    static const QStringList operators{QStringLiteral("-"), QStringLiteral("+"),
                                       QStringLiteral("="), QStringLiteral("("),
                                       QStringLiteral(")"), QStringLiteral("/"), Divided};
    return operators.contains(label);
}

void writeMathMLSymbol(const QString &label, CalcWriterContext *c)
{
    // Operators and brackets become mo, pi an mi and the times sign an mo, both written as
    // character references. Everything else, numbers included, goes into an escaped mn.
    if (isOperatorLabel(label))
        line(c, QStringLiteral("<mo>%1</mo>").arg(label));
    else if (label == Pi)
        line(c, QStringLiteral("<mi>&#x3C0;<!-- &pi; --></mi>"));
    else if (label == Times)
        line(c, QStringLiteral("<mo>&#xD7;<!-- &times; --></mo>"));
    else
        line(c, QStringLiteral("<mn>%1</mn>").arg(label.toHtmlEscaped()));
}

// The items of a row, each number (its digits and decimal point side by side) one element.
void writeMathMLRowItems(const Segment &segment, CalcWriterContext *c)
{
    // Number symbols collect until a non-number item or the end of the row flushes them: items 1,
    // 2, +, 3 give <mn>12</mn>, <mo>+</mo>, <mn>3</mn>.
    QString number;
    for (const Segment &item : itemsOf(segment)) {
        if (isNumberSymbol(item)) {
            number += labelOf(item);
            continue;
        }
        if (!number.isEmpty())
            writeMathMLSymbol(std::exchange(number, QString()), c);
        walk(item, writeMathML, c);
    }
    if (!number.isEmpty())
        writeMathMLSymbol(number, c);
}

// Times as "*", division as "/" and pi as "PI()".
QString spreadsheetSymbol(const QString &label)
{
    if (label == Times)
        return QStringLiteral("*");
    if (label == Divided)
        return QStringLiteral("/");
    if (label == Pi)
        return QStringLiteral("PI()");
    return label;
}

QString writeAnswer(const RecognitionResult &result)
{
    // Only ink cached as CalcAnswerInk is written. Each segment covering it becomes a result of
    // its own, and these are written as plain text one after another; without answer ink the text
    // is empty.
    const InkRange answer = result.cachedInk(CalcAnswerInk);
    if (answer.isEmpty())
        return QString();
    CalcWriterContext c;
    for (const Segment &part : collectResultSegments(result.root(), answer))
        walk(resultFromSegment(part).root(), writePlainText, &c);
    return c.text;
}

} // namespace

Segment writePlainText(Segment *, int, const Segment &segment, void *context)
{
    auto *c = static_cast<CalcWriterContext *>(context);
    const QList<Segment> parts = partsOf(segment);
    switch (segment.selectedCandidate().type()) {
    case CalcSymbol:
        c->text += segment.selectedCandidate().label();
        break;
    case CalcRow:
        writeRow(segment, writePlainText, c, false);
        break;
    case CalcGroup:
        writeParts(segment, writePlainText, c);
        break;
    case CalcPower:
        writePower(segment, writePlainText, c);
        break;
    case CalcFraction:
        writeFraction(segment, writePlainText, c);
        break;
    case CalcSquareRoot:
        walk(parts.value(0), writePlainText, c);
        writeOperand(parts.value(1), Operand::Radicand, writePlainText, c);
        break;
    default:
        break;
    }
    return segment;
}

Segment writeSpreadsheetFormula(Segment *, int, const Segment &segment, void *context)
{
    auto *c = static_cast<CalcWriterContext *>(context);
    // Once an "=" has ended the formula, every later segment writes nothing, even outside the row
    // that ended it.
    if (c->ended)
        return segment;
    const QString label = segment.selectedCandidate().label();
    switch (segment.selectedCandidate().type()) {
    case CalcSymbol:
        c->text += spreadsheetSymbol(label);
        break;
    case CalcRow:
        writeRow(segment, writeSpreadsheetFormula, c, true);
        break;
    case CalcGroup:
        writeParts(segment, writeSpreadsheetFormula, c);
        break;
    case CalcPower:
        writePower(segment, writeSpreadsheetFormula, c);
        break;
    case CalcFraction:
        writeFraction(segment, writeSpreadsheetFormula, c);
        break;
    case CalcSquareRoot:
        // The root's first part is not written; only the radicand goes inside SQRT( ).
        c->text += QStringLiteral("SQRT(");
        writeSpreadsheetRadicand(partsOf(segment).value(1), c);
        c->text += QLatin1Char(')');
        break;
    default:
        break;
    }
    return segment;
}

Segment writeMathML(Segment *, int, const Segment &segment, void *context)
{
    auto *c = static_cast<CalcWriterContext *>(context);
    const QList<Segment> parts = partsOf(segment);
    switch (segment.selectedCandidate().type()) {
    case CalcSymbol:
        writeMathMLSymbol(segment.selectedCandidate().label(), c);
        break;
    case CalcRow:
        writeMathMLRowItems(segment, c);
        break;
    case CalcGroup:
        for (const Segment &part : parts)
            walk(part, writeMathML, c);
        break;
    case CalcPower:
        open(c, "<msup>");
        writeMathMLRow(parts.value(0), c);
        writeMathMLRow(parts.value(1), c);
        close(c, "</msup>");
        break;
    case CalcFraction:
        open(c, "<mfrac>");
        writeMathMLRow(parts.value(0), c);
        writeMathMLRow(parts.value(2), c);
        close(c, "</mfrac>");
        break;
    case CalcSquareRoot:
        open(c, "<msqrt>");
        walk(parts.value(1), writeMathML, c);
        close(c, "</msqrt>");
        break;
    default:
        break;
    }
    return segment;
}

QString formatCalcResult(const RecognitionResult &result, int mode)
{
    CalcWriterContext c;
    switch (CalcOutputMode(mode)) {
    case CalcOutputMode::ResultOnly:
        return writeAnswer(result);
    case CalcOutputMode::Spreadsheet:
        walk(result.root(), writeSpreadsheetFormula, &c);
        break;
    case CalcOutputMode::Html:
        c.indent = 3;
        walk(result.root(), writeMathML, &c);
        break;
    case CalcOutputMode::Text:
        walk(result.root(), writePlainText, &c);
        break;
    default:
        break;
    }
    return c.text;
}
