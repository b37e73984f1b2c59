// The Windows calls on a real X11 display: the test runs its own Xvfb, with and without a
// window manager, and types into a second X client.

#include "x11testclient.h"
#include "xvfbsession.h"

#include "platform/winapi.h"

#include <QApplication>
#include <QColor>
#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdlib>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {

// Milliseconds each check waits for typed text, or for the keyboard map, to reach the expected
// value.
constexpr int arriveTimeout = 8000;

// One mouse message the test hook saw, with the point taken from its MSLLHOOKSTRUCT.
struct HookEvent
{
    WPARAM message;
    POINT point;
};

// Filled by recordHook and shared by all the hook tests; each test clears it before installing
// testHook, because the checks compare its size.
QList<HookEvent> hookEvents;
// The hook installed by the running test, passed on to CallNextHookEx.
HHOOK testHook = nullptr;
// The hook answers that it swallowed the presses or the releases, as the program's hook does
// in some modes.
bool swallowPresses = false;
bool swallowReleases = false;
// Moves are dropped unless this is set, so the click tests count exactly one press and one release
// per click.
bool recordMoves = false;

// Records only HC_ACTION calls; it answers 1 for a press or a release that the swallow flags
// select, and passes every other call on to the next hook.
LRESULT recordHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && (wParam != WM_MOUSEMOVE || recordMoves)) {
        hookEvents << HookEvent{wParam, reinterpret_cast<const MSLLHOOKSTRUCT *>(lParam)->pt};
        if ((wParam == WM_LBUTTONDOWN && swallowPresses)
            || (wParam == WM_LBUTTONUP && swallowReleases))
            return 1;
    }
    return CallNextHookEx(testHook, code, wParam, lParam);
}

// A left press or release where the pointer is, as the program gives a click back.
bool sendLeftButton(DWORD flag)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | flag;
    // True only when SendInput reports that it took the one record.
    return SendInput(1, &input, sizeof(INPUT)) == 1;
}

// For a virtual key pass the key with unit 0; for text pass key 0 with the UTF-16 unit in wScan
// and KEYEVENTF_UNICODE, as sendKeys does.
INPUT keyInput(WORD virtualKey, WORD unit, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = unit;
    input.ki.dwFlags = flags;
    return input;
}

// The records for a line of keys as the output integrator sends them, one a call: text as
// Unicode key presses and releases per UTF-16 unit; "{13}" taps a virtual key, "{+17}" and
// "{-17}" press and release one.
// The X window that a handle of another client's window names.
unsigned long xidOf(HWND window)
{
    // Keeps the low 32 bits of the handle; the tests compare the result with a client's X window
    // id.
    return static_cast<unsigned long>(reinterpret_cast<quintptr>(window) & 0xFFFFFFFFu);
}

// Whether an activation of the window came to the test, which plays the window manager.
bool activationAsked(Display *display, unsigned long window, int wait)
{
    const Atom activation = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    const QDeadlineTimer deadline(wait);
    do {
        XSync(display, False);
        XEvent event{};
        while (XCheckTypedWindowEvent(display, window, ClientMessage, &event)) {
            if (event.xclient.message_type == activation)
                return true;
        }
        QThread::msleep(10);
    } while (!deadline.hasExpired());
    return false;
}

// "{+17}{65}{-17}z" gives Ctrl down, A down, A up, Ctrl up, then the Unicode press and release of
// "z": six records. A character beyond the basic plane is sent as its two surrogate units, each
// pressed and released.
bool sendKeys(const QString &keys)
{
    QList<INPUT> inputs;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i) == QLatin1Char('{')) {
            const qsizetype end = keys.indexOf(QLatin1Char('}'), i);
            const QString word = keys.mid(i + 1, end - i - 1);
            // A leading "-" gives only a release and a leading "+" only a press; a word with no
            // sign gives both.
            const bool press = !word.startsWith(QLatin1Char('-'));
            const bool release = !word.startsWith(QLatin1Char('+'));
            // toInt reads "-17" as -17 and "+17" as 17, so negating the negative one leaves the
            // bare key code.
            const WORD key = WORD(word.toInt() < 0 ? -word.toInt() : word.toInt());
            if (press)
                inputs << keyInput(key, 0, 0);
            if (release)
                inputs << keyInput(key, 0, KEYEVENTF_KEYUP);
            i = end;
            continue;
        }
        const WORD unit = keys.at(i).unicode();
        inputs << keyInput(0, unit, KEYEVENTF_UNICODE)
               << keyInput(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
    // Stops at the first record SendInput does not take, leaving the rest unsent.
    for (INPUT &input : inputs) {
        if (SendInput(1, &input, sizeof(INPUT)) != 1)
            return false;
    }
    return true;
}

// A stand-in for the panel: a floating tool window with a button.
class FloatingPanel : public QWidget
{
public:
    FloatingPanel()
    {
        // A frameless tool window kept on top, 200 by 120 pixels at (700, 600), with the button
        // filling its middle; each click raises clicks by one.
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setGeometry(700, 600, 200, 120);
        button = new QPushButton(QStringLiteral("Send"), this);
        button->setGeometry(20, 20, 160, 80);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
    // In global coordinates, as m_session->click takes them.
    QPoint buttonCentre() const { return button->mapToGlobal(button->rect().center()); }

    QPushButton *button;
    int clicks = 0;
};

// A window of a client of its own whose cursor the server draws from the core cursor font, as
// it draws xterm's I-beam: made through xcb, no cursor theme stands in for the glyph, and the
// cursor has no name. The solid form fills the glyph's box instead, of the same size and hot
// spot.
class GlyphCursorWindow
{
public:
    // Opens a connection of its own, so the window belongs to a client other than the test's Qt
    // display. When the connection has an error nothing is made, and the destructor still
    // disconnects.
    GlyphCursorWindow(const QByteArray &displayName, const QRect &place, uint shape, bool solid,
                      const QColor &foreground, const QColor &background)
        : m_connection(xcb_connect(displayName.constData(), nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_font_t font = xcb_generate_id(m_connection);
        // Opens the server's font named "cursor"; the 6 is the length of that name.
        xcb_open_font(m_connection, font, 6, "cursor");
        const xcb_cursor_t cursor = xcb_generate_id(m_connection);
        // Scales an 8-bit channel to 16 bits: 255 times 0x101 is 0xFFFF, and 0 stays 0.
        const auto channel = [](int value) { return uint16_t(value * 0x101); };
        const uint16_t fore[] = {channel(foreground.red()), channel(foreground.green()),
                                 channel(foreground.blue())};
        const uint16_t back[] = {channel(background.red()), channel(background.green()),
                                 channel(background.blue())};
        if (solid) {
            createSolidCursor(cursor, font, shape, screen->root, fore, back);
        } else {
            // In the cursor font each shape's mask is the glyph after it, so the source glyph is
            // shape and the mask glyph is shape + 1.
            xcb_create_glyph_cursor(m_connection, cursor, font, font, uint16_t(shape),
                                    uint16_t(shape + 1), fore[0], fore[1], fore[2], back[0],
                                    back[1], back[2]);
        }
        const xcb_window_t window = xcb_generate_id(m_connection);
        // Values follow the order of the mask bits: override-redirect set to 1, so no window
        // manager takes the window over, then the cursor.
        const uint32_t values[] = {1, cursor};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root,
                          int16_t(place.x()), int16_t(place.y()), uint16_t(place.width()),
                          uint16_t(place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_CURSOR,
                          values);
        xcb_map_window(m_connection, window);
        // The server keeps the cursor for the window, so both the cursor and the font can be freed
        // here.
        xcb_free_cursor(m_connection, cursor);
        xcb_close_font(m_connection, font);
        // A round trip: the focus reply is awaited and dropped, so the server has handled every
        // request above before the constructor returns.
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection),
                                       nullptr));
    }
    GlyphCursorWindow(const GlyphCursorWindow &) = delete;
    GlyphCursorWindow &operator=(const GlyphCursorWindow &) = delete;
    ~GlyphCursorWindow() { xcb_disconnect(m_connection); }

private:
    // Makes a cursor whose source and mask are one all-ones pixmap the size of the shape's mask
    // glyph, so the whole box is filled. The hot spot comes from the glyph's bearing and ascent: a
    // left bearing of -3, a right bearing of 4, an ascent of 5 and a descent of 6 give a 7 by 11
    // box with its hot spot at (3, 5).
    void createSolidCursor(xcb_cursor_t cursor, xcb_font_t font, uint shape, xcb_window_t root,
                           const uint16_t *fore, const uint16_t *back)
    {
        xcb_query_font_reply_t *metrics = xcb_query_font_reply(
            m_connection, xcb_query_font(m_connection, font), nullptr);
        if (!metrics)
            return;
        const xcb_charinfo_t mask =
            xcb_query_font_char_infos(metrics)[shape + 1 - metrics->min_char_or_byte2];
        free(metrics);
        const uint16_t width = uint16_t(mask.right_side_bearing - mask.left_side_bearing);
        const uint16_t height = uint16_t(mask.ascent + mask.descent);
        const xcb_pixmap_t bits = xcb_generate_id(m_connection);
        // Depth 1, as a cursor's source and mask must be.
        xcb_create_pixmap(m_connection, 1, bits, root, width, height);
        const xcb_gcontext_t gc = xcb_generate_id(m_connection);
        const uint32_t one = 1;
        // Foreground 1, so the fill below sets every bit of the pixmap.
        xcb_create_gc(m_connection, gc, bits, XCB_GC_FOREGROUND, &one);
        const xcb_rectangle_t box{0, 0, width, height};
        xcb_poly_fill_rectangle(m_connection, bits, gc, 1, &box);
        xcb_create_cursor(m_connection, cursor, bits, bits, fore[0], fore[1], fore[2], back[0],
                          back[1], back[2], uint16_t(-mask.left_side_bearing),
                          uint16_t(mask.ascent));
        xcb_free_gc(m_connection, gc);
        xcb_free_pixmap(m_connection, bits);
    }

    // Owned by the object and closed in the destructor; copying is deleted, so it is closed
    // exactly once.
    xcb_connection_t *m_connection;
};

} // namespace

class TestX11Desktop : public QObject
{
    Q_OBJECT
public:
    // The session is made and owned by main; the test only borrows it.
    explicit TestX11Desktop(XvfbSession *session) : m_session(session) {}

private slots:
    void initTestCase();
    void cleanup();
    void typesIntoClient_data();
    void typesIntoClient();
    void shiftIsAKey_data();
    void shiftIsAKey();
    void heldModifierStaysHeld();
    void panelNeverTakesFocus_data();
    void panelNeverTakesFocus();
    void activatesOtherClients_data();
    void activatesOtherClients();
    void foregroundPastGoneActiveWindow_data();
    void foregroundPastGoneActiveWindow();
    void focusComesBackPastGoneActiveWindow_data();
    void focusComesBackPastGoneActiveWindow();
    void hookSeesClientClicks();
    void swallowedClickIsNotGivenTwice_data();
    void swallowedClickIsNotGivenTwice();
    void clickIsWhereTheButtonWent_data();
    void clickIsWhereTheButtonWent();
    void busyProgramSeesTheClickWhereItWas();
    void textCursorOverTextField();
    void textCursorFromItsImage_data();
    void textCursorFromItsImage();
    void runKeyIsAutostartEntry();

private:
    void addDesktopRows();
    bool startDesktop(bool windowManager);

    XvfbSession *m_session;
};

void TestX11Desktop::initTestCase()
{
    // With no running server, every test is skipped and the session's error is shown.
    if (!m_session->isRunning())
        QSKIP(qPrintable(QStringLiteral("no X server for the X11 tests: ") + m_session->error()));
    // Confirms that Qt took the xcb platform main asked for, since the tests read this display
    // through Qt.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestX11Desktop::cleanup()
{
    // Stops any window manager after each test, so each test starts without one unless it starts
    // one itself.
    m_session->stopWindowManager();
}

void TestX11Desktop::addDesktopRows()
{
    // Adds only the column; each data function adds its own rows.
    QTest::addColumn<bool>("windowManager");
}

bool TestX11Desktop::startDesktop(bool windowManager)
{
    // True, with nothing started, when no window manager is wanted.
    return !windowManager || m_session->startWindowManager();
}

void TestX11Desktop::typesIntoClient_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("busyAtFirstKey");
    const char16_t *manyMissing =
        u"ĀāĂăĄąĆćĈĉĊċČčĎďĐđĒēĔĕĖėĘęĚěĜĝĞğĠġĢģĤĥĦħĨĩĪīĬĭĮįİıĲĳĴĵĶķĸĹĺĻļĽľĿŀŁłŃńŅņŇňŉŊŋŌōŎŏ";
    // busyAtFirstKey defaults to 0 for rows that give three fields and is passed to client.start.
    // In "日本{37}{37}x", two left arrows move the caret back before the two characters, so "x" ends
    // up first.
    const struct
    {
        const char *name;
        const char16_t *keys;
        const char16_t *expected;
        int busyAtFirstKey = 0;
    } cases[] = {
        {"accents, return, dash and kanji", u"héllo wörld{13}naïve — 日本語",
         u"héllo wörld\nnaïve — 日本語"},
        {"arrow keys after missing characters", u"日本{37}{37}x", u"x日本"},
        {"backspace after text", u"abc{8}d", u"abd"},
        {"shifted characters", u"Hello, World!", u"Hello, World!"},
        {"control combination selects all", u"hello{+17}{65}{-17}z", u"z"},
        {"character beyond the basic plane", u"a\U0001F600b", u"a\U0001F600b"},
        {"more missing characters than spare keys", manyMissing, manyMissing},
        // A code lent again while the client still has keys of its last symbol to read would
        // reach the client as the new symbol.
        {"more missing characters than spare keys, a client busy at the first", manyMissing,
         manyMissing, 600},
    };
    // Each of the eight cases runs without and then with the window manager, which gives sixteen
    // rows.
    for (bool windowManager : {false, true}) {
        for (const auto &row : cases) {
            QTest::addRow("%s, %s", windowManager ? "openbox" : "no window manager", row.name)
                << windowManager << QString::fromUtf16(row.keys)
                << QString::fromUtf16(row.expected) << row.busyAtFirstKey;
        }
    }
}

void TestX11Desktop::typesIntoClient()
{
    QFETCH(bool, windowManager);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, busyAtFirstKey);
    QVERIFY(startDesktop(windowManager));
    // The keyboard map is read before typing and must come back to it afterwards, so any change
    // made to type the characters is undone.
    const QList<unsigned long> map = m_session->keyboardMap();
    X11TestClient client;
    QVERIFY2(client.start(*m_session, QPoint(100, 100), busyAtFirstKey), qPrintable(client.error()));
    // A window manager settles the focus of a new window in its own time.
    QTest::qWait(200);
    QTRY_VERIFY(client.hasFocus());

    QVERIFY(sendKeys(keys));
    QTRY_COMPARE_WITH_TIMEOUT(client.text(), expected, arriveTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->keyboardMap(), map, arriveTimeout);
    // The text must still match once the map has come back.
    QCOMPARE(client.text(), expected);
}

void TestX11Desktop::shiftIsAKey_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("pressed");
    QTest::newRow("capital") << QStringLiteral("Hi")
                             << QStringList{"+Shift_L", "+h", "-h", "-Shift_L", "+i", "-i"};
    QTest::newRow("shifted symbol") << QStringLiteral("!a")
                                    << QStringList{"+Shift_L", "+1", "-1", "-Shift_L", "+a", "-a"};
}

// Shift is pressed as a key, not locked: a client that takes up the keyboard anew at the first
// key after the user's own keyboard's (as Qt 5 programs do) would miss a locked shift.
void TestX11Desktop::shiftIsAKey()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, pressed);
    X11TestClient client;
    QVERIFY2(client.start(*m_session), qPrintable(client.error()));
    // Started before typing, so the log holds only this test's keys.
    QVERIFY(m_session->startKeyLog());

    QVERIFY(sendKeys(keys));
    QTRY_COMPARE_WITH_TIMEOUT(client.text(), keys, arriveTimeout);
    // "Hi" must log Shift_L down, h down and up, Shift_L up, then i down and up, with "+" for a
    // press and "-" for a release.
    QCOMPARE(m_session->takeKeyLog(), pressed);
}

void TestX11Desktop::heldModifierStaysHeld()
{
    X11TestClient client;
    QVERIFY2(client.start(*m_session), qPrintable(client.error()));
    // Holds Shift as the user's own key before any typing.
    m_session->fakeKey(XK_Shift_L, true);

    QVERIFY(sendKeys(QStringLiteral("ab")));
    QTRY_COMPARE_WITH_TIMEOUT(client.text(), QStringLiteral("ab"), arriveTimeout);
    // Typing lowercase text must leave the user's Shift held.
    QVERIFY(m_session->isKeyDown(XK_Shift_L));
    // The virtual shift key combines with the held one and leaves it held when released.
    QVERIFY(sendKeys(QStringLiteral("{+16}{67}{-16}")));
    QTRY_COMPARE_WITH_TIMEOUT(client.text(), QStringLiteral("abC"), arriveTimeout);
    QVERIFY(m_session->isKeyDown(XK_Shift_L));

    // Released here, so no key stays down for the tests that follow.
    m_session->fakeKey(XK_Shift_L, false);
    QVERIFY(!m_session->isKeyDown(XK_Shift_L));
}

void TestX11Desktop::panelNeverTakesFocus_data()
{
    addDesktopRows();
    QTest::newRow("no window manager") << false;
    QTest::newRow("openbox") << true;
}

void TestX11Desktop::panelNeverTakesFocus()
{
    QFETCH(bool, windowManager);
    QVERIFY(startDesktop(windowManager));
    X11TestClient client;
    QVERIFY2(client.start(*m_session), qPrintable(client.error()));
    // The client is the foreground once the server reports its window.
    QTRY_VERIFY(GetForegroundWindow() != nullptr);
    HWND target = GetForegroundWindow();

    FloatingPanel panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Gives a late focus change time to happen before the foreground is checked.
    QTest::qWait(200);
    QCOMPARE(GetForegroundWindow(), target);
    QVERIFY(client.hasFocus());

    const QPoint button = panel.buttonCentre();
    // A real click through the server, as the user's pointer would make.
    m_session->click(button.x(), button.y());
    QTRY_COMPARE(panel.clicks, 1);
    QTest::qWait(200);
    QCOMPARE(GetForegroundWindow(), target);
    QVERIFY(client.hasFocus());
    // No Qt window became active, so clicking the panel took no focus from the client.
    QVERIFY(QApplication::activeWindow() == nullptr);

    QVERIFY(sendKeys(QStringLiteral("sent")));
    QTRY_COMPARE_WITH_TIMEOUT(client.text(), QStringLiteral("sent"), arriveTimeout);
}

void TestX11Desktop::activatesOtherClients_data()
{
    addDesktopRows();
    QTest::newRow("no window manager") << false;
    QTest::newRow("openbox") << true;
}

void TestX11Desktop::activatesOtherClients()
{
    QFETCH(bool, windowManager);
    QVERIFY(startDesktop(windowManager));
    X11TestClient first;
    QVERIFY2(first.start(*m_session, QPoint(50, 50)), qPrintable(first.error()));
    QTRY_VERIFY(GetForegroundWindow() != nullptr);
    HWND firstWindow = GetForegroundWindow();
    X11TestClient second;
    QVERIFY2(second.start(*m_session, QPoint(600, 50)), qPrintable(second.error()));
    // The newer client must become the foreground before its handle is read.
    QTRY_VERIFY(GetForegroundWindow() != firstWindow);
    HWND secondWindow = GetForegroundWindow();
    QVERIFY(secondWindow != nullptr);

    QVERIFY(IsWindow(firstWindow));
    QVERIFY(IsWindowVisible(firstWindow));
    DWORD process = 0;
    QVERIFY(GetWindowThreadProcessId(firstWindow, &process) != 0);
    // The process id of the first window is that of the first client.
    QCOMPARE(qint64(process), first.processId());

    QVERIFY(SetForegroundWindow(firstWindow));
    QCOMPARE(GetForegroundWindow(), firstWindow);
    QTRY_VERIFY(first.hasFocus());
    QVERIFY(sendKeys(QStringLiteral("one")));
    QTRY_COMPARE_WITH_TIMEOUT(first.text(), QStringLiteral("one"), arriveTimeout);
    // The keys reached only the client that was brought forward.
    QCOMPARE(second.text(), QString());

    first.quit();
    // After the client quits, its handle names no window: it is not visible, cannot be brought
    // forward, and has no process.
    QTRY_VERIFY(!IsWindow(firstWindow));
    QVERIFY(!IsWindowVisible(firstWindow));
    QVERIFY(!SetForegroundWindow(firstWindow));
    QCOMPARE(GetWindowThreadProcessId(firstWindow, &process), DWORD(0));
}

void TestX11Desktop::foregroundPastGoneActiveWindow_data()
{
    QTest::addColumn<bool>("namesGoneWindow");
    QTest::addColumn<bool>("clientStays");
    QTest::addColumn<QString>("warning");
    // The warning column is a pattern the call must log; an empty one means no warning is
    // expected.
    QTest::newRow("names a window that is gone, the client has the focus")
        << true << true << QString();
    QTest::newRow("names no window, the client has the focus") << false << true << QString();
    QTest::newRow("names a window that is gone, no client has the focus")
        << true << false << QStringLiteral("active window 0x[0-9a-f]+ is gone");
    QTest::newRow("names no window, no client has the focus")
        << false << false << QStringLiteral("no window is active");
}

// The window manager's active window left naming a window of a client that ended, or no
// window: the foreground is the client that holds the keyboard focus. With none, typing goes
// nowhere, and the program says so.
void TestX11Desktop::foregroundPastGoneActiveWindow()
{
    QFETCH(bool, namesGoneWindow);
    QFETCH(bool, clientStays);
    QFETCH(QString, warning);
    QVERIFY(m_session->startWindowManager());
    X11TestClient client;
    QVERIFY2(client.start(*m_session), qPrintable(client.error()));
    QTRY_VERIFY(GetForegroundWindow() != nullptr);
    HWND target = GetForegroundWindow();
    if (!clientStays) {
        client.quit();
        QTRY_VERIFY(!IsWindow(target));
    }
    Display *display = m_session->display();
    const Window root = DefaultRootWindow(display);
    // A window made and destroyed at once leaves an id that names no window.
    const Window gone = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    const unsigned long named = namesGoneWindow ? gone : None;
    XChangeProperty(display, root, XInternAtom(display, "_NET_ACTIVE_WINDOW", False), XA_WINDOW,
                    32, PropModeReplace, reinterpret_cast<const unsigned char *>(&named), 1);
    XSync(display, False);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    // A direct comparison, since the property was already written and synced.
    QCOMPARE(GetForegroundWindow(), clientStays ? target : nullptr);
    if (!clientStays)
        return;
    QVERIFY(sendKeys(QStringLiteral("sent")));
    QTRY_COMPARE_WITH_TIMEOUT(client.text(), QStringLiteral("sent"), arriveTimeout);
}

void TestX11Desktop::focusComesBackPastGoneActiveWindow_data()
{
    QTest::addColumn<bool>("namesGoneWindow");
    QTest::newRow("names a window that is gone") << true;
    QTest::newRow("names no window") << false;
}

// A window manager (the test plays it, so that nothing else moves the focus) left the active
// window naming a window that is gone, as openbox does when a dialog of the program's earlier
// run held the focus, and no window holds the focus: the client on top, which had it before,
// is asked to take it back and is the foreground, and typing reaches it. With no window named
// active, nothing is chosen.
void TestX11Desktop::focusComesBackPastGoneActiveWindow()
{
    QFETCH(bool, namesGoneWindow);
    X11TestClient other;
    QVERIFY2(other.start(*m_session), qPrintable(other.error()));
    Display *display = m_session->display();
    const Window root = DefaultRootWindow(display);
    // Format 32 takes unsigned longs, as Xlib requires, so the list's data can be passed as it is.
    const auto setWindows = [display](Window window, const char *property,
                                      const QList<unsigned long> &windows) {
        XChangeProperty(display, window, XInternAtom(display, property, False), XA_WINDOW, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char *>(windows.data()),
                        int(windows.size()));
    };
    // A check window that names itself, and is named by the root, makes the root look as though a
    // window manager runs, with no manager process at all.
    const Window check = XCreateSimpleWindow(display, root, -10, -10, 1, 1, 0, 0, 0);
    setWindows(check, "_NET_SUPPORTING_WM_CHECK", {check});
    setWindows(root, "_NET_SUPPORTING_WM_CHECK", {check});
    // The client is the only window on the stacking list, and so the one on top.
    setWindows(root, "_NET_CLIENT_LIST_STACKING", {other.window()});
    const Window gone = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    setWindows(root, "_NET_ACTIVE_WINDOW", {namesGoneWindow ? gone : None});
    // No window holds the focus.
    XSetInputFocus(display, None, RevertToNone, CurrentTime);
    // Makes this display the one that receives requests sent to the root, activation among them;
    // only one client may hold this, so it needs that no window manager runs, which cleanup
    // ensures.
    XSelectInput(display, root, SubstructureRedirectMask);
    XSync(display, False);
    // Undoes every change and gives the focus back to the pointer root, even when a check fails
    // and the test returns early.
    const auto release = qScopeGuard([display, root, check] {
        XSelectInput(display, root, NoEventMask);
        XDestroyWindow(display, check);
        for (const char *property :
             {"_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST_STACKING", "_NET_ACTIVE_WINDOW"})
            XDeleteProperty(display, root, XInternAtom(display, property, False));
        XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
    });
    if (!namesGoneWindow)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no window is active"));

    const HWND foreground = GetForegroundWindow();
    // Waits 2000 ms when an activation is expected, and only 200 ms to confirm that none comes.
    QCOMPARE(activationAsked(display, other.window(), namesGoneWindow ? 2000 : 200),
             namesGoneWindow);
    if (!namesGoneWindow) {
        QCOMPARE(foreground, nullptr);
        return;
    }
    QVERIFY(foreground != nullptr);
    // The foreground is the client on top.
    QCOMPARE(xidOf(foreground), other.window());
    // The test, acting as the window manager, carries out the activation: it focuses the client
    // and names it active.
    m_session->focus(other.window());
    setWindows(root, "_NET_ACTIVE_WINDOW", {other.window()});
    QTRY_VERIFY(other.hasFocus());
    QVERIFY(sendKeys(QStringLiteral("back")));
    QTRY_COMPARE_WITH_TIMEOUT(other.text(), QStringLiteral("back"), arriveTimeout);
}

void TestX11Desktop::hookSeesClientClicks()
{
    X11TestClient client;
    QVERIFY2(client.start(*m_session), qPrintable(client.error()));
    hookEvents.clear();
    testHook = SetWindowsHookExA(WH_MOUSE_LL, recordHook, reinterpret_cast<HINSTANCE>(1), 0);
    QVERIFY(testHook);
    const QPoint inField = client.field().center();

    m_session->click(inField.x(), inField.y());
    // One click gives exactly one press and one release, since moves are not recorded.
    QTRY_COMPARE(hookEvents.size(), 2);
    QCOMPARE(hookEvents.at(0).message, WPARAM(WM_LBUTTONDOWN));
    QCOMPARE(hookEvents.at(1).message, WPARAM(WM_LBUTTONUP));
    // Both are reported at the point that was clicked.
    for (const HookEvent &event : std::as_const(hookEvents))
        QCOMPARE(QPoint(event.point.x, event.point.y), inField);

    // After unhooking, a further click must add nothing.
    QVERIFY(UnhookWindowsHookEx(testHook));
    m_session->click(inField.x() + 5, inField.y());
    QTest::qWait(200);
    QCOMPARE(hookEvents.size(), 2);
}

void TestX11Desktop::swallowedClickIsNotGivenTwice_data()
{
    QTest::addColumn<bool>("pressSwallowed");
    QTest::addColumn<bool>("releaseSwallowed");
    // How many clicks the hook records: the test's own, plus the give-back when it gets through.
    QTest::addColumn<int>("clicksSeen");
    QTest::newRow("swallowed: the click reached the client, the give-back is dropped")
        << true << true << 1;
    QTest::newRow("passed: the program's own click is sent") << false << false << 2;
    QTest::newRow("release swallowed: the press given back is released") << false << true << 2;
}

// X11 gives a click to its client whatever the hook answers: the program's giving back a click
// that its hook swallowed would click twice, and the hook would see it and give it back again.
// A press given back is released, whatever the hook answered to the release: no button is left
// held.
void TestX11Desktop::swallowedClickIsNotGivenTwice()
{
    QFETCH(bool, pressSwallowed);
    QFETCH(bool, releaseSwallowed);
    QFETCH(int, clicksSeen);
    X11TestClient client;
    QVERIFY2(client.start(*m_session), qPrintable(client.error()));
    hookEvents.clear();
    swallowPresses = pressSwallowed;
    swallowReleases = releaseSwallowed;
    testHook = SetWindowsHookExA(WH_MOUSE_LL, recordHook, reinterpret_cast<HINSTANCE>(1), 0);
    QVERIFY(testHook);
    // Removes the hook and clears the swallow flags on every exit, so later tests are not
    // affected.
    const auto unhook = qScopeGuard([] {
        UnhookWindowsHookEx(testHook);
        swallowPresses = false;
        swallowReleases = false;
    });
    const QPoint inField = client.field().center();
    m_session->click(inField.x(), inField.y());
    QTRY_COMPARE(hookEvents.size(), 2);

    // The press and release given back where the pointer is.
    QVERIFY(sendLeftButton(MOUSEEVENTF_LEFTDOWN));
    QVERIFY(sendLeftButton(MOUSEEVENTF_LEFTUP));
    // Waits 300 ms so that a give-back that does get through has been recorded before counting;
    // each click is two records.
    QTest::qWait(300);
    QTRY_COMPARE(hookEvents.size(), 2 * clicksSeen);
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    unsigned buttons = 0;
    Display *display = m_session->display();
    // x and y are passed for both the root and the window coordinates, since only the button mask
    // is read.
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &x, &y, &buttons);
    // No left button is left held.
    QCOMPARE(buttons & Button1Mask, 0u);
}

void TestX11Desktop::clickIsWhereTheButtonWent_data()
{
    QTest::addColumn<bool>("pressSeen");
    QTest::newRow("press, release and move read together") << false;
    QTest::newRow("release and move read while the button is followed") << true;
}

// A click followed at once by a move away, read late: the hook sees a click in one place, and
// no move with the button held where the pointer went afterwards, which a pen would draw as a
// line. A press read in time is where the button went down.
void TestX11Desktop::clickIsWhereTheButtonWent()
{
    QFETCH(bool, pressSeen);
    hookEvents.clear();
    // Moves are recorded here, so a move made with the button held would show.
    recordMoves = true;
    testHook = SetWindowsHookExA(WH_MOUSE_LL, recordHook, reinterpret_cast<HINSTANCE>(1), 0);
    QVERIFY(testHook);
    const auto unhook = qScopeGuard([] {
        UnhookWindowsHookEx(testHook);
        recordMoves = false;
    });
    const QPoint click(400, 300);
    const QPoint away(900, 700);
    Display *display = m_session->display();
    m_session->movePointer(click.x(), click.y());
    QTest::qWait(100);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    // In this row the test waits until the hook has seen the press before releasing.
    if (pressSeen)
        QTRY_VERIFY(!hookEvents.isEmpty() && hookEvents.constLast().message == WM_LBUTTONDOWN);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    m_session->movePointer(away.x(), away.y());
    // The program is busy meanwhile: its pointer reading is late.
    QThread::msleep(50);
    // Waits until a release is recorded.
    QTRY_VERIFY(std::any_of(hookEvents.cbegin(), hookEvents.cend(),
                            [](const HookEvent &event) { return event.message == WM_LBUTTONUP; }));
    // From the press to the release.
    QList<HookEvent> held;
    // Keeps the records from the first press up to and including the first release after it:
    // [move, down, move, up, move] keeps [down, move, up], which the size check below would
    // reject.
    for (const HookEvent &event : std::as_const(hookEvents)) {
        if ((event.message == WM_LBUTTONDOWN || !held.isEmpty())
            && (held.isEmpty() || held.constLast().message != WM_LBUTTONUP))
            held << event;
    }
    QCOMPARE(held.size(), 2);
    QCOMPARE(held.at(0).message, WPARAM(WM_LBUTTONDOWN));
    QCOMPARE(held.at(1).message, WPARAM(WM_LBUTTONUP));
    const QPoint down(held.at(0).point.x, held.at(0).point.y);
    // The release is reported where the button went down, not where the pointer moved to.
    QCOMPARE(QPoint(held.at(1).point.x, held.at(1).point.y), down);
    if (pressSeen)
        QCOMPARE(down, click);
}

// A click and a move away, all while the program is busy and reads nothing: the hook sees
// the click where it was, not where the pointer went afterwards.
void TestX11Desktop::busyProgramSeesTheClickWhereItWas()
{
    hookEvents.clear();
    testHook = SetWindowsHookExA(WH_MOUSE_LL, recordHook, reinterpret_cast<HINSTANCE>(1), 0);
    QVERIFY(testHook);
    const auto unhook = qScopeGuard([] { UnhookWindowsHookEx(testHook); });
    const QPoint click(420, 320);
    const QPoint away(880, 660);
    Display *display = m_session->display();
    m_session->movePointer(click.x(), click.y());
    QTest::qWait(100);
    // Press and release are queued with nothing read between them.
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    QThread::msleep(100);
    m_session->movePointer(away.x(), away.y());
    // Exactly the two button records, since moves are not recorded here.
    QTRY_COMPARE(hookEvents.size(), 2);
    QCOMPARE(hookEvents.at(0).message, WPARAM(WM_LBUTTONDOWN));
    QCOMPARE(hookEvents.at(1).message, WPARAM(WM_LBUTTONUP));
    // Both are at the click, though the pointer had already moved away.
    for (const HookEvent &event : std::as_const(hookEvents))
        QCOMPARE(QPoint(event.point.x, event.point.y), click);
}

void TestX11Desktop::textCursorOverTextField()
{
    X11TestClient client;
    QVERIFY2(client.start(*m_session), qPrintable(client.error()));
    // The shared I-beam handle, compared with the hCursor that GetCursorInfo reports.
    const HANDLE ibeam =
        LoadImageW(nullptr, MAKEINTRESOURCEW(OCR_IBEAM), IMAGE_CURSOR, 0, 0, LR_SHARED);
    const auto cursorIsIBeam = [ibeam] {
        CURSORINFO info{};
        info.cbSize = sizeof(CURSORINFO);
        return GetCursorInfo(&info) && info.hCursor == ibeam;
    };
    const QPoint inField = client.field().center();

    m_session->movePointer(inField.x(), inField.y());
    QTRY_VERIFY(cursorIsIBeam());
    CURSORINFO info{};
    info.cbSize = sizeof(CURSORINFO);
    QVERIFY(GetCursorInfo(&info));
    // The reported position is the point the pointer was moved to.
    QCOMPARE(QPoint(info.ptScreenPos.x, info.ptScreenPos.y), inField);

    // 300 pixels past the field's bottom right, clear of the field.
    m_session->movePointer(client.field().right() + 300, client.field().bottom() + 300);
    QTRY_VERIFY(!cursorIsIBeam());
}

void TestX11Desktop::textCursorFromItsImage_data()
{
    QTest::addColumn<uint>("shape");
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    // True only for the I-beam glyph; the arrow shape, and the filled box of the I-beam's size,
    // are not the text cursor.
    QTest::addColumn<bool>("textCursor");
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QTest::addRow("I-beam, black on white") << uint(XC_xterm) << false << black << white << true;
    QTest::addRow("I-beam, red on yellow")
        << uint(XC_xterm) << false << QColor(Qt::red) << QColor(Qt::yellow) << true;
    QTest::addRow("arrow") << uint(XC_left_ptr) << false << black << white << false;
    QTest::addRow("I-beam's box filled") << uint(XC_xterm) << true << black << white << false;
}

// A cursor without a name is the text cursor when it shows the cursor font's I-beam.
void TestX11Desktop::textCursorFromItsImage()
{
    QFETCH(uint, shape);
    QFETCH(bool, solid);
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    QFETCH(bool, textCursor);
    const QRect place(600, 400, 120, 120);
    // The window lives until the test ends, so the cursor stays shown while it is read.
    const GlyphCursorWindow window(m_session->displayName(), place, shape, solid, foreground,
                                   background);
    const HANDLE ibeam =
        LoadImageW(nullptr, MAKEINTRESOURCEW(OCR_IBEAM), IMAGE_CURSOR, 0, 0, LR_SHARED);
    CURSORINFO info{};
    info.cbSize = sizeof(CURSORINFO);
    m_session->movePointer(place.center().x(), place.center().y());
    // Waits until the reported position reaches the centre; a failed call compares as QPoint() and
    // keeps waiting.
    QTRY_COMPARE(GetCursorInfo(&info) ? QPoint(info.ptScreenPos.x, info.ptScreenPos.y) : QPoint(),
                 place.center());
    QVERIFY(GetCursorInfo(&info));
    QCOMPARE(info.hCursor == ibeam, textCursor);
}

void TestX11Desktop::runKeyIsAutostartEntry()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // Points the config home at the temporary folder, so the autostart entry is written there and
    // nowhere else.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const WCHAR runKey[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    const QString value = QStringLiteral("\"/opt/scrivel/InkoraScrivel\" /i");
    const QString file = config.filePath(QStringLiteral("autostart/InkoraScrivel.desktop"));

    // The size is in bytes and counts the terminating null: a two-character value would take 6
    // bytes.
    QCOMPARE(RegSetKeyValueW(HKEY_CURRENT_USER, runKey, u"InkoraScrivel", REG_SZ, value.utf16(),
                             DWORD(value.size() + 1) * 2),
             LSTATUS(ERROR_SUCCESS));
    // Setting the value creates the autostart file.
    QVERIFY(QFile::exists(file));
    WCHAR read[MAX_PATH] = {};
    DWORD size = sizeof(read);
    QCOMPARE(RegGetValueW(HKEY_CURRENT_USER, runKey, u"InkoraScrivel", RRF_RT_REG_SZ, nullptr,
                          read, &size),
             LSTATUS(ERROR_SUCCESS));
    QCOMPARE(QString::fromUtf16(read), value);
    // The size read back, in bytes, is the size that was written.
    QCOMPARE(size, DWORD(value.size() + 1) * 2);

    QCOMPARE(RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, u"InkoraScrivel"),
             LSTATUS(ERROR_SUCCESS));
    // Deleting the value removes the file.
    QVERIFY(!QFile::exists(file));
    QCOMPARE(RegGetValueW(HKEY_CURRENT_USER, runKey, u"InkoraScrivel", RRF_RT_REG_SZ, nullptr,
                          read, &size),
             LSTATUS(ERROR_FILE_NOT_FOUND));
    // A second delete finds nothing.
    QCOMPARE(RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, u"InkoraScrivel"),
             LSTATUS(ERROR_FILE_NOT_FOUND));
    qunsetenv("XDG_CONFIG_HOME");
}

// The session starts before QApplication, so DISPLAY and the xcb platform are set before Qt
// chooses its platform; without a server, initTestCase skips every test.
int main(int argc, char **argv)
{
    XvfbSession session;
    if (session.isRunning()) {
        qputenv("DISPLAY", session.displayName());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    TestX11Desktop test(&session);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11desktop.moc"
