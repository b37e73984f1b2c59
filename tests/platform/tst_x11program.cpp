// The program as a user meets it on an X11 desktop: started on the test's own Xvfb beside a
// second client that has the focus, a word of real pen ink (letters of a writer the Latin model
// learnt from) drawn on its pad with the pointer, recognised, sent with the send button, and
// typed into the client, which keeps the focus throughout.

#include "x11testclient.h"
#include "xvfbsession.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr int showTimeout = 20000;
constexpr int recogniseTimeout = 15000;
constexpr int settleTime = 1500;
constexpr int inkHeight = 60;
constexpr int letterGap = 12;
// Points a pen's speed apart, so that a busy program does not merge them.
constexpr int minimumStep = 3;
constexpr unsigned long pointInterval = 10;
const QPoint panelPlace(300, 600);

using Stroke = QList<QPoint>;
using Letter = QList<Stroke>;

// The first sample of each character in a UJI pen characters file.
QHash<QChar, Letter> readLetters(const QString &path)
{
    QFile file(path);
    QHash<QChar, Letter> letters;
    if (!file.open(QIODevice::ReadOnly))
        return letters;
    static const QRegularExpression segment(
        QStringLiteral(R"re(^\.SEGMENT CHARACTER [\d-]+ \? "(.)")re"));
    static const QRegularExpression point(QStringLiteral(R"re(^\s*(-?\d+)\s+(-?\d+)\s*$)re"));
    Letter *letter = nullptr;
    Stroke *stroke = nullptr;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine());
        const QRegularExpressionMatch start = segment.match(line);
        if (start.hasMatch()) {
            const QChar name = start.captured(1).at(0);
            letter = letters.contains(name) ? nullptr : &letters[name];
            stroke = nullptr;
        } else if (line.startsWith(QLatin1String(".PEN_DOWN")) && letter) {
            letter->append(Stroke());
            stroke = &letter->last();
        } else if (line.startsWith(QLatin1String(".PEN_UP"))) {
            stroke = nullptr;
        } else if (const QRegularExpressionMatch p = point.match(line); p.hasMatch() && stroke) {
            stroke->append(QPoint(p.captured(1).toInt(), p.captured(2).toInt()));
        }
    }
    return letters;
}

// The word's letters side by side from `origin`, ascenders `inkHeight` tall and small letters
// about half that, on one base line.
QList<Stroke> layOut(const QHash<QChar, Letter> &letters, const QString &word, QPoint origin)
{
    QList<Stroke> strokes;
    for (const QChar c : word) {
        const Letter letter = letters.value(c);
        QRect box;
        for (const Stroke &stroke : letter) {
            for (const QPoint &p : stroke)
                box = box.isNull() ? QRect(p, QSize(1, 1)) : box.united(QRect(p, QSize(1, 1)));
        }
        const bool small = QStringLiteral("acemnorsuvwxz").contains(c);
        const double scale = (small ? inkHeight * 0.55 : inkHeight) / qMax(1, box.height());
        const double top = origin.y() + inkHeight - box.height() * scale;
        for (const Stroke &stroke : letter) {
            Stroke placed;
            for (const QPoint &p : stroke)
                placed << QPoint(origin.x() + int((p.x() - box.left()) * scale),
                                 int(top + (p.y() - box.top()) * scale));
            strokes << placed;
        }
        origin.rx() += int(box.width() * scale) + letterGap;
    }
    return strokes;
}

// The window holding the keyboard focus, for failure messages.
QByteArray focusReport(Display *display)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    char *name = nullptr;
    XWindowAttributes attributes{};
    if (focus > PointerRoot) {
        XFetchName(display, focus, &name);
        XGetWindowAttributes(display, focus, &attributes);
    }
    const QByteArray report = QByteArray("the focus is on window ") + QByteArray::number(qulonglong(focus))
                              + " \"" + QByteArray(name ? name : "") + "\" "
                              + QByteArray::number(attributes.width) + 'x'
                              + QByteArray::number(attributes.height);
    if (name)
        XFree(name);
    return report;
}

// How many of the strokes' points look different after than before, give or take a pixel.
int shownPoints(const QImage &before, const QImage &after, const QList<Stroke> &strokes)
{
    int shown = 0;
    for (const Stroke &stroke : strokes) {
        for (const QPoint &p : stroke) {
            bool changed = false;
            for (int dy = -1; dy <= 1 && !changed; ++dy) {
                for (int dx = -1; dx <= 1 && !changed; ++dx) {
                    const QPoint near = p + QPoint(dx, dy);
                    changed = before.pixel(near) != after.pixel(near);
                }
            }
            shown += changed ? 1 : 0;
        }
    }
    return shown;
}

int pointCount(const QList<Stroke> &strokes)
{
    int points = 0;
    for (const Stroke &stroke : strokes)
        points += int(stroke.size());
    return points;
}

// Openbox alone, and with the compositing manager xcompmgr.
void compositingRows()
{
    QTest::addColumn<bool>("compositing");
    QTest::newRow("no compositing") << false;
    QTest::newRow("xcompmgr") << true;
}

// A desktop of a colour that no window of the program paints.
void paintDesktop(Display *display)
{
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, 0x6a8caf);
    XClearWindow(display, root);
    XSync(display, False);
}

// Ends the program as the session would, and kills it if it does not end.
void endProgram(QProcess *program)
{
    program->terminate();
    if (!program->waitForFinished(5000)) {
        program->kill();
        program->waitForFinished(5000);
    }
}

} // namespace

class TestX11Program : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void writtenWordReachesClient_data();
    void writtenWordReachesClient();
    void fullScreenWordReachesClient_data();
    void fullScreenWordReachesClient();
    void quickAccessButtonShowsPanel_data();
    void quickAccessButtonShowsPanel();
    void dragFromThePenWritesInPlace_data();
    void dragFromThePenWritesInPlace();
    void pointerGoesBackAfterWritingOnTheDesktop_data();
    void pointerGoesBackAfterWritingOnTheDesktop();
    void slidTabShowsAtTheScreenEdge_data();
    void slidTabShowsAtTheScreenEdge();

private:
    struct ProgramWindow
    {
        unsigned long id;
        QRect geometry;
    };
    // The program's viewable top-level windows, with their places on the screen.
    QList<ProgramWindow> programWindows(qint64 processId) const;
    // The floating menu of full-screen writing: the program's window of a tool bar's size.
    bool findFloatingMenu(qint64 processId, ProgramWindow *menu) const;
    // The floating menu stands near the strokes' ink, not in its corner of the screen.
    bool floatingMenuBeside(qint64 processId, const QList<Stroke> &strokes,
                            ProgramWindow *menu) const;
    bool startProgram(QProcess *program, const QString &home, const QStringList &arguments);
    // The centre of the blue send disc in the part of the window right of `fromX`.
    bool findBlue(unsigned long window, const QRect &geometry, int fromX, QPoint *centre) const;
    QProcessEnvironment programEnvironment(const QString &home) const;
    void storeSettings(const QString &home, bool autoSend = false) const;
    unsigned long panelWindow(qint64 processId, QRect *geometry) const;
    // Draws the strokes with the pointer; without `lift` the last stroke keeps the button down.
    void draw(const QList<Stroke> &strokes, bool lift = true) const;
    // The full-screen view covers the whole screen: the pen then writes on it.
    bool fullScreenViewShown(qint64 processId) const;
    // The program's small window (the quick-access button or pen) near `point`.
    bool findPenNear(qint64 processId, const QPoint &point, ProgramWindow *pen) const;
    // Clicks at `point` until the program's pen shows near it within a second.
    bool clickUntilPenShows(const QProcess &program, const QPoint &point,
                            ProgramWindow *pen) const;
    // Most of the strokes' points show on the screen within a few seconds; `after` is the
    // screen then.
    bool inkShown(const QImage &before, const QList<Stroke> &strokes, QImage *after) const;
    QByteArray picture(unsigned long panel, const QRect &geometry) const;
    bool waitUntilSettled(unsigned long panel, const QRect &geometry) const;

    std::unique_ptr<XvfbSession> m_session;
    QString m_program;
};

void TestX11Program::initTestCase()
{
    m_program = QStringLiteral(SCRIVEL_BIN_DIR "/InkoraScrivel");
    if (!QFile::exists(m_program))
        QSKIP("the program is not part of this build");
    m_session = std::make_unique<XvfbSession>();
    if (!m_session->isRunning())
        QSKIP(qPrintable(QStringLiteral("no X server for the X11 tests: ") + m_session->error()));
}

void TestX11Program::cleanup()
{
    m_session->stopWindowManager();
}

QProcessEnvironment TestX11Program::programEnvironment(const QString &home) const
{
    QProcessEnvironment env = m_session->clientEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), home + QStringLiteral("/shared"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    return env;
}

// An earlier run's settings: English writing, the panel at a known place, the quick-access
// button on and the default ink.
void TestX11Program::storeSettings(const QString &home, bool autoSend) const
{
    QSettings store(home + QStringLiteral("/config/Tarvell/Inkora Scrivel.conf"),
                    QSettings::IniFormat);
    store.beginGroup(QStringLiteral("3.2"));
    store.setValue(QStringLiteral("exists"), true);
    store.setValue(QStringLiteral("workingLanguages"), QStringLiteral("en_US "));
    store.setValue(QStringLiteral("activeLanguage"), QStringLiteral("en_US"));
    store.setValue(QStringLiteral("lastInputMode"), QStringLiteral("cursive"));
    store.setValue(QStringLiteral("geoWindowedPosition"), panelPlace);
    store.setValue(QStringLiteral("quickAccessButton"), true);
    store.setValue(QStringLiteral("inkColorName"), QStringLiteral("#1d2344"));
    store.setValue(QStringLiteral("inkWidth"), 6);
    store.setValue(QStringLiteral("autoSend"), autoSend);
    store.setValue(QStringLiteral("autoSendSpeed"), 1500);
}

QList<TestX11Program::ProgramWindow> TestX11Program::programWindows(qint64 processId) const
{
    Display *display = m_session->display();
    // Windows come and go while they are listed; the requests about gone ones fail.
    XSync(display, False);
    const XErrorHandler previous = XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    const auto restore = qScopeGuard([display, previous] {
        XSync(display, False);
        XSetErrorHandler(previous);
    });
    const Window root = DefaultRootWindow(display);
    Window rootReturn = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, root, &rootReturn, &parent, &children, &count);
    QList<Window> candidates(children, children + count);
    if (children)
        XFree(children);
    // Under a window manager the program's windows are children of its frames.
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (XQueryTree(display, candidates.at(i), &rootReturn, &parent, &children, &count)) {
            candidates.append(QList<Window>(children, children + count));
            if (children)
                XFree(children);
        }
    }
    QList<ProgramWindow> windows;
    for (Window window : std::as_const(candidates)) {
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
        windows.append({window, QRect(x, y, attributes.width, attributes.height)});
    }
    return windows;
}

// The program's largest viewable top-level window (the panel) and its place on the screen.
unsigned long TestX11Program::panelWindow(qint64 processId, QRect *geometry) const
{
    unsigned long best = 0;
    for (const ProgramWindow &window : programWindows(processId)) {
        const QRect place = window.geometry;
        if (place.width() * place.height() > geometry->width() * geometry->height()) {
            *geometry = place;
            best = window.id;
        }
    }
    return best;
}

bool TestX11Program::findFloatingMenu(qint64 processId, ProgramWindow *menu) const
{
    for (const ProgramWindow &window : programWindows(processId)) {
        const QSize size = window.geometry.size();
        if (size.width() > 150 && size.width() < 400 && size.height() > 60
            && size.height() < 200) {
            *menu = window;
            return true;
        }
    }
    return false;
}

bool TestX11Program::floatingMenuBeside(qint64 processId, const QList<Stroke> &strokes,
                                        ProgramWindow *menu) const
{
    QRect ink;
    for (const Stroke &stroke : strokes) {
        for (const QPoint &p : stroke)
            ink |= QRect(p, QSize(1, 1));
    }
    return findFloatingMenu(processId, menu) && menu->geometry.top() < ink.bottom() + 200
           && menu->geometry.left() < ink.right() + 300;
}

bool TestX11Program::findBlue(unsigned long window, const QRect &geometry, int fromX,
                              QPoint *centre) const
{
    Display *display = m_session->display();
    XImage *image = XGetImage(display, window, fromX, 0, unsigned(geometry.width() - fromX),
                              unsigned(geometry.height()), AllPlanes, ZPixmap);
    if (!image)
        return false;
    QPoint sum;
    int found = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const int red = int((pixel >> 16) & 0xFF);
            const int blue = int(pixel & 0xFF);
            if (blue > 180 && blue - red > 100) {
                sum += QPoint(x, y);
                ++found;
            }
        }
    }
    XDestroyImage(image);
    if (found < 50)
        return false;
    *centre = geometry.topLeft() + QPoint(fromX, 0) + sum / found;
    return true;
}

bool TestX11Program::startProgram(QProcess *program, const QString &home,
                                  const QStringList &arguments)
{
    program->setProcessEnvironment(programEnvironment(home));
    program->setProcessChannelMode(QProcess::MergedChannels);
    program->start(m_program, arguments);
    return program->waitForStarted();
}

QByteArray TestX11Program::picture(unsigned long panel, const QRect &geometry) const
{
    XImage *image = XGetImage(m_session->display(), panel, 0, 0, unsigned(geometry.width()),
                              unsigned(geometry.height()), AllPlanes, ZPixmap);
    if (!image)
        return QByteArray();
    const QByteArray bytes(image->data, qsizetype(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
}

// Waits until the panel has looked the same for a while: the recognition has come back.
bool TestX11Program::waitUntilSettled(unsigned long panel, const QRect &geometry) const
{
    const QDeadlineTimer deadline(recogniseTimeout);
    QByteArray last = picture(panel, geometry);
    QDeadlineTimer still(settleTime);
    while (!deadline.hasExpired()) {
        QTest::qWait(100);
        const QByteArray now = picture(panel, geometry);
        if (now != last) {
            last = now;
            still.setRemainingTime(settleTime);
        } else if (still.hasExpired()) {
            return true;
        }
    }
    return false;
}

bool TestX11Program::fullScreenViewShown(qint64 processId) const
{
    const QList<ProgramWindow> windows = programWindows(processId);
    return std::any_of(windows.cbegin(), windows.cend(), [](const ProgramWindow &window) {
        return window.geometry.contains(QRect(0, 0, 1280, 1024));
    });
}

void TestX11Program::draw(const QList<Stroke> &strokes, bool lift) const
{
    Display *display = m_session->display();
    for (const Stroke &stroke : strokes) {
        if (stroke.isEmpty())
            continue;
        XTestFakeMotionEvent(display, -1, stroke.first().x(), stroke.first().y(), CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XSync(display, False);
        QPoint last = stroke.first();
        for (const QPoint &p : stroke) {
            if ((p - last).manhattanLength() < minimumStep && p != stroke.last())
                continue;
            last = p;
            XTestFakeMotionEvent(display, -1, p.x(), p.y(), CurrentTime);
            XSync(display, False);
            QThread::msleep(pointInterval);
        }
        if (!lift && &stroke == &strokes.constLast())
            break;
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
        QThread::msleep(40);
    }
}

void TestX11Program::writtenWordReachesClient_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("no window manager") << false;
    QTest::newRow("openbox") << true;
}

void TestX11Program::writtenWordReachesClient()
{
    QFETCH(bool, windowManager);
    QVERIFY(!windowManager || m_session->startWindowManager());
    const QHash<QChar, Letter> letters = readLetters(
        QStringLiteral(SCRIVEL_SOURCE_DIR "/resources/ink/uji-v1/UJIpenchars-w01.txt"));
    QVERIFY(letters.contains(QLatin1Char('h')));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    storeSettings(home.path());

    X11TestClient client;
    QVERIFY2(client.start(*m_session, QPoint(100, 50)), qPrintable(client.error()));
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home.path()));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(m_program, QStringList());
    QVERIFY(program.waitForStarted());
    const auto end = qScopeGuard([&program] { endProgram(&program); });

    QRect panel;
    unsigned long window = 0;
    const QDeadlineTimer shown(showTimeout);
    while (!(window = panelWindow(program.processId(), &panel)) && !shown.hasExpired()
           && program.state() == QProcess::Running)
        QTest::qWait(50);
    QVERIFY2(window, program.readAll().constData());
    QTRY_VERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());
    // The panel may still slide or fade in.
    QVERIFY(waitUntilSettled(window, panel));
    panel = QRect();
    QCOMPARE(panelWindow(program.processId(), &panel), window);

    draw(layOut(letters, QStringLiteral("hello"), panel.topLeft() + QPoint(40, 80)));
    QPoint send;
    QTRY_VERIFY_WITH_TIMEOUT(findBlue(window, panel, panel.width() * 3 / 4, &send),
                             recogniseTimeout);
    QVERIFY(waitUntilSettled(window, panel));
    QVERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());
    m_session->click(send.x(), send.y());

    QTRY_COMPARE_WITH_TIMEOUT(client.text().trimmed(), QStringLiteral("hello"), recogniseTimeout);
    QVERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());
    QVERIFY2(program.state() == QProcess::Running, program.readAll().constData());
}

void TestX11Program::fullScreenWordReachesClient_data()
{
    QTest::addColumn<bool>("compositing");
    QTest::addColumn<bool>("fromPanel");
    QTest::newRow("no compositing: the ink's shape over a shield, sent from the menu")
        << false << false;
    QTest::newRow("xcompmgr: a translucent view, sent from the panel") << true << true;
}

// Full-screen writing as a user meets it: the floating menu's pen, a word written on the
// desktop, the ink shown there with the desktop still around it, read and sent into the client
// from the floating menu, or carried back to the panel and sent from there.
void TestX11Program::fullScreenWordReachesClient()
{
    QFETCH(bool, compositing);
    QFETCH(bool, fromPanel);
    QVERIFY(m_session->startWindowManager());
    const auto stopCompositing = qScopeGuard([this] { m_session->stopCompositingManager(); });
    if (compositing && !m_session->startCompositingManager())
        QSKIP("no compositing manager: xcompmgr is not installed");
    paintDesktop(m_session->display());
    const QHash<QChar, Letter> letters = readLetters(
        QStringLiteral(SCRIVEL_SOURCE_DIR "/resources/ink/uji-v1/UJIpenchars-w01.txt"));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    storeSettings(home.path());
    X11TestClient client;
    QVERIFY2(client.start(*m_session, QPoint(100, 50)), qPrintable(client.error()));
    QProcess program;
    QVERIFY(startProgram(&program, home.path(), {QStringLiteral("--fullscreen")}));
    const auto end = qScopeGuard([&program] { endProgram(&program); });
    const qint64 pid = program.processId();
    ProgramWindow menu{};
    QTRY_VERIFY_WITH_TIMEOUT(findFloatingMenu(pid, &menu), showTimeout);
    QTRY_VERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());
    // The menu's rounded corners show the desktop, not the black of a window without alpha.
    const QPoint corner = menu.geometry.topLeft();
    const auto desktopAtCorner = [this, corner] {
        const QImage screen = m_session->screenImage();
        return screen.pixel(corner + QPoint(1, 1)) == screen.pixel(corner - QPoint(3, 3));
    };
    QTRY_VERIFY(desktopAtCorner());

    // The menu starts in pointer mode; its pen is the row's first button.
    m_session->click(menu.geometry.x() + 18, menu.geometry.y() + 21);
    QTRY_VERIFY(fullScreenViewShown(pid));
    QTest::qWait(300);
    const QImage before = m_session->screenImage();
    // The ink shows as it is written: the first stroke is looked at with the pen still down,
    // before any recognition.
    const QList<Stroke> written = layOut(letters, QStringLiteral("hello"), QPoint(300, 500));
    const QList<Stroke> word = written.mid(0, 1);
    draw(word, false);
    // The view paints the ink as the hook's reports reach it.
    QImage after;
    QVERIFY(inkShown(before, word, &after));
    XTestFakeButtonEvent(m_session->display(), 1, False, CurrentTime);
    XSync(m_session->display(), False);
    draw(written.mid(1));
    // Around the ink the desktop shows as it was: the client and the bare screen.
    for (const QPoint &p : {client.field().center(), QPoint(1100, 950), QPoint(300, 800)})
        QCOMPARE(after.pixel(p), before.pixel(p));
    QVERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());

    // The whole word read, the menu stands beside it.
    QPoint send;
    QTRY_VERIFY_WITH_TIMEOUT(floatingMenuBeside(pid, written, &menu)
                                 && findBlue(menu.id, menu.geometry, 0, &send),
                             recogniseTimeout);
    QVERIFY(waitUntilSettled(menu.id, menu.geometry));
    QVERIFY(floatingMenuBeside(pid, written, &menu)
            && findBlue(menu.id, menu.geometry, 0, &send));
    if (fromPanel) {
        // The menu's last button goes back to the panel, which holds the word.
        m_session->click(menu.geometry.right() - 30, menu.geometry.bottom() - 20);
        QRect panel;
        unsigned long window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = panelWindow(pid, &(panel = QRect())))
                                     && panel.width() < 1200 && panel.height() > 150,
                                 showTimeout);
        QVERIFY(waitUntilSettled(window, panel));
        QVERIFY(findBlue(window, panel, panel.width() * 3 / 4, &send));
    }
    m_session->click(send.x(), send.y());
    QTRY_COMPARE_WITH_TIMEOUT(client.text().trimmed(), QStringLiteral("hello"), recogniseTimeout);
    QVERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());
    QVERIFY2(program.state() == QProcess::Running, program.readAll().constData());
}

bool TestX11Program::findPenNear(qint64 processId, const QPoint &point,
                                 ProgramWindow *pen) const
{
    for (const ProgramWindow &window : programWindows(processId)) {
        if (window.geometry.width() < 64 && window.geometry.height() < 64
            && (window.geometry.center() - point).manhattanLength() < 120) {
            *pen = window;
            return true;
        }
    }
    return false;
}

// The program may still be starting, or a pen shown earlier may fade out before it is used:
// the click is repeated until the pen answers it.
bool TestX11Program::clickUntilPenShows(const QProcess &program, const QPoint &point,
                                        ProgramWindow *pen) const
{
    const qint64 pid = program.processId();
    const QDeadlineTimer deadline(showTimeout);
    while (!deadline.hasExpired() && program.state() == QProcess::Running) {
        m_session->click(point.x(), point.y());
        if (QTest::qWaitFor([&] { return findPenNear(pid, point, pen); }, 1000))
            return true;
    }
    return false;
}

bool TestX11Program::inkShown(const QImage &before, const QList<Stroke> &strokes,
                              QImage *after) const
{
    const int points = pointCount(strokes);
    int shown = 0;
    for (const QDeadlineTimer painted(5000); !painted.hasExpired(); QTest::qWait(50)) {
        *after = m_session->screenImage();
        shown = shownPoints(before, *after, strokes);
        if (shown * 10 >= points * 6)
            return true;
    }
    qWarning("%d of %d ink points shown", shown, points);
    return false;
}

// The panel hidden, a click into the client's text shows the quick-access button beside it
// within a second; a click on the button shows the panel, and the client keeps the focus.
void TestX11Program::quickAccessButtonShowsPanel_data()
{
    compositingRows();
}

void TestX11Program::quickAccessButtonShowsPanel()
{
    QFETCH(bool, compositing);
    QVERIFY(m_session->startWindowManager());
    const auto stopCompositing = qScopeGuard([this] { m_session->stopCompositingManager(); });
    if (compositing && !m_session->startCompositingManager())
        QSKIP("no compositing manager: xcompmgr is not installed");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    storeSettings(home.path());
    X11TestClient client;
    QVERIFY2(client.start(*m_session, QPoint(100, 50)), qPrintable(client.error()));
    QProcess program;
    QVERIFY(startProgram(&program, home.path(), {QStringLiteral("--hide")}));
    const auto end = qScopeGuard([&program] { endProgram(&program); });
    const qint64 pid = program.processId();
    const QPoint click = client.field().center();
    const auto panelShown = [this, pid] {
        QRect panel;
        return panelWindow(pid, &panel) && panel.height() > 150;
    };
    // The button fades out after a while: on a busy machine it may be gone before the click
    // on it, which then lands in the client and shows it anew.
    bool shown = false;
    const QDeadlineTimer deadline(showTimeout * 2);
    while (!shown && !deadline.hasExpired() && program.state() == QProcess::Running) {
        ProgramWindow button{};
        QVERIFY2(clickUntilPenShows(program, click, &button), program.readAll().constData());
        QVERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());
        m_session->click(button.geometry.center().x(), button.geometry.center().y());
        shown = QTest::qWaitFor(panelShown, 5000);
    }
    QVERIFY2(shown, program.readAll().constData());
    QVERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());
}

void TestX11Program::dragFromThePenWritesInPlace_data()
{
    compositingRows();
}

// Full-screen writing in pointer mode: a click into the client's text shows the pen beside
// the caret; a word written from the pen on shows in place, is read and sent into the client.
void TestX11Program::dragFromThePenWritesInPlace()
{
    QFETCH(bool, compositing);
    QVERIFY(m_session->startWindowManager());
    const auto stopCompositing = qScopeGuard([this] { m_session->stopCompositingManager(); });
    if (compositing && !m_session->startCompositingManager())
        QSKIP("no compositing manager: xcompmgr is not installed");
    paintDesktop(m_session->display());
    const QHash<QChar, Letter> letters = readLetters(
        QStringLiteral(SCRIVEL_SOURCE_DIR "/resources/ink/uji-v1/UJIpenchars-w01.txt"));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    storeSettings(home.path());
    X11TestClient client;
    QVERIFY2(client.start(*m_session, QPoint(100, 50)), qPrintable(client.error()));
    QProcess program;
    QVERIFY(startProgram(&program, home.path(), {QStringLiteral("--fullscreen")}));
    const auto end = qScopeGuard([&program] { endProgram(&program); });
    const qint64 pid = program.processId();
    ProgramWindow menu{};
    QTRY_VERIFY_WITH_TIMEOUT(findFloatingMenu(pid, &menu), showTimeout);
    QTRY_VERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());

    // The word starts on the pen and goes on over the client's text and the desktop.
    QList<Stroke> word;
    QImage before;
    ProgramWindow pen{};
    const QPoint caret = client.field().center();
    const QDeadlineTimer deadline(showTimeout * 2);
    while (word.isEmpty() && !deadline.hasExpired()) {
        QVERIFY2(clickUntilPenShows(program, caret, &pen), program.readAll().constData());
        before = m_session->screenImage();
        word = layOut(letters, QStringLiteral("hello"), QPoint());
        const QPoint shift = pen.geometry.center() - word.first().first();
        for (Stroke &stroke : word) {
            for (QPoint &p : stroke)
                p += shift;
        }
        // A pen that faded out before the press would have it land in the client.
        if (!findPenNear(pid, caret, &pen))
            word.clear();
    }
    QVERIFY(!word.isEmpty());
    // The pen shows on the text with no box around it.
    const QPoint corner = pen.geometry.topLeft();
    QCOMPARE(before.pixel(corner + QPoint(1, 1)), before.pixel(corner - QPoint(3, 3)));
    draw(word);
    QImage after;
    QVERIFY(inkShown(before, word.mid(1), &after));
    QVERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());

    // Read and laid out, the word has the menu beside it, not in its corner.
    QPoint send;
    QTRY_VERIFY_WITH_TIMEOUT(floatingMenuBeside(pid, word, &menu)
                                 && findBlue(menu.id, menu.geometry, 0, &send),
                             recogniseTimeout);
    QVERIFY(waitUntilSettled(menu.id, menu.geometry));
    QVERIFY(floatingMenuBeside(pid, word, &menu) && findBlue(menu.id, menu.geometry, 0, &send));
    m_session->click(send.x(), send.y());
    QTRY_COMPARE_WITH_TIMEOUT(client.text().trimmed(), QStringLiteral("hello"), recogniseTimeout);
    QVERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());
    QVERIFY2(program.state() == QProcess::Running, program.readAll().constData());
}

// The user clicks into the client's text, writes a word on the desktop in pen mode and lets it
// be sent by itself: the pointer goes back to where the user clicked.
void TestX11Program::pointerGoesBackAfterWritingOnTheDesktop_data()
{
    compositingRows();
}

void TestX11Program::pointerGoesBackAfterWritingOnTheDesktop()
{
    QFETCH(bool, compositing);
    QVERIFY(m_session->startWindowManager());
    const auto stopCompositing = qScopeGuard([this] { m_session->stopCompositingManager(); });
    if (compositing && !m_session->startCompositingManager())
        QSKIP("no compositing manager: xcompmgr is not installed");
    const QHash<QChar, Letter> letters = readLetters(
        QStringLiteral(SCRIVEL_SOURCE_DIR "/resources/ink/uji-v1/UJIpenchars-w01.txt"));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    storeSettings(home.path(), true);
    X11TestClient client;
    QVERIFY2(client.start(*m_session, QPoint(100, 50)), qPrintable(client.error()));
    QProcess program;
    QVERIFY(startProgram(&program, home.path(), {QStringLiteral("--fullscreen")}));
    const auto end = qScopeGuard([&program] { endProgram(&program); });
    const qint64 pid = program.processId();
    ProgramWindow menu{};
    QTRY_VERIFY_WITH_TIMEOUT(findFloatingMenu(pid, &menu), showTimeout);
    QTRY_VERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());
    // The pen cursor beside the caret shows that the program saw the click.
    const QPoint caret = client.field().center();
    ProgramWindow pen{};
    QVERIFY2(clickUntilPenShows(program, caret, &pen), program.readAll().constData());
    m_session->click(menu.geometry.x() + 18, menu.geometry.y() + 21);
    QTRY_VERIFY(findFloatingMenu(pid, &menu) && menu.geometry.height() < 90);
    QTRY_VERIFY(fullScreenViewShown(pid));
    QTest::qWait(300);
    draw(layOut(letters, QStringLiteral("hello"), QPoint(300, 500)));
    QTRY_COMPARE_WITH_TIMEOUT(client.text().trimmed(), QStringLiteral("hello"), recogniseTimeout);
    const auto pointer = [this] {
        Window root = 0;
        Window child = 0;
        int x = 0;
        int y = 0;
        int windowX = 0;
        int windowY = 0;
        unsigned int buttons = 0;
        XQueryPointer(m_session->display(), DefaultRootWindow(m_session->display()), &root,
                      &child, &x, &y, &windowX, &windowY, &buttons);
        return QPoint(x, y);
    };
    QTRY_COMPARE(pointer(), caret);
    QVERIFY2(client.hasFocus(), focusReport(m_session->display()).constData());
}

void TestX11Program::slidTabShowsAtTheScreenEdge_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("no window manager") << false;
    QTest::newRow("openbox") << true;
}

// A panel hidden in the slide-to-the-right mode leaves its tab's last 25 columns at the
// screen's right edge: the tab's picture there, the desktop left of it.
void TestX11Program::slidTabShowsAtTheScreenEdge()
{
    QFETCH(bool, windowManager);
    QVERIFY(!windowManager || m_session->startWindowManager());
    paintDesktop(m_session->display());
    QTemporaryDir home;
    QVERIFY(home.isValid());
    storeSettings(home.path());
    {
        QSettings store(home.path() + QStringLiteral("/config/Tarvell/Inkora Scrivel.conf"),
                        QSettings::IniFormat);
        store.setValue(QStringLiteral("3.2/hidingMode"), QStringLiteral("SlideRight"));
    }
    QProcess program;
    QVERIFY(startProgram(&program, home.path(), QStringList()));
    const auto end = qScopeGuard([&program] { endProgram(&program); });
    QRect panel;
    unsigned long window = 0;
    const QDeadlineTimer shown(showTimeout);
    while (!(window = panelWindow(program.processId(), &panel)) && !shown.hasExpired()
           && program.state() == QProcess::Running)
        QTest::qWait(50);
    QVERIFY2(window, program.readAll().constData());
    QVERIFY(waitUntilSettled(window, panel));

    QProcess hide;
    QVERIFY(startProgram(&hide, home.path(), {QStringLiteral("--hide")}));
    QVERIFY(hide.waitForFinished(showTimeout));
    const int row = panel.center().y();
    constexpr QRgb desktop = 0x6a8caf;
    const auto tabAtTheEdge = [this, row] {
        const QImage screen = m_session->screenImage();
        const int right = screen.width() - 1;
        for (int x = right - 20; x <= right; ++x) {
            const QRgb pixel = screen.pixel(x, row) & 0xFFFFFF;
            if (pixel == desktop || pixel == 0)
                return false;
        }
        return (screen.pixel(right - 40, row) & 0xFFFFFF) == desktop;
    };
    QVERIFY2(QTest::qWaitFor(tabAtTheEdge, showTimeout), program.readAll().constData());
    QVERIFY2(program.state() == QProcess::Running, program.readAll().constData());
}

QTEST_GUILESS_MAIN(TestX11Program)

#include "tst_x11program.moc"
