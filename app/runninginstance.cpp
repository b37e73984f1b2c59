/*
 * Decides at startup whether this process is the first instance of `name` or a later one. The
 * first instance takes a lock file named after the local-server address and later listens through
 * a ThreadedLocalServer whose messages go to ServerCommands. A later instance connects to that
 * server, checks its greeting, sends one command built from its options and waits for the answer.
 * It then sends a closing message and turns the answer into its exit code. The lock lives in a
 * file-scope pointer shared by takeInstanceLock, startInstanceServer and releaseInstanceLock, so
 * the server starts only after connectToRunningInstance has taken the lock.
 */
#include "app/runninginstance.h"

#include "app/servercommands.h"
#include "app/threadedlocalserver.h"
#include "windows/winutils.h"

#include <QLocalSocket>
#include <QLockFile>

#include <memory>

namespace {

// In milliseconds: the wait for a connection, for each message read or written, and for the server
// to drop the link at the end.
const int connectTimeout = 200;
const int messageTimeout = 5000;
const int disconnectTimeout = 500;

// Held for the life of the process by the first instance. A lock left by an instance that
// died is stale and taken over.
std::unique_ptr<QLockFile> instanceLock;

// The lock object is made once per process; a later call only reports whether that lock is still
// held, so a lock given up through releaseInstanceLock is never taken again. A stale-lock time of
// 0 turns off age-based staleness, so a long-running first instance keeps its lock; tryLock(0)
// does not wait for a held one.
bool takeInstanceLock(const QString &name)
{
    if (instanceLock)
        return instanceLock->isLocked();
    instanceLock = std::make_unique<QLockFile>(ThreadedLocalServer::address(name)
                                               + QStringLiteral(".lock"));
    instanceLock->setStaleLockTime(0);
    return instanceLock->tryLock(0);
}

// abort drops the connection and any unsent data at once; close then resets the device.
void closeSocket(QLocalSocket *socket)
{
    socket->abort();
    socket->close();
}

// Returns 1 without sending a command when no server answers within 200 ms or when the server's
// first message is not exactly `name`. Every message carries the prefix "name:"; with the name
// "scrivel" and the quit option, it sends "scrivel:q" and then "scrivel:c".
int askRunningInstance(const QString &name, const ParsedArguments &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(ThreadedLocalServer::address(name), QIODevice::ReadWrite);
    bool ok = socket.waitForConnected(connectTimeout);
    // readMessage rewrites `ok`, so the last test catches a read that timed out even when the
    // connection itself succeeded.
    if (!ok || ThreadedLocalServer::readMessage(&socket, &ok, messageTimeout) != name || !ok) {
        closeSocket(&socket);
        return 1;
    }
    const QString command = instanceCommand(arguments);
    const QString prefix = name + QLatin1Char(':');
    QString answer;
    // The running instance answers no empty command: there is nothing to wait for.
    if (ThreadedLocalServer::writeMessage(&socket, prefix + command, messageTimeout)
        && !command.isEmpty())
        answer = ThreadedLocalServer::readMessage(&socket, &ok, messageTimeout);
    // The closing message goes out whatever happened to the command. The wait of up to 500 ms lets
    // the server end the link before the socket is aborted.
    ThreadedLocalServer::writeMessage(&socket, prefix + QLatin1Char('c'), messageTimeout);
    if (socket.state() == QLocalSocket::ConnectedState)
        socket.waitForDisconnected(disconnectTimeout);
    closeSocket(&socket);
    // An empty command or a failed read leaves `answer` empty, which gives exit code 1.
    return instanceExitCode(answer);
}

} // namespace

// The order of the tests sets precedence: with both the test and quit options, the command is "t".
// The settings commands carry their argument after one space, for example "f " followed by the
// file name.
QString instanceCommand(const ParsedArguments &arguments)
{
    const QList<CommandLineOption> &options = arguments.options;
    if (hasOption(options, HideOption))
        return QStringLiteral("i");
    if (hasOption(options, NoOption))
        return QStringLiteral("s");
    if (hasOption(options, TestOption))
        return QStringLiteral("t");
    if (hasOption(options, QuitOption))
        return QStringLiteral("q");
    if (hasOption(options, SaveSettingsOption))
        return QStringLiteral("d ") + arguments.saveSettingsFile;
    if (hasOption(options, LoadSettingsOption))
        return QStringLiteral("f ") + arguments.loadSettingsFile;
    if (hasOption(options, SetValuesOption))
        return QStringLiteral("u ") + arguments.setValues;
    if (hasOption(options, FullScreenOption))
        return QStringLiteral("x");
    if (hasOption(options, WindowedOption))
        return QStringLiteral("w");
    if (hasOption(options, ShowCursorOption))
        return QStringLiteral("z");
    return QString();
}

// Replies such as "Ok", "Showing" and "Hidding", and an empty answer, all give 1.
int instanceExitCode(const QString &answer)
{
    if (answer == QLatin1String("Shown"))
        return 2;
    if (answer == QLatin1String("Hidden"))
        return 3;
    if (answer == QLatin1String("Fail"))
        return -1;
    return 1;
}

// An empty address leaves no place for a socket or a lock file. Both isFirstInstance and the lock
// must succeed: a lock held elsewhere sends this process to the running instance even when
// isFirstInstance reports it as the first.
int connectToRunningInstance(const QString &name, const ParsedArguments &arguments)
{
    if (ThreadedLocalServer::address(name).isEmpty()) {
        qWarning("No private runtime folder: this instance neither finds nor serves others");
        return 0;
    }
    if (isFirstInstance(name) && takeInstanceLock(name))
        return 0;
    return askRunningInstance(name, arguments);
}

// Makes at most two attempts, and only while `commands` has no server. A server that fails to
// listen is deleted; one that listens is handed to `commands`. With the direct connection, the
// slot runs in the thread that emits, not queued to the thread of `commands`.
void startInstanceServer(const QString &name, ServerCommands *commands)
{
    if (!instanceLock || !instanceLock->isLocked())
        return;
    for (int attempt = 0; attempt < 2 && !commands->localServer(); ++attempt) {
        auto *server = new ThreadedLocalServer(name);
        QObject::connect(server, &ThreadedLocalServer::messageReceived, commands,
                         &ServerCommands::messageReceived, Qt::DirectConnection);
        if (server->listen())
            commands->setLocalServer(server);
        else
            delete server;
    }
}

// Keeps the lock object, so a later takeInstanceLock returns false and startInstanceServer does
// nothing.
void releaseInstanceLock()
{
    if (instanceLock)
        instanceLock->unlock();
}
