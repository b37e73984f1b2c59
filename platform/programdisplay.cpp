#include "platform/programdisplay.h"

#include "platform/x11desktop.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

Display *ProgramDisplay::display()
{
    if (!X11Desktop::active())
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

void ProgramDisplay::flush()
{
    if (Display *connection = display())
        XFlush(connection);
}
