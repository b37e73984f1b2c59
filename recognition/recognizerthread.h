#pragma once

#include "recognition/recognizerengine.h"

#include <QThread>

// A recognizer on a thread of its own, whatever it reads: run makes its event handler inside
// the thread and announces it with configured(ok) in the owner's thread. The writing pads hold
// their recognizer, of any kind, through it.
class RecognizerThread : public QThread, public RecognizerEngine
{
    Q_OBJECT
public:
    RecognizerThread(const RecognizerConfig &config, QObject *parent = nullptr);

    // From the owner's thread, once configured: a run in progress stops at its next progress
    // report.
    virtual void abortRecognition() = 0;

signals:
    void configured(bool ok);
};
