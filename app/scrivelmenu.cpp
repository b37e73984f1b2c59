/*
 * A pop-up menu that locks panel hiding while it is visible and starts a 500 ms guard timer each
 * time it is shown. Mouse presses during the guard are accepted and dropped. When the guard fires,
 * it stops and pending events are processed for up to 10 ms.
 */
#include "app/scrivelmenu.h"

#include "app/scrivelapp.h"

#include <QMouseEvent>
#include <QTimerEvent>

namespace {

constexpr int GuardMs = 500;

} // namespace

ScrivelMenu::ScrivelMenu(ScrivelApp *app, QWidget *parent)
    : QMenu(parent)
    , m_app(app)
{
}

ScrivelMenu::ScrivelMenu(ScrivelApp *app, const QString &title, QWidget *parent)
    : QMenu(title, parent)
    , m_app(app)
{
}

ScrivelMenu::~ScrivelMenu()
{
    if (m_guard.isActive())
        m_guard.stop();
}

void ScrivelMenu::lockPanelHiding(bool lock)
{
    // The lock is set only while the application has a panel window.
    if (m_app && m_app->panelWindow())
        m_app->setLockHiding(lock);
}

void ScrivelMenu::timerEvent(QTimerEvent *event)
{
    // Other timers, including QMenu's own, go to the base class.
    if (event->timerId() != m_guard.timerId()) {
        QMenu::timerEvent(event);
        return;
    }
    m_guard.stop();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void ScrivelMenu::mousePressEvent(QMouseEvent *event)
{
    if (m_guard.isActive()) {
        event->accept();
        return;
    }
    QMenu::mousePressEvent(event);
}

void ScrivelMenu::showEvent(QShowEvent *event)
{
    // A menu with this title gets its geometry set to its current position and size before it is
    // shown.
    if (title() == QLatin1String("languageMenu"))
        setGeometry(QRect(pos(), size()));
    lockPanelHiding(true);
    QMenu::showEvent(event);
    // The guard starts after the base class shows the menu, and restarts on every showing.
    m_guard.start(GuardMs, this);
    emit menuShown(this);
}

void ScrivelMenu::hideEvent(QHideEvent *event)
{
    lockPanelHiding(false);
    QMenu::hideEvent(event);
    emit menuHidden(this);
}
