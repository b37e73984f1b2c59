// Time from the pen-up of the last stroke of a five-word line to the result
// the cursive pad exports, through the scene, the pad controller, its
// oracle and the recognizer thread on the engine library; and the part of it
// spent on the GUI thread: the pen-up itself, and the result's way from the
// recognizer's answer to the export. Each run writes the line anew (FreshInk), which no
// cache holds; the same ink written a second time, which the word cache answers, is timed
// apart.

#include "bench/recognition/freshink.h"
#include "modes/cursivewritepad.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/updater.h"
#include "recognition/enginebinding.h"
#include "recognition/instantrecognizer.h"
#include "recognition/threadedrecoeventhandler.h"
#include "tests/recognition/handwriting/inkreader.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>

namespace {

const int runs = 100;
const unsigned seed = 20261217;
const QString line = QStringLiteral("the quick brown fox jumps");

struct Figures
{
    QList<double> endToEnd, penUp, result;
    int read = 0; // runs that read the line as written
};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

double maximum(const QList<double> &v)
{
    return v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end());
}

void print(const char *what, const QList<double> &v)
{
    std::printf("  %-34s median %6.2f ms  max %6.2f ms\n", what, median(v), maximum(v));
}

class Bench
{
public:
    Bench()
        : pad(BehaviourSettings(), ItemStyle(), WritingDirection::LeftToRight, nullptr, &magic,
              &clear)
    {
        magic.setCheckable(true);
        pad.initialize();
        pad.resize(1200, 300);
        pad.show();
        QObject::connect(&pad, &InputWidget::configStatus, [this](int s) { status = s; });
        QObject::connect(&pad, &InputWidget::exportModel, [this](const RecognitionResult &r) {
            exported = r.root().selectedCandidate().label();
            exportedAt = clock.nsecsElapsed();
        });
        clock.start();
    }

    bool configure()
    {
        LanguageEntry english;
        english.setLocale(QLocale("en_US"));
        english.setName("en_US");
        pad.setLanguage(english);
        if (!QTest::qWaitFor([this] { return status != 0; }, 20000) || status != 1)
            return false;
        QObject::connect(pad.recognizer()->handler(), &ThreadedRecoEventHandler::result,
                         pad.recognizer()->handler(),
                         [this] { answeredAt = clock.nsecsElapsed(); }, Qt::DirectConnection);
        return true;
    }

    void stroke(const Stroke &s)
    {
        QWidget *vp = pad.view()->viewport();
        const QPainterPath path = s.path();
        auto at = [&](int i) {
            return pad.view()->mapFromScene(QPointF(100, 300) + QPointF(path.elementAt(i)) * 2);
        };
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at(0));
        for (int i = 1; i + 1 < path.elementCount(); ++i)
            QTest::mouseMove(vp, at(i));
        const QPoint last = at(path.elementCount() - 1);
        const qint64 up = clock.nsecsElapsed();
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, last);
        penUpAt = up;
        penUpDone = clock.nsecsElapsed();
    }

    // Whether the pad has exported a result since the given time and is idle.
    bool idle(qint64 since)
    {
        return waitUntil([&] {
            return exportedAt > since && !exported.isEmpty()
                   && pad.updater()->state() == Updater::State::Idle
                   && pad.updater()->pendingStrokes().isEmpty();
        });
    }

    // Handles events as they come, sleeping only while there are none, until done or after
    // ten seconds: the result reaches the export at once, not at the next poll.
    bool waitUntil(const std::function<bool()> &done)
    {
        QTimer tick;
        tick.start(50);
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return done();
    }

    void clearPad()
    {
        UpdaterRequest clearing(UpdaterRequestKind::ClearContext);
        pad.updater()->processRequest(&clearing);
        UpdateIdle empty(RecognitionResult(), 1);
        pad.updater()->processRequest(&empty);
        exported.clear();
        exportedAt = 0;
    }

    // One run: all but the last stroke written and read, then the last one.
    bool run(const QList<Stroke> &ink, Figures &f)
    {
        clearPad();
        for (int i = 0; i + 1 < ink.size(); ++i)
            stroke(ink.at(i));
        if (!idle(0))
            return false;
        stroke(ink.last());
        if (!idle(penUpAt))
            return false;
        f.endToEnd << (exportedAt - penUpAt) / 1e6;
        f.penUp << (penUpDone - penUpAt) / 1e6;
        f.result << (exportedAt - answeredAt.load()) / 1e6;
        f.read += exported == line + ' ';
        return true;
    }

    QAction magic{"magic"};
    QAction clear{"clear"};
    CursiveWritepad pad;
    int status = 0;
    QString exported;
    QElapsedTimer clock;
    qint64 exportedAt = 0, penUpAt = 0, penUpDone = 0;
    std::atomic<qint64> answeredAt{0};
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString fixture = QStringLiteral(SCRIVEL_SOURCE_DIR "/tests/recognition/data/latin.ink");
    const QList<Stroke> ink = readInkFile(fixture).value(line);
    if (ink.isEmpty() || !startEngine()) {
        std::fprintf(stderr, "no fixture ink or no engine\n");
        return 1;
    }
    int failed = 0;
    Figures fresh, again;
    {
        Bench bench;
        if (!bench.configure()) {
            std::fprintf(stderr, "the pad was not configured\n");
            return 1;
        }
        FreshInk writer(seed);
        for (int i = 0; i < runs; ++i) {
            const QList<Stroke> written = writer.varied(ink);
            failed += !bench.run(written, fresh);
            failed += !bench.run(written, again);
        }
    }
    stopEngine();
    std::printf("Pen-up to exported result, %d strokes, five words, %d runs of fresh ink, each "
                "written again (%d runs failed)\n",
                int(ink.size()), runs, failed);
    print("end to end", fresh.endToEnd);
    print("GUI thread: pen-up", fresh.penUp);
    print("GUI thread: answer to export", fresh.result);
    std::printf("  read \"%s\" in %d of %d runs\n", qPrintable(line), fresh.read, runs);
    std::printf("The same ink written again (the word cache answers)\n");
    print("end to end", again.endToEnd);
    return failed == 2 * runs ? 1 : 0;
}
