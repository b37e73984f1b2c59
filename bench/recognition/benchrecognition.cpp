// Time from a pad's update to the emitted result, for a line of five
// handwritten words, through an instant recognizer and the engine library.

#include "bench/recognition/benchrecognizer.h"
#include "recognition/enginebinding.h"
#include "tests/recognition/handwriting/inkreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

const int runs = 100;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString fixture = QStringLiteral(SCRIVEL_SOURCE_DIR "/tests/recognition/data/latin.ink");
    const QList<Stroke> ink = readInkFile(fixture).value(QStringLiteral("the quick brown fox jumps"));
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
        const RecognitionResult model = unrecognisedModel(ink);
        QList<double> times;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            if (!recognizer.update(model)) {
                std::fprintf(stderr, "no result\n");
                return 1;
            }
            times.append(clock.nsecsElapsed() / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::printf("update to result, %d strokes, five words, %d runs\n", int(ink.size()), runs);
        std::printf("  median %.2f ms  min %.2f ms  max %.2f ms\n", times.at(runs / 2),
                    times.first(), times.last());
        std::printf("  recognised: \"%s\"\n",
                    qPrintable(recognizer.last().root().selectedCandidate().label()));
    }
    stopEngine();
    return 0;
}
