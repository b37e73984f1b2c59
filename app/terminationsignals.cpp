#include "app/terminationsignals.h"

#include "app/appsettings.h"
#include "app/exitsequence.h"
#include "app/scrivelapp.h"
#include "panel/mainframe.h"
#include "panel/paneltraining.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalSockets[2] = {-1, -1};
bool listening = false;

void onSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

// Quitting closes a shown panel, which writes the settings, but not one hidden in the tray. A
// panel that failed to load its resources writes nothing. A training is dropped first, as the
// panel does when the user quits during one, so that the language from before it is written.
void writeSettings(ScrivelApp *app)
{
    if (!app->panelWindow() || app->exitSequence()->exitCode() != 0)
        return;
    auto *panel = qobject_cast<MainFrame *>(app->panelWindow());
    if (panel && panel->training()->isTraining())
        panel->training()->cancelTrainingMode(QString());
    app->settings()->saveSettings();
}

} // namespace

void catchTerminationSignals()
{
    if (signalSockets[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void quitOnTerminationSignals(ScrivelApp *app)
{
    catchTerminationSignals();
    if (signalSockets[1] < 0 || listening)
        return;
    listening = true;
    auto *notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [app] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(signalSockets[1], &byte, 1);
        ExitSequence *exit = app->exitSequence();
        if (!exit->isForced())
            writeSettings(app);
        exit->forceExitSequence();
    });
}
