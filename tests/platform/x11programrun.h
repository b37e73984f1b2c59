#pragma once

#include "x11testclient.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QRgb>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

class XvfbSession;

// The program on the test's X server as a user meets it: a desktop of one colour, a window
// manager and a compositing manager on request, the second client holding the focus, and the
// program with a home of its own that holds an earlier run's settings. It ends what it started.
class X11ProgramRun
{
public:
    enum Managers {
        NoManager,
        Openbox,
        // Openbox with the compositing manager xcompmgr.
        OpenboxAndXcompmgr,
    };

    struct ProgramWindow
    {
        unsigned long id = 0;
        QRect geometry;
        // The root window's child that holds it: itself, or its frame under a window manager.
        unsigned long topLevel = 0;
    };

    // No window of the program paints this colour.
    static constexpr QRgb desktopColour = 0x6a8caf;

    explicit X11ProgramRun(XvfbSession &session);
    X11ProgramRun(const X11ProgramRun &) = delete;
    X11ProgramRun &operator=(const X11ProgramRun &) = delete;
    ~X11ProgramRun();

    static QString programFile();
    static bool canComposite();

    // A setting of the earlier run beside its English writing, the panel at `panelPlace`, the
    // quick-access button on and the default ink.
    void setSetting(const QString &key, const QVariant &value);
    // Paints the desktop and starts the managers; false with error() when one does not start.
    bool startDesktop(Managers managers);
    // Starts the client at (100, 50) with the focus; false with error() when it does not show.
    bool startClient();
    bool startProgram(const QStringList &arguments);
    // Runs a second instance with the arguments until it ends; false when it does not.
    bool runSecondInstance(const QStringList &arguments);
    QString error() const { return m_error; }

    QProcess &program() { return m_program; }
    bool isRunning() const { return m_program.state() == QProcess::Running; }
    // What the program wrote so far, for failure messages.
    QByteArray output() { return m_program.readAll(); }
    X11TestClient &client() { return m_client; }
    // The window holding the keyboard focus, for failure messages.
    QByteArray focusReport() const;

    // The program's viewable top-level windows, with their places on the screen.
    QList<ProgramWindow> windows() const;
    // The program's largest window, the panel; no id when it shows none.
    ProgramWindow panel() const;
    QPoint pointer() const;
    // The top-level window at the point is the program's, or the shield that takes the pen for
    // it without a compositing manager: a press there is the program's.
    bool takesPressAt(const QPoint &point) const;
    // Where the top-level window stood when it was first mapped, from the server's notices in
    // the order they came; an invalid rectangle when it was not mapped since the desktop
    // started.
    QRect firstMappedGeometry(unsigned long topLevel);
    // Where the top-level window stands now.
    QRect topLevelGeometry(unsigned long topLevel) const;
    // The floating menu of full-screen writing: the program's window of a tool bar's size.
    bool findFloatingMenu(ProgramWindow *menu) const;
    // Waits until the program shows its panel or its floating menu, and the client has the
    // focus; false with error() when they do not.
    bool waitForPanel(ProgramWindow *panel);
    bool waitForFloatingMenu(ProgramWindow *menu);

private:
    QProcessEnvironment programEnvironment() const;
    bool waitUntilClientHasFocus();

    XvfbSession &m_session;
    QTemporaryDir m_home;
    X11TestClient m_client;
    QProcess m_program;
    QString m_error;
    // The root's children: their last known and their first mapped geometry.
    QHash<unsigned long, QRect> m_placed;
    QHash<unsigned long, QRect> m_firstMapped;
};
