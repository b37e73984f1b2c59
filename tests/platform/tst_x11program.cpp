// The program as a user meets it on an X11 desktop: started on the test's own Xvfb beside a
// second client that has the focus, a word of real pen ink (letters of a writer the Latin model
// learnt from) drawn on its pad with the pointer, recognised, sent with the send button, and
// typed into the client, which keeps the focus throughout.

#include "x11programrun.h"
#include "xvfbsession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <functional>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

namespace {

constexpr int showTimeout = 20000;
constexpr int recogniseTimeout = 15000;
constexpr int settleTime = 1500;
constexpr int inkHeight = 60;
constexpr int letterGap = 12;
// Points a pen's speed apart, so that a busy program does not merge them.
constexpr int minimumStep = 3;
constexpr unsigned long pointInterval = 10;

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

QRect inkBounds(const QList<Stroke> &strokes)
{
    QRect ink;
    for (const Stroke &stroke : strokes) {
        for (const QPoint &p : stroke)
            ink |= QRect(p, QSize(1, 1));
    }
    return ink;
}

// Openbox alone, and with the compositing manager xcompmgr.
void compositingRows()
{
    QTest::addColumn<X11ProgramRun::Managers>("managers");
    QTest::newRow("no compositing") << X11ProgramRun::Openbox;
    QTest::newRow("xcompmgr") << X11ProgramRun::OpenboxAndXcompmgr;
}

// The program alone on the X server, and under openbox.
void windowManagerRows()
{
    QTest::addColumn<X11ProgramRun::Managers>("managers");
    QTest::newRow("no window manager") << X11ProgramRun::NoManager;
    QTest::newRow("openbox") << X11ProgramRun::Openbox;
}

} // namespace

class TestX11Program : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Every test's rows name the managers its desktop runs.
    void init();
    void cleanup();
    void writtenWordReachesClient_data();
    void writtenWordReachesClient();
    void wordWrittenWhileBusyKeepsItsInk_data();
    void wordWrittenWhileBusyKeepsItsInk();
    void undeliveredWordStaysAndIsTold_data();
    void undeliveredWordStaysAndIsTold();
    void fullScreenWordReachesClient_data();
    void fullScreenWordReachesClient();
    void floatingMenuTakesItsClicksInPenMode_data();
    void floatingMenuTakesItsClicksInPenMode();
    void quickAccessButtonShowsPanel_data();
    void quickAccessButtonShowsPanel();
    void dragFromThePenWritesInPlace_data();
    void dragFromThePenWritesInPlace();
    void pointerGoesBackAfterWritingOnTheDesktop_data();
    void pointerGoesBackAfterWritingOnTheDesktop();
    void slidTabShowsAtTheScreenEdge_data();
    void slidTabShowsAtTheScreenEdge();

private:
    using ProgramWindow = X11ProgramRun::ProgramWindow;

    // Starts the client and the program with the arguments; false with the run's error.
    bool startWithClient(const QStringList &arguments);
    // The window manager's active window names a window that no longer exists, as a client
    // that ended while it was active can leave it.
    void leaveActiveWindowGone() const;
    // The floating menu stands near the strokes' ink, not in its corner of the screen.
    bool floatingMenuBeside(const QList<Stroke> &strokes, ProgramWindow *menu) const;
    // Waits until the floating menu stands beside the strokes' ink with its send disc, and
    // still does once it has settled; `send` is the disc's centre.
    bool sendBesideInk(const QList<Stroke> &strokes, ProgramWindow *menu, QPoint *send) const;
    // Clicks the send disc at `send`; true when "hello" reaches the client, which keeps the
    // focus, and the program runs on.
    bool sendHello(const QPoint &send);
    // The centre of the blue send disc in the part of the window right of `fromX`.
    bool findBlue(unsigned long window, const QRect &geometry, int fromX, QPoint *centre) const;
    // Draws the strokes with the pointer; without `lift` the last stroke keeps the button down.
    void draw(const QList<Stroke> &strokes, bool lift = true) const;
    // The program's dialog window, such as a message box.
    bool findDialog(ProgramWindow *dialog) const;
    // Starts the client and the program, and writes "hello" on the panel, or in pen mode on
    // the desktop; `send` is then the centre of the send disc beside the recognised word.
    bool writeHelloOnThePanel(ProgramWindow *panel, QPoint *send);
    bool writeHelloOnTheDesktop(QPoint *send);
    // The full-screen view covers the whole screen: the pen then writes on it.
    bool fullScreenViewShown() const;
    // The root window's child that a press at the point goes to.
    unsigned long topLevelAt(const QPoint &point) const;
    // The pixels of the full-screen view's window shape on the server; -1 without the view.
    int fullScreenShapeArea() const;
    // Waits until the full-screen view shows and takes the pen where the strokes start, and
    // the screen under them has settled; the pointer stays where it is.
    bool readyToWrite(const QList<Stroke> &strokes) const;
    // The program's small window (the quick-access button or pen) near `point`.
    bool findPenNear(const QPoint &point, ProgramWindow *pen) const;
    // Clicks at `point` until the program's pen shows near it within a second.
    bool clickUntilPenShows(const QPoint &point, ProgramWindow *pen) const;
    // Most of the strokes' points show on the screen within a few seconds; `after` is the
    // screen then.
    bool inkShown(const QImage &before, const QList<Stroke> &strokes, QImage *after) const;
    QByteArray picture(unsigned long window, const QRect &geometry) const;
    // Waits until the window has looked the same for a while: the recognition has come back.
    bool waitUntilSettled(unsigned long window, const QRect &geometry) const;
    // Waits until the pictures `take` gives have been the same for a while.
    static bool waitUntilStill(const std::function<QByteArray()> &take);

    std::unique_ptr<XvfbSession> m_session;
    QHash<QChar, Letter> m_letters;
    std::unique_ptr<X11ProgramRun> m_run;
};

void TestX11Program::initTestCase()
{
    if (!QFile::exists(X11ProgramRun::programFile()))
        QSKIP("the program is not part of this build");
    m_letters = readLetters(
        QStringLiteral(SCRIVEL_SOURCE_DIR "/resources/ink/uji-v1/UJIpenchars-w01.txt"));
    QVERIFY(m_letters.contains(QLatin1Char('h')));
    m_session = std::make_unique<XvfbSession>();
    if (!m_session->isRunning())
        QSKIP(qPrintable(QStringLiteral("no X server for the X11 tests: ") + m_session->error()));
}

void TestX11Program::init()
{
    QFETCH(X11ProgramRun::Managers, managers);
    if (managers == X11ProgramRun::OpenboxAndXcompmgr && !X11ProgramRun::canComposite())
        QSKIP("no compositing manager: xcompmgr is not installed");
    m_run.reset();
    m_run = std::make_unique<X11ProgramRun>(*m_session);
    QVERIFY2(m_run->startDesktop(managers), qPrintable(m_run->error()));
    // Each test starts with the pointer where a new server has it: left where an earlier test
    // clicked, the program's pen would show there before any click.
    Display *display = m_session->display();
    const int screen = DefaultScreen(display);
    m_session->movePointer(DisplayWidth(display, screen) / 2, DisplayHeight(display, screen) / 2);
}

void TestX11Program::cleanup()
{
    m_run.reset();
}

bool TestX11Program::startWithClient(const QStringList &arguments)
{
    return m_run->startClient() && m_run->startProgram(arguments);
}

void TestX11Program::leaveActiveWindowGone() const
{
    Display *display = m_session->display();
    const Window root = DefaultRootWindow(display);
    const Window gone = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    XChangeProperty(display, root, XInternAtom(display, "_NET_ACTIVE_WINDOW", False), XA_WINDOW,
                    32, PropModeReplace, reinterpret_cast<const unsigned char *>(&gone), 1);
    XSync(display, False);
}

bool TestX11Program::floatingMenuBeside(const QList<Stroke> &strokes, ProgramWindow *menu) const
{
    const QRect ink = inkBounds(strokes);
    return m_run->findFloatingMenu(menu) && menu->geometry.top() < ink.bottom() + 200
           && menu->geometry.left() < ink.right() + 300;
}

bool TestX11Program::sendBesideInk(const QList<Stroke> &strokes, ProgramWindow *menu,
                                   QPoint *send) const
{
    const auto shown = [&] {
        return floatingMenuBeside(strokes, menu) && findBlue(menu->id, menu->geometry, 0, send);
    };
    if (!QTest::qWaitFor(shown, recogniseTimeout)) {
        qWarning("no floating menu with its send disc beside the ink");
        return false;
    }
    if (!waitUntilSettled(menu->id, menu->geometry)) {
        qWarning("the floating menu does not settle");
        return false;
    }
    return shown();
}

bool TestX11Program::sendHello(const QPoint &send)
{
    X11TestClient &client = m_run->client();
    m_session->click(send.x(), send.y());
    if (!QTest::qWaitFor([&client] { return client.text().trimmed() == QLatin1String("hello"); },
                         recogniseTimeout)) {
        qWarning("the client holds \"%s\"", qPrintable(client.text()));
        return false;
    }
    if (!client.hasFocus()) {
        qWarning("%s", m_run->focusReport().constData());
        return false;
    }
    if (!m_run->isRunning()) {
        qWarning("the program ended: %s", m_run->output().constData());
        return false;
    }
    return true;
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

QByteArray TestX11Program::picture(unsigned long window, const QRect &geometry) const
{
    XImage *image = XGetImage(m_session->display(), window, 0, 0, unsigned(geometry.width()),
                              unsigned(geometry.height()), AllPlanes, ZPixmap);
    if (!image)
        return QByteArray();
    const QByteArray bytes(image->data, qsizetype(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
}

bool TestX11Program::waitUntilSettled(unsigned long window, const QRect &geometry) const
{
    return waitUntilStill([this, window, geometry] { return picture(window, geometry); });
}

bool TestX11Program::waitUntilStill(const std::function<QByteArray()> &take)
{
    const QDeadlineTimer deadline(recogniseTimeout);
    QByteArray last = take();
    QDeadlineTimer still(settleTime);
    while (!deadline.hasExpired()) {
        QTest::qWait(100);
        const QByteArray now = take();
        if (now != last) {
            last = now;
            still.setRemainingTime(settleTime);
        } else if (still.hasExpired()) {
            return true;
        }
    }
    return false;
}

bool TestX11Program::fullScreenViewShown() const
{
    const QList<ProgramWindow> windows = m_run->windows();
    return std::any_of(windows.cbegin(), windows.cend(), [](const ProgramWindow &window) {
        return window.geometry.contains(QRect(0, 0, 1280, 1024));
    });
}

unsigned long TestX11Program::topLevelAt(const QPoint &point) const
{
    Display *display = m_session->display();
    const Window root = DefaultRootWindow(display);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, root, root, point.x(), point.y(), &x, &y, &child);
    return child;
}

int TestX11Program::fullScreenShapeArea() const
{
    for (const ProgramWindow &window : m_run->windows()) {
        if (!window.geometry.contains(QRect(0, 0, 1280, 1024)))
            continue;
        int count = 0;
        int ordering = 0;
        XRectangle *rectangles = XShapeGetRectangles(m_session->display(), window.id,
                                                     ShapeBounding, &count, &ordering);
        int area = 0;
        for (int i = 0; i < count; ++i)
            area += rectangles[i].width * rectangles[i].height;
        XFree(rectangles);
        return area;
    }
    return -1;
}

bool TestX11Program::readyToWrite(const QList<Stroke> &strokes) const
{
    if (!QTest::qWaitFor([this] { return fullScreenViewShown(); }, showTimeout)) {
        qWarning("no full-screen view");
        return false;
    }
    const QPoint start = strokes.first().first();
    if (!QTest::qWaitFor([this, start] { return m_run->takesPressAt(start); }, showTimeout)) {
        qWarning("the pen would not land on the program's window");
        return false;
    }
    const QRect ink = inkBounds(strokes);
    const bool still = waitUntilStill([this, ink] {
        const QImage screen = m_session->screenImage().copy(ink);
        return QByteArray(reinterpret_cast<const char *>(screen.constBits()),
                          screen.sizeInBytes());
    });
    if (!still)
        qWarning("the screen under the ink does not settle");
    return still;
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

bool TestX11Program::findDialog(ProgramWindow *dialog) const
{
    Display *display = m_session->display();
    const Atom typeAtom = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    for (const ProgramWindow &window : m_run->windows()) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display, window.id, typeAtom, 0, 8, False, XA_ATOM, &type, &format,
                               &count, &left, &data)
                != Success
            || !data)
            continue;
        const auto *types = reinterpret_cast<const Atom *>(data);
        const bool found = std::find(types, types + count, dialogType) != types + count;
        XFree(data);
        if (found) {
            *dialog = window;
            return true;
        }
    }
    return false;
}

bool TestX11Program::findPenNear(const QPoint &point, ProgramWindow *pen) const
{
    for (const ProgramWindow &window : m_run->windows()) {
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
bool TestX11Program::clickUntilPenShows(const QPoint &point, ProgramWindow *pen) const
{
    const QDeadlineTimer deadline(showTimeout);
    while (!deadline.hasExpired() && m_run->isRunning()) {
        m_session->click(point.x(), point.y());
        if (QTest::qWaitFor([&] { return findPenNear(point, pen); }, 1000))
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

void TestX11Program::writtenWordReachesClient_data()
{
    QTest::addColumn<X11ProgramRun::Managers>("managers");
    QTest::addColumn<bool>("activeWindowGone");
    QTest::newRow("no window manager") << X11ProgramRun::NoManager << false;
    QTest::newRow("openbox") << X11ProgramRun::Openbox << false;
    QTest::newRow("openbox, the active window left naming a window that is gone")
        << X11ProgramRun::Openbox << true;
}

void TestX11Program::writtenWordReachesClient()
{
    QFETCH(bool, activeWindowGone);
    QVERIFY2(m_run->startClient(), qPrintable(m_run->error()));
    if (activeWindowGone)
        leaveActiveWindowGone();
    QVERIFY2(m_run->startProgram(QStringList()), qPrintable(m_run->error()));
    X11TestClient &client = m_run->client();
    ProgramWindow panel{};
    QVERIFY2(m_run->waitForPanel(&panel), qPrintable(m_run->error()));
    // The panel may still slide or fade in.
    QVERIFY(waitUntilSettled(panel.id, panel.geometry));
    const ProgramWindow settled = m_run->panel();
    QCOMPARE(settled.id, panel.id);
    panel = settled;

    draw(layOut(m_letters, QStringLiteral("hello"), panel.geometry.topLeft() + QPoint(40, 80)));
    QPoint send;
    QTRY_VERIFY_WITH_TIMEOUT(
        findBlue(panel.id, panel.geometry, panel.geometry.width() * 3 / 4, &send),
        recogniseTimeout);
    QVERIFY(waitUntilSettled(panel.id, panel.geometry));
    QVERIFY2(client.hasFocus(), m_run->focusReport().constData());
    QVERIFY(sendHello(send));
}

void TestX11Program::wordWrittenWhileBusyKeepsItsInk_data()
{
    QTest::addColumn<X11ProgramRun::Managers>("managers");
    QTest::newRow("openbox") << X11ProgramRun::Openbox;
}

// The pen's points that reach the program while it is busy are all kept: a word written while
// the program stands still is read when it goes on, not the few points left of each stroke.
void TestX11Program::wordWrittenWhileBusyKeepsItsInk()
{
    QVERIFY2(m_run->startClient(), qPrintable(m_run->error()));
    QVERIFY2(m_run->startProgram(QStringList()), qPrintable(m_run->error()));
    ProgramWindow panel{};
    QVERIFY2(m_run->waitForPanel(&panel), qPrintable(m_run->error()));
    QVERIFY(waitUntilSettled(panel.id, panel.geometry));
    panel = m_run->panel();

    const qint64 program = m_run->program().processId();
    QCOMPARE(::kill(pid_t(program), SIGSTOP), 0);
    draw(layOut(m_letters, QStringLiteral("hello"), panel.geometry.topLeft() + QPoint(40, 80)));
    QCOMPARE(::kill(pid_t(program), SIGCONT), 0);
    QPoint send;
    QTRY_VERIFY_WITH_TIMEOUT(
        findBlue(panel.id, panel.geometry, panel.geometry.width() * 3 / 4, &send),
        recogniseTimeout);
    QVERIFY(waitUntilSettled(panel.id, panel.geometry));
    QVERIFY(sendHello(send));
}

void TestX11Program::undeliveredWordStaysAndIsTold_data()
{
    QTest::addColumn<X11ProgramRun::Managers>("managers");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("no compositing") << X11ProgramRun::Openbox << false;
    QTest::newRow("xcompmgr") << X11ProgramRun::OpenboxAndXcompmgr << false;
    QTest::newRow("no compositing, sent from the floating menu in pen mode")
        << X11ProgramRun::Openbox << true;
    QTest::newRow("xcompmgr, sent from the floating menu in pen mode")
        << X11ProgramRun::OpenboxAndXcompmgr << true;
}

// Send with no window to take the keys (the client, which had the focus, has ended): the word
// stays on the panel and a message box says it was not sent. Sent in full-screen writing, the
// box stands over the desktop the pen wrote on, takes its own clicks and shows the panel with
// the word. Once the user has closed the box and a client has the focus again, Send delivers
// the word whole.
void TestX11Program::undeliveredWordStaysAndIsTold()
{
    QFETCH(bool, fullScreen);
    ProgramWindow panel{};
    QPoint send;
    QVERIFY(fullScreen ? writeHelloOnTheDesktop(&send) : writeHelloOnThePanel(&panel, &send));

    m_run->client().quit();
    m_session->click(send.x(), send.y());
    ProgramWindow box{};
    QTRY_VERIFY_WITH_TIMEOUT(findDialog(&box), showTimeout);
    if (fullScreen) {
        QTRY_COMPARE_WITH_TIMEOUT(topLevelAt(box.geometry.center()), box.topLevel, showTimeout);
        panel = m_run->panel();
        QVERIFY(panel.id && panel.geometry.height() > 150);
    }
    QVERIFY(findBlue(panel.id, panel.geometry, panel.geometry.width() * 3 / 4, &send));
    m_session->focus(box.id);
    m_session->fakeKey(XK_Return, true);
    m_session->fakeKey(XK_Return, false);
    QTRY_VERIFY_WITH_TIMEOUT(!findDialog(&box), showTimeout);

    QVERIFY2(m_run->startClient(), qPrintable(m_run->error()));
    QVERIFY(sendHello(send));
}

bool TestX11Program::writeHelloOnThePanel(ProgramWindow *panel, QPoint *send)
{
    if (!startWithClient(QStringList()) || !m_run->waitForPanel(panel)) {
        qWarning("%s", qPrintable(m_run->error()));
        return false;
    }
    if (!waitUntilSettled(panel->id, panel->geometry))
        return false;
    *panel = m_run->panel();
    draw(layOut(m_letters, QStringLiteral("hello"), panel->geometry.topLeft() + QPoint(40, 80)));
    const ProgramWindow shown = *panel;
    const auto sendShown = [&] {
        return findBlue(shown.id, shown.geometry, shown.geometry.width() * 3 / 4, send);
    };
    if (!QTest::qWaitFor(sendShown, recogniseTimeout)) {
        qWarning("no send disc on the panel");
        return false;
    }
    return waitUntilSettled(panel->id, panel->geometry);
}

bool TestX11Program::writeHelloOnTheDesktop(QPoint *send)
{
    ProgramWindow menu{};
    if (!startWithClient({QStringLiteral("--fullscreen")}) || !m_run->waitForFloatingMenu(&menu)) {
        qWarning("%s", qPrintable(m_run->error()));
        return false;
    }
    m_session->click(menu.geometry.x() + 18, menu.geometry.y() + 21);
    const QList<Stroke> written = layOut(m_letters, QStringLiteral("hello"), QPoint(300, 500));
    if (!readyToWrite(written))
        return false;
    draw(written);
    return sendBesideInk(written, &menu, send);
}

void TestX11Program::fullScreenWordReachesClient_data()
{
    QTest::addColumn<X11ProgramRun::Managers>("managers");
    QTest::addColumn<bool>("fromPanel");
    QTest::newRow("no compositing: the ink's shape over a shield, sent from the menu")
        << X11ProgramRun::Openbox << false;
    QTest::newRow("xcompmgr: a translucent view, sent from the panel")
        << X11ProgramRun::OpenboxAndXcompmgr << true;
}

// Full-screen writing as a user meets it: the floating menu's pen, a word written on the
// desktop, the ink shown there with the desktop still around it, read and sent into the client
// from the floating menu, or carried back to the panel and sent from there. Sent from the
// menu, the word leaves the desktop at once: the view's shape, which showed its ink, shrinks
// to the pixel of an empty view on the server, with no further event to make the program send
// it there.
void TestX11Program::fullScreenWordReachesClient()
{
    QFETCH(bool, fromPanel);
    QVERIFY2(startWithClient({QStringLiteral("--fullscreen")}), qPrintable(m_run->error()));
    X11TestClient &client = m_run->client();
    ProgramWindow menu{};
    QVERIFY2(m_run->waitForFloatingMenu(&menu), qPrintable(m_run->error()));
    // The menu maps where it stands, not at the screen's origin first, which would flash there.
    QCOMPARE(m_run->firstMappedGeometry(menu.topLevel).topLeft(),
             m_run->topLevelGeometry(menu.topLevel).topLeft());
    QVERIFY(menu.geometry.x() > 640 && menu.geometry.y() > 512);
    // Its rounded corners show the desktop, not the black of a window without alpha.
    const auto desktopAtCorner = [this, &menu] {
        if (!m_run->findFloatingMenu(&menu))
            return false;
        const QPoint corner = menu.geometry.topLeft();
        const QImage screen = m_session->screenImage();
        return screen.pixel(corner + QPoint(1, 1)) == screen.pixel(corner - QPoint(3, 3));
    };
    QTRY_VERIFY(desktopAtCorner());

    // The menu starts in pointer mode; its pen is the row's first button.
    m_session->click(menu.geometry.x() + 18, menu.geometry.y() + 21);
    const QList<Stroke> written = layOut(m_letters, QStringLiteral("hello"), QPoint(300, 500));
    QVERIFY(readyToWrite(written));
    const QImage before = m_session->screenImage();
    // The ink shows as it is written: the first stroke is looked at with the pen still down,
    // before any recognition.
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
    QVERIFY2(client.hasFocus(), m_run->focusReport().constData());

    // The whole word read, the menu stands beside it.
    QPoint send;
    QVERIFY(sendBesideInk(written, &menu, &send));
    if (fromPanel) {
        // The menu's last button goes back to the panel, which holds the word.
        m_session->click(menu.geometry.right() - 30, menu.geometry.bottom() - 20);
        ProgramWindow panel{};
        QTRY_VERIFY_WITH_TIMEOUT((panel = m_run->panel()).id && panel.geometry.width() < 1200
                                     && panel.geometry.height() > 150,
                                 showTimeout);
        QVERIFY(waitUntilSettled(panel.id, panel.geometry));
        QVERIFY(findBlue(panel.id, panel.geometry, panel.geometry.width() * 3 / 4, &send));
    }
    QVERIFY(sendHello(send));
    if (!fromPanel)
        QTRY_VERIFY_WITH_TIMEOUT(fullScreenShapeArea() == 1, 1000);
}

void TestX11Program::floatingMenuTakesItsClicksInPenMode_data()
{
    compositingRows();
}

// In pen mode the whole desktop takes the pen, but not the floating menu: its pointer button
// goes back to pointer mode, its pen button to pen mode, and its hide button takes the menu
// away with the pen's view, leaving the client's clicks to the client.
void TestX11Program::floatingMenuTakesItsClicksInPenMode()
{
    QVERIFY2(startWithClient({QStringLiteral("--fullscreen")}), qPrintable(m_run->error()));
    ProgramWindow menu{};
    QVERIFY2(m_run->waitForFloatingMenu(&menu), qPrintable(m_run->error()));
    const QPoint corner = menu.geometry.topLeft();
    const auto penMode = [this, &menu] {
        return m_run->findFloatingMenu(&menu) && menu.geometry.height() < 90
               && fullScreenViewShown();
    };
    const auto pointerMode = [this, &menu] {
        return m_run->findFloatingMenu(&menu) && menu.geometry.height() > 90
               && !fullScreenViewShown();
    };
    for (int round = 0; round < 3; ++round) {
        m_session->click(corner.x() + 18, corner.y() + 21);
        QTRY_VERIFY_WITH_TIMEOUT(penMode(), showTimeout);
        const QPoint pointerButton = corner + QPoint(56, 21);
        QTRY_COMPARE_WITH_TIMEOUT(topLevelAt(pointerButton), menu.topLevel, showTimeout);
        m_session->click(pointerButton.x(), pointerButton.y());
        QTRY_VERIFY2_WITH_TIMEOUT(pointerMode(), m_run->output().constData(), showTimeout);
    }
    m_session->click(corner.x() + 18, corner.y() + 21);
    QTRY_VERIFY_WITH_TIMEOUT(penMode(), showTimeout);
    m_session->click(corner.x() + 123, corner.y() + 60);
    QTRY_VERIFY_WITH_TIMEOUT(!m_run->findFloatingMenu(&menu) && !fullScreenViewShown(),
                             showTimeout);
    QVERIFY(!m_run->takesPressAt(m_run->client().field().center()));
    QVERIFY2(m_run->isRunning(), m_run->output().constData());
}

// The panel hidden, a click into the client's text shows the quick-access button beside it
// within a second; a click on the button shows the panel, and the client keeps the focus.
void TestX11Program::quickAccessButtonShowsPanel_data()
{
    compositingRows();
}

void TestX11Program::quickAccessButtonShowsPanel()
{
    QVERIFY2(startWithClient({QStringLiteral("--hide")}), qPrintable(m_run->error()));
    X11TestClient &client = m_run->client();
    const QPoint click = client.field().center();
    const auto panelShown = [this] {
        const ProgramWindow panel = m_run->panel();
        return panel.id && panel.geometry.height() > 150;
    };
    // The button fades out after a while: on a busy machine it may be gone before the click
    // on it, which then lands in the client and shows it anew.
    bool shown = false;
    const QDeadlineTimer deadline(showTimeout * 2);
    while (!shown && !deadline.hasExpired() && m_run->isRunning()) {
        ProgramWindow button{};
        QVERIFY2(clickUntilPenShows(click, &button), m_run->output().constData());
        QVERIFY2(client.hasFocus(), m_run->focusReport().constData());
        m_session->click(button.geometry.center().x(), button.geometry.center().y());
        shown = QTest::qWaitFor(panelShown, 5000);
    }
    QVERIFY2(shown, m_run->output().constData());
    QVERIFY2(client.hasFocus(), m_run->focusReport().constData());
}

void TestX11Program::dragFromThePenWritesInPlace_data()
{
    compositingRows();
}

// Full-screen writing in pointer mode: a click into the client's text shows the pen beside
// the caret; a word written from the pen on shows in place, is read and sent into the client.
void TestX11Program::dragFromThePenWritesInPlace()
{
    QVERIFY2(startWithClient({QStringLiteral("--fullscreen")}), qPrintable(m_run->error()));
    X11TestClient &client = m_run->client();
    ProgramWindow menu{};
    QVERIFY2(m_run->waitForFloatingMenu(&menu), qPrintable(m_run->error()));

    // The word starts on the pen and goes on over the client's text and the desktop.
    QList<Stroke> word;
    QImage before;
    ProgramWindow pen{};
    const QPoint caret = client.field().center();
    const QDeadlineTimer deadline(showTimeout * 2);
    while (word.isEmpty() && !deadline.hasExpired()) {
        QVERIFY2(clickUntilPenShows(caret, &pen), m_run->output().constData());
        before = m_session->screenImage();
        word = layOut(m_letters, QStringLiteral("hello"), QPoint());
        const QPoint shift = pen.geometry.center() - word.first().first();
        for (Stroke &stroke : word) {
            for (QPoint &p : stroke)
                p += shift;
        }
        // A pen that faded out before the press would have it land in the client.
        if (!findPenNear(caret, &pen))
            word.clear();
    }
    QVERIFY(!word.isEmpty());
    // The pen shows on the text with no box around it.
    const QPoint corner = pen.geometry.topLeft();
    QCOMPARE(before.pixel(corner + QPoint(1, 1)), before.pixel(corner - QPoint(3, 3)));
    draw(word);
    QImage after;
    QVERIFY(inkShown(before, word.mid(1), &after));
    QVERIFY2(client.hasFocus(), m_run->focusReport().constData());

    // Read and laid out, the word has the menu beside it, not in its corner.
    QPoint send;
    QVERIFY(sendBesideInk(word, &menu, &send));
    QVERIFY(sendHello(send));
}

// The user clicks into the client's text, writes a word on the desktop in pen mode and lets it
// be sent by itself: the pointer goes back to where the user clicked.
void TestX11Program::pointerGoesBackAfterWritingOnTheDesktop_data()
{
    compositingRows();
}

void TestX11Program::pointerGoesBackAfterWritingOnTheDesktop()
{
    m_run->setSetting(QStringLiteral("autoSend"), true);
    QVERIFY2(startWithClient({QStringLiteral("--fullscreen")}), qPrintable(m_run->error()));
    X11TestClient &client = m_run->client();
    ProgramWindow menu{};
    QVERIFY2(m_run->waitForFloatingMenu(&menu), qPrintable(m_run->error()));
    // The pen cursor beside the caret shows that the program saw the click.
    const QPoint caret = client.field().center();
    ProgramWindow pen{};
    QVERIFY2(clickUntilPenShows(caret, &pen), m_run->output().constData());
    m_session->click(menu.geometry.x() + 18, menu.geometry.y() + 21);
    QTRY_VERIFY_WITH_TIMEOUT(m_run->findFloatingMenu(&menu) && menu.geometry.height() < 90,
                             showTimeout);
    const QList<Stroke> word = layOut(m_letters, QStringLiteral("hello"), QPoint(300, 500));
    QVERIFY(readyToWrite(word));
    draw(word);
    QTRY_COMPARE_WITH_TIMEOUT(client.text().trimmed(), QStringLiteral("hello"), recogniseTimeout);
    QVERIFY2(client.hasFocus(), m_run->focusReport().constData());
    QTRY_COMPARE_WITH_TIMEOUT(m_run->pointer(), caret, showTimeout);
}

void TestX11Program::slidTabShowsAtTheScreenEdge_data()
{
    windowManagerRows();
}

// A panel hidden in the slide-to-the-right mode leaves its tab's last 25 columns at the
// screen's right edge: the tab's picture there, the desktop left of it.
void TestX11Program::slidTabShowsAtTheScreenEdge()
{
    m_run->setSetting(QStringLiteral("hidingMode"), QStringLiteral("SlideRight"));
    QVERIFY2(m_run->startProgram(QStringList()), qPrintable(m_run->error()));
    ProgramWindow panel{};
    QVERIFY2(m_run->waitForPanel(&panel), qPrintable(m_run->error()));
    QVERIFY(waitUntilSettled(panel.id, panel.geometry));

    QVERIFY(m_run->runSecondInstance({QStringLiteral("--hide")}));
    const int row = panel.geometry.center().y();
    const auto tabAtTheEdge = [this, row] {
        const QImage screen = m_session->screenImage();
        const int right = screen.width() - 1;
        for (int x = right - 20; x <= right; ++x) {
            const QRgb pixel = screen.pixel(x, row) & 0xFFFFFF;
            if (pixel == X11ProgramRun::desktopColour || pixel == 0)
                return false;
        }
        return (screen.pixel(right - 40, row) & 0xFFFFFF) == X11ProgramRun::desktopColour;
    };
    QVERIFY2(QTest::qWaitFor(tabAtTheEdge, showTimeout), m_run->output().constData());
    QVERIFY2(m_run->isRunning(), m_run->output().constData());
}

QTEST_GUILESS_MAIN(TestX11Program)

#include "tst_x11program.moc"
