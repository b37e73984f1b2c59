/*
 * Fades and auto-hides the panel window once the pointer leaves it. checkCursorPosition tracks
 * crossings of the panel's edge. A leave arms a start delay, after which a timeline lowers the
 * opacity; when it ends, a basic timer emits autoHideTimeout. An entry stops all of them and
 * restores the opacity.
 */
#include "app/panelfader.h"

#include "app/appsettings.h"
#include "app/scrivelapp.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "panel/paneltraining.h"

#include <QMenu>
#include <QTimerEvent>

PanelFader::PanelFader(ScrivelApp *app)
    : m_app(app)
{
    connect(&m_fadeLine, &QTimeLine::frameChanged, this, &PanelFader::fadingOut);
    // The auto-hide countdown begins only once the fade has run to its end.
    connect(&m_fadeLine, &QTimeLine::finished, this, &PanelFader::startAutoHideTimer);
    m_fadeStartTimer.setSingleShot(true);
    connect(&m_fadeStartTimer, &QTimer::timeout, this, &PanelFader::startFadeTimeLine);
}

PanelFader::~PanelFader()
{
    m_fadeLine.stop();
}

void PanelFader::setPanelOpacity(qreal opacity)
{
    if (QWidget *panel = m_app->panelWindow())
        panel->setWindowOpacity(opacity);
}

void PanelFader::enableAutoHiding()
{
    if (m_app->isFullScreenState() || m_app->currentState() == WindowState::FullScreenHidden
        || !m_app->panelWindow())
        return;
    auto *panel = m_app->mainFrame();
    const bool menuShown = panel && panel->menus()->contextMenu()->isVisible();
    const bool training = panel && panel->training()->isTraining();
    // Nothing starts while the pointer is over the panel or while something holds the panel open.
    if (!m_pointerOutside || menuShown || m_app->isHidingLocked() || training)
        return;
    // With fading on, the start delay leads to the fade; with fading off, or with a fade already
    // running, the auto-hide countdown starts at once.
    if (m_app->settings()->preferences().behaviour.fadeOut && m_fadeLine.state() != QTimeLine::Running)
        m_fadeStartTimer.start(m_app->behaviourTimings().fadeStart);
    else
        startAutoHideTimer();
}

void PanelFader::disableAutoHiding()
{
    setPanelOpacity(0.99);
    m_fadeStartTimer.stop();
    m_fadeLine.stop();
    m_autoHideTimer.stop();
}

void PanelFader::startAutoHideTimer()
{
    m_autoHideTimer.start(m_app->behaviourTimings().autoHide, this);
}

void PanelFader::stopAutoHideTimer()
{
    m_autoHideTimer.stop();
}

void PanelFader::startFadeTimeLine()
{
    m_fadeLine.stop();
    m_fadeLine.setDuration(m_app->behaviourTimings().fade);
    m_fadeLine.setEasingCurve(QEasingCurve::Linear);
    m_fadeLine.setUpdateInterval(20);
    // Frames run down from 10000 to 0 with linear easing, so the half-way frame is about 5000.
    m_fadeLine.setFrameRange(10000, 0);
    m_fadeLine.setCurrentTime(0);
    m_fadeLine.start();
}

// The panel fades during the second half of the line only, from full opacity to 30 %.
void PanelFader::fadingOut(int frame)
{
    const int half = m_fadeLine.frameForTime(m_fadeLine.duration() / 2);
    const int end = m_fadeLine.endFrame();
    if (m_fadeLine.currentTime() < m_fadeLine.duration() / 2 || half == end)
        return;
    // E.g. frame 2500: (2500 − 5000)/(0 − 5000) = 0.5, so the opacity is (100 − 35)/100 = 0.65;
    // frame 0 gives 0.30.
    setPanelOpacity((100.0 - 70.0 * (frame - half) / (end - half)) / 100.0);
}

void PanelFader::checkCursorPosition(const QPoint &point)
{
    QWidget *panel = m_app->panelWindow();
    if (!panel)
        return;
    const bool inside = panel->geometry().contains(point);
    // Only crossings of the panel's edge act; further points on the same side restart nothing.
    if (inside && m_pointerOutside) {
        m_pointerOutside = false;
        disableAutoHiding();
    } else if (!inside && !m_pointerOutside) {
        m_pointerOutside = true;
        enableAutoHiding();
    }
}

void PanelFader::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_autoHideTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Stopped on its first tick, so the basic timer fires once for each start.
    m_autoHideTimer.stop();
    emit autoHideTimeout();
}
