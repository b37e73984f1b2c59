#pragma once

struct _XDisplay;

// Walks the X window tree upwards.
class X11WindowTree
{
public:
    // The parent of the window; 0 when the server cannot answer (the window is gone).
    static unsigned long parentOf(_XDisplay *display, unsigned long window);
};
