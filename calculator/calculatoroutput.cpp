/*
 * Hands the output integrator's two calls to calculator code: solved runs solveExpression into a
 * fresh result, and written passes the mode to formatCalcResult as an int.
 */
#include "calculator/calculatoroutput.h"

#include "calculator/calcresultwriters.h"
#include "calculator/solveexpression.h"

RecognitionResult CalculatorOutput::solved(const RecognitionResult &line, int decimals,
                                           const QString &separator) const
{
    RecognitionResult result;
    solveExpression(result, line, decimals, separator);
    return result;
}

QString CalculatorOutput::written(const RecognitionResult &line, CalcOutputMode mode) const
{
    return formatCalcResult(line, int(mode));
}
