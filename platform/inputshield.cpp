#include "platform/inputshield.h"

#include "platform/programdisplay.h"

#include <X11/Xlib.h>

InputShield::~InputShield()
{
    if (Display *display = ProgramDisplay::display(); display && m_window) {
        XDestroyWindow(display, m_window);
        XFlush(display);
    }
}

void InputShield::show(const QRect &area)
{
    m_shown = true;
    m_area = area;
    Display *display = ProgramDisplay::display();
    if (!display || area.isEmpty())
        return;
    if (!m_window) {
        // The clicks stop here: passed on to the root window, a window manager would take
        // them for clicks on the desktop and take the focus from the application.
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.do_not_propagate_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
        m_window = XCreateWindow(display, DefaultRootWindow(display), area.x(), area.y(),
                                 unsigned(area.width()), unsigned(area.height()), 0, 0,
                                 InputOnly, CopyFromParent, CWOverrideRedirect | CWDontPropagate,
                                 &attributes);
    } else {
        XMoveResizeWindow(display, m_window, area.x(), area.y(), unsigned(area.width()),
                          unsigned(area.height()));
    }
    XMapRaised(display, m_window);
    XFlush(display);
}

void InputShield::hide()
{
    m_shown = false;
    Display *display = ProgramDisplay::display();
    if (!display || !m_window)
        return;
    XUnmapWindow(display, m_window);
    XFlush(display);
}
