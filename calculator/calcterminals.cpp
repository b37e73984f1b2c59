#include "calculator/calcterminals.h"

#include "calculator/strokegrouping.h"

#include <QChar>

#include <cmath>

namespace {

const QChar Pi(0x03C0);
const QChar Times(0x00D7);
const QChar Divide(0x00F7);
const QChar Root(0x221A);
// What reading a stroke without one it makes a symbol with costs.
constexpr double SplitCost = 1.0;
// The foot of a one is at least this share of the one's height wide; a line clear under a
// one is a fraction bar only when it is at least this share wide.
constexpr double FootWidth = 0.3;
constexpr double OneBarWidth = 1.0;
// How likely the shape alone makes a region a decimal point or an equals sign.
constexpr double DotScore = 0.8;
constexpr double EqualsScore = 0.5;
constexpr double PlusScore = 0.5;
// Of real writers' two-stroke pluses one in seventy has a stroke bent beyond this share
// (StrokeGrouping::bend), of their two-stroke fours fifteen in sixteen.
constexpr double PlusBend = 0.4;
// Of real writers' two-stroke pluses 2 in 416 have lines more than this many degrees off the
// axes on average, of their x's 576 in 622 (533 with both lines over 20°).
constexpr double TimesMeanSlant = 22.0;
// Of real writers' two-stroke fives none has a flag more than 3.6 times as wide as the body.
constexpr double FlagToBody = 4.0;
// A line is flat when its box is at most this share as high as wide.
constexpr double Flat = 0.35;

// The union of the boxes before index i.
QRectF unionBefore(const QList<QRectF> &boxes, int i)
{
    QRectF u;
    for (int j = 0; j < i; ++j)
        u = u.united(boxes.at(j));
    return u;
}

// A later stroke that stays in the left three quarters of what came before is no overbar.
bool isNoRootSign(const QList<QRectF> &boxes)
{
    for (int i = 1; i < boxes.size(); ++i) {
        const QRectF u = unionBefore(boxes, i);
        const QRectF s = boxes.at(i);
        if (u.left() <= s.left() && s.right() < u.right() - u.width() / 4)
            return true;
    }
    return false;
}

// A stroke wider than high across the middle of a one's bottom is its foot, no mark beside it.
bool isFootOfOne(const QRectF &line, const QRectF &one)
{
    return line.height() < line.width() && line.width() >= FootWidth * one.height()
           && line.bottom() >= one.bottom() && line.left() < one.center().x()
           && line.right() > one.center().x();
}

// A small last stroke low beside a digit is a separate mark (a decimal point), not part of it.
bool endsWithMark(const QString &label, const QList<QRectF> &boxes)
{
    const int n = int(boxes.size());
    const QRectF u = unionBefore(boxes, n - 1);
    const QRectF s = boxes.last();
    if (qMax(s.width(), s.height()) >= 100)
        return false;
    if (label == QLatin1String("4") && n <= 2)
        return false;
    const bool small = s.width() < u.width() / 3 && s.height() < u.width() / 3;
    if (label != QLatin1String("1") && !small)
        return false;
    if (label == QLatin1String("1") && isFootOfOne(s, u))
        return false;
    return s.top() > u.top() + 0.6 * u.height();
}

// One flat stroke of two far wider than the other: the bar of a plus crossing a short stroke,
// no five's flag.
bool holdsWideBar(const QList<QRectF> &boxes)
{
    if (boxes.size() != 2)
        return false;
    for (int i = 0; i < 2; ++i) {
        const QRectF &bar = boxes.at(i), &other = boxes.at(1 - i);
        if (bar.height() <= Flat * bar.width() && bar.width() > FlagToBody * other.width())
            return true;
    }
    return false;
}

} // namespace

QString mapEngineLabel(const QString &label, const QString &decimalSeparator)
{
    static const QList<QPair<QString, QString>> pairs = {
        {QString(Pi), QStringLiteral("\\pi")},
        {QString(Times), QStringLiteral("\\mult")},
        {QString(Divide), QStringLiteral("\\div")},
        {QString(Root), QStringLiteral("\\sqrt")},
    };
    for (const auto &pair : pairs) {
        if (label == pair.first)
            return pair.second;
        if (label == pair.second)
            return pair.first;
    }
    if (label == QLatin1String(".") && decimalSeparator == QLatin1String(","))
        return QStringLiteral(",");
    if (label == QLatin1String(",") && decimalSeparator == QLatin1String("."))
        return QStringLiteral(".");
    return label;
}

TerminalGeometry terminalGeometry(QString &label, const QRectF &box,
                                  const QString &decimalSeparator)
{
    const double y0 = box.y();
    const double w = box.width();
    const double ht = box.height();
    TerminalGeometry g;
    g.y = y0 + ht * 0.5;
    g.h = ht;
    if ((label.size() == 1 && label.at(0).isLetterOrNumber()) || label == QLatin1String("?")) {
        g = {y0 + ht, ht * 0.5, TerminalClass::Plain, TerminalKind::Alphanumeric};
    } else if (label == QLatin1String("+") || label == QString(Times)
               || label == QString(Divide)) {
        g = {y0 + ht, (ht + ht) / 3, TerminalClass::Plain, TerminalKind::Operator};
    } else if (label == QLatin1String("/")) {
        g = {y0 + ht, ht * 0.5, TerminalClass::Plain, TerminalKind::Other};
    } else if (label == QLatin1String("=")) {
        g = {y0, ht, TerminalClass::Shrinkable, TerminalKind::Other};
    } else if (label == QLatin1String("-")) {
        g = {y0 + ht * 0.5, w * 4 / 5, TerminalClass::ThinCentred, TerminalKind::Other};
    } else if (label == QLatin1String(".")) {
        g = {y0 + ht * 0.5, ht * 4, TerminalClass::ThinBaseline, TerminalKind::Other};
    } else if (label == QLatin1String(",")) {
        g = {y0 + ht * 0.5, ht + ht, TerminalClass::ThinBaseline, TerminalKind::Other};
    } else if (label == QLatin1String("(") || label == QLatin1String(")")) {
        g = {y0 + ht * 0.5, ht / 3, TerminalClass::Stretchable, TerminalKind::Other};
    } else if (label == QString(Root)) {
        g = {y0 + ht - ht / 6, ht / 3, TerminalClass::Plain, TerminalKind::Other};
    }
    label = mapEngineLabel(label, decimalSeparator);
    return g;
}

double terminalCost(double score, double unitValue, int strokeCount)
{
    const double q = std::sqrt(score * unitValue);
    const double c = q > 0 ? -std::log(qMin(q, 1.0)) : 1000.0;
    return c * 0.3 * strokeCount;
}

bool rejectsTerminal(const QString &engineLabel, const TerminalRegion &region, double *cost)
{
    const QList<QRectF> &boxes = region.strokeBoxes;
    const int n = int(boxes.size());
    if (engineLabel == QString(Divide)) {
        if (region.smallestExtent > 100)
            return true;
        *cost += 0.25;
    }
    if (engineLabel == QString(Root) && n > 1 && isNoRootSign(boxes))
        return true;
    if (!engineLabel.isEmpty() && engineLabel.back().isDigit() && n > 1
        && (endsWithMark(engineLabel, boxes) || StrokeGrouping::holdsDot(boxes)))
        return true;
    // A flat line beside the rest is a minus sign or a bar of its own, an upright one a one,
    // whatever the rest is; only a four's stem may stand apart from the rest of its ink.
    if (StrokeGrouping::holdsLineBeside(boxes) || region.uprightBeside
        || (region.uprightApart && engineLabel != QLatin1String("4")))
        return true;
    // So is a wide flat line clear under the rest, a fraction bar under a numerator; under a
    // one, whose foot some lift off the stem as far, only a line wider than the one is high.
    const double least = engineLabel == QLatin1String("1") ? OneBarWidth : 0.0;
    if (StrokeGrouping::holdsBarUnder(boxes, least))
        return true;
    // A plus has two lines along the axes; with a bent one it is a four, of one stroke a four
    // written without lifting the pen, of three a bar across a digit.
    if (engineLabel == QLatin1String("+")
        && (n != 2 || (region.mostBent > PlusBend && !region.allSlanted)))
        return true;
    if (engineLabel == QLatin1String("5") && holdsWideBar(boxes))
        return true;
    // An equals sign has two lines.
    if (engineLabel == QLatin1String("=") && n == 1)
        return true;
    if (region.splitsSymbol)
        *cost += SplitCost;
    return false;
}

QString shapedLabel(const QString &engineLabel, const TerminalRegion &region)
{
    // The lines of a plus run along the axes; slanted ones make a times sign, and so do two
    // that are slanted much on average (a steep slash across a flatter one).
    if (engineLabel == QLatin1String("+") && region.strokeBoxes.size() == 2
        && (region.allSlanted || region.meanSlant > TimesMeanSlant))
        return QString(Times);
    return engineLabel;
}

QList<QPair<QString, double>> shapeTerminals(const TerminalRegion &region)
{
    const QList<QRectF> &boxes = region.strokeBoxes;
    const double split = region.splitsSymbol ? SplitCost : 0.0;
    QList<QPair<QString, double>> out;
    if (boxes.size() == 1 && StrokeGrouping::isDot(boxes.first(), region.digitBefore))
        out.append({QStringLiteral("."), terminalCost(DotScore, 1.0, 1) + split});
    if (boxes.size() == 2 && region.equalsLines)
        out.append({QStringLiteral("="), terminalCost(EqualsScore, 1.0, 2) + split});
    if (boxes.size() == 2 && region.plusLines)
        out.append({QStringLiteral("+"), terminalCost(PlusScore, 1.0, 2) + split});
    return out;
}
