// Time from a pad's update to the emitted result, for a line of five handwritten words,
// through an instant recognizer and the engine library. Each timed run reads the line written
// anew (FreshInk), which no cache holds; the same ink sent a second time, which the word cache
// answers, is timed apart.

#include "bench/recognition/benchrecognizer.h"
#include "bench/recognition/freshink.h"
#include "recognition/enginebinding.h"
#include "tests/recognition/handwriting/inkreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

const int runs = 100;
const unsigned seed = 20261215;
const QString line = QStringLiteral("the quick brown fox jumps");

// The time of one update in milliseconds; negative when no result came.
double timedUpdate(BenchRecognizer &recognizer, const RecognitionResult &model)
{
    QElapsedTimer clock;
    clock.start();
    if (!recognizer.update(model))
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

void print(const char *what, QList<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("  %-36s median %6.2f ms  min %6.2f ms  max %6.2f ms\n", what,
                times.at(times.size() / 2), times.first(), times.last());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString fixture = QStringLiteral(SCRIVEL_SOURCE_DIR "/tests/recognition/data/latin.ink");
    const QList<Stroke> ink = readInkFile(fixture).value(line);
    if (ink.isEmpty() || !startEngine()) {
        std::fprintf(stderr, "no fixture ink or no engine\n");
        return 1;
    }
    {
        BenchRecognizer recognizer;
        if (!recognizer.start()) {
            std::fprintf(stderr, "recognizer not configured\n");
            return 1;
        }
        FreshInk fresh(seed);
        QList<double> first, again;
        int read = 0;
        for (int i = 0; i < runs; ++i) {
            const RecognitionResult model = unrecognisedModel(fresh.varied(ink));
            const double ms = timedUpdate(recognizer, model);
            read += recognizer.last().root().selectedCandidate().label() == line;
            const double repeated = timedUpdate(recognizer, model);
            if (ms < 0 || repeated < 0) {
                std::fprintf(stderr, "no result\n");
                return 1;
            }
            first.append(ms);
            again.append(repeated);
        }
        std::printf("update to result, %d strokes, five words, %d runs\n", int(ink.size()), runs);
        print("fresh ink (each run varied)", first);
        print("the same ink again (cache answers)", again);
        std::printf("  read \"%s\" in %d of %d runs\n", qPrintable(line), read, runs);
    }
    stopEngine();
    return 0;
}
