#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QSocketNotifier;
struct _XDisplay;

// The low-level mouse hooks on an X11 display: XInput 2 raw button and motion events of every
// client, read on a connection of their own and run through the hook chain where the pointer
// stood when they happened. X11 delivers them to the clients whatever a hook answers. Motion that makes no raw
// event (XTest's, on some servers) is read from the pointer's position while a button is held.
class X11PointerWatch final : public QObject
{
public:
    // Watches the display named; isWatching() is false when it cannot.
    explicit X11PointerWatch(const QByteArray &displayName, QObject *parent = nullptr);
    X11PointerWatch(const X11PointerWatch &) = delete;
    X11PointerWatch &operator=(const X11PointerWatch &) = delete;
    ~X11PointerWatch() override;

    bool isWatching() const { return m_notifier != nullptr; }
    // Whether the hooks swallowed the last left press (or release). X11 delivers it to its
    // client all the same, so the program's giving it back would make it twice: answers once.
    bool takeSwallowed(bool press);

private:
    void readEvents();
    void handle(unsigned message);
    // The pointer's position now; answers the buttons' mask.
    unsigned pointer(QPoint *position);
    // Runs the hooks for a message at the point; a move only where the pointer moved since
    // the last report.
    void report(unsigned message, const QPoint &point);
    void followHeldButton();

    _XDisplay *m_display = nullptr;
    int m_opcode = 0;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_heldButton;
    QPoint m_reported{-1, -1};
    // Where the left button was last seen held.
    QPoint m_held;
    bool m_pressSwallowed = false;
    bool m_releaseSwallowed = false;
};
