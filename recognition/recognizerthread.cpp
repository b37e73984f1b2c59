/*
 * Hands the configuration to RecognizerEngine and the parent to QThread.
 */
#include "recognition/recognizerthread.h"

RecognizerThread::RecognizerThread(const RecognizerConfig &config, QObject *parent)
    : QThread(parent), RecognizerEngine(config)
{
}
