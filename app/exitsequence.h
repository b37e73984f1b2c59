#pragma once

#include <QObject>
#include <QString>

class ScrivelApp;

// The exit sequence: the message of a pending exit code, then, after the integrator's delay,
// the end of the event loop with that code's result.
class ExitSequence final : public QObject
{
    Q_OBJECT

public:
    explicit ExitSequence(ScrivelApp *app);

    int exitCode() const { return m_exitCode; }
    // Whether a forced sequence runs.
    bool isForced() const { return m_forced; }
    void setExitError(int code, const QString &detail);
    // The message that the exit sequence shows for a code; empty for none.
    static QString exitMessage(int code, const QString &detail);

public slots:
    // The entry of ExitScrivel: an exit from the system check fails with code 1.
    void enterExitScrivelState();
    void scheduleExitSequence();
    void runExitSequence();
    // The same sequence, whose end no window can refuse; asked again while it runs (its
    // message open, its delay pending), it ends the event loop at once.
    void forceExitSequence();

private slots:
    void lastExitSequencePart();

private:
    ScrivelApp *m_app;
    int m_exitCode = 0;
    QString m_exitDetail;
    bool m_forced = false;
};
