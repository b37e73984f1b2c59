/*
 * Checks how IMFIntegratorBase::passNativeEvent turns native events into MSG structures for
 * handleActivationMessage, using a subclass that records each message and returns a preset answer.
 * X11 events arrive as raw bytes from xcbEvent: focus changes must become WM_ACTIVATE and map
 * changes WM_SHOWWINDOW, with wParam 1 for focus in or mapped and 0 otherwise. A Windows MSG must
 * pass unchanged, and the handler's answer and result come back out. Unrecognised event type
 * names, null messages and other X11 events must not reach the handler.
 */
#include "platform/winapi.h"
#include "windows/imfintegratorbase.h"

#include <QWidget>
#include <QtTest>

#include <xcb/xproto.h>

#include <cstring>

namespace {

// Records what the activation handling sees; answers as told.
class RecordingIntegrator : public IMFIntegratorBase
{
public:
    // Keeps a copy of each message and writes 7 into the result, so tests can tell whether that
    // result is passed back.
    bool handleActivationMessage(MSG *message, LRESULT *result) override
    {
        seen << *message;
        *result = 7;
        return handled;
    }

    QList<MSG> seen;
    // Stays false in the X11 tests, so passNativeEvent must return false there.
    bool handled = false;
};

QByteArray xcbEvent(quint8 type, quint8 detail, quint32 window)
{
    // Zeroed generic event; the type goes in response_type and the detail in the following byte.
    xcb_generic_event_t event{};
    event.response_type = type;
    event.pad0 = detail;
    QByteArray bytes(reinterpret_cast<const char *>(&event), sizeof(event));
    // Focus events name their window first, map and unmap events second.
    const int offset = type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT ? 4 : 8;
    // The window id is written over the zeroed padding at the chosen offset.
    std::memcpy(bytes.data() + offset, &window, sizeof(window));
    return bytes;
}

} // namespace

// What a window's native events become for the output integrator: X11 focus and mapping
// changes as the Windows messages the activation handling reads, Windows messages as they are.
class TestNativeEvents : public QObject
{
    Q_OBJECT

private slots:
    void x11Events_data();
    void x11Events();
    void windowsMessagePassesAsItIs();
    void otherEventsPassUnseen();
};

void TestNativeEvents::x11Events_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("detail");
    QTest::addColumn<int>("message"); // 0: none
    QTest::addColumn<int>("wParam");
    QTest::newRow("focus in") << int(XCB_FOCUS_IN) << int(XCB_NOTIFY_DETAIL_NONLINEAR)
                              << int(WM_ACTIVATE) << 1;
    QTest::newRow("focus out") << int(XCB_FOCUS_OUT) << int(XCB_NOTIFY_DETAIL_NONLINEAR)
                               << int(WM_ACTIVATE) << 0;
    // A focus change with the pointer detail must produce no message.
    QTest::newRow("focus of the pointer's window: none")
        << int(XCB_FOCUS_IN) << int(XCB_NOTIFY_DETAIL_POINTER) << 0 << 0;
    QTest::newRow("mapped") << int(XCB_MAP_NOTIFY) << 0 << int(WM_SHOWWINDOW) << 1;
    QTest::newRow("unmapped") << int(XCB_UNMAP_NOTIFY) << 0 << int(WM_SHOWWINDOW) << 0;
    // Same mapping as a plain map notify, so the integrator must ignore this high bit of the type.
    QTest::newRow("sent by another client") << int(XCB_MAP_NOTIFY | 0x80) << 0
                                            << int(WM_SHOWWINDOW) << 1;
    // Events other than focus and mapping produce nothing.
    QTest::newRow("button press: none") << int(XCB_BUTTON_PRESS) << 1 << 0 << 0;
}

void TestNativeEvents::x11Events()
{
    QFETCH(int, type);
    QFETCH(int, detail);
    QFETCH(int, message);
    QFETCH(int, wParam);
    QWidget window;
    RecordingIntegrator integrator;
    QByteArray event = xcbEvent(quint8(type), quint8(detail), 0x400005);
    qintptr result = 0;
    QVERIFY(!integrator.passNativeEvent(&window, "xcb_generic_event_t", event.data(), &result));
    QCOMPARE(integrator.seen.size(), message ? 1 : 0);
    if (!message)
        return;
    const MSG seen = integrator.seen.constFirst();
    QCOMPARE(int(seen.message), message);
    QCOMPARE(int(seen.wParam), wParam);
    // The handle comes from the widget passed in, not from the window id inside the event bytes.
    QCOMPARE(seen.hwnd, widgetWindow(&window));
}

void TestNativeEvents::windowsMessagePassesAsItIs()
{
    RecordingIntegrator integrator;
    integrator.handled = true;
    // hwnd, message, wParam 1, lParam 42, time 0, point (3,4).
    MSG message{reinterpret_cast<HWND>(0x10010), WM_ACTIVATEAPP, 1, 42, 0, {3, 4}};
    qintptr result = 0;
    // Windows messages need no widget; the handled answer is passed straight back.
    QVERIFY(integrator.passNativeEvent(nullptr, "windows_generic_MSG", &message, &result));
    QCOMPARE(result, qintptr(7));
    QCOMPARE(integrator.seen.size(), 1);
    QCOMPARE(integrator.seen.constFirst().hwnd, message.hwnd);
    QCOMPARE(integrator.seen.constFirst().message, WM_ACTIVATEAPP);
    QCOMPARE(integrator.seen.constFirst().lParam, LPARAM(42));
}

void TestNativeEvents::otherEventsPassUnseen()
{
    RecordingIntegrator integrator;
    QWidget window;
    QByteArray event = xcbEvent(XCB_FOCUS_IN, XCB_NOTIFY_DETAIL_NONLINEAR, 0x400005);
    qintptr result = 0;
    // An unknown type name is ignored even with valid X11 bytes.
    QVERIFY(!integrator.passNativeEvent(&window, "wayland_event", event.data(), &result));
    // A null message under the X11 type name must be refused before anything is read.
    QVERIFY(!integrator.passNativeEvent(&window, "xcb_generic_event_t", nullptr, &result));
    QVERIFY(integrator.seen.isEmpty());
}

QTEST_MAIN(TestNativeEvents)

#include "tst_nativeevents.moc"
