#include "calculator/readingsyntax.h"

#include "calculator/calcsegmenttypes.h"
#include "model/recognitionresult.h"

#include <QStringList>

#include <algorithm>

namespace {

// Stands for a fraction, a power or a root among the symbols of a row.
const QString Operand = QStringLiteral("#");
// Stands for a fraction with a part still missing: a numerator over its bar or a bar over its
// denominator, which only the last thing written in a row can be.
const QString Unfinished = QStringLiteral("_");

bool isOperand(const QString &token)
{
    return token == Operand || token == Unfinished || token == QLatin1String("?")
           || token == QLatin1String(".") || token == QLatin1String(",")
           || token == QString(QChar(0x03C0))
           || (token.size() == 1 && token.at(0).isDigit());
}

bool flatten(const Segment &segment, QStringList &tokens);

bool tokensWellFormed(const QStringList &tokens)
{
    int depth = 0;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString &t = tokens.at(i);
        const QString before = i > 0 ? tokens.at(i - 1) : QString();
        const QString after = i + 1 < tokens.size() ? tokens.at(i + 1) : QString();
        if (t == Unfinished && i + 1 < tokens.size()) {
            return false;
        } else if (t == QLatin1String("/")) {
            if (tokens.size() > 1 && !endsOperand(before))
                return false;
            if (!after.isEmpty() && !startsOperand(after))
                return false;
        } else if (t == QLatin1String("(")) {
            ++depth;
        } else if (t == QLatin1String(")")) {
            if (--depth < 0 || before == QLatin1String("("))
                return false;
        } else if (t == QLatin1String("=") && depth > 0) {
            return false;
        }
    }
    return true;
}

bool isMissing(const Segment &part)
{
    return part.candidates().isEmpty();
}

// A fraction's part, an exponent or a radicand, judged on its own.
bool partWellFormed(const Segment &part)
{
    QStringList inner;
    return flatten(part, inner) && tokensWellFormed(inner);
}

// A numerator is written before its bar: one without an operand (a minus sign over a line) is
// no numerator.
bool numeratorWellFormed(const Segment &part)
{
    QStringList inner;
    return isMissing(part)
           || (flatten(part, inner) && std::any_of(inner.cbegin(), inner.cend(), isOperand)
               && partWellFormed(part));
}

bool flatten(const Segment &segment, QStringList &tokens)
{
    const ResultNode node = segment.selectedCandidate();
    const QList<Segment> parts = node.children();
    switch (node.type()) {
    case CalcSymbol:
        tokens << node.label();
        return true;
    case CalcFraction:
        if (parts.size() != 3)
            return false;
        tokens << (isMissing(parts.at(0)) || isMissing(parts.at(2)) ? Unfinished : Operand);
        return numeratorWellFormed(parts.at(0)) && partWellFormed(parts.at(2));
    case CalcSquareRoot:
        tokens << Operand;
        return parts.size() == 2 && partWellFormed(parts.at(1));
    case CalcPower:
        // The base stays in the row: it is the last symbol of the number raised.
        return parts.size() == 2 && flatten(parts.at(0), tokens) && partWellFormed(parts.at(1));
    default:
        for (const Segment &part : parts)
            if (!flatten(part, tokens))
                return false;
        return true;
    }
}

} // namespace

bool endsOperand(const QString &symbol)
{
    return isOperand(symbol) || symbol == QLatin1String(")");
}

bool startsOperand(const QString &symbol)
{
    return isOperand(symbol) || symbol == QLatin1String("(") || symbol == QString(QChar(0x221A));
}

bool readsWellFormed(const Segment &reading)
{
    QStringList tokens;
    return flatten(reading, tokens) && tokensWellFormed(tokens);
}
