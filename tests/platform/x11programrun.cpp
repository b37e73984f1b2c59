#include "x11programrun.h"

#include "xvfbsession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int showTimeout = 20000;
constexpr int endTimeout = 5000;
const QPoint panelPlace(300, 600);
const QPoint clientPlace(100, 50);

// Requests about windows that are gone fail without ending the test while the guard lives.
auto ignoreGoneWindows(Display *display)
{
    XSync(display, False);
    const XErrorHandler previous = XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    return qScopeGuard([display, previous] {
        XSync(display, False);
        XSetErrorHandler(previous);
    });
}

QString settingsFile(const QTemporaryDir &home)
{
    return home.filePath(QStringLiteral("config/Tarvell/Inkora Scrivel.conf"));
}

} // namespace

X11ProgramRun::X11ProgramRun(XvfbSession &session)
    : m_session(session)
{
    setSetting(QStringLiteral("exists"), true);
    setSetting(QStringLiteral("workingLanguages"), QStringLiteral("en_US "));
    setSetting(QStringLiteral("activeLanguage"), QStringLiteral("en_US"));
    setSetting(QStringLiteral("lastInputMode"), QStringLiteral("cursive"));
    setSetting(QStringLiteral("geoWindowedPosition"), panelPlace);
    setSetting(QStringLiteral("quickAccessButton"), true);
    setSetting(QStringLiteral("inkColorName"), QStringLiteral("#1d2344"));
    setSetting(QStringLiteral("inkWidth"), 6);
    setSetting(QStringLiteral("autoSend"), false);
    setSetting(QStringLiteral("autoSendSpeed"), 1500);
}

// The program ends as the session would end it, killed when it does not.
X11ProgramRun::~X11ProgramRun()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.terminate();
        if (!m_program.waitForFinished(endTimeout)) {
            m_program.kill();
            m_program.waitForFinished(endTimeout);
        }
    }
    m_client.quit();
    m_session.stopCompositingManager();
    m_session.stopWindowManager();
}

QString X11ProgramRun::programFile()
{
    return QStringLiteral(SCRIVEL_BIN_DIR "/InkoraScrivel");
}

bool X11ProgramRun::canComposite()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty();
}

void X11ProgramRun::setSetting(const QString &key, const QVariant &value)
{
    QSettings store(settingsFile(m_home), QSettings::IniFormat);
    store.setValue(QStringLiteral("3.2/") + key, value);
}

bool X11ProgramRun::startDesktop(Managers managers)
{
    if (managers != NoManager && !m_session.startWindowManager()) {
        m_error = QStringLiteral("openbox did not start");
        return false;
    }
    if (managers == OpenboxAndXcompmgr && !m_session.startCompositingManager()) {
        m_error = QStringLiteral("xcompmgr did not start");
        return false;
    }
    Display *display = m_session.display();
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, desktopColour);
    XClearWindow(display, root);
    // The windows that show from now on, read by firstMappedGeometry().
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    return true;
}

QRect X11ProgramRun::firstMappedGeometry(unsigned long topLevel)
{
    Display *display = m_session.display();
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            const XCreateWindowEvent &created = event.xcreatewindow;
            m_placed.insert(created.window,
                            QRect(created.x, created.y, created.width, created.height));
        } else if (event.type == ConfigureNotify) {
            const XConfigureEvent &configured = event.xconfigure;
            m_placed.insert(configured.window, QRect(configured.x, configured.y,
                                                     configured.width, configured.height));
        } else if (event.type == MapNotify && !m_firstMapped.contains(event.xmap.window)) {
            m_firstMapped.insert(event.xmap.window, m_placed.value(event.xmap.window));
        }
    }
    return m_firstMapped.value(topLevel);
}

QRect X11ProgramRun::topLevelGeometry(unsigned long topLevel) const
{
    Display *display = m_session.display();
    const auto restore = ignoreGoneWindows(display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, topLevel, &attributes))
        return QRect();
    return QRect(attributes.x, attributes.y, attributes.width, attributes.height);
}

bool X11ProgramRun::startClient()
{
    if (m_client.start(m_session, clientPlace))
        return true;
    m_error = m_client.error();
    return false;
}

bool X11ProgramRun::startProgram(const QStringList &arguments)
{
    m_program.setProcessEnvironment(programEnvironment());
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    m_program.start(programFile(), arguments);
    if (m_program.waitForStarted())
        return true;
    m_error = QStringLiteral("the program did not start: ") + m_program.errorString();
    return false;
}

bool X11ProgramRun::runSecondInstance(const QStringList &arguments)
{
    QProcess second;
    second.setProcessEnvironment(programEnvironment());
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(programFile(), arguments);
    return second.waitForFinished(showTimeout) && second.exitStatus() == QProcess::NormalExit;
}

QProcessEnvironment X11ProgramRun::programEnvironment() const
{
    const QString home = m_home.path();
    QProcessEnvironment env = m_session.clientEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), home + QStringLiteral("/shared"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    return env;
}

QByteArray X11ProgramRun::focusReport() const
{
    Display *display = m_session.display();
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    char *name = nullptr;
    XWindowAttributes attributes{};
    if (focus > PointerRoot) {
        XFetchName(display, focus, &name);
        XGetWindowAttributes(display, focus, &attributes);
    }
    const QByteArray report =
        QByteArray("the focus is on window ") + QByteArray::number(qulonglong(focus)) + " \""
        + QByteArray(name ? name : "") + "\" " + QByteArray::number(attributes.width) + 'x'
        + QByteArray::number(attributes.height);
    if (name)
        XFree(name);
    return report;
}

QList<X11ProgramRun::ProgramWindow> X11ProgramRun::windows() const
{
    Display *display = m_session.display();
    // Windows come and go while they are listed.
    const auto restore = ignoreGoneWindows(display);
    const Window root = DefaultRootWindow(display);
    Window rootReturn = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, root, &rootReturn, &parent, &children, &count);
    // Each window with the root's child that holds it.
    QList<QPair<Window, Window>> candidates;
    for (unsigned int i = 0; i < count; ++i)
        candidates.append({children[i], children[i]});
    if (children)
        XFree(children);
    // Under a window manager the program's windows are children of its frames.
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const Window topLevel = candidates.at(i).second;
        if (XQueryTree(display, candidates.at(i).first, &rootReturn, &parent, &children,
                       &count)) {
            for (unsigned int c = 0; c < count; ++c)
                candidates.append({children[c], topLevel});
            if (children)
                XFree(children);
        }
    }
    const qint64 processId = m_program.processId();
    QList<ProgramWindow> windows;
    for (const auto &[window, topLevel] : std::as_const(candidates)) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1,
                           False, XA_CARDINAL, &type, &format, &items, &after, &data);
        const qint64 pid = data && items == 1 ? qint64(*reinterpret_cast<unsigned long *>(data))
                                              : 0;
        if (data)
            XFree(data);
        XWindowAttributes attributes;
        if (pid != processId || !XGetWindowAttributes(display, window, &attributes)
            || attributes.map_state != IsViewable)
            continue;
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
        windows.append({window, QRect(x, y, attributes.width, attributes.height), topLevel});
    }
    return windows;
}

QPoint X11ProgramRun::pointer() const
{
    Display *display = m_session.display();
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX,
                  &windowY, &buttons);
    return QPoint(x, y);
}

bool X11ProgramRun::takesPressAt(const QPoint &point) const
{
    Display *display = m_session.display();
    const Window root = DefaultRootWindow(display);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, root, root, point.x(), point.y(), &x, &y, &child);
    if (!child)
        return false;
    const QList<ProgramWindow> shown = windows();
    if (std::any_of(shown.cbegin(), shown.cend(),
                    [child](const ProgramWindow &window) { return window.topLevel == child; }))
        return true;
    // Without a compositing manager the program's shield takes the pen over the desktop.
    const auto restore = ignoreGoneWindows(display);
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, child, &attributes) && attributes.c_class == InputOnly
           && attributes.override_redirect;
}

X11ProgramRun::ProgramWindow X11ProgramRun::panel() const
{
    ProgramWindow largest;
    for (const ProgramWindow &window : windows()) {
        const QSize size = window.geometry.size();
        if (size.width() * size.height() > largest.geometry.width() * largest.geometry.height())
            largest = window;
    }
    return largest;
}

bool X11ProgramRun::findFloatingMenu(ProgramWindow *menu) const
{
    for (const ProgramWindow &window : windows()) {
        const QSize size = window.geometry.size();
        if (size.width() > 150 && size.width() < 400 && size.height() > 60
            && size.height() < 200) {
            *menu = window;
            return true;
        }
    }
    return false;
}

bool X11ProgramRun::waitForPanel(ProgramWindow *panel)
{
    const QDeadlineTimer shown(showTimeout);
    while (!(*panel = this->panel()).id && !shown.hasExpired() && isRunning())
        QTest::qWait(50);
    if (!panel->id) {
        m_error = QStringLiteral("the program shows no panel: ") + QString::fromLocal8Bit(output());
        return false;
    }
    return waitUntilClientHasFocus();
}

bool X11ProgramRun::waitForFloatingMenu(ProgramWindow *menu)
{
    if (!QTest::qWaitFor([this, menu] { return findFloatingMenu(menu); }, showTimeout)) {
        m_error = QStringLiteral("the program shows no floating menu: ")
                  + QString::fromLocal8Bit(output());
        return false;
    }
    return waitUntilClientHasFocus();
}

// Without a client there is no focus to wait for.
bool X11ProgramRun::waitUntilClientHasFocus()
{
    if (!m_client.window() || QTest::qWaitFor([this] { return m_client.hasFocus(); }))
        return true;
    m_error = QString::fromLocal8Bit(focusReport());
    return false;
}
