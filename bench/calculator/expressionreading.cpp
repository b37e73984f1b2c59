/*
 * Drives the calculator's recognizer for the benches. calculatorHandler builds a handler set up
 * for the calculator. readStrokeByStroke grows a list of symbols one stroke at a time and hands
 * each prefix's model to readAll, which catches the handler's result signal while recognize()
 * runs. collect, editDistance and percent score a reading against what was written, and
 * ExpressionTally gathers those scores and timings. readStrokeByStroke clears the handler first,
 * and only the last stroke's reading and times survive in what it returns.
 */
#include "expressionreading.h"

#include "calcink.h"
#include "calculator/calcrecoeventhandler.h"
#include "recognition/enginebinding.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace expressionreading {

namespace {

// CPU time used by all threads of this process, in milliseconds; for example, 2 s and 500000000 ns
// give 2500.0. Unlike the QElapsedTimer wall clock, it leaves out time spent waiting.
double processorNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

RecognitionResult readAll(CalcRecoEventHandler &handler, const RecognitionResult &model)
{
    RecognitionResult out;
    // The lambda captures out by reference and is disconnected right after recognize(), so only a
    // result emitted before recognize() returns reaches out; if none is emitted, out stays a
    // default RecognitionResult.
    const auto c = QObject::connect(&handler, &CalcRecoEventHandler::result,
                                    [&](const RecognitionResult &r) { out = r; });
    handler.updateRecognitionResultEvent(model);
    handler.recognize();
    QObject::disconnect(c);
    return out;
}

std::unique_ptr<CalcRecoEventHandler> calculatorHandler()
{
    RecognizerConfig config;
    config.setCalculator();
    config.decimalSeparator = QStringLiteral(".");
    auto handler = std::make_unique<CalcRecoEventHandler>(engineBinding().engine, config);
    // When isConfigured() is false, the handler is destroyed here and the caller gets null.
    if (handler->isConfigured())
        return handler;
    std::fprintf(stderr, "the calculator's recognizer was not configured\n");
    return nullptr;
}

Reading readStrokeByStroke(CalcRecoEventHandler &handler, const QList<Stroke> &strokes)
{
    handler.clear();
    QList<calcink::Symbol> written;
    Reading out;
    QElapsedTimer clock;
    for (const Stroke &s : strokes) {
        written << calcink::Symbol{s};
        const RecognitionResult model = calcink::writtenModel(written);
        // Both clocks restart for every stroke after the model is built, so building the model is
        // not timed, and after the loop ms and processorMs cover only the last stroke's reading.
        clock.start();
        const double start = processorNow();
        out.result = readAll(handler, model);
        out.ms = clock.nsecsElapsed() / 1e6;
        out.processorMs = processorNow() - start;
    }
    return out;
}

// Depth first, parent before children, following only each node's selected candidate; out is
// appended to, never cleared.
void collect(const Segment &segment, int type, QList<Segment> &out)
{
    const ResultNode node = segment.selectedCandidate();
    if (node.type() == type)
        out << segment;
    for (const Segment &child : node.children())
        collect(child, type, out);
}

// Levenshtein distance over QChar units, keeping one row of the table: diagonal holds the previous
// row's value at j-1 before row[j-1] was overwritten. For example, "1+2" against "1-2" gives 1,
// and "12" against "" gives 2.
int editDistance(const QString &a, const QString &b)
{
    QList<int> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                               diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

double percent(int part, int whole)
{
    // A zero whole gives 0.0 instead of dividing by zero; percent(3, 4) gives 75.0.
    return whole ? 100.0 * part / whole : 0.0;
}

void ExpressionTally::add(const QString &written, const QString &read, int errors,
                          const Reading &r, const QString &prefix)
{
    ++expressions;
    // Each bool adds 0 or 1, so an exact reading counts in both exact and oneError, and an empty
    // reading counts as failed whatever errors says.
    exact += errors == 0;
    oneError += errors <= 1;
    failed += read.isEmpty();
    reading << r.ms;
    processor << r.processorMs;
    // Only the first misreadShown misreadings are kept as text, such as "2+3 -> 2+8" with prefix
    // in front; later ones still count in the totals.
    if (errors > 0 && misread.size() < misreadShown)
        misread << QStringLiteral("%1%2 -> %3").arg(prefix, written, read);
}

void ExpressionTally::printShares() const
{
    std::printf("%d expressions: exact %.1f %%, at most one symbol wrong %.1f %%\n", expressions,
                percent(exact, expressions), percent(oneError, expressions));
}

} // namespace expressionreading
