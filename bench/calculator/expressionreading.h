#pragma once

#include "model/recognitionresult.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class CalcRecoEventHandler;

// What the calculator benches share: strokes handed to the calculator's recognizer one by one
// as the pad hands them over, the last one timed, and the tally of expressions read.
namespace expressionreading {

struct Reading
{
    RecognitionResult result;
    double ms = 0;          // last stroke to reading, on the clock
    double processorMs = 0; // the same in processor time of the process
};

// The calculator's recognizer configured as the pad configures it, with "." for decimals;
// null, with a message on stderr, when it cannot be configured.
std::unique_ptr<CalcRecoEventHandler> calculatorHandler();
Reading readStrokeByStroke(CalcRecoEventHandler &handler, const QList<Stroke> &strokes);
// The handler's reading of a result model, handed over at once.
RecognitionResult readAll(CalcRecoEventHandler &handler, const RecognitionResult &model);

// The segments under segment (itself included) whose selected candidate has this type.
void collect(const Segment &segment, int type, QList<Segment> &out);
int editDistance(const QString &a, const QString &b);
double percent(int part, int whole);

// Expressions read exactly and with at most one symbol wrong, the first ones misread and the
// time of each reading.
struct ExpressionTally
{
    // errors: symbols wrong (0 when read exactly); a reading of nothing counts as failed.
    void add(const QString &written, const QString &read, int errors, const Reading &reading,
             const QString &prefix = QString());
    void printShares() const;

    int expressions = 0, exact = 0, oneError = 0, failed = 0;
    int misreadShown = 12;
    QStringList misread;
    QList<double> reading, processor;
};

} // namespace expressionreading
