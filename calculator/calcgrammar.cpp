#include "calculator/calcgrammar.h"

#include "calculator/calcterminals.h"
#include "calculator/readingsyntax.h"
#include "calculator/strokegrouping.h"
#include "tessel/tessel.h"

#include <QRectF>

#include <cstring>

using namespace tessel;

namespace {

constexpr double EdgeSlashCost = 0.3;
// What a slash costs where no operand stands before it or after it (a minus sign may).
constexpr double MisplacedSlashCost = 1.0;
// What a slash costs that stands as a one of the number around it.
constexpr double SlashInNumberCost = 0.5;

double sqrtRuleCallback(ParseObject *)
{
    return 0.0;
}

// The terminal at the start or the end of an object; null where a fraction, a power's
// exponent or a root stands there, which are operands.
const ParseObject *endTerminal(const ParseObject *object, bool atEnd)
{
    while (object) {
        const char *type = zkTesselObjectGetType(object);
        if (std::strcmp(type, "Recognizer") == 0)
            return object;
        if (std::strcmp(type, "HPair") == 0)
            object = zkTesselObjectGetChild(object, atEnd ? 1 : 0);
        else if (std::strcmp(type, "Superscript") == 0 && !atEnd)
            object = zkTesselObjectGetChild(object, 0);
        else
            return nullptr;
    }
    return nullptr;
}

// The parser label of the terminal at the start or the end of an object; empty where an
// operand of parts stands there.
const char *endLabel(const ParseObject *object, bool atEnd)
{
    const ParseObject *terminal = endTerminal(object, atEnd);
    return terminal ? zkTesselObjectGetLabel(terminal) : "";
}

QRectF boxOf(const ParseObject *object)
{
    double x = 0, y = 0, w = 0, h = 0;
    zkTesselRegionGetBoundingBox(zkTesselObjectGetRegion(object), &x, &y, &w, &h);
    return QRectF(x, y, w, h);
}

// A digit or a decimal point: a part of a number.
bool isNumberPart(const ParseObject *terminal)
{
    const char *label = terminal ? zkTesselObjectGetLabel(terminal) : "";
    const bool digit = label[0] >= '0' && label[0] <= '9';
    return (digit || label[0] == '.' || label[0] == ',') && label[1] == '\0';
}

// A slash between two parts of a number that stands as a one of their number does.
bool slashInNumber(const ParseObject *before, const ParseObject *divisor)
{
    const ParseObject *slash = zkTesselObjectGetChild(divisor, 0);
    const ParseObject *last = endTerminal(before, true);
    const ParseObject *next = endTerminal(zkTesselObjectGetChild(divisor, 1), false);
    return slash && isNumberPart(last) && isNumberPart(next)
           && StrokeGrouping::standsInNumber(boxOf(slash), boxOf(last), boxOf(next));
}

// The symbol a parser label stands for.
QString symbolOf(const char *label)
{
    return mapEngineLabel(QString::fromLatin1(label), QStringLiteral("."));
}

bool endsWithOperand(const ParseObject *object)
{
    const char *label = endLabel(object, true);
    return label[0] == '\0' || endsOperand(symbolOf(label));
}

// After a slash a minus sign may start the operand too.
bool startsWithOperand(const ParseObject *object)
{
    const char *label = endLabel(object, false);
    return label[0] == '\0' || std::strcmp(label, "-") == 0 || startsOperand(symbolOf(label));
}

// A slash divides an operand before it by one after it; standing in a number, it is likelier
// a one.
double slashAfterCallback(ParseObject *pair)
{
    const ParseObject *before = zkTesselObjectGetChild(pair, 0);
    if (!endsWithOperand(before))
        return MisplacedSlashCost;
    return slashInNumber(before, zkTesselObjectGetChild(pair, 1)) ? SlashInNumberCost : 0.0;
}

double slashBeforeCallback(ParseObject *pair)
{
    return startsWithOperand(zkTesselObjectGetChild(pair, 1)) ? 0.0 : MisplacedSlashCost;
}

// A slash at the edge of an expression divides nothing yet: it costs more than the other
// readings of its stroke, such as a one written as a slanted line.
double edgeSlashAfterCallback(ParseObject *pair)
{
    return EdgeSlashCost + slashAfterCallback(pair);
}

double edgeSlashBeforeCallback(ParseObject *pair)
{
    return EdgeSlashCost + slashBeforeCallback(pair);
}

} // namespace

Parser *createCalcParser(RecognizerCallback terminals, void *user)
{
    Parser *p = zkCreateTessel();
    zkTesselSetDxWeight(p, 0.06);
    zkTesselSetY0Weight(p, 0.15);
    zkTesselSetHWeight(p, 0.15);
    const int anyTerminal = zkTesselCreateSymbol(p);
    const int bar = zkTesselCreateSymbol(p);
    const int radical = zkTesselCreateSymbol(p);
    const int expression = zkTesselCreateSymbol(p);
    const int base = zkTesselCreateSymbol(p);
    const int root = zkTesselCreateSymbol(p);
    const int statement = zkTesselCreateSymbol(p);
    const int slash = zkTesselCreateSymbol(p);
    const int divisor = zkTesselCreateSymbol(p);
    const int written = zkTesselCreateSymbol(p);
    zkTesselAddRecognizerRule(p, anyTerminal, terminals, user);
    zkTesselAddFilterRule(p, expression, anyTerminal,
                          "0 1 2 3 4 5 6 7 8 9 ? ( ) + - . , \\mult \\div \\sqrt \\pi");
    zkTesselAddFilterRule(p, base, anyTerminal, "0 1 2 3 4 5 6 7 8 9 ? ) \\sqrt \\pi");
    zkTesselAddFilterRule(p, bar, anyTerminal, "-");
    zkTesselAddFilterRule(p, radical, anyTerminal, "\\sqrt");
    zkTesselAddFilterRule(p, statement, anyTerminal, "=");
    zkTesselAddFilterRule(p, slash, anyTerminal, "/");
    zkTesselAddFilterRule(p, written, anyTerminal, "/");
    zkTesselAddIdentityRule(p, expression, root);
    zkTesselAddHPairRule(p, expression, expression, expression, nullptr);
    // A slash divides the expressions either side of it; at the edge of one it costs more.
    zkTesselAddCheckedHPairRule(p, divisor, slash, expression, slashBeforeCallback);
    zkTesselAddCheckedHPairRule(p, expression, expression, divisor, slashAfterCallback);
    zkTesselAddHPairRule(p, expression, expression, slash, edgeSlashAfterCallback);
    zkTesselAddHPairRule(p, expression, slash, expression, edgeSlashBeforeCallback);
    zkTesselAddPartialFractionRule(p, expression, expression, bar, expression, nullptr);
    zkTesselAddSqrtRule(p, root, radical, expression, sqrtRuleCallback);
    zkTesselAddIdentityRule(p, base, root);
    zkTesselAddSuperscriptRule(p, expression, base, expression, nullptr);
    zkTesselAddIdentityRule(p, statement, expression);
    zkTesselAddHPairRule(p, statement, statement, statement, nullptr);
    // A slash may be all that is written so far.
    zkTesselAddIdentityRule(p, written, statement);
    zkTesselSetStartSymbol(p, written);
    return p;
}
