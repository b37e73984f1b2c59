#include "windows/calcservices.h"

namespace {

CalcServices::Solver installedSolver = nullptr;
CalcServices::Writer installedWriter = nullptr;

} // namespace

CalcPreferences CalcServices::settings()
{
    return SettingsStore().calcPreferences();
}

void CalcServices::setSolver(Solver solver)
{
    installedSolver = solver;
}

void CalcServices::setWriter(Writer writer)
{
    installedWriter = writer;
}

RecognitionResult CalcServices::solveExpression(const RecognitionResult &result, int decimals,
                                                const QString &solverText)
{
    if (!installedSolver)
        return result;
    RecognitionResult solved;
    installedSolver(solved, result, decimals, solverText);
    return solved;
}

QString CalcServices::formatCalcResult(const RecognitionResult &result,
                                      const CalcPreferences &settings)
{
    const CalcOutputMode mode = settings.solveAuto ? settings.sendMode : CalcOutputMode::Text;
    switch (mode) {
    case CalcOutputMode::ResultOnly:
    case CalcOutputMode::Spreadsheet:
    case CalcOutputMode::Html:
    case CalcOutputMode::Text:
        return installedWriter ? installedWriter(result, int(mode))
                               : result.root().selectedCandidate().label();
    default:
        return QString();
    }
}
