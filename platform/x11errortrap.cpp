#include "platform/x11errortrap.h"

#include <X11/Xlib.h>

namespace {

int trappedError = 0;

int trapError(Display *, XErrorEvent *event)
{
    trappedError = event->error_code;
    return 0;
}

} // namespace

X11ErrorTrap::X11ErrorTrap(_XDisplay *display) : m_display(display)
{
    XSync(m_display, False);
    trappedError = 0;
    m_previous = reinterpret_cast<void (*)()>(XSetErrorHandler(trapError));
}

X11ErrorTrap::~X11ErrorTrap()
{
    XSync(m_display, False);
    XSetErrorHandler(reinterpret_cast<XErrorHandler>(m_previous));
}

bool X11ErrorTrap::failed()
{
    XSync(m_display, False);
    return trappedError != 0;
}
