#pragma once

#include "model/recognitionresult.h"
#include "recognition/instantrecognizer.h"

#include <QEventLoop>
#include <QObject>

// The instant recognizer of the English configuration, driven as a pad drives it: an update
// sends the whole ink and waits for the result.
class BenchRecognizer : public QObject
{
    Q_OBJECT
public:
    BenchRecognizer();

    // Starts the recognizer's thread; false when it is not configured within the wait.
    bool start();
    // Sends the model as an update; false when no result came within the wait.
    bool update(const RecognitionResult &model);
    const RecognitionResult &last() const { return m_last; }

private:
    // Runs the event loop, sleeping between events, until the count grows; false after the wait.
    bool waitFor(const int &count, int before);

    QEventLoop m_waiting;
    InstantRecognizer m_recognizer;
    RecognitionResult m_last;
    int m_results = 0;
    int m_announced = 0;
    bool m_configured = false;
};
