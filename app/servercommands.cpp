/*
 * Carries out the short text commands that a second instance sends over the single-instance
 * server, acting on the running application and sending back a short answer. messageReceived
 * passes each command to carryOut, which picks a handler either by exact text or by a
 * two-character prefix. Several handlers only emit ScrivelApp signals, so the state change itself
 * happens in the window state machine. The windowed and cursor handlers set m_remoteRequest, which
 * takeRemoteRequest reads and clears, so each such request is seen at most once.
 */
#include "app/servercommands.h"

#include "app/appsettings.h"
#include "app/exitsequence.h"
#include "app/floatingmenubar.h"
#include "app/panelfader.h"
#include "app/quickaccessholder.h"
#include "app/scrivelapp.h"
#include "app/settingsdocument.h"
#include "app/settingssubset.h"
#include "app/threadedlocalserver.h"
#include "app/windowstatemachine.h"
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
    // Parenting the server to the application ties its lifetime to the application under Qt's
    // ownership; this object only keeps the pointer.
    server->setParent(m_app);
    m_localServer = server;
}

bool ServerCommands::takeRemoteRequest()
{
    // Returns the flag and clears it in one step: after a remote windowed or cursor request, the
    // first call gives true and every later call gives false until the next request.
    return std::exchange(m_remoteRequest, false);
}

void ServerCommands::messageReceived(const QString &command, ThreadedLocalServer *server)
{
    // An empty answer means an unknown command, and then no reply is sent at all.
    const QString answer = carryOut(command);
    if (!answer.isEmpty())
        server->reply(answer);
}

QString ServerCommands::carryOut(const QString &command)
{
    if (command == QLatin1String("i"))
        return hidePanel();
    if (command == QLatin1String("s"))
        return showPanel();
    // The answer is Hidden only when a panel window exists and the application is in a hidden
    // state; with no panel it is Shown.
    if (command == QLatin1String("t"))
        return m_app->panelWindow() && m_app->isPanelHiddenState() ? QStringLiteral("Hidden")
                                                                   : QStringLiteral("Shown");
    if (command == QLatin1String("q")) {
        m_app->exitSequence()->runExitSequence();
        return QStringLiteral("Ok");
    }
    if (command == QLatin1String("w"))
        return showWindowed();
    if (command == QLatin1String("x"))
        return showFullScreen();
    if (command == QLatin1String("z"))
        return showCursor();
    // A d or f followed by a space carries a file name: d exports the settings to it and f imports
    // them. For "d backup.ini", mid(2) gives "backup.ini" and save is true.
    if (command.startsWith(QLatin1String("d ")) || command.startsWith(QLatin1String("f ")))
        return transferSettings(command.startsWith(QLatin1Char('d')), command.mid(2));
    if (command.startsWith(QLatin1String("u "))) {
        // The rest of a u command is a space-separated list of key=value words, applied at once;
        // the answer is Ok whatever the words held.
        m_app->settings()->applySettingsSubset(subsetFromValues(command.mid(2)));
        return QStringLiteral("Ok");
    }
    return QString();
}

// Whether a window-state change may be asked of the application now.
bool ServerCommands::acceptsStateChange() const
{
    // A change needs both the panel window and the state machine, and is refused while the panel
    // is under a dialog.
    return m_app->panelWindow() && m_app->stateMachine()
           && m_app->currentState() != WindowState::ShownUnderDialog;
}

QString ServerCommands::hidePanel()
{
    if (acceptsStateChange()) {
        // The auto-hide timer is stopped before hideApplication is emitted; the answer is the same
        // whether or not the request was accepted.
        m_app->fader()->stopAutoHideTimer();
        emit m_app->hideApplication();
    }
    return QStringLiteral("Hidding");
}

QString ServerCommands::showPanel()
{
    const WindowState state = m_app->currentState();
    // The tray activation signal serves as the show request, so it is held back where it would not
    // show the panel: in ShownWindowed the same signal leads the machine to hiding, and it is also
    // held back in ShownTransparent or while the floating menu is up.
    if (acceptsStateChange() && state != WindowState::ShownWindowed
        && state != WindowState::ShownTransparent
        && !m_app->floatingMenuBar()->isFloatingMenuShown())
        emit m_app->trayIconTriggerActivation();
    return QStringLiteral("Showing");
}

QString ServerCommands::showWindowed()
{
    QWidget *window = m_app->panelWindow();
    // From full screen the request goes through showWindowed and is marked remote; otherwise only
    // a hidden panel is shown, through the tray activation, and a visible one is left as it is.
    if (m_app->isFullScreenState()) {
        m_remoteRequest = true;
        emit m_app->showWindowed();
    } else if (window && !window->isVisible()) {
        emit m_app->trayIconTriggerActivation();
    }
    return QStringLiteral("Ok");
}

QString ServerCommands::showFullScreen()
{
    // Already in full screen, the tray activation is sent unless the floating menu is up;
    // otherwise the panel's ink is cleared before full screen is requested.
    if (m_app->isFullScreenState()) {
        if (!m_app->floatingMenuBar()->isFloatingMenuShown())
            emit m_app->trayIconTriggerActivation();
    } else {
        if (auto *panel = m_app->mainFrame())
            panel->undoEvent(Clear);
        emit m_app->showFullScreenMode();
    }
    return QStringLiteral("Ok");
}

// From the floating menu alone, transparent writing starts with the pen cursor writing.
QString ServerCommands::showCursor()
{
    // Acts only in FullScreenHidden with the floating menu shown; any other case answers Ok
    // without doing anything.
    if (m_app->currentState() != WindowState::FullScreenHidden
        || !m_app->floatingMenuBar()->isFloatingMenuShown())
        return QStringLiteral("Ok");
    QuickAccessHolder *quickAccess = m_app->quickAccess();
    m_remoteRequest = true;
    // The quick-access check runs with false and 0, then the signal moves the machine from
    // FullScreenHidden into the transparent group, then the check runs again with true and 5.
    quickAccess->checkInputForQuickAccessBehaviourFullScreen(false, 0);
    emit m_app->isNotVsdMoveBeforeWritingInApp();
    quickAccess->checkInputForQuickAccessBehaviourFullScreen(true, 5);
    auto *panel = m_app->mainFrame();
    // The writing cursor is unset only when the panel's input widget is a Writepad with an
    // updater; otherwise this step is skipped.
    if (auto *pad = panel ? qobject_cast<Writepad *>(panel->inputWidget()) : nullptr;
        pad && pad->updater())
        pad->updater()->unsetWritingCursor();
    return QStringLiteral("Ok");
}

// Writes (`save`) or reads the settings file.
QString ServerCommands::transferSettings(bool save, const QString &fileName)
{
    QString error;
    // The error text goes only to the log; the caller receives just Ok or Fail.
    const bool done = save ? m_app->settings()->exportSettings(fileName, &error)
                           : m_app->settings()->importSettings(fileName, &error);
    if (!done)
        qCWarning(lcSettings).noquote() << error;
    return done ? QStringLiteral("Ok") : QStringLiteral("Fail");
}
