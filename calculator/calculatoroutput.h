#pragma once

#include "windows/calcoutput.h"

// The calculator's solver and result writers, as the output integrator sends with them.
class CalculatorOutput final : public CalcOutput
{
public:
    RecognitionResult solved(const RecognitionResult &line, int decimals,
                             const QString &separator) const override;
    QString written(const RecognitionResult &line, CalcOutputMode mode) const override;
};
