// Time of each update while a line of twenty handwritten words is written stroke by stroke,
// through an instant recognizer and the engine library: the pad sends the whole line at every
// stroke, so an update should cost what its new ink costs, not what the line costs. Each round
// writes the line anew (FreshInk), so that no round finds the words of another in a cache.

#include "bench/recognition/benchrecognizer.h"
#include "bench/recognition/freshink.h"
#include "recognition/enginebinding.h"
#include "tests/recognition/handwriting/inkreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

const int copies = 4;     // of the five-word fixture line, side by side
const int rounds = 5;     // the whole line is written this many times; the median counts
const double gap = 60.0;  // between the copies, as between words
const unsigned seed = 20261216;

// The five-word line written copies times along one line.
QList<Stroke> twentyWords(const QList<Stroke> &five)
{
    QRectF box;
    for (const Stroke &s : five)
        box = box.united(s.path().boundingRect());
    QList<Stroke> out;
    for (int c = 0; c < copies; ++c)
        for (const Stroke &s : five) {
            const QPainterPath path = s.path().translated(c * (box.width() + gap), 0);
            out.append(makePathStroke(path));
        }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString fixture = QStringLiteral(SCRIVEL_SOURCE_DIR "/tests/recognition/data/latin.ink");
    const QList<Stroke> five = readInkFile(fixture).value(QStringLiteral("the quick brown fox jumps"));
    if (five.isEmpty() || !startEngine()) {
        std::fprintf(stderr, "no fixture ink or no engine\n");
        return 1;
    }
    const QList<Stroke> line = twentyWords(five);
    {
        BenchRecognizer recognizer;
        if (!recognizer.start()) {
            std::fprintf(stderr, "recognizer not configured\n");
            return 1;
        }
        QList<QList<double>> times(line.size());
        QList<int> words(line.size());
        FreshInk fresh(seed);
        for (int round = 0; round < rounds; ++round) {
            const QList<Stroke> written = fresh.varied(line);
            for (int n = 1; n <= written.size(); ++n) {
                const RecognitionResult model = unrecognisedModel(written.mid(0, n));
                QElapsedTimer clock;
                clock.start();
                if (!recognizer.update(model)) {
                    std::fprintf(stderr, "no result\n");
                    return 1;
                }
                times[n - 1].append(clock.nsecsElapsed() / 1e6);
                words[n - 1] = int(recognizer.last().root().selectedCandidate().label().split(
                                       QLatin1Char(' '), Qt::SkipEmptyParts).size());
            }
        }
        std::printf("update to result while a %d-word line is written, %d strokes, median of %d\n",
                    5 * copies, int(line.size()), rounds);
        std::printf("  strokes  words  update ms\n");
        for (int n = 0; n < line.size(); ++n) {
            QList<double> t = times.at(n);
            std::sort(t.begin(), t.end());
            std::printf("  %7d  %5d  %9.2f\n", n + 1, words.at(n), t.at(t.size() / 2));
        }
        std::printf("  recognised: \"%s\"\n",
                    qPrintable(recognizer.last().root().selectedCandidate().label()));
    }
    stopEngine();
    return 0;
}
