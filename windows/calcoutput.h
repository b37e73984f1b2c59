#pragma once

#include "model/calcoutputmode.h"
#include "model/recognitionresult.h"

#include <QString>

// What sending a calculator result needs of the calculator: solving the line and writing it in
// an output form. The program hands one to the output integrator.
class CalcOutput
{
public:
    virtual ~CalcOutput() = default;

    // The line with its solution, to `decimals` places with the given decimal separator; a
    // line without anything to solve comes back unchanged.
    virtual RecognitionResult solved(const RecognitionResult &line, int decimals,
                                     const QString &separator) const = 0;
    // The text of a line in an output form.
    virtual QString written(const RecognitionResult &line, CalcOutputMode mode) const = 0;
};
