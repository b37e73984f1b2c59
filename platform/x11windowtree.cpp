#include "platform/x11windowtree.h"

#include <X11/Xlib.h>

unsigned long X11WindowTree::parentOf(_XDisplay *display, unsigned long window)
{
    Window root = None;
    Window parent = None;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return None;
    if (children)
        XFree(children);
    return parent;
}
