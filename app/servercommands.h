#pragma once

#include <QObject>
#include <QString>

class ScrivelApp;
class ThreadedLocalServer;

// The commands of a second instance, taken from the single-instance server and carried out on
// the running application.
class ServerCommands final : public QObject
{
    Q_OBJECT

public:
    explicit ServerCommands(ScrivelApp *app);

    // The single-instance server, owned by the application from here on.
    ThreadedLocalServer *localServer() const { return m_localServer; }
    void setLocalServer(ThreadedLocalServer *server);
    // Whether the last change to windowed or to the shown cursor came from a second instance;
    // the request is taken, and the next one awaited.
    bool takeRemoteRequest();

public slots:
    // Carries out a second instance's command and answers it through `server`.
    void messageReceived(const QString &command, ThreadedLocalServer *server);

private:
    // What the command does; its answer, none to an unknown command.
    QString carryOut(const QString &command);
    bool acceptsStateChange() const;
    QString hidePanel();
    QString showPanel();
    QString showWindowed();
    QString showFullScreen();
    QString showCursor();
    QString transferSettings(bool save, const QString &fileName);

    ScrivelApp *m_app;
    ThreadedLocalServer *m_localServer = nullptr;
    bool m_remoteRequest = false;
};
