#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QWaitCondition>

#include <atomic>
#include <thread>
#include <utility>

struct _XDisplay;

// The low-level mouse hooks on an X11 display: XInput 2 raw button and motion events of every
// client, read on a connection and a thread of their own, so that the pointer's position is
// read as they come however busy the program is, and run through the hook chain on the
// program's thread. X11 delivers them to the clients whatever a hook answers. Motion that
// makes no raw event (XTest's, on some servers) is read from the pointer's position while a
// button is held.
class X11PointerWatch final : public QObject
{
public:
    // Watches the display named; isWatching() is false when it cannot.
    explicit X11PointerWatch(const QByteArray &displayName, QObject *parent = nullptr);
    X11PointerWatch(const X11PointerWatch &) = delete;
    X11PointerWatch &operator=(const X11PointerWatch &) = delete;
    ~X11PointerWatch() override;

    bool isWatching() const { return m_reader.joinable(); }
    // Whether the program's giving back a left press is dropped: the hooks swallowed the last
    // one, which X11 delivered to its client all the same, and giving it back would make it
    // twice. A release given back goes with the press before it, so that no button is left
    // held. Answers once.
    bool takeSwallowed(bool press);
    // Runs the hooks now for the events read so far.
    void reportRead();
    // Has the reading thread read what the display has sent so far, waiting a moment for it
    // at most, and runs the hooks now for what it read.
    void reportSent();

private:
    using Reading = std::pair<unsigned, QPoint>;

    // The reading thread's loop and its steps.
    void run();
    // Empties the wake pipe; answers the latest request to read, which the reading that
    // follows answers.
    quint64 takeReadRequest();
    void readEvents();
    void handle(unsigned message);
    void followHeldButton();
    // The pointer's position now; answers the buttons' mask.
    unsigned pointer(QPoint *position);
    // Hands a message at the point to the program's thread.
    void queue(unsigned message, const QPoint &point);
    // Runs the hooks for a message at the point; a move only where the pointer moved since
    // the last report.
    void report(unsigned message, const QPoint &point);

    _XDisplay *m_display = nullptr;
    int m_opcode = 0;
    // Written to end the reading thread or to have it read at once.
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    std::thread m_reader;
    // Read on the reading thread only.
    bool m_holding = false;
    QPoint m_held;
    QDeadlineTimer m_nextLook;
    QMutex m_readMutex;
    QList<Reading> m_read;
    QWaitCondition m_readDone;
    // The requests to read what was sent, and the last one read; under m_readMutex.
    quint64 m_readsAsked = 0;
    quint64 m_readsDone = 0;
    // Used on the program's thread only.
    QPoint m_reported{-1, -1};
    bool m_pressSwallowed = false;
    bool m_pressDropped = false;
};
