// ScrivelApp: the commands of a second instance, taken from the single-instance server.

#include "app/scrivelapp.h"

#include "app/settingsdocument.h"
#include "app/settingssubset.h"
#include "app/threadedlocalserver.h"
#include "pad/updater.h"
#include "pad/writepad.h"
#include "panel/mainframe.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcSettings, "scrivel.app.settings")

} // namespace

// The application becomes the parent, so the server is deleted with it.
void ScrivelApp::setLocalServer(ThreadedLocalServer *server)
{
    server->setParent(this);
    m_localServer = server;
}

// Commands match exactly, except the settings commands, which match by prefix. Each known command
// is answered even when it changes nothing; an unknown command gets no reply, so the second
// instance waits out its read timeout.
void ScrivelApp::messageReceived(const QString &command, ThreadedLocalServer *server)
{
    auto *panel = qobject_cast<MainFrame *>(m_panel.data());
    const WindowState state = currentState();
    const bool menuShown = m_fullScreen.isFloatingMenuShown();
    if (command == QLatin1String("i")) {
        // Acts only with a panel and a machine, and not under a dialog. The auto-hide timer stops
        // before hiding.
        if (m_panel && m_machine && state != WindowState::ShownUnderDialog) {
            m_fader.stopAutoHideTimer();
            emit hideApplication();
        }
        server->reply(QStringLiteral("Hidding"));
    } else if (command == QLatin1String("s")) {
        // Shows the panel only when it is neither windowed, nor transparent, nor under a dialog,
        // and no floating menu is open; this does what a tray click does.
        if (m_panel && m_machine && state != WindowState::ShownUnderDialog
            && state != WindowState::ShownWindowed && state != WindowState::ShownTransparent
            && !menuShown)
            emit trayIconTriggerActivation();
        server->reply(QStringLiteral("Showing"));
    } else if (command == QLatin1String("t")) {
        // Without a panel the reply is "Shown"; the second instance then exits with 2, or with 3
        // for "Hidden".
        server->reply(m_panel && isPanelHiddenState() ? QStringLiteral("Hidden")
                                                      : QStringLiteral("Shown"));
    } else if (command == QLatin1String("q")) {
        // The exit sequence runs before the reply, and its last step follows later on a timer.
        runExitSequence();
        server->reply(QStringLiteral("Ok"));
    } else if (command == QLatin1String("w")) {
        // From full screen, the request is marked as remote and the program switches to windowed;
        // otherwise a hidden panel is shown as a tray click would show it.
        if (isFullScreenState()) {
            m_remoteRequest = true;
            emit showWindowed();
        } else if (m_panel && !m_panel->isVisible()) {
            emit trayIconTriggerActivation();
        }
        server->reply(QStringLiteral("Ok"));
    } else if (command == QLatin1String("x")) {
        // Already in full screen, the command acts as a tray click unless the floating menu is
        // open; otherwise the panel is cleared before full screen is shown.
        if (isFullScreenState()) {
            if (!menuShown)
                emit trayIconTriggerActivation();
        } else {
            if (panel)
                panel->undoEvent(Clear);
            emit showFullScreenMode();
        }
        server->reply(QStringLiteral("Ok"));
    } else if (command == QLatin1String("z")) {
        // Acts only in the full-screen-hidden state while the floating menu is shown.
        if (state == WindowState::FullScreenHidden && menuShown) {
            m_remoteRequest = true;
            m_fullScreen.checkInputForQuickAccessBehaviourFullScreen(false, 0);
            emit isNotVsdMoveBeforeWritingInApp();
            m_fullScreen.checkInputForQuickAccessBehaviourFullScreen(true, 5);
            if (auto *pad = panel ? qobject_cast<Writepad *>(panel->inputWidget()) : nullptr;
                pad && pad->updater())
                pad->updater()->unsetWritingCursor();
        }
        server->reply(QStringLiteral("Ok"));
    } else if (command.startsWith(QLatin1String("d ")) || command.startsWith(QLatin1String("f "))) {
        // The file name is everything after the two-character prefix: "d settings.ini" gives
        // "settings.ini".
        const QString fileName = command.mid(2);
        QString error;
        const bool done = command.startsWith(QLatin1Char('d')) ? exportSettings(fileName, &error)
                                                                : importSettings(fileName, &error);
        if (!done)
            qCWarning(lcSettings).noquote() << error;
        // "Fail" makes the second instance exit with -1.
        server->reply(done ? QStringLiteral("Ok") : QStringLiteral("Fail"));
    } else if (command.startsWith(QLatin1String("u "))) {
        applySettingsSubset(subsetFromValues(command.mid(2)));
        server->reply(QStringLiteral("Ok"));
    }
}
