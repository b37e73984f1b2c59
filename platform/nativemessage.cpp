/*
 * Turns a native event that Qt hands to the program into a Windows MSG. nativeWindowsMessage picks
 * the path by Qt's event type name. A Windows MSG is copied as it is. For an X11 event, x11Message
 * first yields a message code, the X window and the wParam. x11WindowsMessage then finds the
 * program's top-level widget for that window and fills the MSG with its handle and the current
 * cursor position.
 */
#include "platform/nativemessage.h"

#include "platform/winapi.h"

#include <QByteArray>
#include <QCursor>
#include <QWidget>

#include <xcb/xproto.h>

namespace {

// Clears the high bit that X11 sets on events sent by another client, so those are translated like
// events from the server.
constexpr quint8 eventCodeMask = 0x7f;

bool windowsMessage(const void *message, MSG *out)
{
    *out = *static_cast<const MSG *>(message);
    return true;
}

// The window an X event is about, and the Windows message it stands for; 0 for none.
UINT x11Message(const xcb_generic_event_t *event, xcb_window_t *window, WPARAM *wParam)
{
    switch (event->response_type & eventCodeMask) {
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT: {
        const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
        // Focus events with detail Pointer are skipped. Only changes of the window's own focus
        // become WM_ACTIVATE.
        if (focus->detail == XCB_NOTIFY_DETAIL_POINTER)
            return 0;
        *window = focus->event;
        *wParam = (event->response_type & eventCodeMask) == XCB_FOCUS_IN ? 1 : 0;
        return WM_ACTIVATE;
    }
    case XCB_MAP_NOTIFY:
        *window = reinterpret_cast<const xcb_map_notify_event_t *>(event)->window;
        *wParam = 1;
        return WM_SHOWWINDOW;
    case XCB_UNMAP_NOTIFY:
        *window = reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window;
        *wParam = 0;
        return WM_SHOWWINDOW;
    default:
        return 0;
    }
}

bool x11WindowsMessage(QWidget *widget, const void *message, MSG *out)
{
    xcb_window_t window = 0;
    WPARAM wParam = 0;
    const UINT code = x11Message(static_cast<const xcb_generic_event_t *>(message), &window,
                                 &wParam);
    if (!code)
        return false;
    // Without a widget, the X window id is looked up among the program's widgets. A foreign window
    // or a child widget gives false.
    QWidget *target = widget ? widget : QWidget::find(WId(window));
    if (!target || !target->isWindow())
        return false;
    // The message carries a zero lParam and time, and the cursor position read now rather than
    // taken from the event.
    const QPoint cursor = QCursor::pos();
    *out = MSG{widgetWindow(target), code, wParam, 0, 0, {cursor.x(), cursor.y()}};
    return true;
}

} // namespace

bool nativeWindowsMessage(QWidget *widget, const QByteArray &eventType, void *message, MSG *out)
{
    if (!message || !out)
        return false;
    if (eventType == "windows_generic_MSG")
        return windowsMessage(message, out);
    if (eventType == "xcb_generic_event_t")
        return x11WindowsMessage(widget, message, out);
    return false;
}
