/*
 * Turns many screen signals into one `changed` signal. Every watched signal restarts a 100 ms
 * single-shot timer, so only the last signal of a burst lets `changed` fire. Screens present at
 * construction and each screen added later are watched. An added or removed screen, or a new
 * primary screen, also restarts the timer.
 */
#include "app/screenwatch.h"

#include <QGuiApplication>
#include <QScreen>

ScreenWatch::ScreenWatch(QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleDelay);
    connect(&m_settle, &QTimer::timeout, this, &ScreenWatch::changed);
    // qOverload<> picks the argument-free start, so each restart keeps the 100 ms interval.
    const auto settle = qOverload<>(&QTimer::start);
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        m_settle.start();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, &m_settle, settle);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, &m_settle, settle);
}

void ScreenWatch::watch(QScreen *screen)
{
    const auto settle = qOverload<>(&QTimer::start);
    connect(screen, &QScreen::geometryChanged, &m_settle, settle);
    connect(screen, &QScreen::availableGeometryChanged, &m_settle, settle);
    connect(screen, &QScreen::logicalDotsPerInchChanged, &m_settle, settle);
    connect(screen, &QScreen::physicalDotsPerInchChanged, &m_settle, settle);
}
