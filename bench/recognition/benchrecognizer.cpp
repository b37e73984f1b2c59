/*
 * Runs an instant recognizer on its own thread and blocks the calling thread until that thread
 * answers. A configured signal and a result signal each bump a counter, store their payload and
 * quit one shared event loop. start waits for the configured announcement and only then listens
 * for results. update queues the model to the handler and waits for the result counter to grow.
 * Each wait also ends after a fixed deadline.
 */
#include "bench/recognition/benchrecognizer.h"

#include "recognition/threadedrecoeventhandler.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// Upper bound, in milliseconds, on each single wait for configuration or a result.
const int waitMs = 20000;

RecognizerConfig englishConfig()
{
    RecognizerConfig config;
    config.languageName = QStringLiteral("en_US");
    config.setResourceName(config.languageName);
    config.setFlag(RecognizerConfig::LeftToRight, true);
    config.resources = QStringList{":/data/languages/en_US/en_US-ak-cur.res",
                                   ":/data/languages/en_US/en_US-lk-text.res"};
    return config;
}

} // namespace

BenchRecognizer::BenchRecognizer()
    : m_recognizer(englishConfig())
{
    connect(&m_recognizer, &ThreadedRecognizer::configured, this, [this](bool configured) {
        m_configured = configured;
        ++m_announced;
        m_waiting.quit();
    });
}

bool BenchRecognizer::start()
{
    m_recognizer.start(QThread::LowPriority);
    // The configured signal must have arrived once (the count past 0) and must have reported true.
    if (!waitFor(m_announced, 0) || !m_configured)
        return false;
    // Connected only after configuration succeeds, so any result counted belongs to an update sent
    // after start.
    connect(m_recognizer.handler(), &ThreadedRecoEventHandler::result, this,
            [this](const RecognitionResult &r) {
                m_last = r;
                ++m_results;
                m_waiting.quit();
            });
    return true;
}

bool BenchRecognizer::update(const RecognitionResult &model)
{
    const int before = m_results;
    // Queued, so the slot runs in the handler's own thread. The method is looked up by name at run
    // time.
    QMetaObject::invokeMethod(m_recognizer.handler(), "updateRecognitionResultEvent",
                              Qt::QueuedConnection, Q_ARG(RecognitionResult, model));
    return waitFor(m_results, before);
}

bool BenchRecognizer::waitFor(const int &count, int before)
{
    // If the signal already arrived, the loop is skipped. Otherwise it runs until either signal or
    // the deadline quits it.
    if (count == before) {
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &m_waiting, &QEventLoop::quit);
        deadline.start(waitMs);
        m_waiting.exec();
    }
    return count > before;
}
