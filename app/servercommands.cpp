#include "app/servercommands.h"

#include "app/appsettings.h"
#include "app/exitsequence.h"
#include "app/scrivelapp.h"
#include "app/settingsdocument.h"
#include "app/settingssubset.h"
#include "app/threadedlocalserver.h"
#include "pad/updater.h"
#include "pad/writepad.h"
#include "panel/mainframe.h"

#include <QLoggingCategory>

#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcSettings, "scrivel.app.settings")

} // namespace

ServerCommands::ServerCommands(ScrivelApp *app)
    : m_app(app)
{
}

void ServerCommands::setLocalServer(ThreadedLocalServer *server)
{
    server->setParent(m_app);
    m_localServer = server;
}

bool ServerCommands::takeRemoteRequest()
{
    return std::exchange(m_remoteRequest, false);
}

void ServerCommands::messageReceived(const QString &command, ThreadedLocalServer *server)
{
    ScrivelApp *app = m_app;
    QWidget *window = app->panelWindow();
    auto *panel = qobject_cast<MainFrame *>(window);
    QuickAccessHolder *quickAccess = app->quickAccess();
    const WindowState state = app->currentState();
    const bool machine = app->stateMachine();
    const bool menuShown = app->floatingMenuBar()->isFloatingMenuShown();
    if (command == QLatin1String("i")) {
        if (window && machine && state != WindowState::ShownUnderDialog) {
            app->fader()->stopAutoHideTimer();
            emit app->hideApplication();
        }
        server->reply(QStringLiteral("Hidding"));
    } else if (command == QLatin1String("s")) {
        if (window && machine && state != WindowState::ShownUnderDialog
            && state != WindowState::ShownWindowed && state != WindowState::ShownTransparent
            && !menuShown)
            emit app->trayIconTriggerActivation();
        server->reply(QStringLiteral("Showing"));
    } else if (command == QLatin1String("t")) {
        server->reply(window && app->isPanelHiddenState() ? QStringLiteral("Hidden")
                                                      : QStringLiteral("Shown"));
    } else if (command == QLatin1String("q")) {
        app->exitSequence()->runExitSequence();
        server->reply(QStringLiteral("Ok"));
    } else if (command == QLatin1String("w")) {
        if (app->isFullScreenState()) {
            m_remoteRequest = true;
            emit app->showWindowed();
        } else if (window && !window->isVisible()) {
            emit app->trayIconTriggerActivation();
        }
        server->reply(QStringLiteral("Ok"));
    } else if (command == QLatin1String("x")) {
        if (app->isFullScreenState()) {
            if (!menuShown)
                emit app->trayIconTriggerActivation();
        } else {
            if (panel)
                panel->undoEvent(Clear);
            emit app->showFullScreenMode();
        }
        server->reply(QStringLiteral("Ok"));
    } else if (command == QLatin1String("z")) {
        if (state == WindowState::FullScreenHidden && menuShown) {
            m_remoteRequest = true;
            quickAccess->checkInputForQuickAccessBehaviourFullScreen(false, 0);
            emit app->isNotVsdMoveBeforeWritingInApp();
            quickAccess->checkInputForQuickAccessBehaviourFullScreen(true, 5);
            if (auto *pad = panel ? qobject_cast<Writepad *>(panel->inputWidget()) : nullptr;
                pad && pad->updater())
                pad->updater()->unsetWritingCursor();
        }
        server->reply(QStringLiteral("Ok"));
    } else if (command.startsWith(QLatin1String("d ")) || command.startsWith(QLatin1String("f "))) {
        const QString fileName = command.mid(2);
        QString error;
        const bool done = command.startsWith(QLatin1Char('d'))
                              ? app->settings()->exportSettings(fileName, &error)
                              : app->settings()->importSettings(fileName, &error);
        if (!done)
            qCWarning(lcSettings).noquote() << error;
        server->reply(done ? QStringLiteral("Ok") : QStringLiteral("Fail"));
    } else if (command.startsWith(QLatin1String("u "))) {
        app->settings()->applySettingsSubset(subsetFromValues(command.mid(2)));
        server->reply(QStringLiteral("Ok"));
    }
}
